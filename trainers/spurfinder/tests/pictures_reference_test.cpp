// The pictures of both windows, drawn from fixed entries, pixel for pixel as
// the reference renders in tests/pictures/ (see README.md there).
#include "platform/testsupport/PictureReference.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CheckOption.h"
#include "platform/ui/HelpWindow.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ScrollBar.h"
#include "platform/ui/TextCell.h"
#include "trainers/spurfinder/forms/Form1.h"
#include "trainers/spurfinder/forms/Form2.h"
#include "trainers/spurfinder/tests/form2_fixture.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>

#include <memory>

namespace {

using namespace spurfinder;

// LAB_TEST_DATA_DIR must expand to a string literal: the compiler joins it to "/pictures" inside
// QStringLiteral, so a variable would not build.
const QString kReferenceDir = QStringLiteral(LAB_TEST_DATA_DIR "/pictures");

QString q(const char* s) { return QString::fromUtf8(s); }

// The difference comes back as text, empty when picture and reference agree, and is printed on
// failure. EXPECT rather than ASSERT: after a mismatch the loops go on to the remaining pictures.
void expectAsReference(const QImage& picture, const char* name)
{
    const QString difference = lab::testpictures::differenceFromReference(picture, kReferenceDir, q(name));
    EXPECT_TRUE(difference.isEmpty()) << difference.toStdString();
}

using MainWindowPictures = spurtest::Form2Window;

TEST_F(MainWindowPictures, NomogramsAndSpectralDiagramsOfEveryConversionType)
{
    // Text edges depend on what the process drew before: drawn alone.
    if (!lab::testpictures::inFreshProcess()) return;
    const struct {
        int type;
        const char* n;
        const char* m;
        const char* zone;
        const char* name;
    } cases[] = {
        {1, "1", "1", "1", "type1_n1_m1"},
        {2, "2", "3", "2", "type2_n2_m3"},
        {3, "3", "2", "1", "type3_n3_m2"},
        {4, "2", "2", "3", "type4_n2_m2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        nomogram(c.type, c.n, c.m);
        // Compared before the clicks below, as the zones and the diagram change the scale and the
        // shown picture. The case name gives both references: type2_n2_m3 becomes
        // nomogram_type2_n2_m3 here and diagram_type2_n2_m3 further down.
        expectAsReference(form->Picture1->image(), (std::string("nomogram_") + c.name).c_str());
        form->Command3->click();
        form->Text6->setText(q(c.zone));
        form->Command2->click();
        expectAsReference(form->Picture6->image(), (std::string("diagram_") + c.name).c_str());
    }
    // Checked once for all four set-ups: a message box recorded during any of them fails the test.
    EXPECT_TRUE(boxes.messages().empty());
}

// The form is declared last so that it is destroyed first, while the state it was built on and the
// recorder still exist.
struct AffectedWindowPictures : testing::Test {
    SpurState state;
    lab::MessageBoxRecorder boxes;
    std::unique_ptr<Form1> form;
};

TEST_F(AffectedWindowPictures, AffectedFrequenciesInSeveralWindows)
{
    // Text edges depend on what the process drew before: drawn alone.
    if (!lab::testpictures::inFreshProcess()) return;
    // The lo value lies between start and end in each case: 35 in 0..100, 120 in 0..300, 80 in
    // 50..150.
    const struct {
        int n, m;
        int start, end, lo;  // HScroll1, HScroll2, HScroll3
        const char* name;
    } cases[] = {
        {1, 1, 0, 100, 35, "affected_n1_m1"},
        {3, 2, 0, 300, 120, "affected_n3_m2"},
        {2, 4, 50, 150, 80, "affected_n2_m4_window"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Nothing set for the previous case may carry over. This also wipes DecimalSeparator, so
        // it has to be set again below on each pass.
        state = SpurState{};
        state.SignalHarmonicCount = std::int16_t(c.n);
        state.LoHarmonicCount = std::int16_t(c.m);
        form = std::make_unique<Form1>(state);
        state.DecimalSeparator = '.';  // the grid's labels under any regional settings
        form->load();
        form->show();
        form->HScroll3->setValue(c.lo);
        form->HScroll2->setValue(c.end);
        form->HScroll1->setValue(c.start);
        form->Command1->click();
        expectAsReference(form->Picture6->image(), c.name);
    }
}

}  // namespace
