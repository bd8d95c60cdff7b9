/*
 * Builds a signal generator panel from a spec and turns scroll bar moves and button clicks into
 * values for the bench. build takes the places and texts from the spec's own GeneratorLayout or
 * from kitLayout, creates the controls and hooks them to the handlers. A scroll handler refreshes
 * its display, passes the new value to the bench through a callback and then runs the bench's
 * update, so the update finds the value stored. Attenuator and band clicks also change the
 * multipliers that level and frequency combine with the bars. The displays keep the layout's start
 * texts until showDisplays or a handler fills them.
 */
#include "shell/ui/benchkit/GeneratorPanel.h"

#include "platform/core/VbRuntime.h"
#include "platform/ui/ButtonRow.h"
#include "platform/ui/Cursors.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/Label.h"
#include "platform/ui/LabFrame.h"
#include "platform/ui/ScrollBar.h"
#include "platform/ui/Sound.h"
#include "platform/ui/Twips.h"
#include "platform/ui/VbColor.h"
#include "shell/ui/benchkit/BenchControls.h"

namespace lab::bench {

namespace {

QString fromStd(const std::string& s) { return QString::fromStdString(s); }
// Layouts mark an absent text with a null pointer, which becomes a null QString here.
QString utf8(const char* s) { return s ? QString::fromUtf8(s) : QString(); }

Box shifted(Box b, int dx) { return {b.left + dx, b.top, b.width, b.height}; }

void place(QWidget* w, const Box& b) { setTwipsGeometry(w, b.left, b.top, b.width, b.height); }

// Name, text and box come separately from the layout so that one stepCaption can serve a whole row
// of labels. Values left at their defaults (0 points, alignment -1, wrap on, no shrinking) make no
// call, so the label keeps what addLabel gave it.
LabLabel* makeLabel(QWidget* parent, const LabelLayout& l, const QString& name, const QString& text, const Box& box)
{
    auto* lb = addLabel(parent, name, text, box.left, box.top, box.width, box.height);
    if (l.points > 0) lb->setFont(vbFont("MS Sans Serif", l.points, l.bold));
    if (l.alignment >= 0) lb->setAlignmentVb(l.alignment);
    if (!l.wordWrap) lb->setWordWrap(false);
    if (l.shrinkToFit) lb->setShrinkToFit(true);
    return lb;
}

LabLabel* makeLabel(QWidget* parent, const LabelLayout& l)
{
    return makeLabel(parent, l, utf8(l.name), utf8(l.text), l.box);
}

// The holder of a button row and its title.
QWidget* makeHolder(QWidget* panel, const ButtonRowLayout& r)
{
    QWidget* holder = panel;
    // Holder::Panel matches neither branch: the buttons then lie directly on the panel and r.frame
    // is unused.
    if (r.holder == ButtonRowLayout::Holder::InstrumentBox) {
        holder = addInstrumentPanel(panel, utf8(r.frame.name), utf8(r.frame.text), r.frame.box.left, r.frame.box.top,
                                    r.frame.box.width, r.frame.box.height);
    } else if (r.holder == ButtonRowLayout::Holder::Frame) {
        auto* f = new LabFrame(utf8(r.frame.name), utf8(r.frame.text), panel);
        place(f, r.frame.box);
        holder = f;
    }
    // LabelLayout's text defaults to "", not null, so a layout without a title must set it to
    // null; otherwise an empty label is made.
    if (r.title.text) makeLabel(holder, r.title);
    return holder;
}

// The steps' captions and buttons of a row: caption i (above or on the
// button), tooltip, place, hand cursor.
void layOutButtons(ButtonRow* row, QWidget* holder, const ButtonRowLayout& r, int first,
                   const std::function<QString(int)>& caption, const std::function<QString(int)>& tip)
{
    for (int i = 1; i <= row->count(); ++i) {
        const int dx = (i - 1) * r.pitch;
        // The buttons are numbered from `first`, while captions and tooltips count from 1. With
        // first = 3, step 2 is button(4), but its caption label's name gets 2.
        LabLabel* b = row->button(first + i - 1);
        if (r.captionsOnButtons)
            b->setCaption(caption(i));
        else
            makeLabel(holder, r.stepCaption, utf8(r.stepCaption.name).arg(i), caption(i), shifted(r.stepCaption.box, dx));
        b->setToolTip(tip(i));
        place(b, shifted(r.firstButton, dx));
        setHandCursor(b);
    }
}

}  // namespace

// The layout borrows the spec's const char* texts without copying them, so they must stay valid
// while the layout is in use.
GeneratorLayout kitLayout(const GeneratorSpec& spec)
{
    GeneratorLayout g;
    g.title = {"LabelGenTitle", "ГЕНЕРАТОР ВЧ", {0, 45, 5040, 270}, 9.75, true, 2};
    // Rows of both tables run in the order of GeneratorLayout::rows, which build pairs by index
    // with the bars. The columns here are caption, bar, display and unit.
    const char* names[4][4] = {{"CaptionHScrF", "HScrF", "LblF", "UnitHScrF"},
                               {"CaptionHScrFmod", "HScrFmod", "LblFmod", "UnitHScrFmod"},
                               {"CaptionHScrM", "HScrM", "Label15", "UnitHScrM"},
                               {"CaptionHScrU", "HScrU", "Label9", "UnitHScrU"}};
    const char* texts[4][3] = {{"Частота ВЧ", "Частота несущего колебания", "кГц"},
                               {"Частота НЧ", "Частота модулирующего сигнала", "Гц"},
                               {spec.thirdRow.caption, spec.thirdRow.displayTip, spec.thirdRow.unit},
                               {"Амплитуда", "Уровень выходного сигнала", "мкВ"}};
    for (int r = 0; r < 4; ++r) {
        // Rows are 585 twips apart, at 360, 945, 1530 and 2115; the last display ends at 2115 +
        // 165 + 345 = 2625, above the button boxes at 2730.
        const int y = 360 + r * 585;
        RowLayout& row = g.rows[size_t(r)];
        row.caption = {names[r][0], texts[r][0], {120, y, 2700, 225}};
        row.barName = names[r][1];
        row.bar = {120, y + 240, 2700, 255};
        row.display = {names[r][2], "", {2940, y + 165, 1200, 345}, 12};
        row.displayTip = texts[r][1];
        row.unit = {names[r][3], texts[r][2], {4230, y + 225, 700, 240}};
    }
    if (spec.levelUnitName) g.rows[3].unit.name = spec.levelUnitName;

    ButtonRowLayout& att = g.attenuator;
    att.name = "LabelAtt";
    att.frame = {"FrameAtt", "Выходной аттенюатор", {120, 2730, 3180, 765}};
    att.title = {"LabelAttTitle", "АТТЕНЮАТОР", {0, 0, 3180, 225}, 8.25, true, 2};
    // On one line, whole: "+20 дБ" is wider than its 520 twips at 7.5
    // points and wrapped its "дБ" out of the label.
    att.stepCaption = {"LabelAttCaption(%1)", "", {30, 240, 520, 225}, 7.5, false, 2, true, true};
    att.firstButton = {165, 480, 255, 225};
    // The sixth caption starts at 30 + 5 × 520 = 2630 and ends at 3150, inside the box's 3180
    // twips. A wider pitch or caption needs a wider frame too.
    att.pitch = 520;

    ButtonRowLayout& bands = g.bands;
    bands.name = "LabelF";
    bands.frame = {"FrameBands", "Переключение диапазона частот", {3390, 2730, 1590, 765}};
    // Whole within the panel's 1590 twips.
    bands.title = {"LabelBandTitle", "ДИАПАЗОНЫ ЧАСТОТ", {0, 0, 1590, 225}, 6.75, true, 2, false, true};
    bands.stepCaption = {"LabelBandNumber(%1)", "", {45, 240, 300, 225}, 0, false, 2};
    bands.firstButton = {75, 480, 240, 225};
    // The fifth caption ends at 45 + 4 × 300 + 300 = 1545 of the box's 1590 twips, so a sixth band
    // would not fit.
    bands.pitch = 300;
    bands.buttonTip = "Переключение диапазона частот";
    return g;
}

void GeneratorPanel::build(QWidget* parent, const GeneratorSpec& spec)
{
    // The handlers read this copy long after build returns. Its `bands` is a span and its texts
    // are pointers, so the band table and the strings must outlive the panel's use.
    spec_ = spec;
    const GeneratorLayout layout = spec.layout ? *spec.layout : kitLayout(spec);
    QWidget* gen = addInstrumentPanel(parent, QString::fromUtf8(spec.panelName), utf8(layout.tooltip), spec.left,
                                      spec.top, layout.width, layout.height);
    panel_ = gen;
    makeLabel(gen, layout.title);

    // The bands must not be empty, even in a layout without a band row: the first one gives HScrF
    // its range and start value.
    const BandStep& band1 = spec.bands[0];
    struct Row {
        LabScrollBar** bar;
        LabLabel** display;
        int min, max, small, large, value;
        void (GeneratorPanel::*change)();
    };
    // The order must match layout.rows. Pointers to the public members let one loop create the
    // controls and store them under their own names.
    const Row rows[4] = {
        {&HScrF, &LblF, band1.min, band1.max, 1, 10, band1.value, &GeneratorPanel::HScrF_Change},
        {&HScrFmod, &LblFmod, 10, 20000, 10, 1000, 100, &GeneratorPanel::HScrFmod_Change},
        {&HScrM, &Label15, spec.thirdRow.min, spec.thirdRow.max, spec.thirdRow.small, spec.thirdRow.large,
         spec.thirdRow.value, &GeneratorPanel::HScrM_Change},
        {&HScrU, &Label9, spec.levelMin, spec.levelMax, 1, 10, spec.levelValue, &GeneratorPanel::HScrU_Change},
    };
    for (int k = 0; k < 4; ++k) {
        const Row& r = rows[k];
        const RowLayout& l = layout.rows[size_t(k)];
        // The row's members stay null, which is what the handlers and display methods test to do
        // nothing.
        if (!l.present) continue;
        makeLabel(gen, l.caption);
        auto* bar = new LabScrollBar(Qt::Horizontal, QString::fromUtf8(l.barName), gen);
        // The range and start value are set before onChange is hooked up, so building does not
        // report a change to the bench.
        bar->setup(r.min, r.max, r.value, r.small, r.large);
        if (l.barTip) bar->setToolTip(QString::fromUtf8(l.barTip));
        place(bar, l.bar);
        setHandCursor(bar);
        // f copies the member pointer because the rows table is gone once build returns. The
        // lambda also holds `this`, so the GeneratorPanel must stay at its address while the bar
        // can call it.
        bar->onChange = [this, f = r.change] { (this->*f)(); };
        // While dragging, the full handler runs for every scroll report, the bench's update
        // included.
        if (spec.reportWhileDragging) bar->onScroll = bar->onChange;
        *r.bar = bar;
        auto* d = addLabel(gen, utf8(l.display.name), utf8(l.display.text), l.display.box.left, l.display.box.top,
                           l.display.box.width, l.display.box.height);
        makeDisplay(d, l.display.points);
        if (l.display.alignment >= 0) d->setAlignmentVb(l.display.alignment);
        if (!l.display.wordWrap) d->setWordWrap(false);
        if (l.displayTip) d->setToolTip(QString::fromUtf8(l.displayTip));
        *r.display = d;
        LabLabel* unit = makeLabel(gen, l.unit);
        // Comparing the member's address picks out the level row. Label9 and levelUnit_ are thus
        // set together, and showLevel needs to test just the first.
        if (r.display == &Label9) levelUnit_ = unit;
    }

    // Attenuator row.
    QWidget* attHolder = makeHolder(gen, layout.attenuator);
    attRow_ = new ButtonRow(attHolder, QString::fromUtf8(layout.attenuator.name), spec.attenuatorCount);
    // LabelAtt_Click and LabelF_Click press the button themselves, after checking the index.
    attRow_->setPressOnClick(false);
    // Steps count from 1 and the array from 0: step 1 is attenuator[0].
    const auto step = [this](int i) -> const AttenuatorStep& { return spec_.attenuator[size_t(i - 1)]; };
    layOutButtons(
        attRow_, attHolder, layout.attenuator, 1, [&](int i) { return QString::fromUtf8(step(i).caption); },
        [&](int i) { return QString::fromUtf8(step(i).tooltip); });
    if (layout.attenuator.othersReleasedAtStart) attRow_->showPressed(1);
    else attRow_->markPressed(1);
    attRow_->onClick = [this](int i) { LabelAtt_Click(i); };

    // Frequency bands.
    if (layout.bandsPresent) {
        const ButtonRowLayout& bl = layout.bands;
        QWidget* bandHolder = makeHolder(gen, bl);
        bandRow_ = new ButtonRow(bandHolder, QString::fromUtf8(bl.name), int(spec.bands.size()), spec.firstBand);
        bandRow_->setPressOnClick(false);
        const QString tip = utf8(bl.buttonTip);
        layOutButtons(
            bandRow_, bandHolder, bl, spec.firstBand, [](int i) { return QString::number(i); },
            [&](int i) { return tip.contains(QStringLiteral("%1")) ? tip.arg(i) : tip; });
        if (bl.othersReleasedAtStart) bandRow_->showPressed(spec.firstBand);
        else bandRow_->markPressed(spec.firstBand);
        bandRow_->onClick = [this](int i) { LabelF_Click(i); };
    }

    if (spec.outputSocket) {
        // The output socket at the panel's top right corner: its name and a round jack.
        auto* socket = addLabel(gen, QStringLiteral("LabelOutput"), QStringLiteral("ВЫХ"), 4170, 60, 500, 240);
        socket->setAlignmentVb(1);
        socket->setFont(vbFont("MS Sans Serif", 8.25, true));
        auto* jack = new QWidget(gen);
        jack->setObjectName(QStringLiteral("ShapeOutput"));
        jack->setAttribute(Qt::WA_StyledBackground, true);
        jack->setStyleSheet(
            QStringLiteral("#ShapeOutput { background: #000000; border: 2px solid #C0C0C0; border-radius: 6px; }"));
        setTwipsGeometry(jack, 4710, 60, 210, 210);
    }
}

// Computed afresh from the bar and the current multiplier, so it is right in the middle of a
// handler too. Needs the carrier row, since HScrF is null without it.
float GeneratorPanel::frequency() const
{
    return generatorFrequency(spec_.bandRule, HScrF->value(), BandMultiplier);
}

float GeneratorPanel::level() const { return generatorLevel(HScrU->value(), AttenuatorMultiplier); }

void GeneratorPanel::showFrequency()
{
    if (!LblF) return;
    LblF->setCaption(fromStd(spec_.frequencyDisplay ? spec_.frequencyDisplay(HScrF->value(), BandMultiplier)
                                                    : frequencyText(spec_.bandRule, HScrF->value(), BandMultiplier)));
}

// levelDisplay may change the unit with the attenuator step, so it returns both texts. Without it
// the unit label is left as the layout made it.
void GeneratorPanel::showLevel()
{
    if (!Label9) return;
    if (spec_.levelDisplay) {
        // Reads the pressed step from the row itself, so a click must press its button before it
        // calls this.
        const auto [text, unit] = spec_.levelDisplay(attRow_->pressedIndex(), HScrU->value(), AttenuatorMultiplier);
        Label9->setCaption(fromStd(text));
        levelUnit_->setCaption(fromStd(unit));
        return;
    }
    Label9->setCaption(fromStd(levelText(HScrU->value(), AttenuatorMultiplier)));
}

// Refreshes the labels alone: no callback is called and no update runs, so a bench can use it
// before it is ready to compute.
void GeneratorPanel::showDisplays()
{
    showFrequency();
    if (LblFmod) LblFmod->setCaption(QString::number(HScrFmod->value()));
    if (Label15) Label15->setCaption(fromStd(vbStr(HScrM->value())));
    showLevel();
}

void GeneratorPanel::update()
{
    if (onUpdate)
        onUpdate();
}

void GeneratorPanel::playClick()
{
    const QString file = QString::fromUtf8(spec_.clickSound);
    // A sound hook replaces the playing here; it does not add to it.
    if (sound) sound(file);
    else playSound(file);
}

// Display first, then the callback, then update: the bench's update works from the value the
// callback stored. The other scroll handlers keep the same order.
void GeneratorPanel::HScrF_Change()
{
    if (!HScrF) return;
    showFrequency();
    if (onFrequency)
        onFrequency(frequency());
    update();
}

void GeneratorPanel::HScrFmod_Change()
{
    if (!HScrFmod) return;
    LblFmod->setCaption(QString::number(HScrFmod->value()));
    if (onModulationFrequency)
        onModulationFrequency(HScrFmod->value());
    update();
}

void GeneratorPanel::HScrM_Change()
{
    if (!HScrM) return;
    Label15->setCaption(fromStd(spec_.thirdRowChangeText ? spec_.thirdRowChangeText(HScrM->value())
                                                         : vbStr(HScrM->value())));
    // Dividing by 100.0 keeps the fraction: 60 gives 0.6, where integer division would give 0.
    if (onModulation)
        onModulation(static_cast<float>(HScrM->value() / 100.0));
    update();
}

void GeneratorPanel::HScrU_Change()
{
    if (!HScrU) return;
    showLevel();
    if (onLevel)
        onLevel(level());
    update();
}

void GeneratorPanel::LabelAtt_Click(int Index)
{
    // An index outside 1..attenuatorCount is dropped before the sound and before any state
    // changes.
    if (Index < 1 || Index > spec_.attenuatorCount)
        return;
    playClick();
    const AttenuatorStep& st = spec_.attenuator[size_t(Index - 1)];
    // The multiplier, and through onAttenuator the bench's own, are set before the bar is touched,
    // so a change event from the bar already forms the level with the new step.
    AttenuatorMultiplier = st.multiplier;
    if (onAttenuator)
        onAttenuator(Index);
    if (!spec_.attenuatorKeepsLevel && HScrU) {
        // Range before value, so the start value is set within the step's own limits and not the
        // previous step's.
        HScrU->setMax(st.max);
        HScrU->setMin(st.min);
        HScrU->setValue(st.value);
    }
    attRow_->showPressed(Index);
    showLevel();
    if (onLevel)
        onLevel(level());
    // Shows and reports the level once more and then runs the bench's update, which this handler
    // does not call itself.
    HScrU_Change();
}

void GeneratorPanel::LabelF_Click(int Index)
{
    // Turns the button index into a band counted from 1: with firstBand = 3, button 5 is band 3
    // and uses bands[2].
    const int band = Index - spec_.firstBand + 1;
    if (!bandRow_ || band < 1 || band > int(spec_.bands.size()))
        return;
    playClick();
    const BandStep& b = spec_.bands[size_t(band - 1)];
    // Stored before the bar gets its new range, so a change event from the bar does not pair the
    // new value with the old multiplier.
    BandMultiplier = b.multiplier;
    HScrF->setMax(b.max);
    HScrF->setMin(b.min);
    HScrF->setValue(b.value);
    bandRow_->showPressed(Index);
    // The scroll bar may keep its value (band 2 at its bottom, then band 4):
    // the display and the frequency follow the new multiplier all the same.
    showFrequency();
    if (onFrequency)
        onFrequency(frequency());
    update();
}

}  // namespace lab::bench
