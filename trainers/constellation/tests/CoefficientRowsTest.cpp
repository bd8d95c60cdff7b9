// The coefficient list is formatted again only where a point changed: after
// every action of a run its rows are those that a program which formatted
// nothing before writes for the same points.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "trainers/constellation/model/QamProgram.h"
#include "trainers/constellation/tests/RecordingPicture.h"

namespace {

using namespace constellation;
using qamtest::RecordingPicture;

// The coefficient rows of a new program given the data, levels and points
// of `p`, for the picture `p` shows.
std::vector<std::string> freshRows(const QamProgram& p) {
    lab::SeededRandom random(99);
    QamProgram fresh(random, ',');
    RecordingPicture picture;
    fresh.Form_Load();
    fresh.BitsPerSymbol = p.BitsPerSymbol;
    fresh.DataLength = p.DataLength;
    fresh.DataBits = p.DataBits;
    fresh.MeanEnergy = p.MeanEnergy;
    if (p.NormalisedShown == 1) {
        fresh.SymbolLevels = p.SymbolLevels;
        fresh.NormPoints = p.NormPoints;
        fresh.Mapping2(picture);
    } else {
        fresh.Mapping(picture);
    }
    return fresh.List2;
}

TEST(CoefficientRows, EveryActionListsTheRowsOfItsOwnPoints) {
    lab::SeededRandom random(3);
    QamProgram p(random, ',');
    RecordingPicture picture;
    p.Form_Load();
    struct Action {
        const char* what;
        std::function<void()> act;
        bool draws = true;  // a size chosen redraws nothing yet
    };
    const auto randomData = [&](const char* length) {
        p.Text2 = length;
        ASSERT_TRUE(p.Command1_Click(picture)) << length;
    };
    const Action actions[] = {
        {"16 points", [&] { p.Combo1_Click("4"); }, false},
        {"random data", [&] { randomData("64"); }},
        {"noise again", [&] { p.Command4_Click(picture); }},
        {"ordered", [&] { p.Command2_Click(picture); }},
        {"energy", [&] { p.Command3_Click(); }},
        {"normalised", [&] { p.Command4_Click(picture); }},
        {"ordered again", [&] { p.Command2_Click(picture); }},
        {"4 points", [&] { p.Combo1_Click("2"); }, false},
        {"fewer random points", [&] { randomData("10"); }},
        {"more random points", [&] { randomData("400"); }},
        {"ordered 4", [&] { p.Command2_Click(picture); }},
        {"energy 4", [&] { p.Command3_Click(); }},
        {"normalised 4", [&] { p.Command4_Click(picture); }},
        {"64 points", [&] { p.Combo1_Click("6"); }, false},
        {"ordered 64", [&] { p.Command2_Click(picture); }},
        {"energy 64", [&] { p.Command3_Click(); }},
        {"normalised 64", [&] { p.Command4_Click(picture); }},
        {"one point moved", [&] {
             // the same data set, one point changed under it
             p.NormPoints[1] = {0.5f, -0.25f};
             p.Command4_Click(picture);
             EXPECT_EQ(p.List2[1], "0,5000 + j -0,2500");
         }},
    };
    for (const Action& a : actions) {
        a.act();
        if (!a.draws) continue;
        EXPECT_EQ(p.List2, freshRows(p)) << a.what;
        EXPECT_EQ(p.List2.size(), static_cast<std::size_t>(p.symbols())) << a.what;
    }
}

}  // namespace
