/*
 * Lays out an analog voltmeter, a digital one and, on request, a distortion meter at the same
 * place, and lets a menu pick which is visible. build has to come before an instrument is chosen
 * or a reading is shown, and one of the two menu builders fills the item pointers that
 * showInstrument ticks. Range clicks come in through the button rows, press the chosen button and
 * leave through onRange or onDigitalRange. Readings arrive through drawNeedle, setDigitalText and
 * setDistortionText; nothing is measured here.
 */
#include "shell/ui/benchkit/VoltmeterPanels.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include <functional>

#include "platform/ui/ButtonRow.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Cursors.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/Label.h"
#include "platform/ui/Twips.h"
#include "platform/ui/VbColor.h"
#include "shell/ui/benchkit/BenchControls.h"

namespace lab::bench {

void VoltmeterPanels::build(QWidget* parent, const VoltmeterSpec& spec)
{
    // ranges is a span, so the copy still refers to the caller's array. LabelVoltmeter_Click reads
    // it on later clicks, so the array must outlive the panels.
    spec_ = spec;
    Picture26 = addInstrumentPanel(parent, QString::fromUtf8(spec.analogName), QStringLiteral("Вольтметр аналоговый"),
                                   spec.left, spec.top, 3795, 3555);
    VOLTMETER = new Canvas(QStringLiteral("VOLTMETER"), Picture26);
    setTwipsGeometry(VOLTMETER, 150, 90, kDialWidth, kDialHeight);
    VOLTMETER->loadPicture(spec.dialPicture);
    VOLTMETER->setDrawWidth(3);
    auto* title = addLabel(Picture26, QStringLiteral("LabelRangeTitle"), QStringLiteral("ДИАПАЗОН ИЗМЕРЕНИЯ"), 0, 2340,
                           3795, 240);
    title->setAlignmentVb(2);
    title->setFont(vbFont("MS Sans Serif", 8.25, true));
    const int n = int(spec.ranges.size());
    // The ranges must not be empty, as n divides here. Integer division can leave a few twips free
    // at the right: six ranges get 612 each, with 3 left over.
    const int pitch = (3795 - 120) / n;  // 525 for seven ranges
    rangeRow_ = new ButtonRow(Picture26, QStringLiteral("LabelVoltmeter"), n);
    // The row is not to press a button by itself; LabelVoltmeter_Click does that after checking
    // the index.
    rangeRow_->setPressOnClick(false);
    for (int i = 1; i <= n; ++i) {
        auto* cap = addLabel(Picture26, QStringLiteral("LabelVoltmeterCaption(%1)").arg(i),
                             QString::fromUtf8(spec.ranges[size_t(i - 1)].caption), 60 + (i - 1) * pitch, 2640, pitch,
                             225);
        cap->setAlignmentVb(2);
        cap->setFont(vbFont("MS Sans Serif", 7.5, false));
        cap->setShrinkToFit(true);  // "300 мВ" on one line, whole
        LabLabel* b = rangeRow_->button(i);
        // Centres the button in its column: with seven ranges the first starts at 60 + 135 = 195
        // and the last at 60 + 3150 + 135 = 3345.
        setTwipsGeometry(b, 60 + (i - 1) * pitch + (pitch - 255) / 2, 2925, 255, 225);
        setHandCursor(b);
    }
    // The last range is the start's full scale.
    rangeRow_->markPressed(n);
    // Set after the mark above, so the initial mark cannot reach onRange; the bench has to start
    // with the last range on its own.
    rangeRow_->onClick = [this](int i) { LabelVoltmeter_Click(i); };
    if (spec.inputLabels) {
        auto* in = addLabel(Picture26, QStringLiteral("LabelAnalogInput"), QStringLiteral("Вход"), 3795 - 700, 3240,
                            600, 225);
        in->setFont(vbFont("MS Sans Serif", 8.25, true));
    }

    if (spec.modeAndPolarity) {
        struct Button {
            // Points at the member that holds the row, so one loop can serve both rows.
            ButtonRow** row;
            const char* sign;
            const char* caption;
            const char* tip;
            int left, width;
        };
        modeRow_ = new ButtonRow(Picture26, QStringLiteral("LblMode"), 2);
        polarityRow_ = new ButtonRow(Picture26, QStringLiteral("LblPolar"), 2);
        const Button buttons[4] = {
            {&modeRow_, "=", "DC", "Напряжение постоянного тока", 90, 420},
            {&modeRow_, "~", "AC", "Напряжение переменного тока", 720, 420},
            {&polarityRow_, nullptr, "-", "Отрицательная полярность", 1470, 300},
            {&polarityRow_, nullptr, "+", "Положительная полярность", 1830, 300},
        };
        for (int k = 0; k < 4; ++k) {
            const Button& d = buttons[k];
            // k runs from 0 to 3 and gives buttons 1, 2, 1, 2, so the table must keep two entries
            // per row, in button order. The pointer is followed here, so both rows have to exist
            // by now.
            LabLabel* b = (*d.row)->button(k % 2 + 1);
            b->setCaption(QString::fromUtf8(d.caption));
            b->setToolTip(QString::fromUtf8(d.tip));
            b->setAlignmentVb(2);
            b->setFont(vbFont("MS Sans Serif", 8.25, true));
            // A button with a sign moves right by 150 twips: DC goes from 90 to 240, and its sign
            // spans 60 to 240, ending where the button begins.
            setTwipsGeometry(b, d.left + (d.sign ? 150 : 0), 3225, d.width, 255);
            setHandCursor(b);
            if (d.sign) {
                auto* sign = addLabel(Picture26, QStringLiteral("LblModeSign(%1)").arg(k % 2 + 1),
                                      QString::fromUtf8(d.sign), d.left - 30, 3210, 180, 285);
                sign->setFont(vbFont("MS Sans Serif", 9.75, true));
            }
        }
        // These rows get no onClick here, and a click is not to press a button by itself. The
        // owner reaches them through modeRow() and polarityRow(), which return null without
        // modeAndPolarity.
        modeRow_->setPressOnClick(false);
        polarityRow_->setPressOnClick(false);
        modeRow_->showPressed(2);
        polarityRow_->showPressed(2);
    }

    Picture31 = addInstrumentPanel(parent, QString::fromUtf8(spec.digitalName), QStringLiteral("Вольтметр цифровой"), spec.left,
                                   spec.top, 3795, 3555);
    auto* dTitle = addLabel(Picture31, QStringLiteral("LabelDigTitle"), QStringLiteral("ЦИФРОВОЙ МИЛЛИВОЛЬТМЕТР"), 0, 240,
                            3795, 270);
    dTitle->setAlignmentVb(2);
    dTitle->setFont(vbFont("MS Sans Serif", 9.75, true));
    Label22 = addLabel(Picture31, QStringLiteral("Label22"), QStringLiteral("U"), 300, 780, 3195, 900);
    makeDisplay(Label22, 24);
    Label22->setToolTip(QString::fromUtf8(spec.displayTooltip));
    digRow_ = new ButtonRow(Picture31, QStringLiteral("LabelDigVoltmeter"), 2);
    digRow_->setPressOnClick(false);
    const char* digCaptions[2] = {"мВ", "В"};
    for (int i = 1; i <= 2; ++i) {
        auto* cap = addLabel(Picture31, QStringLiteral("LabelDigCaption(%1)").arg(i),
                             QString::fromUtf8(digCaptions[i - 1]), 1200 + (i - 1) * 900, 2640, 500, 225);
        cap->setAlignmentVb(2);
        LabLabel* b = digRow_->button(i);
        setTwipsGeometry(b, 1200 + (i - 1) * 900 + 120, 2925, 255, 225);
        setHandCursor(b);
    }
    digRow_->onClick = [this](int i) { LabelDigVoltmeter_Click(i); };
    if (spec.inputLabels) {
        auto* in = addLabel(Picture31, QStringLiteral("LabelDigitalInput"), QStringLiteral("ВХОД"), 3795 - 700, 3240,
                            600, 225);
        in->setFont(vbFont("MS Sans Serif", 8.25, true));
    }

    if (spec.distortionMeter) {
        Picture1 = addInstrumentPanel(parent, QStringLiteral("Picture1"),
                                      QStringLiteral("Измеритель нелинейных искажений"), spec.left, spec.top, 3795,
                                      3555);
        auto* kTitle = addLabel(Picture1, QStringLiteral("LabelDistortionTitle"),
                                QStringLiteral("ИЗМЕРИТЕЛЬ НЕЛИНЕЙНЫХ ИСКАЖЕНИЙ"), 300, 120, 3195, 480);
        kTitle->setAlignmentVb(2);
        kTitle->setFont(vbFont("MS Sans Serif", 8.25, true));
        kTitle->setWordWrap(true);
        auto* k = addLabel(Picture1, QStringLiteral("LabelKg"), QStringLiteral("Кг ="), 150, 1020, 900, 450);
        k->setFont(vbFont("MS Sans Serif", 13.5, true));
        Label19 = addLabel(Picture1, QStringLiteral("Label19"), QStringLiteral("0"), 1080, 780, 1920, 900);
        makeDisplay(Label19, 24);
        Label19->setToolTip(QStringLiteral("Коэффициент гармоник"));
        auto* pc = addLabel(Picture1, QStringLiteral("LabelKgUnit"), QStringLiteral("%"), 3120, 1020, 450, 450);
        pc->setFont(vbFont("MS Sans Serif", 13.5, true));
        auto* in = addLabel(Picture1, QStringLiteral("LabelDistortionInput"), QStringLiteral("ВХОД"), 3795 - 700,
                            3240, 600, 225);
        in->setFont(vbFont("MS Sans Serif", 8.25, true));
        // Stays hidden until showInstrument(2). Without distortionMeter, Picture1 and Label19
        // remain null, which the methods below test for.
        Picture1->hide();
    }
}

namespace {

// A ticked-or-not menu item named for its control, its handler connected.
QAction* checkableItem(QMenu* menu, const char* text, const char* name, std::function<void()> onClick)
{
    QAction* a = menu->addAction(QString::fromUtf8(text));
    a->setObjectName(QString::fromUtf8(name));
    a->setCheckable(true);
    // Qt has changed the tick before the handler runs. Choosing the voltmeter already shown clears
    // its tick, and showInstrument sets it again.
    QObject::connect(a, &QAction::triggered, std::move(onClick));
    return a;
}

}  // namespace

void VoltmeterPanels::buildInstrumentMenu(QMenuBar* bar)
{
    QMenu* meter = bar->addMenu(QStringLiteral("Измерительный прибор"));
    meter->setObjectName(QStringLiteral("MnuПрибор"));
    QMenu* mv = meter->addMenu(QStringLiteral("МВ"));
    mv->setObjectName(QStringLiteral("MnuМВ"));
    MnuЦифровой = checkableItem(mv, "Цифровой", "MnuЦифровой", [this] { MnuЦифровой_Click(); });
    MnuАналоговый = checkableItem(mv, "Аналоговый", "MnuАналоговый", [this] { MnuАналоговый_Click(); });
    MnuИНИ = checkableItem(meter, "ИНИ", "MnuИНИ", [this] { MnuИНИ_Click(); });
}

void VoltmeterPanels::showInstrument(int which)
{
    // Each panel and item is compared with which, so one call shows the chosen instrument and
    // hides the others. The two voltmeter panels are used untested and need build first, while the
    // items may be null if no menu was built. setChecked does not emit triggered, so the click
    // handlers are not entered again.
    Picture26->setVisible(which == 0);
    Picture31->setVisible(which == 1);
    if (Picture1)
        Picture1->setVisible(which == 2);
    if (MnuАналоговый)
        MnuАналоговый->setChecked(which == 0);
    if (MnuЦифровой)
        MnuЦифровой->setChecked(which == 1);
    if (MnuИНИ)
        MnuИНИ->setChecked(which == 2);
}

void VoltmeterPanels::MnuИНИ_Click()
{
    // Without the distortion meter, showInstrument(2) would hide both voltmeters and leave their
    // place empty.
    if (Picture1)
        showInstrument(2);
}

void VoltmeterPanels::setDistortionText(const std::string& text)
{
    if (Label19)
        Label19->setCaption(QString::fromStdString(text));
}

void VoltmeterPanels::buildMenu(QMenuBar* bar)
{
    QMenu* meter = bar->addMenu(QStringLiteral("Вольтметр"));
    meter->setObjectName(QStringLiteral("MnuВольтметр"));
    MnuЦифровой = checkableItem(meter, "Цифровой", "MnuЦифровой", [this] { MnuЦифровой_Click(); });
    MnuАналоговый = checkableItem(meter, "Аналоговый", "MnuАналоговый", [this] { MnuАналоговый_Click(); });
}

void VoltmeterPanels::showStart()
{
    // One of the menus must have been built, since these two items are used untested. MnuИНИ is
    // filled by buildInstrumentMenu alone, hence its test.
    MnuЦифровой->setChecked(false);
    MnuАналоговый->setChecked(true);
    if (MnuИНИ)
        MnuИНИ->setChecked(false);
    digRow_->showPressed(2);
}

void VoltmeterPanels::LabelVoltmeter_Click(int Index)
{
    // Index counts from 1 and the ranges from 0. An index outside them makes no sound and leaves
    // the pressed button as it is.
    if (Index < 1 || Index > int(spec_.ranges.size()))
        return;
    playClick();
    rangeRow_->showPressed(Index);
    if (onRange)
        onRange(spec_.ranges[size_t(Index - 1)].fullScale);
}

void VoltmeterPanels::LabelDigVoltmeter_Click(int Index)
{
    if (Index < 1 || Index > 2)
        return;
    playClick();
    digRow_->showPressed(Index);
    // Button 1 (мВ) passes 1000 and button 2 (В) passes 1, as 1 V is 1000 mV.
    if (onDigitalRange)
        onDigitalRange(Index == 1 ? std::int16_t{1000} : std::int16_t{1});
}

void VoltmeterPanels::MnuАналоговый_Click() { showInstrument(0); }

void VoltmeterPanels::MnuЦифровой_Click() { showInstrument(1); }

void VoltmeterPanels::drawNeedle(const NeedleLine& needle)
{
    // Without clearing first, the previous needle would stay on the dial beside the new one.
    VOLTMETER->cls();
    VOLTMETER->line(needle.X1, needle.Y1, needle.X2, needle.Y2, qbColor(12));
}

// Label22 is used untested, unlike Label19, because build creates it for every spec; call this
// only after build.
void VoltmeterPanels::setDigitalText(const std::string& text) { Label22->setCaption(QString::fromStdString(text)); }

}  // namespace lab::bench
