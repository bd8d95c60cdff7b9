#include "shell/ui/benchkit/GeneratorPanel.h"

#include "platform/core/VbRuntime.h"
#include "platform/ui/ButtonRow.h"
#include "platform/ui/Cursors.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollBar.h"
#include "platform/ui/Sound.h"
#include "platform/ui/Twips.h"
#include "platform/ui/VbColor.h"
#include "shell/ui/benchkit/BenchControls.h"

namespace lab::bench {

namespace {

QString fromStd(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

void GeneratorPanel::build(QWidget* parent, const GeneratorSpec& spec)
{
    spec_ = spec;
    QWidget* gen = addInstrumentPanel(parent, QString::fromUtf8(spec.panelName), QStringLiteral("Генератор ВЧ сигналов"),
                                      spec.left, spec.top, 5040, 3555);
    panel_ = gen;
    auto* title = addLabel(gen, QStringLiteral("LabelGenTitle"), QStringLiteral("ГЕНЕРАТОР ВЧ"), 0, 45, 5040, 270);
    title->setAlignmentVb(2);
    title->setFont(vbFont("MS Sans Serif", 9.75, true));

    const BandStep& band1 = spec.bands[0];
    struct Row {
        LabScrollBar** bar;
        const char* barName;
        const char* caption;
        LabLabel** display;
        const char* displayName;
        const char* displayTip;
        const char* unit;
        int min, max, small, large, value;
        void (GeneratorPanel::*change)();
    };
    const Row rows[4] = {
        {&HScrF, "HScrF", "Частота ВЧ", &LblF, "LblF", "Частота несущего колебания", "кГц", band1.min, band1.max, 1, 10,
         band1.value, &GeneratorPanel::HScrF_Change},
        {&HScrFmod, "HScrFmod", "Частота НЧ", &LblFmod, "LblFmod", "Частота модулирующего сигнала", "Гц", 10, 20000, 10,
         1000, 100, &GeneratorPanel::HScrFmod_Change},
        {&HScrM, "HScrM", spec.thirdRow.caption, &Label15, "Label15", spec.thirdRow.displayTip, spec.thirdRow.unit,
         spec.thirdRow.min, spec.thirdRow.max, spec.thirdRow.small, spec.thirdRow.large, spec.thirdRow.value,
         &GeneratorPanel::HScrM_Change},
        {&HScrU, "HScrU", "Амплитуда", &Label9, "Label9", "Уровень выходного сигнала", "мкВ", 1, 10, 1, 10, 1,
         &GeneratorPanel::HScrU_Change},
    };
    int y = 360;
    for (const Row& r : rows) {
        addLabel(gen, QStringLiteral("Caption%1").arg(QString::fromLatin1(r.barName)), QString::fromUtf8(r.caption),
                 120, y, 2700, 225);
        auto* bar = new LabScrollBar(Qt::Horizontal, QString::fromLatin1(r.barName), gen);
        bar->setup(r.min, r.max, r.value, r.small, r.large);
        setTwipsGeometry(bar, 120, y + 240, 2700, 255);
        setHandCursor(bar);
        bar->onChange = [this, f = r.change] { (this->*f)(); };
        *r.bar = bar;
        auto* d = addLabel(gen, QString::fromLatin1(r.displayName), QString(), 2940, y + 165, 1200, 345);
        makeDisplay(d, 12);
        d->setToolTip(QString::fromUtf8(r.displayTip));
        *r.display = d;
        auto* unit = addLabel(gen, QStringLiteral("Unit%1").arg(QString::fromLatin1(r.barName)),
                              QString::fromUtf8(r.unit), 4230, y + 225, 700, 240);
        if (r.display == &Label9) {
            levelUnit_ = unit;
            if (spec.levelUnitName) unit->setObjectName(QString::fromUtf8(spec.levelUnitName));
        }
        y += 585;
    }

    // Attenuator row.
    auto* attFrame = addInstrumentPanel(gen, QStringLiteral("FrameAtt"), QStringLiteral("Выходной аттенюатор"), 120,
                                        2730, 3180, 765);
    auto* attTitle = addLabel(attFrame, QStringLiteral("LabelAttTitle"), QStringLiteral("АТТЕНЮАТОР"), 0, 0, 3180, 225);
    attTitle->setAlignmentVb(2);
    attTitle->setFont(vbFont("MS Sans Serif", 8.25, true));
    attRow_ = new ButtonRow(attFrame, QStringLiteral("LabelAtt"), 6);
    attRow_->setPressOnClick(false);
    for (int i = 1; i <= 6; ++i) {
        const AttenuatorStep& st = spec.attenuator[size_t(i - 1)];
        auto* cap = addLabel(attFrame, QStringLiteral("LabelAttCaption(%1)").arg(i), QString::fromUtf8(st.caption),
                             30 + (i - 1) * 520, 240, 520, 225);
        cap->setAlignmentVb(2);
        cap->setFont(vbFont("MS Sans Serif", 7.5, false));
        // On one line, whole: "+20 дБ" is wider than its 520 twips at 7.5
        // points and wrapped its "дБ" out of the label.
        cap->setShrinkToFit(true);
        LabLabel* b = attRow_->button(i);
        b->setToolTip(QString::fromUtf8(st.tooltip));
        setTwipsGeometry(b, 30 + (i - 1) * 520 + 135, 480, 255, 225);
        setHandCursor(b);
    }
    attRow_->markPressed(1);
    attRow_->onClick = [this](int i) { LabelAtt_Click(i); };

    // Frequency bands.
    auto* bandFrame = addInstrumentPanel(gen, QStringLiteral("FrameBands"),
                                         QStringLiteral("Переключение диапазона частот"), 3390, 2730, 1590, 765);
    auto* bandTitle =
        addLabel(bandFrame, QStringLiteral("LabelBandTitle"), QStringLiteral("ДИАПАЗОНЫ ЧАСТОТ"), 0, 0, 1590, 225);
    bandTitle->setAlignmentVb(2);
    bandTitle->setFont(vbFont("MS Sans Serif", 6.75, true));
    bandTitle->setWordWrap(false);
    bandTitle->setShrinkToFit(true);  // whole within the panel's 1590 twips
    const int bandCount = int(spec.bands.size());
    bandRow_ = new ButtonRow(bandFrame, QStringLiteral("LabelF"), bandCount, spec.firstBand);
    bandRow_->setPressOnClick(false);
    for (int i = 1; i <= bandCount; ++i) {
        auto* num = addLabel(bandFrame, QStringLiteral("LabelBandNumber(%1)").arg(i), QString::number(i),
                             45 + (i - 1) * 300, 240, 300, 225);
        num->setAlignmentVb(2);
        LabLabel* b = bandRow_->button(spec.firstBand + i - 1);
        b->setToolTip(QStringLiteral("Переключение диапазона частот"));
        setTwipsGeometry(b, 45 + (i - 1) * 300 + 30, 480, 240, 225);
        setHandCursor(b);
    }
    bandRow_->markPressed(spec.firstBand);
    bandRow_->onClick = [this](int i) { LabelF_Click(i); };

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

float GeneratorPanel::frequency() const
{
    return generatorFrequency(spec_.bandRule, HScrF->value(), BandMultiplier);
}

float GeneratorPanel::level() const { return generatorLevel(HScrU->value(), AttenuatorMultiplier); }

void GeneratorPanel::showFrequency()
{
    LblF->setCaption(fromStd(frequencyText(spec_.bandRule, HScrF->value(), BandMultiplier)));
}

void GeneratorPanel::showLevel()
{
    if (spec_.levelDisplay) {
        const auto [text, unit] = spec_.levelDisplay(attRow_->pressedIndex(), HScrU->value(), AttenuatorMultiplier);
        Label9->setCaption(fromStd(text));
        levelUnit_->setCaption(fromStd(unit));
        return;
    }
    Label9->setCaption(fromStd(levelText(HScrU->value(), AttenuatorMultiplier)));
}

void GeneratorPanel::showDisplays()
{
    showFrequency();
    LblFmod->setCaption(QString::number(HScrFmod->value()));
    Label15->setCaption(fromStd(vbStr(HScrM->value())));
    showLevel();
}

void GeneratorPanel::update()
{
    if (onUpdate)
        onUpdate();
}

void GeneratorPanel::HScrF_Change()
{
    showFrequency();
    if (onFrequency)
        onFrequency(frequency());
    update();
}

void GeneratorPanel::HScrFmod_Change()
{
    LblFmod->setCaption(QString::number(HScrFmod->value()));
    update();
}

void GeneratorPanel::HScrM_Change()
{
    Label15->setCaption(fromStd(vbStr(HScrM->value())));
    if (onModulation)
        onModulation(static_cast<float>(HScrM->value() / 100.0));
    update();
}

void GeneratorPanel::HScrU_Change()
{
    showLevel();
    if (onLevel)
        onLevel(level());
    update();
}

void GeneratorPanel::LabelAtt_Click(int Index)
{
    if (Index < 1 || Index > 6)
        return;
    playSound(QString::fromUtf8(spec_.clickSound));
    const AttenuatorStep& st = spec_.attenuator[size_t(Index - 1)];
    AttenuatorMultiplier = st.multiplier;
    HScrU->setMax(st.max);
    HScrU->setMin(st.min);
    HScrU->setValue(st.value);
    attRow_->showPressed(Index);
    showLevel();
    if (onLevel)
        onLevel(level());
    HScrU_Change();
}

void GeneratorPanel::LabelF_Click(int Index)
{
    const int band = Index - spec_.firstBand + 1;
    if (band < 1 || band > int(spec_.bands.size()))
        return;
    playSound(QString::fromUtf8(spec_.clickSound));
    const BandStep& b = spec_.bands[size_t(band - 1)];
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
