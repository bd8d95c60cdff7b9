// The FM bench's instrument menu "КИА", the oscilloscope's and the spectrum
// analyser's power, time base and input, the analysers' knobs and the
// spectrum cursor read-out.
#include <QAction>
#include <QEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>

#include "platform/core/VbRuntime.h"
#include "platform/ui/ButtonRow.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Knob.h"
#include "platform/ui/Label.h"
#include "platform/ui/Shape.h"
#include "platform/ui/VbColor.h"
#include "shell/ui/benchkit/BenchControls.h"
#include "trainers/anglemodunits/forms/FormResearch.h"

namespace anglemodunits {

void FormResearch::buildInstrumentMenu()
{
    MnuКИА = menuBar()->addMenu(QStringLiteral("КИА"));
    MnuКИА->setObjectName(QStringLiteral("MnuКИА"));
    struct Item {
        QAction** out;
        const char* name;
        const char* caption;
        void (FormResearch::*click)();
    };
    // Each row holds the address of the member that receives the action, its object name, its
    // caption and its handler, so a new instrument needs a row here, a larger array size and an
    // entry in both lists of showInstrument.
    const Item items[5] = {
        {&MnuЦифровой, "MnuЦифровой", "Цифровой вольтметр", &FormResearch::MnuЦифровой_Click},
        {&MnuАналоговый, "MnuАналоговый", "Аналоговый вольтметр", &FormResearch::MnuАналоговый_Click},
        {&MnuАнализатор2, "MnuАнализатор2", "Анализатор спектра", &FormResearch::MnuАнализатор2_Click},
        {&MnuАнализатор, "MnuАнализатор", "Анализатор АЧХ", &FormResearch::MnuАнализатор_Click},
        {&MnuОсциллограф, "MnuОсциллограф", "Осциллограф", &FormResearch::MnuОсциллограф_Click},
    };
    for (const Item& it : items) {
        QAction* a = MnuКИА->addAction(QString::fromUtf8(it.caption));
        a->setObjectName(QString::fromUtf8(it.name));
        // Qt toggles a checkable action before it emits triggered, so choosing the ticked item
        // again would untick it; showInstrument then sets each tick explicitly and puts it back.
        a->setCheckable(true);
        connect(a, &QAction::triggered, this, it.click);
        *it.out = a;
    }
}

void FormResearch::LblMode_Click(int Index)
{
    // An index outside 1 and 2 is dropped before the click sounds, so neither the button row nor
    // the bench changes.
    if (Index < 1 || Index > 2)
        return;
    lab::bench::playClick();
    voltmeters_.modeRow()->showPressed(Index);
    bench_.VoltmeterMode = Index == 1 ? "Direct" : "Alternate";
    UpdateBench();
}

void FormResearch::LblPolar_Click(int Index)
{
    if (Index < 1 || Index > 2)
        return;
    lab::bench::playClick();
    // Unlike the mode, the polarity is not written to bench_ here; the pressed button in the row
    // is the only thing this handler changes before the update.
    voltmeters_.polarityRow()->showPressed(Index);
    UpdateBench();
}

void FormResearch::wireInstruments()
{
    voltmeters_.modeRow()->onClick = [this](int i) { LblMode_Click(i); };
    voltmeters_.polarityRow()->onClick = [this](int i) { LblPolar_Click(i); };
    LblTurn1->onClick = [this] { LblTurn1_Click(); };
    LblTurn2->onClick = [this] { LblTurn2_Click(); };
    LabelHigh->onClick = [this](int i) { LabelHigh_Click(i); };
    // These panels have their clicks picked up in eventFilter, while PicSpectr reports its moves
    // through its own callback.
    PictureОсц->installEventFilter(this);
    PictureSpectr->installEventFilter(this);
    PictureSpectr->setMouseTracking(true);
    PicSpectr->setMouseTracking(true);
    PicSpectr->onMouseMove = [this](int b, int sh, double x, double y) { PicSpectr_MouseMove(b, sh, x, y); };
    // Without mouse tracking Qt sends move events only while a button is held. The form's client
    // area needs them too, because a move there hides the cursor read-out that PicSpectr_MouseMove
    // shows.
    client()->setMouseTracking(true);
    client()->installEventFilter(this);
    Knob[1]->onKnobTurned = [this](short p) { Knob1_KnobTurned(p); };
    Knob[2]->onKnobTurned = [this](short p) { Knob2_KnobTurned(p); };
    Knob[3]->onKnobTurned = [this](short p) { Knob3_KnobTurned(p); };
    Knob[4]->onKnobTurned = [this](short p) { Knob4_KnobTurned(p); };
    Knob[5]->onKnobTurned = [this](short p) { Knob5_KnobTurned(p); };
    Knob[4]->onKnobPressed = [this](short first, short& a) { Knob4_KnobPressed(first, a); };
}

bool FormResearch::eventFilter(QObject* watched, QEvent* event)
{
    // The input switches on button release, whichever button it was. The event is still passed to
    // the base class afterwards, so the filter observes it and does not consume it.
    if (event->type() == QEvent::MouseButtonRelease) {
        if (watched == PictureОсц)
            PictureОсц_Click();
        else if (watched == PictureSpectr)
            PictureSpectr_Click();
    } else if (event->type() == QEvent::MouseMove && (watched == PictureSpectr || watched == client())) {
        PictureSpectr_MouseMove();
    }
    return LabForm::eventFilter(watched, event);
}

// ---------------------------------------------------------------- "КИА"

void FormResearch::showInstrument(QWidget* shown, QAction* item)
{
    // One of the five panels stays visible, the one passed in; the others are hidden in the same
    // pass, so callers need not know which instrument was open before.
    for (QWidget* p : {voltmeters_.digitalPanel(), voltmeters_.analogPanel(), PictureSpectr, Analizator, PictureОсц})
        p->setVisible(p == shown);
    generator_.panel()->setVisible(shown != Analizator);
    // The response analyser replaces the generator panel, so the level then comes from knob 1 by
    // the same formula as in Knob1_KnobTurned: position 500 gives 0.05. Any other instrument takes
    // the generator's own level back.
    bench_.GeneratorLevel = shown == Analizator ? Single(1e-3 * Knob[1]->knobPosition() / 10) : generator_.level();
    for (QAction* a : {MnuЦифровой, MnuАналоговый, MnuАнализатор2, MnuАнализатор, MnuОсциллограф})
        a->setChecked(a == item);
}

void FormResearch::showWires(std::initializer_list<int> shown, std::initializer_list<int> hidden)
{
    // A number for which wire() returns null is skipped, so the lists may name wires that do not
    // exist.
    for (int n : shown)
        if (lab::LabLine* l = wire(n))
            l->show();
    for (int n : hidden)
        if (lab::LabLine* l = wire(n))
            l->hide();
}

void FormResearch::showWireRange(int from, int to, bool visible)
{
    // Both ends are included: 24 to 27 covers four wires.
    for (int n = from; n <= to; ++n)
        if (lab::LabLine* l = wire(n))
            l->setVisible(visible);
}

void FormResearch::MnuЦифровой_Click()
{
    showInstrument(voltmeters_.digitalPanel(), MnuЦифровой);
    showWires({2, 4, 13, 19, 20}, {18});
    showWireRange(24, 31, false);
    UpdateBench();
}

void FormResearch::MnuАналоговый_Click()
{
    showInstrument(voltmeters_.analogPanel(), MnuАналоговый);
    showWires({2, 4, 13, 19, 20}, {18});
    showWireRange(24, 32, false);
    UpdateBench();
}

void FormResearch::MnuАнализатор2_Click()
{
    showInstrument(PictureSpectr, MnuАнализатор2);
    showWires({2, 4, 13, 19, 20}, {});
    showWireRange(24, 27, false);
    // The input chosen earlier by clicking the panel survives a change of instrument. With "Yes"
    // wires 28 to 32 show and 12 and 18 hide; with "No" it is the reverse, as in
    // PictureSpectr_Click.
    const bool atOutput = bench_.SpectrumAtOutput == "Yes";
    showWireRange(28, 32, atOutput);
    showWires({}, {});
    // The pointer is used directly here, so wires 12 and 18 must exist, unlike those passed to
    // showWires.
    for (int n : {12, 18})
        wire(n)->setVisible(!atOutput);
    UpdateBench();
}

void FormResearch::MnuАнализатор_Click()
{
    showInstrument(Analizator, MnuАнализатор);
    showWireRange(24, 27, true);
    showWires({}, {2, 4, 13, 18, 19, 20});
    showWireRange(28, 31, false);
    // Only the grid and its caption are put on the screen at this point; the remaining fields of
    // the screen keep their defaults.
    ResponseScreen grid;
    grid.drawing = bench_.DrawResponseGrid();
    grid.Label43 = bench_.Label43Caption;
    showResponse(grid);
    // Without supply voltage the update is skipped and the empty grid drawn above stays on the
    // screen.
    if (bench_.SupplyVoltage > 0)
        UpdateBench();
}

void FormResearch::MnuОсциллограф_Click()
{
    showInstrument(PictureОсц, MnuОсциллограф);
    showWires({2, 4, 19, 20}, {});
    showWireRange(24, 27, false);
    // "No" means the scope's input is at the generator side: wires 3, 13 and 18 show and 28 to 31
    // hide. PictureОсц_Click must keep the same two sets, or reopening the panel would show
    // another connection than the click did.
    const bool atGenerator = bench_.ScopeAtOutput == "No";
    for (int n : {3, 13, 18})
        wire(n)->setVisible(atGenerator);
    showWireRange(28, 31, !atGenerator);
    UpdateBench();
}

// ---------------------------------------------------------------- oscilloscope

void FormResearch::powerLook(lab::LabLabel* button, bool on)
{
    // Used for the spectrum analyser's button; the oscilloscope's button changes its look through
    // scope_.showPower.
    button->setBorderStyle(on ? 1 : 0);
    button->setBackColor(lab::vbColor(on ? 0x0080FF80 : 0x000000FF));
}

void FormResearch::LblTurn1_Click()
{
    sound(QStringLiteral("finish.WAV"));
    // Any state other than "Off" counts as on and leads to ScopeOff. The bench is updated after
    // both branches, whereas LblTurn2_Click updates it only when switching on.
    if (bench_.ScopePower == "Off") {
        scope_.showPower(true);
        bench_.ScopePower = "On";
        Label44->show();
        mirrorView();
        // The bench update below draws the screen again while its panel shows.
        if (loading_ || !bench_.ScopePanelVisible)
            showScope(bench_.DrawOscillogram());
    } else {
        ScopeOff();
    }
    UpdateBench();
}

void FormResearch::ScopeOff()
{
    // Clears the trace and the power state but does not update the bench; LblTurn1_Click does that
    // after the call.
    scope_.clear();
    scope_.showPower(false);
    bench_.ScopePower = "Off";
    Label44->hide();
}

void FormResearch::LabelHigh_Click(int Index)
{
    // Element 0 is a filler so that the button index can be used directly: button 2 gives 300,
    // button 6 gives 3. The range check has to come before the lookup.
    static constexpr Integer kBases[7] = {0, 1000, 300, 100, 30, 10, 3};
    if (Index < 1 || Index > 6)
        return;
    sound(QStringLiteral("click3.WAV"));
    bench_.ScopeTimeBase = kBases[Index];
    LabelHigh->showPressed(Index);
    UpdateBench();
}

void FormResearch::PictureОсц_Click()
{
    if (bench_.ScopeAtOutput == "No") {
        showWires({}, {3, 13, 18});
        showWireRange(28, 31, true);
        bench_.ScopeAtOutput = "Yes";
        // The old trace belongs to the other input, so it is wiped and, with the power on, a bare
        // grid is put up before UpdateBench runs. The way back to the generator does not clear the
        // screen here.
        scope_.clear();
        if (bench_.ScopePower == "On") {
            ScopeScreen grid;
            grid.drawn = true;
            grid.drawing = bench_.DrawScopeGrid();
            grid.Label44 = bench_.Label44Caption;
            showScope(grid);
        }
    } else {
        showWires({3, 13, 18}, {});
        showWireRange(28, 31, false);
        bench_.ScopeAtOutput = "No";
    }
    UpdateBench();
}

// ---------------------------------------------------------------- spectrum analyser

void FormResearch::LblTurn2_Click()
{
    sound(QStringLiteral("finish.WAV"));
    if (bench_.SpectrumPower == "Off") {
        powerLook(LblTurn2, true);
        bench_.SpectrumPower = "On";
        LblYСА->show();
        LblХСА->show();
        // The grid has to be on the screen before the update, which runs with the power already
        // marked as on.
        showSpectrum(bench_.DrawSpectrumGrid());
        UpdateBench();
    } else {
        SpectrumOff();
    }
}

void FormResearch::SpectrumOff()
{
    // The screen, the button, the stored state and both axis labels change together, so that none
    // of them shows the analyser as on after it is switched off.
    spectrumScreen_.clear();
    powerLook(LblTurn2, false);
    bench_.SpectrumPower = "Off";
    LblYСА->hide();
    LblХСА->hide();
}

void FormResearch::PictureSpectr_Click()
{
    // The target is worked out before the state is stored, since the wires and the new value both
    // depend on it. The click works whether the analyser is on or off.
    const bool toOutput = bench_.SpectrumAtOutput == "No";
    for (int n : {12, 18})
        wire(n)->setVisible(!toOutput);
    showWireRange(28, 32, toOutput);
    bench_.SpectrumAtOutput = toOutput ? "Yes" : "No";
    UpdateBench();
}

void FormResearch::PicSpectr_MouseMove(int, int, double X, double Y)
{
    if (bench_.SpectrumPower == "On") {
        const double T = PicSpectr->scaleTop();
        // The read-out is optional: when none is returned, the previous caption stays.
        if (auto text = bench_.CursorReadout(Single(X), Single(Y), T, lab::decimalSeparator()))
            Label45->setCaption(QString::fromStdString(*text));
        // The label must take the size of its new caption first, because the placement below uses
        // its width and height.
        Label45->adjustSize();
        const double w = Label45->width() * PicSpectr->scaleXPerPixel();
        // Pixel sizes are turned into scale units. The vertical factor may be negative on a scale
        // that grows upwards, so its absolute value is taken to keep the height positive.
        const double h = Label45->height() * std::fabs(PicSpectr->scaleYPerPixel());
        // Right of zero the label ends at the cursor, left of zero it starts there, so it extends
        // towards the middle. With w = 2, X = 5 gives a left edge of 3 and X = -5 gives -5.
        double left = X >= 0 ? X - w : X;
        if (X < 0 && left < PicSpectr->scaleLeft())
            left = PicSpectr->scaleLeft();
        // The scale grows upwards: a label's top is its upper edge.
        const double top = Y > T / 2 ? Y + 1.5 * h : Y - h;
        // With Y = 10 and h = 2 the upper case gives a top of 13, so the label covers 13 down to
        // 11, above the cursor; the lower case gives 8 down to 6, below it. The result is
        // converted to pixels because move() expects them.
        const QPointF at = PicSpectr->toPixels(left, top);
        Label45->move(at.toPoint());
    }
    Label45->show();
}

// Called for moves over the surrounding panel or the form's client area, which means the cursor
// has left the spectrum itself.
void FormResearch::PictureSpectr_MouseMove() { Label45->hide(); }

// ---------------------------------------------------------------- knobs

// Each turn is handled whole, with no pending events processed first: a
// quick turn's events coalesce and the bench ends on the knob's last position.
void FormResearch::Knob1_KnobTurned(short position)
{
    // The level is a thousandth of the number on the label: position 250 stores 0.025 and shows
    // 25.0.
    bench_.GeneratorLevel = Single(1e-3 * position / 10);
    Label8->setCaption(QString::fromStdString(shortNumberText(position / 10.0, "0.0")));
    UpdateBench();
}

void FormResearch::Knob2_KnobTurned(short position)
{
    // The product is formed in 32 bits, which holds positions up to 21474. Position 3 stores
    // 300000 and the label, divided by 1000, shows 300.
    bench_.ResponseSpan = Single(std::int32_t(position) * 100000);
    Label10->setCaption(QString::fromStdString(shortNumberText(bench_.ResponseSpan / 1000, "0")));
    UpdateBench();
}

void FormResearch::Knob5_KnobTurned(short position)
{
    bench_.ResponseCentre = Single(std::int32_t(position) * 100000);
    Label83->setCaption(QString::fromStdString(shortNumberText(bench_.ResponseCentre / 1000, "0")));
    UpdateBench();
}

void FormResearch::Knob3_KnobTurned(short position)
{
    bench_.SpectrumRange = position;
    UpdateBench();
}

void FormResearch::Knob4_KnobTurned(short position)
{
    // Both modes feed the same sensitivity, the second in steps of ten: position 50 gives 50 and a
    // gain of 1/51 in mode 1, or 500 and 1/510 otherwise. The added 1 or 10 keeps the divisor
    // above zero at position 0.
    if (bench_.SpectrumKnobMode == 1) {
        bench_.SpectrumSensitivity = position;
        bench_.SpectrumGain = 1 / (bench_.SpectrumSensitivity + 1);
    } else {
        bench_.SpectrumSensitivity = Single(Integer(position * 10));
        bench_.SpectrumGain = 1 / (bench_.SpectrumSensitivity + 10);
    }
    UpdateBench();
}

void FormResearch::Knob4_KnobPressed(short, short& a)
{
    // Only a zero argument flips the mode between 1 and -1; any other value keeps it, yet the
    // knob's range and position are set again below.
    if (a == 0)
        bench_.SpectrumKnobMode = Integer(-bench_.SpectrumKnobMode);
    if (bench_.SpectrumKnobMode == 1) {
        // The range changes before the position so that the position is set against the scale it
        // belongs to. A sensitivity of 500 becomes 500 of 1000 here and 50 of 100 in the other
        // mode, so switching keeps the value.
        Knob[4]->setKnobMaximum(1000);
        Knob[4]->setKnobPosition(bench_.SpectrumSensitivity);
    } else {
        Knob[4]->setKnobMaximum(100);
        Knob[4]->setKnobPosition(Single(bench_.SpectrumSensitivity / 10));
    }
}

}  // namespace anglemodunits
