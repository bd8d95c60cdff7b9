// The two report parts as data: they fit the 1690-byte record, hold the
// 190 cells of their tables with the right names, forms and tolerances, and
// Label36's text.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>

#include "shell/core/ReportCells.h"
#include "trainers/bandpassamps/model/ReportParts.h"
#include "trainers/bandpassamps/model/ReportRecord.h"

namespace {

using namespace bandpassamps;
using lab::DisplayForm;

// Checks the two part specifications as plain data, without a form: cell counts, control names,
// display forms, tolerances, flags and the order of the check passes. The specs are built by
// reportPartSpec, validated against the record's layout and unrolled by expandPasses into single
// cell steps, whose number must equal the sum of the family counts. That sum is 28 + 20 + 20 = 68
// cells for tables 1 to 3 and 20 + 84 + 18 = 122 for tables 4 to 6. The last test covers the model
// label, whose text is built from a ModelParameters block alone.
TEST(ReportParts, BothPartsFitTheRecordAndHoldTheirCells)
{
    int cells[3] = {};
    std::set<std::string> boxes;
    for (int part : {1, 2}) {
        const lab::ReportPartSpec spec = reportPartSpec(part);
        EXPECT_NO_THROW(lab::validateSpec(spec, ReportRecord::layout())) << part;
        for (const auto& f : spec.families) {
            cells[part] += f.count;
            boxes.insert(f.boxArray);
            EXPECT_EQ(reportPartOf(f.table), part) << f.stem;
        }
        // Each table's check and the recheck take every cell of the part once.
        int checked = 0;
        for (const auto& t : spec.tables) checked += static_cast<int>(lab::expandPasses(spec, t.check).size());
        EXPECT_EQ(checked, cells[part]);
        EXPECT_EQ(static_cast<int>(lab::expandPasses(spec, spec.recheck).size()), cells[part]);
    }
    EXPECT_EQ(cells[1], 68);
    EXPECT_EQ(cells[2], 122);
    EXPECT_EQ(boxes.size(), 30u);
    EXPECT_THROW(reportPartSpec(3), std::out_of_range);
}

TEST(ReportParts, NamesFormsAndTolerances)
{
    // Named locals, because the cases below hold references to them and would dangle on
    // temporaries.
    const lab::ReportPartSpec p1 = reportPartSpec(1), p2 = reportPartSpec(2);
    struct Case {
        const lab::ReportPartSpec& spec;
        const char* stem;
        // The names mix Label with label and Text with text from one family to the next. They are
        // expected exactly so, and evening out the capitals would break the match.
        const char* label;
        const char* box;
        // The two forms are listed apart because they can differ: 3_U_SA5_1 shows no decimals when
        // final and one in review.
        DisplayForm final, review;
        // Only the recheck tolerance varies, 15 for the two SA5_2 families of table 4 listed here
        // and 10 for the rest; the final check is held to 10 in every case.
        float recheck;
    } cases[] = {
        {p1, "1_F_SA5_1_min", "Label_1_F_SA5_1_min_P", "Text_1_F_SA5_1_min_E", DisplayForm::Fixed1, DisplayForm::Fixed1, 10},
        {p1, "2_Fo_SA5_1", "label_2_Fo_SA5_1_P", "text_2_Fo_SA5_1_E", DisplayForm::Fixed1, DisplayForm::Fixed1, 10},
        {p1, "2_Ko_SA5_2", "Label_2_Ko_SA5_2_P", "text_2_Ko_SA5_2_E", DisplayForm::Fixed1, DisplayForm::Fixed1, 10},
        {p1, "3_F_SA5_2", "Label_3_F_SA5_2_P", "Text_3_F_SA5_2_E", DisplayForm::Fixed1, DisplayForm::Fixed1, 10},
        {p1, "3_U_SA5_1", "Label_3_U_SA5_1_P", "Text_3_U_SA5_1_E", DisplayForm::Fixed0, DisplayForm::Fixed1, 10},
        {p2, "4_U_SA4_1_SA5_1", "Label_4_U_SA4_1_SA5_1_P", "Text_4_U_SA4_1_SA5_1_E", DisplayForm::Fixed2, DisplayForm::Fixed2, 10},
        {p2, "4_U_SA4_2_SA5_2", "Label_4_U_SA4_2_SA5_2_P", "Text_4_U_SA4_2_SA5_2_E", DisplayForm::Fixed2, DisplayForm::Fixed2, 15},
        {p2, "4_U_SA4_1_SA5_2", "Label_4_U_SA4_1_SA5_2_P", "Text_4_U_SA4_1_SA5_2_E", DisplayForm::Fixed2, DisplayForm::Fixed2, 15},
        {p2, "5_F_SA8_3_SA6_2", "Label_5_F_SA8_3_SA6_2_P", "Text_5_F_SA8_3_SA6_2_E", DisplayForm::Fixed1, DisplayForm::Fixed1, 10},
        {p2, "5_U_SA8_2_SA6_1", "Label_5_U_SA8_2_SA6_1_P", "Text_5_U_SA8_2_SA6_1_E", DisplayForm::Fixed0, DisplayForm::Fixed0, 10},
        {p2, "6_F", "Label_6_F_P", "Text_6_F_E", DisplayForm::Fixed1, DisplayForm::Fixed1, 10},
        {p2, "6_U", "Label_6_U_P", "Text_6_U_E", DisplayForm::Fixed0, DisplayForm::Fixed0, 10},
    };
    for (const Case& c : cases) {
        const lab::ReportCellFamily& f = c.spec.at(c.stem);
        EXPECT_EQ(f.labelArray, c.label);
        EXPECT_EQ(f.boxArray, c.box);
        EXPECT_EQ(f.finalForm, c.final) << c.stem;
        EXPECT_EQ(f.reviewForm, c.review) << c.stem;
        EXPECT_EQ(f.finalCheck.tolerance, 10) << c.stem;
        EXPECT_EQ(f.finalCheck.passColor, lab::kColorLightGreen);
        EXPECT_EQ(f.recheck.tolerance, c.recheck) << c.stem;
        EXPECT_EQ(f.recheck.passColor, lab::kColorLightGreen);
        EXPECT_EQ(f.entry.max, kEntryMax);
        EXPECT_EQ(f.entry.min, kEntryMin);
    }
    // Part 1 clears the flag only after the ticked test, part 2 at every call.
    EXPECT_FALSE(p1.clearMismatchBeforeTickTest);
    EXPECT_TRUE(p2.clearMismatchBeforeTickTest);
    EXPECT_TRUE(p1.reviewFillEnablesBoxes);
    EXPECT_FALSE(p2.reviewFillEnablesBoxes);
    // These settings are common to both parts, unlike the two pairs above.
    for (const auto* s : {&p1, &p2}) {
        EXPECT_TRUE(s->returnLocksTables);
        EXPECT_FALSE(s->modelLabelHiddenUntilComplete);
        EXPECT_EQ(s->chime, lab::FinalisationChime::EveryFinalisation);
    }
}

TEST(ReportParts, CheckOrdersTakeTheTablesColumnsInTurn)
{
    const lab::ReportPartSpec p1 = reportPartSpec(1);
    // The recheck of part 1: table 1 row by row, then tables 2 and 3 in one pass.
    const auto steps = lab::expandPasses(p1, p1.recheck);
    // Stops the test on a wrong size, since the lines below index into the steps.
    ASSERT_EQ(steps.size(), 68u);
    // Within a row of table 1 the max cell is taken before the min cell.
    EXPECT_EQ(steps[0].family->stem, "1_F_SA5_1_max");
    EXPECT_EQ(steps[1].family->stem, "1_F_SA5_1_min");
    EXPECT_EQ(steps[28].family->stem, "2_Fo_SA5_1");
    // Steps 28 to 67 go in rows of eight, four cells of table 2 and then four of table 3. So step
    // 36 is back at the first family with index 2, and five rows make 28 + 5 * 8 = 68.
    EXPECT_EQ(steps[28 + 4].family->stem, "3_F_SA5_1");
    EXPECT_EQ(steps[28 + 8].family->stem, "2_Fo_SA5_1");
    EXPECT_EQ(steps[28 + 8].index, 2);
}

TEST(ReportParts, ModelLabelText)
{
    ModelParameters m;
    m.ModelL2 = 22e-6f;
    m.ModelCbk = 17e-12f;
    // A conductance in siemens that must be shown in whole microsiemens: 1e6 / 2900 = 344.8,
    // rounded to 345.
    m.ModelG11 = 1.0f / 2900;
    m.ModelEk = 12;
    m.ModelRoe2 = 870e3f;
    m.ModelR5 = 3712;
    m.ModelR6 = 2345;
    m.ModelR7 = 700;
    // Compared character by character, so the uneven runs of spaces and the mix of Latin and
    // Cyrillic letters are part of the expected text.
    EXPECT_EQ(modelParameterText(m), "Параметры модели:    L2= 22 мкГн;  Сbk= 17 пФ;   G11= 345 мкСм;  Eк= 12 В;  "
                                     "Roe2= 870 кОм;  R5= 3712 Ом;  R6= 2345 Ом; R7= 700 Ом");
    // A crafted record: values CInt cannot take show in the general form.
    m.ModelR5 = 1e6f;
    // NaN has no integer form at all, while the 1e6 above is merely beyond a 16-bit CInt, whose
    // top is 32767. Roe2 is larger still but is shown in thousands, as 870.
    m.ModelEk = std::numeric_limits<float>::quiet_NaN();
    const std::string s = modelParameterText(m);
    EXPECT_NE(s.find("R5= 1000000 Ом"), std::string::npos) << s;
    // Asks only that the earlier 12 is gone; how a NaN is spelled is left open.
    EXPECT_EQ(s.find("Eк= 12"), std::string::npos) << s;
}

}  // namespace
