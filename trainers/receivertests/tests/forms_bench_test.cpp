// The experiment bench driven as a student drives it: power, bands, tuning
// by knob and slider, generator, meters, oscilloscopes, the front panel's
// drag, the tone calls; checked against the model.
#include <gtest/gtest.h>

#include <QDir>
#include <QKeyEvent>

#include "platform/core/VbRuntime.h"
#include "platform/testsupport/LabelFit.h"
#include "platform/ui/App.h"
#include "platform/ui/ButtonRow.h"
#include "platform/ui/CheckOption.h"
#include "platform/ui/Knob.h"
#include "platform/ui/LabFrame.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollBar.h"
#include "trainers/receivertests/model/ReportTable.h"
#include "trainers/receivertests/tests/forms_fixture.h"

using namespace receivertests;
using namespace receivertests::test;

namespace {

// Null when no LabLabel has that object name. The tests use the result at once, so a renamed label
// ends the run in a crash instead of a failed expectation.
lab::LabLabel* lbl(QWidget* w, const char* name) { return child<lab::LabLabel>(w, QString::fromUtf8(name)); }

// Screenshots for a look at the layout: LAB_SHOTS=<folder>.
void shot(QWidget* w, const char* name)
{
    const QByteArray dir = qgetenv("LAB_SHOTS");
    // Unset and empty count the same: an ordinary run writes no pictures and goes on with its
    // checks.
    if (dir.isEmpty())
        return;
    // Pending layout and paint events run first, so the picture shows the state the test has just
    // reached.
    QApplication::processEvents();
    w->grab().save(QDir(QString::fromLocal8Bit(dir)).filePath(QString::fromUtf8(name) + QStringLiteral(".png")));
}

// GoogleTest builds a new fixture for each test, so a test starts from a freshly loaded program
// and inherits no state. b and m are borrowed pointers into what fx owns.
struct Bench : ::testing::Test {
    ProgramFixture fx;
    FrmExp* b = nullptr;
    ReceiverBench* m = nullptr;
    void SetUp() override
    {
        // Goes the whole way through the set-up form: four instruments placed, four cables wired,
        // the question answered Yes. It returns null if the bench form did not load, and the fatal
        // assertion in SetUp then skips the test body, which would otherwise dereference b.
        b = fx.toBench();
        ASSERT_NE(b, nullptr);
        // The form's own model, not a copy: whatever a control changes shows through m
        // immediately.
        m = &b->bench();
    }
    void click(const char* name) { lab::testinput::clickMiddle(child<QWidget>(b, QString::fromUtf8(name))); }
};

}  // namespace

TEST(Screens, SetupEmptyAndWired)
{
    ProgramFixture fx;
    FrmMain* f = fx.setup();
    shot(f, "setup_empty");
    // Instruments go first, because plugInto drops a cable end onto the widget of a device already
    // on the table.
    ProgramFixture::placeAll(f);
    ProgramFixture::wireDiagram(f);
    shot(f, "setup_wired");
    EXPECT_EQ(f->wiring.HfScore(), 4);
}

TEST_F(Bench, LoadState)
{
    EXPECT_EQ(m->PowerState, "Off");
    // 1550 is the indicator's rest position with the power off; StudentPath comes back to it after
    // switching off.
    EXPECT_EQ(b->agcPointerX(), 1550);
    EXPECT_FALSE(b->panel()->isVisible());
    EXPECT_FALSE(child<lab::LabFrame>(b, QStringLiteral("Frame3"))->isInputEnabled());
    EXPECT_FALSE(child<lab::LabFrame>(b, QStringLiteral("Frame2"))->isInputEnabled());
    EXPECT_FALSE(child<QPushButton>(b, QStringLiteral("CmdNext"))->isEnabled());
    // Band limits are in kHz while TuningFrequency is in Hz, so the start-up tuning of 195 to 204
    // kHz lies inside the outer limits of 145 and 289.
    EXPECT_GE(m->BandFmin[1], 145);
    EXPECT_LE(m->BandFmax[1], 289);
    EXPECT_GE(m->TuningFrequency, 195000);
    EXPECT_LE(m->TuningFrequency, 204000);
    EXPECT_EQ(child<lab::LabScrollBar>(b, QStringLiteral("HScrU"))->max(), 100);
    EXPECT_TRUE(child<QWidget>(b, QStringLiteral("Picture4"))->isVisible());
    shot(b, "bench_off");
}

// One continuous session: the steps build on the power, band, generator and volume left by the
// earlier ones, so moving a block changes what the later expectations see.
TEST_F(Bench, StudentPath)
{
    click("Picture6");
    ASSERT_TRUE(b->panel()->isVisible());
    click("LblTurn3");
    EXPECT_EQ(m->PowerState, "On");
    EXPECT_EQ(lbl(b, "LblTurn3")->borderStyle(), 1);
    // First power-on: the new receiver's indicator at the start-up level.
    EXPECT_EQ(b->agcPointerX(), 1770);
    // Choosing receiver label 2 makes band 2 current: its check box is enabled, that of band 1
    // stays disabled, and the tuning slider takes its limits from index 2 of the band arrays.
    click("LabelReceiver(2)");
    EXPECT_EQ(lbl(b, "Label87")->caption(), QStringLiteral("СВ"));
    EXPECT_TRUE(child<lab::LabCheckBox>(b, QStringLiteral("Check1(2)"))->isEnabled());
    EXPECT_FALSE(child<lab::LabCheckBox>(b, QStringLiteral("Check1(1)"))->isEnabled());
    EXPECT_TRUE(child<lab::LabFrame>(b, QStringLiteral("Frame3"))->isInputEnabled());
    auto* slider = child<lab::LabScrollBar>(b, QStringLiteral("HScrFo"));
    auto* knob = child<lab::Knob>(b, QStringLiteral("Knob2"));
    EXPECT_EQ(slider->min(), m->BandFmin[2]);
    EXPECT_EQ(slider->max(), m->BandFmax[2]);
    // The slider counts whole kHz and the model holds Hz: 1000 on the slider is 1000000 in the
    // model.
    EXPECT_EQ(m->TuningFrequency, float(slider->value()) * 1000);

    // The tuning knob: slider, wavelength and pointer follow.
    knob->turnBy(7);
    // The knob can rest between whole kHz but the slider cannot. Halves go to the even neighbour,
    // so 1000.5 becomes 1000 and 1001.5 becomes 1002; ordinary rounding here would disagree on
    // such ties.
    const int kHz = int(lab::roundHalfEven(knob->knobPosition()));
    EXPECT_EQ(slider->value(), kHz);
    EXPECT_EQ(m->TuningFrequency, kHz * 1000.0f);
    // Wavelength in metres from kHz, with one decimal: 1000 kHz gives 300.0.
    EXPECT_EQ(lbl(b, "Label27")->caption(), QString::fromStdString(lab::vbFormat(300000.0 / kHz, "0.0")));
    EXPECT_EQ(b->tuningPointerX(), int(std::lround(ReceiverBench::TuningPointerX(kHz, slider->min(), slider->max()))));
    // The slider: the knob follows.
    trigger(b, QStringLiteral("MnuПолз"));
    EXPECT_TRUE(slider->isVisible());
    slider->dragTo(slider->min());
    EXPECT_EQ(knob->knobPosition(), slider->min());
    // The scale runs backwards: the lowest frequency puts the pointer at 6900 and the highest at
    // 2800.
    EXPECT_EQ(b->tuningPointerX(), 6900);
    slider->dragTo(slider->max());
    EXPECT_EQ(b->tuningPointerX(), 2800);

    // Generator to the tuning, attenuator 0 dB: the meters against the model.
    auto* carrier = child<lab::LabScrollBar>(b, QStringLiteral("HScrF"));
    click("LabelF(3)");
    carrier->setValue(slider->value());
    EXPECT_EQ(m->GeneratorFrequency, slider->value() * 1000.0f);
    click("LabelAtt(5)");
    EXPECT_EQ(fx.sounds.back(), QStringLiteral("click3.WAV"));
    EXPECT_NEAR(m->GeneratorLevel, 0.01, 1e-9);
    auto* volume = child<lab::Knob>(b, QStringLiteral("Knob1"));
    volume->turnBy(300);
    // Knob positions are thousandths of the volume setting, rounded to a whole step first:
    // position 300 is 0.3.
    EXPECT_FLOAT_EQ(m->VolumeSetting, float(lab::roundHalfEven(volume->knobPosition()) / 1000.0));

    // Recalculating a copy gives the expected readings without touching the form's model. If the
    // form had failed to update after the last control moved, its captions would differ from the
    // copy's.
    ReceiverBench check = *m;
    check.UpdateBench();
    EXPECT_EQ(lbl(b, "Label13")->caption(), QString::fromStdString(check.MillivoltText()));
    EXPECT_EQ(b->agcPointerX(), int(std::lround(check.AgcPointerX())));
    trigger(b, QStringLiteral("MnuИНИ"));
    EXPECT_TRUE(child<QWidget>(b, QStringLiteral("Picture8"))->isVisible());
    EXPECT_FALSE(child<QWidget>(b, QStringLiteral("Picture4"))->isVisible());
    EXPECT_EQ(lbl(b, "Label85")->caption(), QString::fromStdString(check.DistortionText()));

    // The sound: two SN at once, then one per update.
    fx.tone.calls.clear();
    trigger(b, QStringLiteral("MnuЗвук"));
    ASSERT_EQ(fx.tone.calls.size(), 2u);
    // Asked of the copy, so the bench's own sound state is left alone. The result may be empty,
    // hence the assertion before it is dereferenced.
    const auto expected = check.StartTone();
    ASSERT_TRUE(expected);
    EXPECT_EQ(fx.tone.calls[0].sn, *expected);
    EXPECT_EQ(fx.tone.calls[1].sn, *expected);
    child<lab::LabScrollBar>(b, QStringLiteral("HScrM"))->setValue(80);
    // The list was not cleared after the first two calls, so three means exactly one new SN for
    // this change.
    ASSERT_EQ(fx.tone.calls.size(), 3u);
    EXPECT_EQ(fx.tone.calls[2].sn.kg, m->OutputDistortion);
    // Volume at 0: the speaker is silenced.
    volume->turnTo(0);
    // lastSN searches backwards past PlayEnd records and returns null if no SN was recorded.
    ASSERT_NE(fx.tone.lastSN(), nullptr);
    EXPECT_EQ(fx.tone.lastSN()->vol, 0.0);
    EXPECT_EQ(fx.tone.lastSN()->kg, 0.0);
    EXPECT_EQ(lbl(b, "Label85")->caption(), QString::fromStdString(lab::vbFormat(0.0, "0.0")));

    // Both oscilloscopes on.
    volume->turnTo(400);
    click("LblTurn1");
    click("LblTurn2");
    EXPECT_EQ(m->HfScopePower, "On");
    EXPECT_EQ(m->LfScopePower, "On");
    shot(b, "bench_on_scopes");

    // Power off: the tone stops, SoundOn stays 1.
    fx.tone.calls.clear();
    // The calls were cleared just before, so the last record must come from this click. The check
    // for an empty list has to precede back(), which is undefined on an empty vector.
    click("LblTurn3");
    EXPECT_EQ(m->PowerState, "Off");
    ASSERT_FALSE(fx.tone.calls.empty());
    EXPECT_TRUE(fx.tone.calls.back().playEnd);
    EXPECT_EQ(m->SoundOn, 1);
    EXPECT_EQ(b->agcPointerX(), 1550);
    EXPECT_EQ(lbl(b, "Label13")->caption(), QStringLiteral("0.000"));
    EXPECT_FALSE(child<lab::LabFrame>(b, QStringLiteral("Frame3"))->isInputEnabled());
}

TEST_F(Bench, PowerOnShowsTheNewReceiversIndicator)
{
    // The carrier on the tuning at 0.1 V: the AGC works hard.
    child<lab::LabScrollBar>(b, QStringLiteral("HScrF"))->setValue(int(m->TuningFrequency / 1000));
    click("LabelAtt(6)");
    click("LblTurn3");
    EXPECT_EQ(b->agcPointerX(), int(std::lround(m->AgcPointerX())));
    click("LblTurn3");
    click("LblTurn3");
    // Another receiver, its own indicator.
    EXPECT_EQ(b->agcPointerX(), int(std::lround(m->AgcPointerX())));
    // The equality above would also hold if both sides stood at the start-up level. Being beyond
    // 1770, the position seen in StudentPath without a carrier, shows that the signal moved the
    // pointer.
    EXPECT_GT(b->agcPointerX(), 1770);
}

TEST_F(Bench, FrontPanelDrag)
{
    click("Picture6");
    QWidget* p = b->panel();
    const QRect before = lab::twipsGeometry(p);
    // Esc puts it back.
    mouseAt(p, QEvent::MouseButtonPress, QPoint(20, 20), Qt::LeftButton);
    EXPECT_FALSE(p->isVisible());
    EXPECT_FALSE(child<QWidget>(b, QStringLiteral("Picture3"))->isEnabled());
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    // Sent to the form, since the panel itself is hidden while it is being dragged.
    QApplication::sendEvent(b, &esc);
    EXPECT_TRUE(p->isVisible());
    EXPECT_EQ(lab::twipsGeometry(p), before);
    EXPECT_TRUE(child<QWidget>(b, QStringLiteral("Picture3"))->isEnabled());
    // A cancelled drag does not count as a drop, so the frame stays disabled until the panel is
    // really put down.
    EXPECT_FALSE(child<lab::LabFrame>(b, QStringLiteral("Frame3"))->isInputEnabled());
    // A drop in the window: grab point under the pointer, shift sound, frames on.
    dragTo(p, QPoint(20, 20), b->client(), QPoint(300, 100));
    EXPECT_TRUE(p->isVisible());
    const QRect after = lab::twipsGeometry(p);
    // The panel's corner is the drop point less the grab point: 280 pixels across and 80 down. The
    // tolerance of 20 twips absorbs rounding between pixels and twips.
    EXPECT_NEAR(after.x(), lab::pixelsToTwips(300 - 20), 20);
    EXPECT_NEAR(after.y(), lab::pixelsToTwips(100 - 20), 20);
    EXPECT_EQ(fx.sounds.back(), QStringLiteral("shift.WAV"));
    EXPECT_TRUE(child<lab::LabFrame>(b, QStringLiteral("Frame3"))->isInputEnabled());
    shot(b, "bench_panel_dragged");
    // A release far outside the window: back where it was.
    mouseAt(p, QEvent::MouseButtonPress, QPoint(20, 20), Qt::LeftButton);
    // The panel received the press, so it also gets the release, with the far point mapped into
    // its own coordinates. The position to return to is the last accepted drop, not the original
    // place.
    const QPoint far(-5000, -5000);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(p->mapFromGlobal(far)), QPointF(far), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(p, &release);
    EXPECT_TRUE(p->isVisible());
    EXPECT_EQ(lab::twipsGeometry(p), after);
}

TEST_F(Bench, FastKnobTurnsEndConsistent)
{
    click("LblTurn3");
    auto* knob = child<lab::Knob>(b, QStringLiteral("Knob2"));
    auto* slider = child<lab::LabScrollBar>(b, QStringLiteral("HScrFo"));
    for (int i = 0; i < 200; ++i) {
        // Steps run from -2.6 to 3.4 and are never whole, which keeps the knob between slider
        // values and exercises the rounding.
        knob->turnBy((i % 7) - 3 + 0.4);
        // The remainder is taken over max - min + 1 values, so both ends can be reached and
        // neither passed: with limits 145 and 289, i = 15 gives 195 % 145 = 50 and a target of
        // 195. The last drag is at i = 195; four knob turns follow it.
        if (i % 5 == 0)
            slider->dragTo(slider->min() + (i * 13) % (slider->max() - slider->min() + 1), i % 2 == 0);
    }
    QApplication::processEvents();
    const int kHz = slider->value();
    EXPECT_EQ(int(lab::roundHalfEven(knob->knobPosition())), kHz);
    EXPECT_EQ(m->TuningFrequency, kHz * 1000.0f);
    EXPECT_EQ(lbl(b, "Label27")->caption(), QString::fromStdString(lab::vbFormat(300000.0 / kHz, "0.0")));
}

TEST_F(Bench, MenusAndCloseBox)
{
    lab::MessageBoxRecorder boxes;
    trigger(b, QStringLiteral("mnuЭтап(2)"));
    EXPECT_EQ(boxes.last().title, QStringLiteral("Этап 2"));
    const int n = boxes.count();
    // Choosing the stage that is already current must not show its message again, so the count
    // stays at n.
    trigger(b, QStringLiteral("mnuЭтап(2)"));
    EXPECT_EQ(boxes.count(), n);
    // No Yes has been queued yet, so the exit question leaves the window open.
    b->close();
    EXPECT_EQ(boxes.last().text, kExitQuestion);
    EXPECT_TRUE(b->isVisible());
    fx.tone.calls.clear();
    // The answer is queued beforehand because the question is asked and settled inside the trigger
    // call.
    boxes.answer(lab::MsgResult::Yes);
    trigger(b, QStringLiteral("mnuВыход"));
    EXPECT_TRUE(fx.ended);
    // Leaving ends the tone even though this test never started one, and does so exactly once.
    ASSERT_EQ(fx.tone.calls.size(), 1u);
    EXPECT_TRUE(fx.tone.calls[0].playEnd);
}

// The bench and the report as a whole window each, every readout and
// report cell at its widest (the report's five-digit frequencies), a pixel
// clear of its borders and of every line, button and edge.
const std::vector<lab::testfit::Widest> kBenchWidest = {
    {"Label13", "3181.981"}, {"Label85", "45.7"},    {"Label27", "2069.0"}, {"Label89", "Рном, мВт (Кгном=5.0%)"},
    {"LblF", "30000"},       {"Label9", "1000000"}, {"LblFmod", "20000"},  {"Label15", " 100"},
    {"Text*", "22100"},  // the entry boxes at the validators' five digits
};

TEST_F(Bench, EveryCaptionAndValueIsWholeInTheWindow)
{
    trigger(b, QStringLiteral("MnuАналоговый"));
    QApplication::processEvents();
    // The kit's attenuator and voltmeter range captions are the kit's own.
    QStringList kit;
    for (int i = 1; i <= 7; ++i)
        kit << QStringLiteral("LabelAttCaption(%1)").arg(i) << QStringLiteral("LabelVoltmeterCaption(%1)").arg(i);
    kit << QStringLiteral("LabelBandTitle");
    // The problems are joined into one string, so a failure prints each of them on its own line.
    EXPECT_EQ(lab::testfit::wholeTextProblems(b, kBenchWidest, kit).join(QLatin1Char('\n')).toStdString(), "");
}

// The instruments' pictures on the set-up form: every title and mark inside
// the panel's border (30 twips wide at 15 from the edge).
TEST(Screens, InstrumentPictureTextsStayInsideTheirBorders)
{
    // Picture sizes in twips. Taking 45 (15 + 30) off each side leaves Device1 an area of 2250 by
    // 1485 for its texts.
    const std::pair<const char*, QSizeF> panels[] = {{"Device1.svg", {2340, 1575}}, {"Device2.svg", {2850, 1875}},
                                                      {"Device3.svg", {1980, 2460}}, {"Device4.svg", {3810, 1560}}};
    for (const auto& [file, size] : panels)
        EXPECT_EQ(lab::testfit::pictureTextsOutside(lab::assetPath(QStringLiteral("Графика/") + QString::fromUtf8(file)),
                                                    QRectF(QPointF(45, 45), size - QSizeF(90, 90)))
                      .join(QLatin1Char('\n'))
                      .toStdString(),
                  "")
            << file;
}

TEST_F(Bench, EveryReportCellIsWholeAtItsWidestValue)
{
    FrmОтчет* rep = fx.program->reportForm.get();
    rep->show();
    QApplication::processEvents();
    std::vector<lab::testfit::Widest> widest;
    // Filled completely before c_str() is taken below: a later push_back could move the strings
    // and leave those pointers dangling. It must also outlive the check that uses widest.
    std::vector<std::string> names;
    for (const ColumnSpec& c : columnSpecs()) {
        names.push_back(std::string(c.pName) + "(*)");
        names.push_back(std::string(c.eName) + "(*)");
    }
    for (const std::string& n : names) widest.push_back({n.c_str(), "99999"});
    EXPECT_EQ(lab::testfit::wholeTextProblems(rep, widest).join(QLatin1Char('\n')).toStdString(), "");
}

TEST_F(Bench, EveryLabelShowsItsWidestText)
{
    b->panel()->show();
    trigger(b, QStringLiteral("MnuАналоговый"));
    QApplication::processEvents();
    const QStringList values = {QStringLiteral("Label13"), QStringLiteral("Label85"), QStringLiteral("Label27"),
                                QStringLiteral("Label89"), QStringLiteral("LblF"),    QStringLiteral("Label9"),
                                QStringLiteral("LblFmod"), QStringLiteral("Label15")};
    // The kit's attenuator and voltmeter range captions are the kit's own
    // (shared with every bench), drawn narrower than their texts there.
    QStringList skip = values;
    for (int i = 1; i <= 7; ++i)
        skip << QStringLiteral("LabelAttCaption(%1)").arg(i) << QStringLiteral("LabelVoltmeterCaption(%1)").arg(i);
    skip << QStringLiteral("LabelBandTitle");
    // Labels outside the skip list are measured with the caption they show now. The value labels
    // are skipped here because their present text may be short; the loop below measures them with
    // their widest text.
    EXPECT_EQ(lab::testfit::labelsThatDoNotFit(b, skip), QStringList());
    // The longest wavelength comes from the lowest frequency: 300000 / 145 gives 2069.0.
    const std::pair<const char*, QString> widest[] = {
        {"Label13", QStringLiteral("3181.981")},  // the output stage's limit, mV
        {"Label85", QStringLiteral("45.7")},
        {"Label27", QString::fromStdString(lab::vbFormat(300000.0 / 145, "0.0"))},
        {"Label89", QStringLiteral("Рном, мВт (Кгном=5.0%)")},
        {"LblF", QStringLiteral("30000")},
        {"Label9", QStringLiteral("1000000")},
        {"LblFmod", QStringLiteral("20000")},
        {"Label15", QStringLiteral(" 100")},
    };
    for (const auto& [name, text] : widest)
        EXPECT_EQ(lab::testfit::overflow(lbl(b, name), text), QString()) << name;
}
