// The transfer coefficient's fast evaluation against its checked one: the
// same bits on every set-up over the whole grid on both instruction sets,
// the set-up terms renewed whenever a model variable changes, and faults
// handed to the checked path, which raises them.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <functional>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

#include "platform/core/RandomSource.h"
#include "platform/core/VbRuntime.h"
#include "trainers/frontend/model/InputCircuitBench.h"
#include "trainers/frontend/model/InputCircuitSweeps.h"
#include "trainers/frontend/model/InputCircuitTransfer.h"
#include "trainers/frontend/tests/model_fixture.h"

namespace {

using frontend::InputCircuitBench;
using modeltest::clickInto;
using frontend::TransferSetup;
using Kernel = TransferSetup::Kernel;

// Comparing bit patterns is stricter than ==: it tells 0 from −0, and a NaN with the same bits
// counts as equal.
uint32_t bits(float v)
{
    uint32_t u;
    std::memcpy(&u, &v, sizeof u);
    return u;
}

// 21801 points from 100 to 11000 kHz, 0.5 kHz apart, in Hz. Each comes from its index and not from
// a running sum, and all are whole numbers below 2^24, which a float holds exactly.
std::vector<float> gridHz()
{
    std::vector<float> g;
    for (int step = 0; step <= 21800; ++step)
        g.push_back(1000.0f * (100.0f + 0.5f * float(step)));
    return g;
}

std::vector<Kernel> kernels()
{
    std::vector<Kernel> k{Kernel::Base};
    // Without the wide instruction set only Base runs, and a pass then says nothing about Wide.
    if (TransferSetup::WideAvailable())
        k.push_back(Kernel::Wide);
    return k;
}

TEST(TransferFastPath, SameBitsAsTheCheckedPathOnEverySetUpAndBothInstructionSets)
{
    const std::vector<float> f = gridHz();
    std::vector<float> k(f.size());
    lab::SeededRandom rnd(99);
    InputCircuitBench drawn;
    drawn.DrawInstance(rnd);
    drawn.SetInitialSetup();
    size_t compared = 0;
    for (const InputCircuitBench& start : {modeltest::referenceBench(), drawn})
        for (const auto& sa : modeltest::distinctSetUps())
            for (float angle : {0.0f, 133.7f}) {
                InputCircuitBench b = start;
                clickInto(b, sa);
                b.C15Angle = angle;
                const TransferSetup s(b);
                for (Kernel kernel : kernels()) {
                    // FillWith returns how many points it filled; fewer than all would mean that
                    // it gave up on a sound circuit.
                    ASSERT_EQ(s.FillWith(kernel, f.data(), k.data(), f.size()), f.size());
                    for (size_t i = 0; i < f.size(); ++i) {
                        const float checked = s.Checked(f[i]);
                        ASSERT_EQ(bits(k[i]), bits(checked)) << "mode " << b.CircuitMode << " at " << f[i] << " Hz";
                        ASSERT_EQ(bits(s.At(f[i])), bits(checked));
                        ++compared;
                    }
                }
            }
    // 84 set-ups: 24 with SA4 at 1, 12 at 2 and 48 at 3. With two benches and two angles that
    // makes 336 × 21801 = 7325136 points, the count with Base alone; Wide doubles it.
    EXPECT_GE(compared, 2u * 84u * 2u * f.size());
}

TEST(TransferFastPath, TermsAreRenewedWhenAnyModelVariableChanges)
{
    // Each change alone, after a first call has computed the terms: the
    // answer must follow it (a stale set-up would give the old value).
    struct Change {
        const char* name;
        std::function<void(InputCircuitBench&)> apply;
    };
    const std::vector<Change> changes = {
        {"C15Angle", [](InputCircuitBench& b) { b.C15Angle = 45; }},
        {"switch SA7", [](InputCircuitBench& b) { b.ClickSwitch(7); }},
        {"switch SA1", [](InputCircuitBench& b) { b.ClickSwitch(1); }},
        {"switch SA3", [](InputCircuitBench& b) { b.ClickSwitch(3); }},
        {"switch SA6", [](InputCircuitBench& b) { b.ClickSwitch(6); }},
        {"CircuitL", [](InputCircuitBench& b) { b.CircuitL *= 1.01f; }},
        {"TrapL", [](InputCircuitBench& b) { b.TrapL *= 1.01; }},
        {"LoadTap", [](InputCircuitBench& b) { b.LoadTap = 0.2f; }},
        {"CouplingK", [](InputCircuitBench& b) { b.CouplingK = 0.25f; }},
        {"C15Max", [](InputCircuitBench& b) { b.C15Max *= 1.01f; }},
        {"CircuitMode", [](InputCircuitBench& b) { b.CircuitMode = 0; }},
    };
    for (const Change& c : changes) {
        SCOPED_TRACE(c.name);
        InputCircuitBench b = modeltest::referenceBench();
        // SA4 is at 3 because SA3 and SA6 have no effect at its other positions, and their rows
        // would then fail the check that the answer moved.
        clickInto(b, {0, 1, 1, 1, 3, 1, 1, 1});
        b.C15Angle = 90;
        const float f = 1.2e6f;
        const float before = b.TransferCoefficient(f);
        c.apply(b);
        const float after = b.TransferCoefficient(f);
        // A set-up built afresh is the yardstick. The next check makes sure that the change moved
        // the answer at all; without it a stale value could pass.
        EXPECT_EQ(bits(after), bits(TransferSetup(b).Checked(f)));
        EXPECT_NE(bits(after), bits(before));
        EXPECT_TRUE(b.Transfer().Matches(b));
    }
}

// Passes when call throws an Error whose text is exactly what. The handler for Error has to come
// before the one for std::exception, which would otherwise catch it first; that one reports other
// standard exceptions with their type.
template <class Error>
void expectRaises(const std::function<void()>& call, const std::string& what)
{
    try {
        call();
        ADD_FAILURE() << "no error";
    } catch (const Error& e) {
        EXPECT_EQ(std::string(e.what()), what);
    } catch (const std::exception& e) {
        ADD_FAILURE() << "another error: " << typeid(e).name() << " " << e.what();
    }
}

struct FaultCase {
    const char* name;
    std::array<int, 8> sa;
    std::function<void(InputCircuitBench&)> change;
    bool overflow;  // else an invalid operation
};

TEST(TransferFastPath, FaultsGoToTheCheckedPathWhichRaisesThem)
{
    const std::vector<FaultCase> cases = {
        {"antenna C 0, capacitive", {0, 1, 1, 1, 1, 1, 1, 1}, [](InputCircuitBench& b) { b.AntennaC = 0; }, true},
        {"antenna C 0, combined", {0, 1, 2, 1, 3, 1, 2, 3}, [](InputCircuitBench& b) { b.AntennaC = 0; }, true},
        {"load R 0", {0, 1, 2, 1, 1, 1, 1, 3}, [](InputCircuitBench& b) { b.LoadR = 0; }, false},
        {"coupling coil 0, shortening", {0, 1, 2, 1, 2, 1, 1, 3}, [](InputCircuitBench& b) { b.CouplingL = 0; }, false},
        {"antenna R NaN, lengthening", {0, 1, 2, 1, 3, 1, 1, 1}, [](InputCircuitBench& b) { b.AntennaR = std::nanf(""); }, false},
    };
    const std::vector<float> f = {465e3f, 1e6f, 2e6f, 3e6f, 4e6f, 5e6f, 6e6f};
    for (const FaultCase& c : cases) {
        SCOPED_TRACE(c.name);
        InputCircuitBench b = modeltest::referenceBench();
        clickInto(b, c.sa);
        // After the clicks, so that no switch can overwrite the spoilt value.
        c.change(b);
        const TransferSetup s(b);
        std::vector<float> k(f.size(), -1.0f);
        // The fault sits in the circuit and not in one frequency, so the block stops at its first
        // point. It must report this by returning 0; an exception here would end the test.
        for (Kernel kernel : kernels())
            EXPECT_EQ(s.FillWith(kernel, f.data(), k.data(), f.size()), 0u);
        const auto raises = [&](const std::function<void()>& call) {
            if (c.overflow)
                expectRaises<lab::OverflowError>(call, "Overflow");
            else
                expectRaises<lab::InvalidOperationError>(call, "Invalid floating-point operation");
        };
        raises([&] { s.Checked(1e6f); });
        raises([&] { b.TransferCoefficient(1e6f); });
        raises([&] { b.FindResonances(); });
    }
}

// A curve whose block evaluation stops at given frequencies, as the fast
// path does where it cannot prove a result, and whose single evaluation
// raises at one of them.
struct StoppingCurve {
    std::function<float(float)> K;
    std::vector<float> stops;  // kHz
    // −1 matches no swept frequency, so by default nothing is raised. Fill doesn't look at this
    // member: a raising frequency has to be in stops too, or Fill would return a plain value for
    // it.
    float raisesAt = -1;       // kHz
    float operator()(float f) const
    {
        if (f == raisesAt)
            throw lab::OverflowError("Overflow");
        return K(f);
    }
    // Returns the count of leading points written. For f = {699.5, 700, 700.5} with a stop at 700
    // it writes k[0], returns 1 and leaves k[1] and k[2] alone; the caller has to evaluate the
    // point at that index through operator().
    std::size_t Fill(const float* f, float* k, std::size_t n) const
    {
        for (std::size_t i = 0; i < n; ++i) {
            for (float s : stops)
                if (f[i] == s)
                    return i;
            k[i] = K(f[i]);
        }
        return n;
    }
};

// The tails barely shift the tops: at 700 kHz the second resonance adds about 0.03 and moves the
// maximum by about 0.04 kHz, under half a grid step, so the search finds 700 and 2500.
float peaks(float f)
{
    const auto lorentz = [](float x, float fo, float a, float h) {
        const float u = (x - fo) / a;
        return h / std::sqrt(1 + u * u);
    };
    return lorentz(f, 700, 30, 0.4f) + lorentz(f, 2500, 60, 0.9f);
}

TEST(SweepBlocks, StoppedBlocksGiveThePlainCurvesResults)
{
    // Stops at both ends of the range, at both maxima and on neighbouring points: a block that
    // starts at 700.5, after the stop at 700, returns 0 at once.
    const StoppingCurve blocks{peaks, {100, 355.5f, 700, 700.5f, 2500, 9999.5f, 10000}};
    std::array<float, 3> g1{}, f1{}, g2{}, f2{};
    frontend::SearchMaxima(blocks, g1, f1);
    frontend::SearchMaxima(peaks, g2, f2);
    EXPECT_EQ(g1, g2);
    EXPECT_EQ(f1, f2);
    EXPECT_EQ(f1[1], 700.0f);
    EXPECT_EQ(f1[2], 2500.0f);
    // Both pairs start from zero, so an edge that is never reached compares equal.
    lab::VbArray<float, 7> a1{}, b1{}, a2{}, b2{};
    frontend::SweepBandEdges(blocks, f1[1], g1[1], a1, b1);
    frontend::SweepBandEdges(peaks, f2[1], g2[1], a2, b2);
    for (int i = 1; i <= 7; ++i) {
        EXPECT_EQ(a1[i], a2[i]) << i;
        EXPECT_EQ(b1[i], b2[i]) << i;
    }
}

TEST(SweepBlocks, AFaultMidSweepLeavesWhatThePointByPointSweepLeaves)
{
    // Stops in the first block and at the fault, which lies past the first
    // maximum: the search has recorded the maximum when the error comes.
    const StoppingCurve blocks{peaks, {150, 1800}, 1800};
    // The same fault on a curve without Fill, which gives the point-by-point result.
    const auto plain = [](float f) {
        if (f == 1800)
            throw lab::OverflowError("Overflow");
        return peaks(f);
    };
    std::array<float, 3> g1{}, f1{}, g2{}, f2{};
    EXPECT_THROW(frontend::SearchMaxima(blocks, g1, f1), lab::OverflowError);
    EXPECT_THROW(frontend::SearchMaxima(plain, g2, f2), lab::OverflowError);
    // The arrays are filled in place, so what the search stored before the error can still be
    // compared.
    EXPECT_EQ(g1, g2);
    EXPECT_EQ(f1, f2);
    EXPECT_EQ(f1[1], 700.0f);
}

}  // namespace
