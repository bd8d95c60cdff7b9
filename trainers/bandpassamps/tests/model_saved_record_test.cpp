// A saved report against an independent recomputation of its expected values.
// saved/filled.pes is the record a student saves after a fixed-seed power-on
// with every table column pressed at its set-up (no entries typed); it is
// written by the first test below with LAB_WRITE_SAVED_RECORD=1 and checked
// against a fresh run otherwise.  saved/reference.txt is the output of
// saved/recompute_expected.py on that file: from the record's model block
// alone, the single-circuit stage gain of tests/spice in plain Python and the
// node equations of the two- and three-circuit filters, their resonance scan
// and band-edge sweep.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "platform/core/RandomSource.h"
#include "trainers/bandpassamps/model/Ifamp.h"
#include "trainers/bandpassamps/model/ReportRecord.h"
#include "trainers/bandpassamps/model/TableButtons.h"

namespace {

namespace fs = std::filesystem;
using bandpassamps::Ifamp;
using bandpassamps::ReportRecord;

const fs::path kSaved = fs::path(LAB_TEST_DATA_DIR) / "saved";

std::string slurp(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct Column {
    int table;
    int sa[11];  // SA1..SA10 by index; 0 leaves a switch where it is
    float level;
};

// Every column of the six tables at its set-up, in the order a student
// might press them.
std::vector<Column> everyColumn()
{
    std::vector<Column> c;
    for (int sa5 = 1; sa5 <= 2; ++sa5) {
        c.push_back({1, {0, 1, 0, 1, 2, sa5, 0, 0, 1, 0, 1}, 0.01f});
        c.push_back({3, {0, 1, 0, 1, 2, sa5, 0, 0, 1, 0, 2}, 0.025f});
        for (int sa2 = 1; sa2 <= 5; ++sa2) {
            c.push_back({2, {0, 1, sa2, 1, 1, sa5, 0, 0, 1, 0, 1}, 0.01f});
            for (int sa4 = 1; sa4 <= 2; ++sa4) c.push_back({4, {0, 2, sa2, 1, sa4, sa5, 0, 0, 1, 0, 1}, 1.0f});
        }
    }
    for (int sa8 = 1; sa8 <= 3; ++sa8)
        for (int sa6 = 1; sa6 <= 2; ++sa6) c.push_back({5, {0, 0, 0, 2, 0, 0, sa6, 0, sa8, 0, 0}, 0.01f});
    c.push_back({6, {0, 0, 0, 3, 0, 0, 0, 0, 1, 0, 0}, 0.01f});
    return c;
}

// The saved file of a fixed-seed run, as the program writes it.
std::string savedRun(const fs::path& file)
{
    bandpassamps::ReportState state;
    state.startNewWork({"Сидоров", "Семён", "Сергеевич", "РТ-32"}, file.string());
    lab::SeededRandom random(2026);
    Ifamp bench;
    bench.PowerOn(random, state.ReportRecord.Model);
    for (const Column& c : everyColumn()) {
        for (int sw : {3, 1, 2, 4, 5, 6, 7, 8, 10})
            if (c.sa[sw] != 0) bench.SetSwitch(sw, static_cast<std::int16_t>(c.sa[sw]));
        bench.GeneratorLevel = c.level;
        bench.FindResonances();
        EXPECT_TRUE(bandpassamps::PressTable(c.table, bench, state.ReportRecord, false).stored) << c.table;
    }
    state.ReportRecord.SavedFlag = -1;
    EXPECT_EQ(state.writeReport(), lab::RecordFileStatus::Ok);
    return slurp(file);
}

TEST(SavedRecord, FixtureIsTheFixedSeedRun)
{
    const fs::path tmp = fs::temp_directory_path() / ("bandpass_saved_" + std::to_string(::getpid()) + ".pes");
    const std::string bytes = savedRun(tmp);
    fs::remove(tmp);
    ASSERT_EQ(bytes.size(), 1690u);
    if (const char* w = std::getenv("LAB_WRITE_SAVED_RECORD"); w && std::string(w) == "1") {
        std::ofstream(kSaved / "filled.pes", std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
    }
    EXPECT_EQ(bytes, slurp(kSaved / "filled.pes")) << "the model or the record changed: see saved/README.md";
}

// The members of the saved record by name.
std::map<std::string, std::vector<float>> savedMembers()
{
    const std::string bytes = slurp(kSaved / "filled.pes");
    EXPECT_EQ(bytes.size(), 1690u);
    ReportRecord r;
    ReportRecord::layout().read(bytes, &r);
    std::map<std::string, std::vector<float>> m;
#define BANDPASS_MEMBER(name, n) m[#name] = std::vector<float>(r.name.data(), r.name.data() + (n));
    BANDPASS_RECORD_TABLES(BANDPASS_MEMBER)
#undef BANDPASS_MEMBER
    return m;
}

// Gains and voltages: the bench evaluates the same formula in double and
// keeps a float; a float32 product or sum on the way rounds by at most
// 2^-24 each, so a few ulps cover it.
constexpr double kRelative = 4 * 5.96e-8;  // 4 × 2^-24

TEST(SavedRecord, ExpectedValuesAgreeWithTheRecomputation)
{
    const auto m = savedMembers();
    std::ifstream ref(kSaved / "reference.txt");
    ASSERT_TRUE(ref) << "saved/reference.txt";
    std::string line;
    int checked = 0, edges = 0;
    while (std::getline(ref, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream in(line);
        std::string name, kind;
        int i = 0;
        in >> name >> i >> kind;
        ASSERT_TRUE(m.count(name)) << line;
        ASSERT_TRUE(i >= 1 && i <= int(m.at(name).size())) << line;
        const float saved = m.at(name)[i - 1];
        SCOPED_TRACE(line);
        if (kind == "freq") {
            double f = 0;
            in >> f;
            // On the 0.5 kHz grid (or the table's fixed 200/800 kHz, or a
            // midpoint of two grid points on the 0.25 kHz grid), and equal.
            EXPECT_EQ(std::fmod(double(saved) * 4, 1.0), 0.0) << "off the grid: " << saved;
            EXPECT_EQ(saved, float(f));
        } else if (kind == "gain" || kind == "volt") {
            double x = 0;
            in >> x;
            EXPECT_NEAR(saved, x, kRelative * std::fabs(x)) << saved << " against " << x;
        } else if (kind == "edge") {
            std::string side;
            double f = 0, thr = 0, k = 0, next = 0, kNext = 0;
            in >> side >> f >> thr >> k >> next >> kNext;
            ASSERT_FALSE(in.fail());
            EXPECT_EQ(saved, float(f)) << "edge " << saved << " against " << f;
            // The threshold lies between the gain at the edge and at the next
            // sweep point: at or under it below the band, at or above it on
            // the upper side, and crossed at the next point.
            if (side == "lower") {
                EXPECT_LE(k, thr);
                EXPECT_GT(kNext, thr);
            } else {
                EXPECT_GE(k, thr);
                EXPECT_LT(kNext, thr);
            }
            ++edges;
        } else {
            ADD_FAILURE() << "unknown kind " << kind;
        }
        ++checked;
    }
    // Tables 1-4: 28 band edges, 20 frequencies and gains of table 2, 20 of
    // table 3, 20 voltages of table 4; tables 5 and 6: 7 columns of four
    // edges with their voltages, and the extrema of 6 + 10 cells of table 6.
    EXPECT_EQ(edges, 28 + 28);
    EXPECT_EQ(checked, 28 + 20 + 20 + 20 + 6 * 14 + 18);
}

}  // namespace
