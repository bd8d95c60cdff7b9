// The circuit model's output, bit for bit, against a fixture taken from an
// earlier implementation (bitexact/transfer_bits.txt): every distinct set-up
// of three instances at four C15 angles over the whole 100 kHz – 11 MHz grid
// in 0.5 kHz steps plus the 201 points of the ngspice log sweep, the results
// of the table sweeps, and set-ups where the arithmetic faults.
//
// Regenerate (only from an implementation known to be right):
//   FRONTEND_WRITE_TRANSFER_FIXTURE=1 build/bin/frontend/frontend_tests --gtest_filter='ModelBitExact.*'
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "platform/core/RandomSource.h"
#include "platform/core/VbRuntime.h"
#include "trainers/frontend/model/InputCircuitBench.h"
#include "trainers/frontend/tests/model_fixture.h"

namespace {

using frontend::InputCircuitBench;
using modeltest::clickInto;

// Reading and writing share this one path, so a regenerating run overwrites the file that later
// runs compare against.
const std::string kFixture = std::string(LAB_TEST_DATA_DIR) + "/bitexact/transfer_bits.txt";

// Only the variable's presence counts, so setting it to 0 also turns writing on.
bool writing() { return std::getenv("FRONTEND_WRITE_TRANSFER_FIXTURE") != nullptr; }

// Patterns are compared instead of floats, so 0 and -0 differ and a NaN can equal itself. For
// example, 1.0f gives 3f800000.
uint32_t bits(float v)
{
    // memcpy reads the pattern without breaking the aliasing rules that a pointer cast would.
    uint32_t u;
    std::memcpy(&u, &v, sizeof u);
    return u;
}

// FNV-1a over the bit patterns of the values, in order.
struct Hash {
    uint64_t h = 1469598103934665603ull;
    void add(float v)
    {
        const uint32_t u = bits(v);
        // The bytes go in from the lowest up by shifting, so the hash does not depend on the
        // machine's byte order.
        for (int i = 0; i < 4; ++i) {
            h ^= (u >> (8 * i)) & 0xffu;
            h *= 1099511628211ull;
        }
    }
};

// Pads with leading zeros to the given width, which keeps the fixture's fields aligned: hex(0x1a,
// 8) gives 0000001a. A longer number is not cut.
std::string hex(uint64_t v, int digits)
{
    std::ostringstream os;
    os << std::hex;
    os.width(digits);
    os.fill('0');
    os << v;
    return os.str();
}

// The frequencies of the grid, Hz, formed as the sweeps form theirs.
const std::vector<float>& grid()
{
    // Built on the first call and then shared, since each of the 1008 set-ups walks all 22002
    // values (21801 linear and 201 logarithmic). Order matters, because the grid hash depends on
    // it.
    static const std::vector<float> g = [] {
        std::vector<float> out;
        // An integer counter keeps rounding from building up along the grid. Step 0 gives 100 kHz
        // and step 21800 gives 100 + 10900 = 11000 kHz.
        for (int step = 0; step <= 21800; ++step)
            out.push_back(1000.0f * (100.0f + 0.5f * float(step)));
        // Worked out in double and rounded to float once. The last point, i = 200, is 1e5 · 10^2 =
        // 10 MHz.
        for (int i = 0; i <= 200; ++i)
            out.push_back(static_cast<float>(1e5 * std::pow(10.0, i / 100.0)));
        return out;
    }();
    return g;
}

// These frequencies are written out in the fixture's header in the same order, so a change here
// needs the header text changed and the fixture regenerated.
constexpr float kSampleHz[] = {100e3f, 465e3f, 1e6f, 1.5105e6f, 3e6f, 10e6f};
constexpr float kAngles[] = {0, 90, 180, 47.3f};

struct Instance {
    std::string name;
    InputCircuitBench bench;
};

std::vector<Instance> instances()
{
    std::vector<Instance> out;
    out.push_back({"ref", modeltest::referenceBench()});
    // The two drawn instances repeat only as long as SeededRandom yields the same sequence and
    // DrawInstance takes its numbers in the same order. A change to either shows up here as
    // changed bits.
    for (uint64_t seed : {7u, 2024u}) {
        lab::SeededRandom rnd(seed);
        InputCircuitBench b;
        b.DrawInstance(rnd);
        b.SetInitialSetup();
        out.push_back({"seed" + std::to_string(seed), b});
    }
    return out;
}

// One fixture line: name, grid hash, sweep hash, K at the sample frequencies.
std::string lineFor(const std::string& name, InputCircuitBench b)
{
    // The bench is taken by value, so the searches and sweeps below change a copy and leave the
    // caller's bench alone.
    Hash g;
    for (float f : grid())
        g.add(b.TransferCoefficient(f));
    Hash s;
    b.FindResonances();
    // The sweep hash takes 30 values: 4 here, 14 from the curve and 12 from the triples. Their
    // order is part of the hash, so swapping two add calls breaks every stored line.
    for (int m = 1; m <= 2; ++m) {
        s.add(b.ResonanceGain[size_t(m)]);
        s.add(b.ResonanceFrequency[size_t(m)]);
    }
    lab::VbArray<float, 7> fmin{}, fmax{};
    b.ResonanceCurveSweep(fmin, fmax);
    for (int i = 1; i <= 7; ++i) {
        s.add(fmin[i]);
        s.add(fmax[i]);
    }
    for (int m = 1; m <= 2; ++m)
        for (const auto& t : {b.ImageTriple(m), b.DirectTriple(m)}) {
            s.add(t.AtFo);
            s.add(t.AtSpurious);
            s.add(t.Selectivity);
        }
    std::string line = name + " " + hex(g.h, 16) + " " + hex(s.h, 16);
    // The samples stand in clear beside the hashes. A hash only says that something changed, while
    // these show at which frequency and by how much.
    for (float f : kSampleHz)
        line += " " + hex(bits(b.TransferCoefficient(f)), 8);
    return line;
}

// Set-ups outside the drawn ranges: where the arithmetic faults, and where
// huge or vanishing intermediate values still give a finite result.
struct EdgeCase {
    const char* name;
    // Element 0 is unused, so that sa[1] to sa[7] line up with SA1 to SA7.
    std::array<int, 8> sa;
    // Runs after the switches are set, because clicking them assigns several of the same
    // variables.
    std::function<void(InputCircuitBench&)> change;
};

const std::vector<EdgeCase>& edgeCases()
{
    // The names are keys in the fixture, so renaming a case or adding one needs a regenerated
    // file. TrapL is a double, which is what lets the tiny-trap cases use values far below the
    // range of a float.
    static const std::vector<EdgeCase> cases = {
        {"antenna_c_zero", {0, 1, 1, 1, 1, 1, 1, 1}, [](InputCircuitBench& b) { b.AntennaC = 0; }},
        {"antenna_c_zero_mode3", {0, 1, 1, 1, 3, 1, 1, 1}, [](InputCircuitBench& b) { b.AntennaC = 0; }},
        {"load_r_zero", {0, 1, 2, 1, 1, 1, 1, 3}, [](InputCircuitBench& b) { b.LoadR = 0; }},
        {"load_r_zero_mode4", {0, 1, 2, 1, 3, 1, 2, 3}, [](InputCircuitBench& b) { b.LoadR = 0; }},
        {"coupling_l_zero", {0, 1, 2, 1, 2, 1, 1, 3}, [](InputCircuitBench& b) { b.CouplingL = 0; }},
        {"coupling_c_zero", {0, 2, 2, 1, 1, 1, 1, 2}, [](InputCircuitBench& b) { b.CouplingC = 0; }},
        {"circuit_l_equals_m", {0, 1, 2, 1, 3, 1, 1, 3},
         [](InputCircuitBench& b) { b.CircuitL = b.CouplingL * b.CouplingK * b.CouplingK; }},
        {"antenna_r_nan", {0, 1, 2, 1, 3, 1, 2, 1}, [](InputCircuitBench& b) { b.AntennaR = std::nanf(""); }},
        {"antenna_r_inf", {0, 1, 2, 1, 1, 1, 1, 1}, [](InputCircuitBench& b) { b.AntennaR = INFINITY; }},
        {"trap_l_tiny", {0, 1, 1, 1, 3, 1, 1, 1}, [](InputCircuitBench& b) { b.TrapL = 1e-200; }},
        {"trap_l_tiny_mode1", {0, 2, 1, 1, 1, 2, 1, 2}, [](InputCircuitBench& b) { b.TrapL = 1e-300; }},
        {"primary_c_huge", {0, 1, 2, 2, 3, 1, 1, 3}, [](InputCircuitBench& b) { b.PrimaryC = 3e38f; }},
        {"antenna_r_huge_mode2", {0, 1, 1, 1, 2, 1, 1, 1}, [](InputCircuitBench& b) { b.AntennaR = 3e38f; }},
        {"load_c_huge", {0, 1, 2, 1, 1, 1, 1, 3}, [](InputCircuitBench& b) { b.LoadC = 3e38f; }},
        {"mode_other", {0, 1, 2, 1, 1, 1, 1, 3}, [](InputCircuitBench& b) { b.CircuitMode = 5; }},
    };
    return cases;
}

// One field per sample frequency: the bits of K, or the error class and its
// message (blanks as _).
std::string token(const std::string& kind, const std::string& message)
{
    // Blanks separate the fields of a line, so a message must not contain any: kind Overflow with
    // message "a b" becomes Overflow:a_b.
    std::string t = kind + ":" + message;
    for (char& ch : t)
        if (ch == ' ')
            ch = '_';
    return t;
}

std::string edgeLine(const EdgeCase& c)
{
    InputCircuitBench b = modeltest::referenceBench();
    clickInto(b, c.sa);
    c.change(b);
    std::string line = std::string("edge ") + c.name;
    for (float f : kSampleHz) {
        // The try sits inside the loop, so a fault at one frequency fills only its own field and
        // the other frequencies are still evaluated. An exception of another type leaves the
        // function and fails the test.
        try {
            line += " " + hex(bits(b.TransferCoefficient(f)), 8);
        } catch (const lab::DivisionByZeroError& e) {
            line += " " + token("DivisionByZero", e.what());
        } catch (const lab::OverflowError& e) {
            line += " " + token("Overflow", e.what());
        } catch (const lab::InvalidOperationError& e) {
            line += " " + token("InvalidOperation", e.what());
        }
    }
    return line;
}

std::vector<std::string> fixtureLines()
{
    std::vector<std::string> lines;
    for (const Instance& in : instances())
        for (const auto& sa : modeltest::distinctSetUps())
            for (float angle : kAngles) {
                // Each set-up starts from a fresh copy of the instance, so no clicks carry over
                // from the one before.
                InputCircuitBench b = in.bench;
                clickInto(b, sa);
                b.C15Angle = angle;
                std::string name = in.name + "/";
                for (int sw = 1; sw <= 7; ++sw)
                    name += char('0' + sa[size_t(sw)]);
                // The stream prints 47.3f as 47.3, giving a key such as ref/1211113/47.3.
                // std::to_string would print 47.299999 and match no key.
                std::ostringstream a;
                a << angle;
                name += "/" + a.str();
                lines.push_back(lineFor(name, b));
            }
    return lines;
}

std::vector<std::string> edgeLines()
{
    std::vector<std::string> lines;
    for (const EdgeCase& c : edgeCases())
        lines.push_back(edgeLine(c));
    return lines;
}

std::map<std::string, std::string> readFixture()
{
    std::map<std::string, std::string> out;
    std::ifstream in(kFixture);
    // EXPECT is used because ASSERT cannot return from a function with a result. With the file
    // missing the map stays empty, and the lookup in expectMatches then fails as well.
    EXPECT_TRUE(in.good()) << "missing " << kFixture;
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#')
            continue;
        // An edge line's key is its first two words, since the first is the same for all of them.
        // In "edge load_r_zero 3f..." the search starts at index 5, past "edge ", and the key
        // becomes "edge load_r_zero".
        const bool edge = line.rfind("edge ", 0) == 0;
        const size_t key = edge ? line.find(' ', 5) : line.find(' ');
        out[line.substr(0, key)] = line;
    }
    return out;
}

void writeFixture(const std::vector<std::string>& lines, const std::vector<std::string>& edges)
{
    std::ofstream out(kFixture);
    out << "# The input-circuit model's output, made by model_bitexact_test.cpp.\n"
           "# instance/SA1..SA7/C15 angle, FNV-1a 64 of the K bits over the grid, of the\n"
           "# table-sweep results, then the bits of K at 100, 465, 1000, 1510.5, 3000, 10000 kHz.\n"
           "# edge <case>: K bits or the error raised, at the same frequencies.\n";
    for (const auto& l : lines)
        out << l << '\n';
    for (const auto& l : edges)
        out << l << '\n';
    ASSERT_TRUE(out.good());
}

// The count goes out by reference because the ASSERT below leaves only this function, not the
// calling test. The caller compares it with the number of lines to be sure none was passed over.
void expectMatches(const std::vector<std::string>& lines, size_t& compared)
{
    // Read once and shared by both tests in the same run.
    static const std::map<std::string, std::string> fixture = readFixture();
    for (const auto& line : lines) {
        const bool edge = line.rfind("edge ", 0) == 0;
        // The key must be cut exactly as readFixture cuts it, or no line will be found.
        const std::string key = line.substr(0, edge ? line.find(' ', 5) : line.find(' '));
        const auto it = fixture.find(key);
        ASSERT_NE(it, fixture.end()) << "no fixture line for " << key;
        EXPECT_EQ(line, it->second);
        ++compared;
    }
}

TEST(ModelBitExact, EverySetUpOverTheWholeGridAndTheTableSweeps)
{
    const auto lines = fixtureLines();
    // 3 instances × 84 set-ups × 4 angles = 1008 lines. The check comes before writing, so an
    // incomplete list never replaces the fixture.
    ASSERT_EQ(lines.size(), 3u * 84u * 4u);
    if (writing()) {
        writeFixture(lines, edgeLines());
        // Skipping leaves the test here, so a new fixture is not reported as a passed comparison
        // with itself.
        GTEST_SKIP() << "fixture written to " << kFixture;
    }
    size_t compared = 0;
    expectMatches(lines, compared);
    EXPECT_EQ(compared, lines.size());
}

TEST(ModelBitExact, FaultsRaiseTheSameErrorsAndEdgesGiveTheSameValues)
{
    // The edge lines are written by the grid test. Running this test alone with the variable set
    // writes nothing.
    if (writing())
        GTEST_SKIP() << "written with the grid";
    const auto lines = edgeLines();
    size_t compared = 0;
    expectMatches(lines, compared);
    EXPECT_EQ(compared, edgeCases().size());
    // The fixture holds each kind of fault at least once.
    std::string all;
    for (const auto& l : lines)
        all += l;
    EXPECT_NE(all.find("Overflow:"), std::string::npos);
    EXPECT_NE(all.find("InvalidOperation:"), std::string::npos);
}

}  // namespace
