#include "trainers/gaincontrol/model/ReferenceCalc.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <thread>
#include <utility>
#include <vector>

#include "platform/core/ChunkedRun.h"

namespace gaincontrol {

namespace {

// An R8 sweep's iterations depend on the state at the sweep's start and on
// R8 alone, except the stage 2 and 3 currents, which an iteration whose
// search does not converge keeps from the iteration before; every other
// member an iteration reads it has written itself.  So blocks of a sweep run
// on copies of the module in threads, a block whose copy started with other
// carried currents than the block before it ended with runs again from that
// block's end, and the module ends as the last block's copy: the records and
// the module are those of the sweep run in order.
bool sameCarried(const AgcModule& a, const AgcModule& b)
{
    for (int stage : {2, 3})
        if (std::bit_cast<std::uint32_t>(a.EmitterCurrent[stage]) != std::bit_cast<std::uint32_t>(b.EmitterCurrent[stage]))
            return false;
    return true;
}

// Threads for `threads` 0: the machine's cores, at most 8.
int threadsFor(int threads)
{
    return threads > 0 ? threads : static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u, 8u));
}

// rec[i] = step(module, first + i) for first … last, in order as far as the
// results go.  The blocks are small and handed to the threads as they come
// free, so the slow low-R8 points of stage 1 do not hold one thread.
template <class Rec, class Step>
std::vector<Rec> sweep(AgcModule& m, int first, int last, int threads, Step step)
{
    const int count = std::max(0, last - first + 1);
    std::vector<Rec> rec(static_cast<std::size_t>(count));
    threads = threadsFor(threads);
    const int blocks = threads == 1 ? 1 : std::clamp(count / 16, 1, 4 * threads);
    if (blocks == 1) {
        for (int i = 0; i < count; ++i)
            rec[static_cast<std::size_t>(i)] = step(m, first + i);
        return rec;
    }
    auto lo = [&](int b) { return static_cast<int>(static_cast<long long>(count) * b / blocks); };
    std::vector<AgcModule> copies(static_cast<std::size_t>(blocks), m);
    auto run = [&](int b) {
        AgcModule& c = copies[static_cast<std::size_t>(b)];
        for (int i = lo(b); i < lo(b + 1); ++i)
            rec[static_cast<std::size_t>(i)] = step(c, first + i);
    };
    lab::runParts(
        static_cast<std::size_t>(blocks), [&](std::size_t b) { run(static_cast<int>(b)); },
        static_cast<std::size_t>(threads));
    for (int b = 1; b < blocks; ++b) {
        if (sameCarried(copies[static_cast<std::size_t>(b - 1)], m))
            continue;
        copies[static_cast<std::size_t>(b)] = copies[static_cast<std::size_t>(b - 1)];
        run(b);
    }
    m = copies.back();
    return rec;
}

// Everything CalcStage1OperatingPoint writes, for a powered stage.
struct Stage1Point {
    float saturation = 0, current = 0, baseCurrent = 0;
    float baseEmitter = 0, collector = 0, emitter = 0;
    float inputConductance = 0, transconductance = 0, outputConductance = 0;
    float outputCapacitance = 0, inputCapacitance = 0;
    bool converged = false;
    int outerIterations = 0;
};

Stage1Point stage1Of(const AgcModule& m)
{
    return {m.SaturationCurrent,       m.EmitterCurrent[1],        m.Stage1BaseCurrent,
            m.Stage1BaseEmitterVoltage, m.Stage1CollectorVoltage,  m.Stage1EmitterVoltage,
            m.Stage1InputConductance,  m.Stage1Transconductance,   m.Stage1OutputConductance,
            m.Stage1OutputCapacitance, m.Stage1InputCapacitance,   m.Stage1Converged,
            m.Stage1OuterIterations};
}

void putStage1(AgcModule& m, const Stage1Point& p)
{
    m.SaturationCurrent = p.saturation;
    m.EmitterCurrent[1] = p.current;
    m.Stage1BaseCurrent = p.baseCurrent;
    m.Stage1BaseEmitterVoltage = p.baseEmitter;
    m.Stage1CollectorVoltage = p.collector;
    m.Stage1EmitterVoltage = p.emitter;
    m.Stage1InputConductance = p.inputConductance;
    m.Stage1Transconductance = p.transconductance;
    m.Stage1OutputConductance = p.outputConductance;
    m.Stage1OutputCapacitance = p.outputCapacitance;
    m.Stage1InputCapacitance = p.inputCapacitance;
    m.Stage1Converged = p.converged;
    m.Stage1OuterIterations = p.outerIterations;
}

// The exact bits of every member stage 1's operating point reads but R8.
using Stage1Key = std::array<std::uint32_t, 26>;

Stage1Key stage1Key(const AgcModule& m)
{
    auto b = [](float v) { return std::bit_cast<std::uint32_t>(v); };
    auto i = [](std::int16_t v) { return static_cast<std::uint32_t>(static_cast<std::uint16_t>(v)); };
    return {i(m.SupplyVoltage),        i(m.CurrentGainBeta),          i(m.SwitchSA2),
            i(m.SwitchSA3),            i(m.EarlyVoltage),             b(m.ThermalVoltage),
            b(m.Stage1LoadResistor),   b(m.Stage1FeedbackResistor),   b(m.Stage1BaseResistor),
            b(m.Stage1EmitterResistor), b(m.EmitterCouplingResistor), b(m.Stage2SupplyResistor),
            b(m.BaseResistance),       b(m.JunctionCapacitance),      b(m.TransitionFrequency),
            b(m.BiasResistorR),        b(m.BiasChainResistorA),       b(m.BiasChainResistorB),
            b(m.NetworkResistorA),     b(m.NetworkResistorB),         b(m.NetworkResistorC),
            b(m.NetworkResistorD),     b(m.NetworkResistorE),         b(m.NetworkResistorF),
            b(m.NetworkResistorG),     b(m.NetworkResistorH)};
}

constexpr int kR8Steps = 680;  // R8 counter n: 10·n Ω, up to 6800 Ω

// Stage 1's operating points at the R8 counter positions for one set of
// inputs (the manual set-up's); R8 sweeps of other tables with the same
// inputs take them from here instead of solving the nested search again.
class Stage1Table {
public:
    void keep(const AgcModule& m, std::vector<Stage1Point> points)
    {
        key_ = stage1Key(m);
        points_ = std::move(points);
        if (m.SupplyVoltage == 0)  // an unpowered stage writes less
            points_.clear();
    }

    // The kept point for the module's inputs and R8, or nullptr.
    const Stage1Point* find(const AgcModule& m) const
    {
        if (points_.empty())
            return nullptr;
        const float r8 = m.R8Setting;
        const double n = std::floor(static_cast<double>(r8) / 10);
        if (n < 1 || n > static_cast<double>(points_.size()) ||
            std::bit_cast<std::uint32_t>(static_cast<float>(10 * n)) != std::bit_cast<std::uint32_t>(r8))
            return nullptr;
        if (stage1Key(m) != key_)
            return nullptr;
        return &points_[static_cast<std::size_t>(n) - 1];
    }

    void stage1(AgcModule& m) const
    {
        if (const Stage1Point* p = find(m))
            putStage1(m, *p);
        else
            m.CalcStage1OperatingPoint();
    }

    void operatingPoints(AgcModule& m) const
    {
        stage1(m);
        m.CalcStage2OperatingPoint();
        m.CalcStage3OperatingPoint();
    }

private:
    Stage1Key key_{};
    std::vector<Stage1Point> points_;
};

// What a peak-search iteration leaves for the selection after it.
struct PeakPoint {
    float current = 0;  // EmitterCurrent(1)
    float gain = 0;     // PeakGain
    float frequency = 0;
    float distortion = 0;
};

// A step's operating point: stage 1's current and the stage 2 and 3
// currents it hands on.
struct OperatingPoint {
    float current = 0, carried2 = 0, carried3 = 0;
};

// The R8 sweeps of the regulation tables want the last step whose stage 1
// current passes `wanted` and whose peak search then passes `found`.  Every
// step's operating point is computed (they carry the stage 2 and 3
// currents), but the peak search and output pass, which no later step
// reads, only where the choice needs them: for the last step, which the
// module ends with, and for the wanted steps from the top down until one is
// found.  Step i starts from the sweep's start with the currents step i − 1
// handed on, as in a sweep.  Returns the step found (−1: none) and its point.
template <class SetR8, class Wanted, class Found>
std::pair<int, PeakPoint> lastOfSweep(AgcModule& m, const Stage1Table& stage1, int first, int last, int threads,
                                      SetR8 setR8, Wanted wanted, Found found)
{
    const AgcModule start = m;
    const std::vector<OperatingPoint> ops = sweep<OperatingPoint>(m, first, last, threads, [&](AgcModule& c, int i) {
        setR8(c, i);
        stage1.operatingPoints(c);
        return OperatingPoint{c.EmitterCurrent[1], c.EmitterCurrent[2], c.EmitterCurrent[3]};
    });
    auto peak = [](AgcModule& c) {
        c.FindTuningPeak();
        c.UnregulatedOutputPass();
        return PeakPoint{c.EmitterCurrent[1], c.PeakGain, c.PeakFrequency, c.DistortionValue};
    };
    const PeakPoint end = peak(m);
    auto at = [&](int i) {
        if (i == last)
            return end;
        AgcModule c = start;
        if (i > first) {
            const OperatingPoint& before = ops[static_cast<std::size_t>(i - 1 - first)];
            c.EmitterCurrent[2] = before.carried2;
            c.EmitterCurrent[3] = before.carried3;
        }
        setR8(c, i);
        stage1.operatingPoints(c);
        return peak(c);
    };
    std::vector<int> candidates;
    for (int i = last; i >= first; --i)
        if (wanted(ops[static_cast<std::size_t>(i - first)].current))
            candidates.push_back(i);
    const std::size_t batch = static_cast<std::size_t>(threadsFor(threads));
    for (std::size_t b = 0; b < candidates.size(); b += batch) {
        const std::size_t n = std::min(batch, candidates.size() - b);
        std::vector<PeakPoint> points(n);
        lab::runParts(n, [&](std::size_t k) { points[k] = at(candidates[b + k]); }, batch);
        for (std::size_t k = 0; k < n; ++k)
            if (found(points[k]))
                return {candidates[b + k], points[k]};
    }
    return {-1, PeakPoint{}};
}

// Switch positions of a step; 0 keeps the position in force.
struct Positions {
    std::int16_t sa1, sa2, sa3, sa4, sa6, sa8;
};

void setPositions(AgcModule& m, const Positions& p)
{
    auto put = [](std::int16_t& sw, std::int16_t v) {
        if (v != 0)
            sw = v;
    };
    put(m.SwitchSA1, p.sa1);
    put(m.SwitchSA2, p.sa2);
    put(m.SwitchSA3, p.sa3);
    put(m.SwitchSA4, p.sa4);
    m.SwitchSA5 = 2;
    put(m.SwitchSA6, p.sa6);
    put(m.SwitchSA8, p.sa8);
    m.ApplySwitchValues();
}

double ratio1(const AgcModule& m)
{
    return m.RegulatedStage1Gain != 0 ? static_cast<double>(m.Stage1Gain) / m.RegulatedStage1Gain : 0.0;
}

double ratio2(const AgcModule& m)
{
    return m.RegulatedStage2Gain != 0 ? static_cast<double>(m.Stage2Gain) / m.RegulatedStage2Gain : 0.0;
}

float over(double a, double r)
{
    return r != 0 ? static_cast<float>(a / r) : 0.0f;
}

void setR8(AgcModule& m, double n)
{
    m.R8Setting = static_cast<float>(10 * n);
}

class Run {
public:
    Run(AgcModule& m, ReportRecord& r, CalcProgress* p, int threads)
        : m_(m), r_(r), p_(p ? *p : none_), threads_(threads)
    {
    }

    void all();

private:
    void table1();
    void maximum();
    void table2Max();
    void table2Min();
    void table3();
    void initialCurrent();
    void manual120();
    void simple();
    void table5();
    void amplified();
    void relayAndTwoStage();
    void attenuator();
    void combined();

    AgcModule& m_;
    ReportRecord& r_;
    CalcProgress none_;
    CalcProgress& p_;
    int threads_;
    Stage1Table stage1_;
    float Kbest_ = 0;
    int nmax_ = 0;
    float A0_ = 0, G1_ = 0, G2_ = 0, T1_ = 0, T2_ = 0;
};

const Positions kManual{1, 2, 2, 0, 1, 0};

// Stage 1's operating point reads the inputs and R8 alone, so the R8 walks
// below take their currents from a sweep on a copy, and the points are kept
// for the later sweeps over the same inputs.
void Run::table1()
{
    p_.phase("Расчет зависимости Uвых(Iэ)...");
    AgcModule copy = m_;
    std::vector<Stage1Point> points = sweep<Stage1Point>(copy, 1, kR8Steps, threads_, [](AgcModule& m, int n) {
        setR8(m, n);
        m.CalcStage1OperatingPoint();
        return stage1Of(m);
    });
    std::vector<float> current(points.size());
    for (std::size_t i = 0; i < points.size(); ++i)
        current[i] = points[i].current;
    stage1_.keep(copy, std::move(points));
    double T = 4.5e-3;
    int k = 10;
    int n = 0;
    auto point = [&] {
        m_.CalcStage2OperatingPoint();
        m_.CalcStage3OperatingPoint();
        p_.yieldEvents();
        m_.FindTuningPeak();
        r_.RegPointFrequency[k] = m_.PeakFrequency;
        m_.UnregulatedOutputPass();
        r_.Uhf_reg_Ie_P[k] = static_cast<float>(m_.HfAmplitude);
        r_.RegPointCurrent[k] = m_.EmitterCurrent[1];
    };
    bool stage1Current = true;  // stage 1 of the module at the R8 in force
    while (k >= 1 && n < kR8Steps) {
        p_.show(n);
        ++n;
        setR8(m_, n);
        stage1Current = false;
        const double target = T == 0 ? 1e-4 : T;
        if (current[static_cast<std::size_t>(n - 1)] < target) {
            stage1_.stage1(m_);
            stage1Current = true;
            point();
            --k;
            T -= 0.5e-3;
        }
    }
    if (!stage1Current)
        stage1_.stage1(m_);
    // Points the pot did not reach by 6800 Ω take the values there.
    for (; k >= 1; --k)
        point();
}

void Run::maximum()
{
    p_.phase("Расчет режима с максимальной передачей...");
    const Stage1Table& stage1 = stage1_;
    const std::vector<PeakPoint> points = sweep<PeakPoint>(m_, 1, kR8Steps, threads_, [&](AgcModule& m, int n) {
        setR8(m, n);
        stage1.operatingPoints(m);
        m.FindTuningPeak();
        return PeakPoint{m.EmitterCurrent[1], m.PeakGain};
    });
    const AgcModule end = m_;
    float best = 0;
    for (int n = 1; n <= kR8Steps; ++n) {
        p_.show(n - 1);
        setR8(m_, n);
        p_.yieldEvents();
        const PeakPoint& pt = points[static_cast<std::size_t>(n - 1)];
        if (m_.GeneratorLevel * pt.gain > best) {
            r_.Iemax_reg_P = pt.current;
            Kbest_ = pt.gain;
            best = m_.GeneratorLevel * pt.gain;
            nmax_ = n;
        }
    }
    m_ = end;
}

void Run::table2Max()
{
    p_.phase("Расчет для Uвых=500 мВ...");
    setR8(m_, nmax_);
    stage1_.operatingPoints(m_);
    // The operating point does not change within the level sweep, so one
    // tuning-peak search leaves the state every search of the sweep would.
    m_.FindTuningPeak();
    double p = 0;
    for (m_.GeneratorLevel = 1e-6f; m_.GeneratorLevel <= 0.001f; m_.GeneratorLevel += 1e-6f) {
        p_.yieldEvents();
        p += 0.25;
        p_.show(p);
        m_.UnregulatedOutputPass();
        if (m_.HfAmplitude <= 0.5) {
            r_.Uin_reg_500_Iemax_P = m_.GeneratorLevel;
            r_.Kg_reg_500_Iemax_P = m_.DistortionValue;
            r_.Fo_reg_500_Iemax_P = m_.PeakFrequency;
        }
        p_.yieldEvents();
    }
    if (Kbest_ <= 0)
        return;
    m_.GeneratorLevel = 0.5f / Kbest_;
    setR8(m_, nmax_);
    stage1_.operatingPoints(m_);
    m_.CalcChainGain(m_.PeakFrequency);
    m_.UnregulatedOutputPass();
    r_.Kg_reg_500_Iemax_P = m_.DistortionValue;
    m_.FindTuningPeak();
    r_.DF_reg_500_Iemax_P = BandSweep(m_, false);
}

void Run::table2Min()
{
    p_.phase("Расчет режима с обратной регулировкой...");
    if (Kbest_ <= 0)
        return;
    m_.GeneratorLevel = 25.0f / Kbest_;
    const float Iemax = r_.Iemax_reg_P, Kmin = Kbest_ / 50;
    const auto [pick, pt] = lastOfSweep(
        m_, stage1_, 5001, 6800, threads_, [](AgcModule& m, int R8) { m.R8Setting = static_cast<float>(R8); },
        [Iemax](float current) { return current < Iemax; }, [Kmin](const PeakPoint& p) { return p.gain >= Kmin; });
    const AgcModule end = m_;
    int nmin = 0;
    for (int R8 = 5001; R8 <= 6800; ++R8) {
        p_.show(R8 / 10.0);
        m_.R8Setting = static_cast<float>(R8);
        p_.yieldEvents();
        if (R8 == pick) {
            r_.Iemin_reg_P = pt.current;
            r_.Uin_reg_500_Iemin_P = m_.GeneratorLevel;
            r_.Kg_reg_500_Iemin_P = pt.distortion;
            r_.Fo_reg_500_Iemin_P = pt.frequency;
            nmin = R8;
        }
    }
    m_ = end;
    if (nmin == 0)
        return;
    m_.R8Setting = static_cast<float>(nmin);
    stage1_.operatingPoints(m_);
    m_.FindTuningPeak();
    r_.DF_reg_500_Iemin_P = BandSweep(m_, true);
}

void Run::table3()
{
    p_.phase("Расчет режима с прямой регулировкой...");
    if (Kbest_ <= 0)
        return;
    m_.GeneratorLevel = 25.0f / Kbest_;
    const float Iemax = r_.Iemax_reg_P, Kmax = Kbest_ / 50;
    const auto [pick, pt] = lastOfSweep(
        m_, stage1_, 1, kR8Steps, threads_, [](AgcModule& m, int n) { setR8(m, n); },
        [Iemax](float current) { return current > Iemax; }, [Kmax](const PeakPoint& p) { return p.gain <= Kmax; });
    const AgcModule end = m_;
    int nfwd = 0;
    for (int n = 1; n <= kR8Steps; ++n) {
        p_.show(n - 1);
        setR8(m_, n);
        p_.yieldEvents();
        if (n == pick) {
            r_.Uin_forward_P = m_.GeneratorLevel;
            r_.Ie_forward_P = pt.current;
            r_.Kg_forward_P = pt.distortion;
            r_.Fo_forward_P = pt.frequency;
            nfwd = n;
        }
    }
    m_ = end;
    if (nfwd == 0)
        return;
    setR8(m_, nfwd);
    stage1_.operatingPoints(m_);
    m_.FindTuningPeak();
    r_.DF_forward_P = BandSweep(m_, true);
}

void Run::initialCurrent()
{
    setPositions(m_, {1, 1, 1, 1, 1, 1});
    m_.AgcThreshold = 0;
    m_.ModulationDepth = 0.3f;
    m_.GeneratorLevel = 1e-5f;
    m_.CalcOperatingPoints();
    const float I = m_.EmitterCurrent[1];
    m_.FindTuningPeak();
    m_.LoopGain = 1;
    m_.AttenuatorSlope = 0;
    m_.Stage2Slope = 0;
    m_.SolveAgcLoop();
    A0_ = m_.AttenuatorGain;
    G1_ = m_.Stage1Gain;
    G2_ = m_.Stage2Gain;
    r_.Ie_state_P = over(I, ratio1(m_));
    T1_ = m_.Stage1Transconductance;
    T2_ = m_.Stage2Transconductance;

    setPositions(m_, {1, 2, 2, 1, 1, 1});
    AgcModule copy = m_;
    const Stage1Table& stage1 = stage1_;
    const std::vector<float> current = sweep<float>(copy, 1, kR8Steps, threads_, [&](AgcModule& m, int n) {
        setR8(m, n);
        stage1.stage1(m);
        return m.EmitterCurrent[1];
    });
    int nstate = 0;
    for (int n = 1; n <= kR8Steps; ++n) {
        p_.show(n - 1);
        setR8(m_, n);
        if (current[static_cast<std::size_t>(n - 1)] > r_.Ie_state_P)
            nstate = n;
        p_.yieldEvents();
    }
    // Stage 1 as the walk left it is computed again at nstate here.
    setR8(m_, nstate);
    stage1_.operatingPoints(m_);
    for (int i = 1; i <= 9; ++i) {
        m_.GeneratorLevel = AgcModule::InputLevelTable[static_cast<std::size_t>(i - 1)];
        m_.FindTuningPeak();
        m_.UnregulatedOutputPass();
        r_.Uhf_reg_Uin_P[i] = static_cast<float>(m_.HfAmplitude);
        r_.Ulf_reg_Uin_P[i] = static_cast<float>(m_.LfAmplitude);
        r_.Kg_reg_Uin_P[i] = m_.DistortionValue;
    }
}

// The input levels 1 µV … 10 mV of the level sweeps, summed in single
// precision as the sweeps step; the last entry is the level the loop ends at.
std::vector<float> sweepLevels()
{
    std::vector<float> levels;
    float U = 1e-6f;
    for (; U <= 0.01f; U += 1e-6f)
        levels.push_back(U);
    levels.push_back(U);
    return levels;
}

// A level sweep's iterations read the level and members that the sweep
// leaves unchanged (or writes the same at every level), so it runs in blocks
// like the R8 sweeps.
struct LevelPoint {
    double lf = 0;
    float distortion = 0;
};

void Run::manual120()
{
    p_.phase("Расчет амплитудной характеристики регулируемого каскада...");
    // One search stands for the search of every level (operating point unchanged).
    m_.FindTuningPeak();
    const std::vector<float> levels = sweepLevels();
    const int count = static_cast<int>(levels.size()) - 1;
    const std::vector<LevelPoint> points = sweep<LevelPoint>(m_, 0, count - 1, threads_, [&](AgcModule& m, int i) {
        m.GeneratorLevel = levels[static_cast<std::size_t>(i)];
        m.UnregulatedOutputPass();
        return LevelPoint{m.LfAmplitude, m.DistortionValue};
    });
    double p = 0;
    for (int i = 0; i < count; ++i) {
        p += 0.05;
        p_.show(p);
        const LevelPoint& pt = points[static_cast<std::size_t>(i)];
        if (pt.lf < 0.12) {
            r_.Uin_reg_120_P = levels[static_cast<std::size_t>(i)];
            r_.Kg_reg_120_P = pt.distortion;
        }
        p_.yieldEvents();
    }
    m_.GeneratorLevel = levels.back();
}

void Run::simple()
{
    p_.phase("Расчет режима простой АРУ...");
    setPositions(m_, {1, 1, 1, 1, 1, 1});
    m_.LoopGain = 1;
    m_.AgcThreshold = 0;
    m_.AttenuatorSlope = 0;
    m_.Stage2Slope = 0;
    m_.AttenuatorGain = A0_;
    m_.Stage1Gain = G1_;
    m_.Stage2Gain = G2_;
    auto solve = [&] {
        m_.SolveAgcLoop();
        m_.Stage1Transconductance = over(T1_, ratio1(m_));
        m_.CalcDetectorOutput();
    };
    for (int i = 1; i <= 9; ++i) {
        m_.GeneratorLevel = AgcModule::InputLevelTable[static_cast<std::size_t>(i - 1)];
        solve();
        r_.Uhf_simple_P[i] = static_cast<float>(m_.HfAmplitude);
        r_.Ulf_simple_P[i] = static_cast<float>(m_.LfAmplitude);
        r_.Kg_simple_P[i] = m_.DistortionValue;
        r_.Ie_simple_P[i] = over(r_.Ie_state_P, ratio1(m_));
    }
    const std::vector<float> levels = sweepLevels();
    const int count = static_cast<int>(levels.size()) - 1;
    const float T1 = T1_;
    const std::vector<LevelPoint> points = sweep<LevelPoint>(m_, 0, count - 1, threads_, [&](AgcModule& m, int i) {
        m.GeneratorLevel = levels[static_cast<std::size_t>(i)];
        m.SolveAgcLoop();
        m.Stage1Transconductance = over(T1, ratio1(m));
        m.CalcDetectorOutput();
        return LevelPoint{m.RegulatedLfOutput, m.DistortionValue};
    });
    double p = 0;
    for (int i = 0; i < count; ++i) {
        p += 0.05;
        p_.show(p);
        const LevelPoint& pt = points[static_cast<std::size_t>(i)];
        if (static_cast<float>(pt.lf) < 0.12f) {
            r_.Uin_simple_120_P = levels[static_cast<std::size_t>(i)];
            r_.Kg_simple_120_P = pt.distortion;
        }
        p_.yieldEvents();
    }
    m_.GeneratorLevel = levels.back();
}

void Run::table5()
{
    setPositions(m_, {1, 2, 1, 1, 1, 2});
    for (int sa4 = 1; sa4 <= 2; ++sa4) {
        m_.SwitchSA4 = static_cast<std::int16_t>(sa4);
        auto& Ulf = sa4 == 1 ? r_.Ulf_simple_SA4_1_P : r_.Ulf_simple_SA4_2_P;
        auto& Kg = sa4 == 1 ? r_.Kg_simple_SA4_1_P : r_.Kg_simple_SA4_2_P;
        for (int i = 1; i <= 3; ++i) {
            m_.GeneratorLevel = AgcModule::InputLevelTable[static_cast<std::size_t>(3 * i - 1)];
            m_.SolveAgcLoop();
            m_.Stage1Transconductance = over(T1_, ratio1(m_));
            m_.CalcDetectorOutput();
            Ulf[i] = m_.RegulatedLfOutput;
            Kg[i] = m_.DistortionValue;
        }
    }
}

void Run::amplified()
{
    p_.phase("Расчет режима усиленной АРУ...");
    setPositions(m_, {1, 2, 1, 1, 1, 2});
    m_.ModulationDepth = 0.3f;
    m_.LoopGain = 10;
    m_.AgcThreshold = 1;
    m_.CalcOperatingPoints();
    const float I0 = m_.EmitterCurrent[1];
    m_.FindTuningPeak();
    m_.AttenuatorSlope = 0;
    m_.Stage2Slope = 0;
    for (int i = 1; i <= 9; ++i) {
        m_.GeneratorLevel = AgcModule::InputLevelTable[static_cast<std::size_t>(i - 1)];
        m_.SolveAgcLoop();
        r_.Ulf_ampl_P[i] = m_.RegulatedLfOutput;
        r_.Ie_ampl_P[i] = over(I0, ratio1(m_));
    }
}

void Run::relayAndTwoStage()
{
    auto stage = [&](const char* phase, const Positions& pos, float G, float T, auto& Ulf, auto& Ie) {
        p_.phase(phase);
        setPositions(m_, pos);
        m_.ModulationDepth = 0.3f;
        m_.LoopGain = G;
        m_.AgcThreshold = T;
        m_.CalcOperatingPoints();
        const float I0 = m_.EmitterCurrent[1];
        T1_ = m_.Stage1Transconductance;
        T2_ = m_.Stage2Transconductance;
        m_.FindTuningPeak();
        m_.AttenuatorSlope = 0;
        for (int i = 1; i <= 9; ++i) {
            m_.GeneratorLevel = AgcModule::InputLevelTable[static_cast<std::size_t>(i - 1)];
            m_.SolveAgcLoop();
            m_.Stage1Transconductance = over(T1_, ratio1(m_));
            m_.Stage2Transconductance = over(T2_, ratio2(m_));
            m_.CalcDetectorOutput();
            Ulf[i] = m_.RegulatedLfOutput;
            Ie[i] = over(I0, ratio1(m_));
        }
    };
    stage("Расчет режима эстафетной АРУ...", {1, 1, 1, 1, 2, 2}, 1, 0, r_.Ulf_estafet_P, r_.Ie_estafet_P);
    stage("Расчет режима АРУ в двух каскадах...", {1, 2, 1, 1, 2, 2}, 10, 1, r_.Ulf_ampl_2_P, r_.Ie_ampl_2_P);
}

void Run::attenuator()
{
    auto params = [&] {
        m_.ModulationDepth = 0.3f;
        m_.LoopGain = 10;
        m_.AgcThreshold = 1;
        m_.Stage1Slope = 0;
        m_.Stage2Slope = 0;
    };
    for (std::int16_t sa1 = 1; sa1 <= 2; ++sa1) {
        setPositions(m_, {sa1, 2, 2, 1, 1, 1});
        params();
        m_.GeneratorLevel = 1e-4f;
        m_.CalcOperatingPoints();
        m_.FindTuningPeak();
        params();
        m_.SolveAgcLoop();
        (sa1 == 1 ? r_.Uout_att_SA1_1_P : r_.Uout_att_SA1_2_P) = m_.RegulatedHfOutput;
    }
    for (int i = 1; i <= 9; ++i) {
        m_.GeneratorLevel = AgcModule::InputLevelTable[static_cast<std::size_t>(i - 1)];
        m_.SolveAgcLoop();
        m_.CalcDetectorOutput();
        r_.Ulf_att_P[i] = m_.RegulatedLfOutput;
        r_.Kg_att_P[i] = m_.DistortionValue;
    }
}

void Run::combined()
{
    p_.phase("Расчет режима комбинированной АРУ...");
    setPositions(m_, {2, 2, 1, 1, 2, 1});
    m_.ModulationDepth = 0.3f;
    m_.LoopGain = 10;
    m_.AgcThreshold = 1;
    m_.CalcOperatingPoints();
    m_.FindTuningPeak();
    for (int i = 1; i <= 9; ++i) {
        m_.GeneratorLevel = AgcModule::InputLevelTable[static_cast<std::size_t>(i - 1)];
        m_.SolveAgcLoop();
        m_.Stage1Transconductance = over(T1_, ratio1(m_));
        m_.Stage2Transconductance = over(T2_, ratio2(m_));
        m_.CalcDetectorOutput();
        r_.Ulf_komb_P[i] = m_.RegulatedLfOutput;
        r_.Uhf_komb_P[i] = m_.RegulatedHfOutput;
        r_.Kg_komb_P[i] = m_.DistortionValue;
    }
    if (r_.Uhf_komb_P[9] > 0 && r_.Uhf_komb_P[3] > 0)
        r_.Kreg_komb_P = static_cast<float>(
            20 * std::log10(100 / (static_cast<double>(r_.Uhf_komb_P[9]) / r_.Uhf_komb_P[3])));
}

void Run::all()
{
    clearExpected(r_);
    setPositions(m_, kManual);
    m_.SupplyVoltage = m_.DrawnSupplyVoltage;
    m_.GeneratorLevel = 2e-4f;
    m_.ModulationDepth = 0.6f;
    table1();
    maximum();
    table2Max();
    table2Min();
    table3();
    initialCurrent();
    manual120();
    simple();
    table5();
    amplified();
    relayAndTwoStage();
    attenuator();
    combined();
}

}  // namespace

float BandSweep(AgcModule& m, bool earlyStop)
{
    const double peak = m.PeakFrequency / 1000.0;
    const double limit = 0.707 * m.PeakGain;
    double lower = 200, upper = 800;
    double F = 200;
    for (int i = 0; i <= 2000; ++i, F += 0.3) {
        const float g = m.CalcChainGain(static_cast<float>(1000 * F));
        if (F <= peak) {
            if (g <= limit)
                lower = F;
        } else if (g >= limit) {
            upper = F;
        } else if (earlyStop) {
            break;
        }
    }
    return static_cast<float>(1000 * (upper - lower));
}

void CalcReferenceTables(AgcModule& m, ReportRecord& record, const BenchInputs& restore,
                         const lab::TableFlags& TableFilled, CalcProgress* progress, int threads)
{
    const std::int16_t saved[] = {m.SwitchSA1, m.SwitchSA2, m.SwitchSA3, m.SwitchSA4,
                                  m.SwitchSA5, m.SwitchSA6, m.SwitchSA8};
    const float savedL = m.Transformer2SecondaryL;
    Run(m, record, progress, threads).all();
    m.SwitchSA1 = saved[0];
    m.SwitchSA2 = saved[1];
    m.SwitchSA3 = saved[2];
    m.SwitchSA4 = saved[3];
    m.SwitchSA5 = saved[4];
    m.SwitchSA6 = saved[5];
    m.SwitchSA8 = saved[6];
    m.ApplySwitchValues();
    m.GeneratorLevel = restore.GeneratorLevel;
    m.ModulationDepth = restore.ModulationDepth;
    m.Transformer2SecondaryL = savedL;
    m.R8Setting = restore.R8Setting;
    m.UpdateBench(TableFilled);
}

void PowerOn(AgcModule& m, lab::RandomSource& rnd, ReportRecord& record, const BenchInputs& bench,
             const lab::TableFlags& TableFilled, CalcProgress* progress, int threads)
{
    m.SwitchSA7 = 1;
    m.RandomizeCircuit(rnd, record);
    m.ApplySwitchValues();
    m.SupplyVoltage = m.DrawnSupplyVoltage;
    m.UpdateBench(TableFilled);
    CalcReferenceTables(m, record, bench, TableFilled, progress, threads);
}

void PowerOff(AgcModule& m, lab::RandomSource& rnd, ReportRecord& record, lab::TableFlags& TableFilled)
{
    m.SwitchSA7 = 2;
    m.SupplyVoltage = 0;
    TableFilled.clear();
    m.LoadBench(rnd, record);
    m.UpdateBench(TableFilled);
}

}  // namespace gaincontrol
