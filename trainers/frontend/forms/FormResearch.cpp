#include "trainers/frontend/forms/FormResearch.h"

#include "platform/core/RandomSource.h"
#include "platform/core/VbRuntime.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/App.h"
#include "platform/ui/ButtonRow.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Cursors.h"
#include "platform/ui/Knob.h"
#include "platform/ui/Label.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/PictureStack.h"
#include "platform/ui/SchematicOverlay.h"
#include "platform/ui/ScrollBar.h"
#include "platform/ui/Sound.h"
#include "platform/ui/Twips.h"
#include "platform/ui/VbColor.h"
#include "shell/ui/ShellMenus.h"
#include "shell/ui/WindowPlacement.h"
#include "trainers/frontend/forms/FormResearchTexts.h"
#include "trainers/frontend/forms/WrappingButton.h"
#include "trainers/frontend/model/InputCircuitBench.h"
#include "trainers/frontend/model/InputCircuitExpected.h"
#include "trainers/frontend/model/ReportRecord.h"

#include <QDir>
#include <QFont>
#include <QMenuBar>
#include <QPushButton>

namespace frontend {

namespace {

// The switches: place on the form, pictures per position, fragments per position.
struct SwitchLayout {
    int left, top;
    std::vector<int> pictures;                // switch picture of position 1, 2 (, 3)
    std::vector<std::vector<int>> fragments;  // schematic fragments of each position
};

const std::array<SwitchLayout, 8>& switchLayouts() {
    static const std::array<SwitchLayout, 8> layouts = {{
        {},
        {5190, 6930, {27, 28}, {{2}, {3}}},
        {6630, 6930, {30, 32}, {{4}, {5}}},
        {8070, 6930, {33, 34}, {{6}, {7}}},
        {9510, 6930, {41, 42, 43}, {{12, 15, 19}, {13, 16, 20}, {14, 17, 18}}},
        {5190, 8820, {35, 36}, {{10}, {11}}},
        {6630, 8820, {37, 38}, {{8}, {9}}},
        {8040, 8820, {40, 39, 29}, {{21}, {22}, {23}}},
    }};
    return layouts;
}

constexpr int kSwitchWidth = 1185;
constexpr int kSwitchHeight = 1665;
constexpr int kDialWidth = 3495;
constexpr int kDialHeight = 2175;

QString pictureName(int n) { return QStringLiteral("Picture%1").arg(n); }

// Attenuator steps: caption, tooltip, multiplier, HScrU minimum, maximum, value.
struct AttenuatorStep {
    const char* caption;
    const char* tooltip;
    int16_t multiplier;
    int min, max, value;
};
constexpr std::array<AttenuatorStep, 6> kAttenuator = {{
    {"-80 дБ", "Ослабление сигнала на 80 дБ", 1, 1, 10, 1},
    {"-60 дБ", "Ослабление сигнала на 60 дБ", 1, 10, 100, 10},
    {"-40 дБ", "Ослабление сигнала на 40 дБ", 1, 100, 1000, 100},
    {"-20 дБ", "Ослабление сигнала на 20 дБ", 1, 1000, 10000, 1000},
    {"0 дБ", "Нет ослабления", 10, 1000, 10000, 1000},
    {"+20 дБ", "Повышение уровня сигнала на 20 дБ", 100, 1000, 10000, 1000},
}};

// Frequency bands in kHz: HScrF minimum, maximum, value.
struct Band {
    int min, max, value;
};
constexpr std::array<Band, 5> kBands = {{
    {100, 300, 100}, {300, 1000, 300}, {1000, 3000, 1000}, {3000, 10000, 3000}, {10000, 30000, 10000},
}};

// Analog ranges: caption and full scale.
struct Range {
    const char* caption;
    float fullScale;
};
constexpr std::array<Range, 7> kRanges = {{
    {"3 мВ", 0.00316f}, {"10 мВ", 0.01f}, {"30 мВ", 0.0316f}, {"100 мВ", 0.1f},
    {"300 мВ", 0.316f}, {"1 В", 1.0f}, {"3 В", 3.16f},
}};

// A named caption label.
lab::LabLabel* addLabel(QWidget* parent, const QString& name, const QString& caption, int l, int t, int w, int h) {
    auto* lb = lab::captionLabel(parent, caption, l, t, w, h);
    lb->setObjectName(name);
    return lb;
}

QWidget* addPanel(QWidget* parent, const char* name, const QString& tooltip, int l, int t, int w, int h) {
    return lab::addInstrumentPanel(parent, QString::fromUtf8(name), tooltip, l, t, w, h);
}

// A display of the generator or the digital voltmeter: green digits on black.
void makeDisplay(lab::LabLabel* lb, double points) {
    lab::makeDigitalDisplay(lb, lab::vbFont("MS Sans Serif", points, true));
}

QString plainDigits(int v) { return QString::number(v); }
QString numberForm(long long v) { return QString::fromStdString(lab::vbStr(v)); }

}  // namespace

FormResearch::FormResearch(InputCircuitBench& bench, ReportState& report, const lab::Shell& shell,
                           lab::RandomSource& random, ReportParts* parts, QWidget* parent)
    : LabForm(parent), bench_(bench), shell_(shell), random_(random), report_(report), parts_(parts) {
    setObjectName(QStringLiteral("FormResearch"));
    setWindowTitle(QStringLiteral("Виртуальная лабораторная работа \"Исследование входных цепей радиоприёмника\""));
    setTitleButtons(false, false, false);
    buildMenus();
    // The client area holds every control at its place, the frames of the lowest switches included.
    setClientSizeTwips(14655, 10590);
    setBackColor(lab::vbColor(0x00D8E9EC));
    buildSchematic();
    buildButtons();
    buildSwitches();
    buildTuning();
    buildGenerator();
    buildVoltmeters();
    lab::centreOnScreen(this);
}

FormResearch::~FormResearch() = default;

QString FormResearch::asset(const QString& relative) const { return lab::assetPath(relative); }

void FormResearch::playClick() { lab::playSound(QStringLiteral("click.WAV")); }

// ---------------------------------------------------------------- building

void FormResearch::buildMenus() {
    QMenuBar* bar = menuBar();
    auto* mnuВыход = bar->addAction(QStringLiteral("Выход"));
    mnuВыход->setObjectName(QStringLiteral("mnuВыход"));
    connect(mnuВыход, &QAction::triggered, this, &FormResearch::mnuВыход_Click);
    auto* mnuЛит = bar->addAction(QStringLiteral("Литература"));
    mnuЛит->setObjectName(QStringLiteral("mnuЛит"));
    connect(mnuЛит, &QAction::triggered, this, &FormResearch::mnuЛит_Click);

    QMenu* order = bar->addMenu(QStringLiteral("Порядок работы"));
    order->setObjectName(QStringLiteral("MnuПорядок"));
    for (int i = 1; i <= 5; ++i) {
        QAction* a = order->addAction(QString::fromUtf8(stageTexts()[size_t(i - 1)].item));
        a->setObjectName(QStringLiteral("MnuЭтап(%1)").arg(i));
        a->setCheckable(true);
        // The handler inverts the mark itself, as a direct call does.
        connect(a, &QAction::triggered, this, [this, a, i] {
            a->setChecked(!a->isChecked());
            MnuЭтап_Click(i);
        });
        MnuЭтап[size_t(i)] = a;
    }

    QMenu* meter = bar->addMenu(QStringLiteral("Вольтметр"));
    meter->setObjectName(QStringLiteral("MnuВольтметр"));
    MnuЦифровой = meter->addAction(QStringLiteral("Цифровой"));
    MnuЦифровой->setObjectName(QStringLiteral("MnuЦифровой"));
    MnuЦифровой->setCheckable(true);
    connect(MnuЦифровой, &QAction::triggered, this, &FormResearch::MnuЦифровой_Click);
    MnuАналоговый = meter->addAction(QStringLiteral("Аналоговый"));
    MnuАналоговый->setObjectName(QStringLiteral("MnuАналоговый"));
    MnuАналоговый->setCheckable(true);
    connect(MnuАналоговый, &QAction::triggered, this, &FormResearch::MnuАналоговый_Click);

    auto* help = bar->addAction(QStringLiteral("Справка"));
    help->setObjectName(QStringLiteral("MnuСправка"));
    connect(help, &QAction::triggered, this, &FormResearch::MnuСправка_Click);
    auto* about = bar->addAction(QStringLiteral("О программе"));
    about->setObjectName(QStringLiteral("MnuПрограмма"));
    connect(about, &QAction::triggered, this, &FormResearch::MnuПрограмма_Click);
}

void FormResearch::buildSchematic() {
    Picture1 = new lab::SchematicOverlay(client());
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setToolTip(QStringLiteral("Принципиальная электрическая схема макета"));
    Picture1->loadSchematic(asset(QStringLiteral("pictures/Picture1.svg")));
    lab::setTwipsGeometry(Picture1, 0, 0, 14655, 6870);
    for (int n = 2; n <= 23; ++n)
        Picture1->addFragment(pictureName(n), asset(QStringLiteral("pictures/%1.svg").arg(pictureName(n))), false);

    // Hint labels with the start-up switch settings of each stage.
    const char* names[4] = {"Label13", "Label14", "Label17", "Label18"};
    for (int i = 0; i < 4; ++i) {
        auto* lb = new lab::LabLabel(QString::fromLatin1(names[i]), client());
        lb->setCaption(QString::fromUtf8(stageTexts()[size_t(i + 1)].hint));
        lb->setForeColor(lab::vbColor(0x000000FF));
        lb->setBackColor(Qt::white);
        lb->setFont(lab::vbFont("Arial", 8.25, true));
        lb->setAlignmentVb(2);
        lb->setBorderStyle(1);
        lb->setWordWrap(true);
        lb->setToolTip(QStringLiteral("Начальные положения переключателей"));
        lab::setTwipsGeometry(lb, 9390, i == 1 ? 5925 : 5910, 3500, 600);
        hints_[size_t(i)] = lb;
    }
}

void FormResearch::buildButtons() {
    // Table buttons on the schematic: 1, 2, 3; then 4, 5, 6; then 7 under 5.
    const int left[8] = {0, 11350, 12450, 13550, 11350, 12450, 13550, 12450};
    const int top[8] = {0, 300, 300, 300, 900, 900, 900, 1500};
    for (int n = 1; n <= 7; ++n) {
        auto* b = new QPushButton(QStringLiteral("Таблица %1").arg(n), client());
        b->setObjectName(QStringLiteral("Command(%1)").arg(n));
        b->setToolTip(QStringLiteral("Перейти к заполнению таблицы %1").arg(n));
        lab::setTwipsGeometry(b, left[n], top[n], 1000, 495);
        connect(b, &QPushButton::clicked, this, [this, n] { Command_Click(n); });
        Command[size_t(n)] = b;
    }
    Command1 = new WrappingButton(QStringLiteral("Посмотреть  часть 1 отчёта"), client());
    Command1->setObjectName(QStringLiteral("Command1"));
    lab::setTwipsGeometry(Command1, 11350, 2150, 1500, 495);
    connect(Command1, &QPushButton::clicked, this, &FormResearch::Command1_Click);
    Command2 = new WrappingButton(QStringLiteral("Посмотреть  часть 2 отчёта"), client());
    Command2->setObjectName(QStringLiteral("Command2"));
    lab::setTwipsGeometry(Command2, 13050, 2150, 1500, 495);
    connect(Command2, &QPushButton::clicked, this, &FormResearch::Command2_Click);
}

void FormResearch::buildSwitches() {
    for (int sw = 1; sw <= 7; ++sw) {
        const SwitchLayout& s = switchLayouts()[size_t(sw)];
        // Grey frame around the stack.
        auto* frame = new QWidget(client());
        frame->setObjectName(QStringLiteral("FrameSA%1").arg(sw));
        frame->setStyleSheet(QStringLiteral("#FrameSA%1 { border: 5px solid #808080; }").arg(sw));
        frame->setAttribute(Qt::WA_StyledBackground, true);
        lab::setTwipsGeometry(frame, s.left - 75, s.top - 75, kSwitchWidth + 150, kSwitchHeight + 150);

        std::vector<lab::PictureSource> sources;
        for (int n : s.pictures)
            sources.push_back({pictureName(n), asset(QStringLiteral("pictures/%1.svg").arg(pictureName(n)))});
        auto* stack = new lab::PictureStack(client(), sources);
        stack->setObjectName(QStringLiteral("SA%1").arg(sw));
        lab::setTwipsGeometry(stack, s.left, s.top, kSwitchWidth, kSwitchHeight);
        for (int p = 1; p <= stack->count(); ++p) stack->picture(p)->setToolTip(QStringLiteral("SA%1").arg(sw));
        stack->clickSound = [this] { playClick(); };
        stack->onPositionChanged = [this, sw](int now, int before) { SwitchChanged(sw, now, before); };
        switches_[size_t(sw)] = stack;

        auto* name = addLabel(client(), QStringLiteral("LabelSA%1").arg(sw), QStringLiteral("SA%1").arg(sw), s.left,
                              s.top + kSwitchHeight - 270, kSwitchWidth, 255);
        name->setFont(lab::vbFont("MS Sans Serif", 9.75, true));
        name->setForeColor(lab::vbColor(0x00FF0000));
        name->setAlignmentVb(2);
        name->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
}

void FormResearch::buildTuning() {
    auto* box = new QWidget(client());
    box->setObjectName(QStringLiteral("Picture24"));
    lab::setTwipsGeometry(box, 9700, 8940, 735, 585);
    Knob1 = new lab::Knob(QStringLiteral("Knob1"), box);
    Knob1->setToolTip(QStringLiteral("C15"));
    Knob1->setup(0, 180, 0);
    lab::setTwipsGeometry(Knob1, 0, 0, 735, 585);
    Knob1->onKnobTurned = [this](short) { Knob1_KnobTurned(); };

    auto* l19 = addLabel(client(), QStringLiteral("Label19"), QStringLiteral("C15"), 9700, 9540, 735, 240);
    l19->setAlignmentVb(2);
    l19->setFont(lab::vbFont("MS Sans Serif", 8.25, true));
    // Between SA7's frame and the angle display, right-aligned against the display.
    auto* l10 = addLabel(client(), QStringLiteral("Label10"), QStringLiteral("Угол поворота"), 9330, 9840, 1110, 240);
    l10->setFont(lab::vbFont("MS Sans Serif", 7.5, false));
    l10->setWordWrap(false);
    l10->setAlignmentVb(1);
    Label11 = addLabel(client(), QStringLiteral("Label11"), QStringLiteral("0"), 10470, 9840, 330, 240);
    Label11->setToolTip(QStringLiteral("Угол поворота С15 в градусах"));
    Label11->setFont(lab::vbFont("MS Sans Serif", 8.25, true));
    Label11->onChange = [this] { Label11_Change(); };
}

void FormResearch::buildGenerator() {
    QWidget* gen = addPanel(client(), "Picture25", QStringLiteral("Генератор ВЧ сигналов"), 60, 6930, 5040, 3555);
    auto* title = addLabel(gen, QStringLiteral("LabelGenTitle"), QStringLiteral("ГЕНЕРАТОР ВЧ"), 0, 45, 5040, 270);
    title->setAlignmentVb(2);
    title->setFont(lab::vbFont("MS Sans Serif", 9.75, true));

    struct Row {
        lab::LabScrollBar** bar;
        const char* barName;
        const char* caption;
        lab::LabLabel** display;
        const char* displayName;
        const char* displayTip;
        const char* unit;
        int min, max, small, large, value;
        void (FormResearch::*change)();
    };
    const Row rows[4] = {
        {&HScrF, "HScrF", "Частота ВЧ", &LblF, "LblF", "Частота несущего колебания", "кГц", 100, 300, 1, 10, 100,
         &FormResearch::HScrF_Change},
        {&HScrFmod, "HScrFmod", "Частота НЧ", &LblFmod, "LblFmod", "Частота модулирующего сигнала", "Гц", 10, 20000, 10,
         1000, 100, &FormResearch::HScrFmod_Change},
        {&HScrM, "HScrM", "Модуляция", &Label15, "Label15", "Глубина модуляции", "%", 0, 100, 1, 10, 60,
         &FormResearch::HScrM_Change},
        {&HScrU, "HScrU", "Амплитуда", &Label9, "Label9", "Уровень выходного сигнала", "мкВ", 1, 10, 1, 10, 1,
         &FormResearch::HScrU_Change},
    };
    int y = 360;
    for (const Row& r : rows) {
        addLabel(gen, QStringLiteral("Caption%1").arg(QString::fromLatin1(r.barName)), QString::fromUtf8(r.caption),
                 120, y, 2700, 225);
        auto* bar = new lab::LabScrollBar(Qt::Horizontal, QString::fromLatin1(r.barName), gen);
        bar->setup(r.min, r.max, r.value, r.small, r.large);
        lab::setTwipsGeometry(bar, 120, y + 240, 2700, 255);
        lab::setHandCursor(bar);
        bar->onChange = [this, f = r.change] { (this->*f)(); };
        *r.bar = bar;
        auto* d = addLabel(gen, QString::fromLatin1(r.displayName), QString(), 2940, y + 165, 1200, 345);
        makeDisplay(d, 12);
        d->setToolTip(QString::fromUtf8(r.displayTip));
        *r.display = d;
        addLabel(gen, QStringLiteral("Unit%1").arg(QString::fromLatin1(r.barName)), QString::fromUtf8(r.unit), 4230,
                 y + 225, 700, 240);
        y += 585;
    }

    // Attenuator row.
    auto* attFrame = addPanel(gen, "FrameAtt", QStringLiteral("Выходной аттенюатор"), 120, 2730, 3180, 765);
    auto* attTitle = addLabel(attFrame, QStringLiteral("LabelAttTitle"), QStringLiteral("АТТЕНЮАТОР"), 0, 0, 3180, 225);
    attTitle->setAlignmentVb(2);
    attTitle->setFont(lab::vbFont("MS Sans Serif", 8.25, true));
    attRow_ = new lab::ButtonRow(attFrame, QStringLiteral("LabelAtt"), 6);
    attRow_->setPressOnClick(false);
    for (int i = 1; i <= 6; ++i) {
        const AttenuatorStep& st = kAttenuator[size_t(i - 1)];
        auto* cap = addLabel(attFrame, QStringLiteral("LabelAttCaption(%1)").arg(i), QString::fromUtf8(st.caption),
                             30 + (i - 1) * 520, 240, 520, 225);
        cap->setAlignmentVb(2);
        cap->setFont(lab::vbFont("MS Sans Serif", 7.5, false));
        lab::LabLabel* b = attRow_->button(i);
        b->setToolTip(QString::fromUtf8(st.tooltip));
        lab::setTwipsGeometry(b, 30 + (i - 1) * 520 + 135, 480, 255, 225);
        lab::setHandCursor(b);
    }
    attRow_->markPressed(1);
    attRow_->onClick = [this](int i) { LabelAtt_Click(i); };

    // Frequency bands.
    auto* bandFrame = addPanel(gen, "FrameBands", QStringLiteral("Переключение диапазона частот"), 3390, 2730, 1590, 765);
    auto* bandTitle =
        addLabel(bandFrame, QStringLiteral("LabelBandTitle"), QStringLiteral("ДИАПАЗОНЫ ЧАСТОТ"), 0, 0, 1590, 225);
    bandTitle->setAlignmentVb(2);
    bandTitle->setFont(lab::vbFont("MS Sans Serif", 6.75, true));
    bandTitle->setWordWrap(false);
    bandRow_ = new lab::ButtonRow(bandFrame, QStringLiteral("LabelF"), 5);
    bandRow_->setPressOnClick(false);
    for (int i = 1; i <= 5; ++i) {
        auto* num = addLabel(bandFrame, QStringLiteral("LabelBandNumber(%1)").arg(i), QString::number(i),
                             45 + (i - 1) * 300, 240, 300, 225);
        num->setAlignmentVb(2);
        lab::LabLabel* b = bandRow_->button(i);
        b->setToolTip(QStringLiteral("Переключение диапазона частот"));
        lab::setTwipsGeometry(b, 45 + (i - 1) * 300 + 30, 480, 240, 225);
        lab::setHandCursor(b);
    }
    bandRow_->markPressed(1);
    bandRow_->onClick = [this](int i) { LabelF_Click(i); };
}

void FormResearch::buildVoltmeters() {
    Picture26 = addPanel(client(), "Picture26", QStringLiteral("Вольтметр аналоговый"), 10800, 6930, 3795, 3555);
    VOLTMETER = new lab::Canvas(QStringLiteral("VOLTMETER"), Picture26);
    lab::setTwipsGeometry(VOLTMETER, 150, 90, kDialWidth, kDialHeight);
    VOLTMETER->loadPicture(asset(QStringLiteral("pictures/VOLTMETER.svg")));
    VOLTMETER->setDrawWidth(3);
    auto* title = addLabel(Picture26, QStringLiteral("LabelRangeTitle"), QStringLiteral("ДИАПАЗОН ИЗМЕРЕНИЯ"), 0, 2340,
                           3795, 240);
    title->setAlignmentVb(2);
    title->setFont(lab::vbFont("MS Sans Serif", 8.25, true));
    rangeRow_ = new lab::ButtonRow(Picture26, QStringLiteral("LabelVoltmeter"), 7);
    rangeRow_->setPressOnClick(false);
    for (int i = 1; i <= 7; ++i) {
        auto* cap = addLabel(Picture26, QStringLiteral("LabelVoltmeterCaption(%1)").arg(i),
                             QString::fromUtf8(kRanges[size_t(i - 1)].caption), 60 + (i - 1) * 525, 2640, 525, 225);
        cap->setAlignmentVb(2);
        cap->setFont(lab::vbFont("MS Sans Serif", 7.5, false));
        lab::LabLabel* b = rangeRow_->button(i);
        lab::setTwipsGeometry(b, 60 + (i - 1) * 525 + 135, 2925, 255, 225);
        lab::setHandCursor(b);
    }
    rangeRow_->markPressed(7);
    rangeRow_->onClick = [this](int i) { LabelVoltmeter_Click(i); };

    Picture31 = addPanel(client(), "Picture31", QStringLiteral("Вольтметр цифровой"), 10800, 6930, 3795, 3555);
    auto* dTitle = addLabel(Picture31, QStringLiteral("LabelDigTitle"), QStringLiteral("ЦИФРОВОЙ МИЛЛИВОЛЬТМЕТР"), 0, 240,
                            3795, 270);
    dTitle->setAlignmentVb(2);
    dTitle->setFont(lab::vbFont("MS Sans Serif", 9.75, true));
    Label22 = addLabel(Picture31, QStringLiteral("Label22"), QStringLiteral("U"), 300, 780, 3195, 900);
    makeDisplay(Label22, 24);
    Label22->setToolTip(QStringLiteral("Уровень сигнала"));
    digRow_ = new lab::ButtonRow(Picture31, QStringLiteral("LabelDigVoltmeter"), 2);
    digRow_->setPressOnClick(false);
    const char* digCaptions[2] = {"мВ", "В"};
    for (int i = 1; i <= 2; ++i) {
        auto* cap = addLabel(Picture31, QStringLiteral("LabelDigCaption(%1)").arg(i), QString::fromUtf8(digCaptions[i - 1]),
                             1200 + (i - 1) * 900, 2640, 500, 225);
        cap->setAlignmentVb(2);
        lab::LabLabel* b = digRow_->button(i);
        lab::setTwipsGeometry(b, 1200 + (i - 1) * 900 + 120, 2925, 255, 225);
        lab::setHandCursor(b);
    }
    digRow_->onClick = [this](int i) { LabelDigVoltmeter_Click(i); };
}

// ---------------------------------------------------------------- start-up

void FormResearch::Form_Load() {
    QDir::setCurrent(lab::programDir());
    bench_.C15Angle = float(lab::vbVal(Label11->caption().toStdString()));
    bench_.CircuitMode = 1;
    for (lab::LabLabel* h : hints_) h->hide();
    for (int n = 1; n <= 7; ++n) Command[size_t(n)]->setEnabled(false);

    const bool review = report_.ReviewMode == 1;
    for (int sw = 1; sw <= 7; ++sw) {
        lab::PictureStack* st = switches_[size_t(sw)];
        if (review) {
            for (int p = 1; p <= st->count(); ++p) st->picture(p)->setEnabled(false);
        } else {
            st->setPosition(1);
        }
    }
    setReportViewEnabled(review);

    bench_.SetNeedlePivot(float(kDialWidth), float(kDialHeight));
    bench_.FullScale = 3.16f;
    bench_.ScaleStart = 0;
    bench_.NeedleLength = 2100;
    bench_.VoltmeterReading = 0;
    AttenuatorMultiplier = 1;

    LblF->setCaption(plainDigits(HScrF->value()));
    LblFmod->setCaption(plainDigits(HScrFmod->value()));
    Label15->setCaption(numberForm(HScrM->value()));
    Label9->setCaption(numberForm(static_cast<long long>(HScrU->value()) * AttenuatorMultiplier));

    for (int sw = 1; sw <= 7; ++sw) {
        const SwitchLayout& s = switchLayouts()[size_t(sw)];
        for (size_t p = 0; p < s.fragments.size(); ++p)
            for (int n : s.fragments[p]) Picture1->setFragmentVisible(pictureName(n), p == 0);
    }

    Picture26->show();
    Picture31->hide();

    bench_.DrawInstance(random_);
    CopyModelParameters(bench_, report_.ReportRecord.ModelParameters);
    bench_.SetInitialSetup();

    bench_.GeneratorLevel = InputCircuitBench::LevelFor(HScrU->value(), AttenuatorMultiplier);
    bench_.GeneratorFrequency = 1000.0f * float(HScrF->value());

    MnuЦифровой->setChecked(false);
    MnuАналоговый->setChecked(true);

    bench_.DigitalMultiplier = 1;
    digRow_->showPressed(2);

    DrawVoltmeterNeedle();
}

void FormResearch::Form_QueryUnload(short& Cancel, short UnloadMode) {
    if (UnloadMode != lab::vbFormControlMenu) return;
    Cancel = 1;
    mnuВыход_Click();
}

// ---------------------------------------------------------------- bench update

void FormResearch::UpdateBench() {
    const BenchView view = bench_.UpdateBench(report_.TableFilled);
    for (int n = 1; n <= 7; ++n)
        if (view.EnableCommand[size_t(n)]) Command[size_t(n)]->setEnabled(true);
    Label22->setCaption(QString::fromStdString(view.DigitalDisplay));
    DrawVoltmeterNeedle();
}

void FormResearch::DrawVoltmeterNeedle() {
    const NeedleLine needle = bench_.DrawVoltmeterNeedle();
    VOLTMETER->cls();
    VOLTMETER->line(needle.X1, needle.Y1, needle.X2, needle.Y2, lab::qbColor(12));
    // Every redraw brings the bench back on screen.
    show();
}

// ---------------------------------------------------------------- generator

void FormResearch::HScrF_Change() {
    LblF->setCaption(plainDigits(HScrF->value()));
    bench_.GeneratorFrequency = 1000.0f * float(HScrF->value());
    UpdateBench();
}

void FormResearch::HScrFmod_Change() {
    LblFmod->setCaption(plainDigits(HScrFmod->value()));
    UpdateBench();
}

void FormResearch::HScrM_Change() {
    Label15->setCaption(numberForm(HScrM->value()));
    UpdateBench();
}

void FormResearch::HScrU_Change() {
    Label9->setCaption(numberForm(static_cast<long long>(HScrU->value()) * AttenuatorMultiplier));
    bench_.GeneratorLevel = InputCircuitBench::LevelFor(HScrU->value(), AttenuatorMultiplier);
    UpdateBench();
}

void FormResearch::LabelAtt_Click(int Index) {
    if (Index < 1 || Index > 6) return;
    playClick();
    const AttenuatorStep& st = kAttenuator[size_t(Index - 1)];
    AttenuatorMultiplier = st.multiplier;
    HScrU->setMax(st.max);
    HScrU->setMin(st.min);
    HScrU->setValue(st.value);
    attRow_->showPressed(Index);
    Label9->setCaption(numberForm(static_cast<long long>(HScrU->value()) * AttenuatorMultiplier));
    bench_.GeneratorLevel = InputCircuitBench::LevelFor(HScrU->value(), AttenuatorMultiplier);
    HScrU_Change();
}

void FormResearch::LabelF_Click(int Index) {
    if (Index < 1 || Index > 5) return;
    playClick();
    const Band& b = kBands[size_t(Index - 1)];
    HScrF->setMax(b.max);
    HScrF->setMin(b.min);
    HScrF->setValue(b.value);
    bandRow_->showPressed(Index);
    UpdateBench();
}

void FormResearch::LabelVoltmeter_Click(int Index) {
    if (Index < 1 || Index > 7) return;
    playClick();
    bench_.FullScale = kRanges[size_t(Index - 1)].fullScale;
    bench_.ScaleStart = 0;
    rangeRow_->showPressed(Index);
    HScrU_Change();
}

void FormResearch::LabelDigVoltmeter_Click(int Index) {
    if (Index < 1 || Index > 2) return;
    playClick();
    bench_.DigitalMultiplier = Index == 1 ? 1000 : 1;
    digRow_->showPressed(Index);
    HScrU_Change();
}

void FormResearch::MnuАналоговый_Click() {
    Picture26->show();
    Picture31->hide();
    MnuЦифровой->setChecked(false);
    MnuАналоговый->setChecked(true);
}

void FormResearch::MnuЦифровой_Click() {
    Picture31->show();
    Picture26->hide();
    MnuЦифровой->setChecked(true);
    MnuАналоговый->setChecked(false);
}

// ---------------------------------------------------------------- switches and knob

void FormResearch::SwitchChanged(int sw, int newPosition, int oldPosition) {
    if (sw < 1 || sw > 7) return;
    const SwitchLayout& s = switchLayouts()[size_t(sw)];
    if (oldPosition >= 1 && oldPosition <= int(s.fragments.size()))
        for (int n : s.fragments[size_t(oldPosition - 1)]) Picture1->setFragmentVisible(pictureName(n), false);
    if (newPosition >= 1 && newPosition <= int(s.fragments.size()))
        for (int n : s.fragments[size_t(newPosition - 1)]) Picture1->setFragmentVisible(pictureName(n), true);
    bench_.SetSwitch(sw, int16_t(newPosition));
    UpdateBench();
}

void FormResearch::Knob1_KnobTurned() {
    const int16_t angle = lab::cint(Knob1->knobPosition());
    Label11->setCaption(QString::number(angle));
    UpdateBench();
}

void FormResearch::Label11_Change() { bench_.C15Angle = float(lab::vbVal(Label11->caption().toStdString())); }

bool FormResearch::isFragmentVisible(int pictureNumber) const {
    return Picture1->isFragmentVisible(pictureName(pictureNumber));
}

// ---------------------------------------------------------------- menus

void FormResearch::MnuЭтап_Click(int Index) {
    if (Index < 1 || Index > 5) return;
    QAction* item = MnuЭтап[size_t(Index)];
    item->setChecked(!item->isChecked());
    activateWindow();
    setFocus();
    const StageText& stage = stageTexts()[size_t(Index - 1)];
    if (item->isChecked()) {
        if (Index >= 2) {
            for (int i = 0; i < 4; ++i) hints_[size_t(i)]->setVisible(i == Index - 2);
        }
        lab::MsgBox(QString::fromStdString(stageMessage(stage)), lab::MsgButtons::OK, lab::MsgIcon::Information,
                    QString::fromUtf8(stage.title));
    } else if (Index >= 2) {
        for (lab::LabLabel* h : hints_) h->hide();
    }
}

void FormResearch::mnuВыход_Click() {
    lab::exitFromBench(this, shell_, report_.ReviewMode);
}

void FormResearch::mnuЛит_Click() { lab::showLiterature(this, shell_.texts.literatureBench); }

void FormResearch::MnuСправка_Click() { lab::showHelp(shell_.texts); }

void FormResearch::MnuПрограмма_Click() { lab::showAbout(shell_.texts); }

// ---------------------------------------------------------------- table buttons

void FormResearch::Command_Click(int Index) {
    if (Index < 1 || Index > 7 || !parts_) return;
    hide();
    parts_->loadBothHidden();
    for (int t = 1; t <= 7; ++t) parts_->setTableEnabled(t, false);
    const TablePress press = PressTableButton(bench_, report_.ReportRecord, Index, parts_->isTableTicked(Index));
    if (press.OpenTable) parts_->setTableEnabled(Index, true);
    for (const BoxState& b : press.Boxes) parts_->setBoxEnabled(press.Part, b.Box, b.Enabled);
    parts_->showPart(press.Part);
}

void FormResearch::Command1_Click() {
    if (parts_) parts_->viewPart(1);
}

void FormResearch::Command2_Click() {
    if (parts_) parts_->viewPart(2);
}

QPushButton* FormResearch::tableButton(int table) const {
    return table >= 1 && table <= 7 ? Command[size_t(table)] : nullptr;
}

void FormResearch::setReportViewEnabled(bool enabled) {
    Command1->setEnabled(enabled);
    Command2->setEnabled(enabled);
}

}  // namespace frontend
