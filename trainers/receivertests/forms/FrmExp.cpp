/*
 * Builds a radio receiver test bench on one form and ties its controls to the model in bench_. The
 * constructor creates the widgets, and Form_Load then gives them and the model their starting
 * state. The tuning, volume and generator handlers write their value into bench_, redraw traces
 * and call UpdateBench, which refreshes the tone, the readouts and the needle. Typed results go
 * through Check1_Click into the report record, and CmdNext_Click hands over to the report.
 * Receiver power is held twice, in bench_.PowerState and in the border style of LblTurn3, and the
 * two have to agree.
 */
#include "trainers/receivertests/forms/FrmExp.h"

#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <cmath>

#include "platform/core/VbRuntime.h"
#include "platform/ui/App.h"
#include "platform/ui/ButtonRow.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CheckOption.h"
#include "platform/ui/Cursors.h"
#include "platform/ui/DrawingReplay.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/HelpWindow.h"
#include "platform/ui/Knob.h"
#include "platform/ui/LabFrame.h"
#include "platform/ui/Label.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/PictureStack.h"
#include "platform/ui/ScrollBar.h"
#include "platform/ui/Shape.h"
#include "platform/ui/Sound.h"
#include "platform/ui/TextCell.h"
#include "platform/ui/Twips.h"
#include "platform/ui/VbColor.h"
#include "shell/core/benchkit/BenchRules.h"
#include "shell/core/Validation.h"
#include "shell/ui/ReportPartEntry.h"
#include "shell/ui/ShellMenus.h"
#include "shell/ui/benchkit/BenchControls.h"
#include "trainers/receivertests/forms/ReceiverTexts.h"

namespace receivertests {

namespace {

QString utf8(const std::string& s) { return QString::fromStdString(s); }

// These numbers follow the Visual Basic order, blue-green-red from the high byte down. So
// 0x0080FF80 is a light green and 0x000000FF is pure red, not blue. The same order holds for the
// other vbColor calls below.
const QColor kOnColor = lab::vbColor(0x0080FF80);
const QColor kOffColor = lab::vbColor(0x000000FF);

// The needle of this bench: π written 3.14159, the clipped reading kept.
constexpr lab::bench::NeedleRule kNeedle{3.14159, true, false};

// Positions and sizes are in twips, like the rest of the layout. The align argument uses the
// Visual Basic codes: 0 is left, 1 is right and 2 is centred.
lab::LabLabel* label(QWidget* parent, const QString& name, const QString& caption, int l, int t, int w, int h,
                     double points = 8.25, bool bold = false, int align = 0)
{
    auto* lb = lab::bench::addLabel(parent, name, caption, l, t, w, h);
    lb->setFont(lab::vbFont(QStringLiteral("MS Sans Serif"), points, bold));
    lb->setAlignmentVb(align);
    return lb;
}

// The box is created as a PictureView but returned as a plain QWidget. buildReceiver and
// buildFrontPanel cast the result back with static_cast, which holds only while this function goes
// on creating a PictureView.
QWidget* panelBox(QWidget* parent, const QString& name, const QString& tip, int l, int t, int w, int h,
                  const QString& picture)
{
    auto* p = new lab::PictureView(parent);
    p->setObjectName(name);
    p->setToolTip(tip);
    if (!picture.isEmpty())
        p->loadFile(lab::assetPath(picture));
    // Without the automatic fill the palette's grey would not be painted, and a box made with an
    // empty picture name would have no background of its own.
    p->setAutoFillBackground(true);
    QPalette pal = p->palette();
    pal.setColor(QPalette::Window, lab::vbColor(0x00808080));
    p->setPalette(pal);
    lab::setTwipsGeometry(p, l, t, w, h);
    return p;
}

// The switch starts in its off look: red, with border style 0. The border is more than decoration,
// because UpdateBench and placeAgcPointer read border style 1 on LblTurn3 as "receiver on".
lab::LabLabel* switchLabel(QWidget* parent, const QString& name, int l, int t)
{
    auto* sw = label(parent, name, QStringLiteral("Сеть"), l, t, 615, 300, 8.25, true, 2);
    sw->setBackStyle(1);
    sw->setBackColor(kOffColor);
    sw->setBorderStyle(0);
    sw->setToolTip(QStringLiteral("Включение питания"));
    lab::setHandCursor(sw);
    return sw;
}

// The number of buttons follows from the number of captions. Buttons count from 1 while the
// caption vector counts from 0, hence the i - 1. The pressed look is left to the click handler,
// which calls showPressed itself.
lab::ButtonRow* buttonRow(QWidget* parent, const QString& base, const std::vector<QString>& captions, int left,
                          int top, int pitch)
{
    auto* row = new lab::ButtonRow(parent, base, int(captions.size()));
    row->setPressOnClick(false);
    for (int i = 1; i <= row->count(); ++i) {
        const int x = left + (i - 1) * pitch;
        auto* cap = label(parent, QStringLiteral("%1Caption(%2)").arg(base).arg(i), captions[size_t(i - 1)], x, top,
                          pitch, 225, 7.5, false, 2);
        cap->setWordWrap(false);
        lab::LabLabel* b = row->button(i);
        // The button is centred under its caption. With left 2700 and pitch 600, button 3 has its
        // cell at 3900, and (600 - 255) / 2 = 172 puts the button at 4072.
        lab::setTwipsGeometry(b, x + (pitch - 255) / 2, top + 240, 255, 225);
        lab::setHandCursor(b);
    }
    return row;
}

}  // namespace

FrmExp::FrmExp(ReceiverBench& bench, ReportState& report, lab::RandomSource& random, ToneOutput& tone,
               const lab::Shell& shell, QWidget* parent)
    : LabForm(parent), bench_(bench), report_(report), random_(random), tone_(tone), shell_(shell)
{
    setObjectName(QStringLiteral("FrmExp"));
    playSound = [](const QString& f) { lab::playSound(f); };
    buildMenus();
    // Shown maximised: the screen's work area, never less than the design size.
    lab::FormAttributes form;
    form.caption = kBenchCaption;
    form.border = lab::BorderStyle::FixedSingle;
    form.startUp = lab::StartUpPosition::CenterScreen;
    form.state = lab::WindowState::Maximized;
    form.clientTwips = QSize(lab::clientFromFormTwips(15270, 10000, true));
    setAttributes(form);
    setBackColor(lab::vbColor(0x00004080));

    lab::bench::GeneratorSpec gen;
    gen.left = 60;
    gen.top = 60;
    gen.clickSound = "click3.WAV";
    gen.outputSocket = true;
    generator_.build(client(), gen);
    generator_.panel()->setObjectName(QStringLiteral("Picture2"));
    // At load the level runs 1..100 µV although step 1 is shown pressed.
    generator_.HScrU->setMax(100);
    // Frequency and level changes both raise agcPointerPending_, and the next GeneratorChanged
    // uses it up. A change of modulation alone does not raise it, so the pointer then stays where
    // it is.
    generator_.onFrequency = [this](float f) {
        bench_.GeneratorFrequency = f;
        agcPointerPending_ = true;
    };
    generator_.onLevel = [this](float u) {
        bench_.GeneratorLevel = u;
        // The level is an effective value and the amplitude is its peak, larger by the root of
        // two: 50 µV gives about 70.7 µV. The product is formed in double and narrowed once at the
        // end. Form_Load repeats this formula for the starting level.
        bench_.GeneratorAmplitude = float(double(u) * std::sqrt(2.0));
        agcPointerPending_ = true;
    };
    generator_.onUpdate = [this] { GeneratorChanged(); };

    buildReceiver();
    buildScopes();
    buildMeters();
    buildFrontPanel();
    buildFrames();

    // The panel is dropped on the form itself, so its drop arrives here as a release without a
    // target widget. A release inside the client area becomes Form_DragDrop. A release outside it,
    // or one that carries no position, goes to PanelDragMissed, which puts the panel back. Other
    // drag sources are ignored.
    drag_.onNoTarget = [this](QWidget* source, std::optional<QPoint> at) {
        if (source != Picture7)
            return;
        if (at) {
            // The position arrives in global pixels. It has to be mapped to the client area first
            // and then converted, because Form_DragDrop and the stored drag offset work in twips.
            const QPoint local = client()->mapFromGlobal(*at);
            if (client()->rect().contains(local)) {
                Form_DragDrop(lab::pixelsToTwips(local.x()), lab::pixelsToTwips(local.y()));
                return;
            }
        }
        PanelDragMissed();
    };
}

FrmExp::~FrmExp() = default;

QWidget* FrmExp::panel() const { return Picture7; }

// ---------------------------------------------------------------- building

void FrmExp::buildMenus()
{
    QMenuBar* bar = menuBar();
    // Takes a member function pointer so that one helper can connect differing handlers. It
    // listens to triggered and not to toggled: setChecked does not emit triggered, so handlers may
    // set the marks of their own menu without calling each other in a loop.
    auto action = [this](QMenu* m, const char* name, const char* caption, void (FrmExp::*h)(), bool checkable) {
        QAction* a = m->addAction(QString::fromUtf8(caption));
        a->setObjectName(QString::fromUtf8(name));
        a->setCheckable(checkable);
        connect(a, &QAction::triggered, this, [this, h] { (this->*h)(); });
        return a;
    };
    QMenu* service = bar->addMenu(QStringLiteral("Сервис"));
    service->setObjectName(QStringLiteral("MnuСервис"));
    QMenu* tuning = service->addMenu(QStringLiteral("Настройка РПРУ"));
    tuning->setObjectName(QStringLiteral("MnuНастройка"));
    // Qt flips the mark of a checkable action before its handler runs. The paired tuning items and
    // the three meter items therefore set their marks again in the handler, which keeps exactly
    // one of each group checked even when the checked item is clicked again.
    MnuКруг = action(tuning, "MnuКруг", "Круговой регулятор", &FrmExp::MnuКруг_Click, true);
    MnuПолз = action(tuning, "MnuПолз", "Ползунковый регулятор", &FrmExp::MnuПолз_Click, true);
    MnuЗвук = action(tuning, "MnuЗвук", "Включить звук", &FrmExp::MnuЗвук_Click, true);
    QMenu* meters = service->addMenu(QStringLiteral("Измерительная аппаратура"));
    meters->setObjectName(QStringLiteral("MnuАппаратура"));
    MnuЦифровой = action(meters, "MnuЦифровой", "Цифровой вольтметр", &FrmExp::MnuЦифровой_Click, true);
    MnuАналоговый = action(meters, "MnuАналоговый", "Аналоговый вольтметр", &FrmExp::MnuАналоговый_Click, true);
    MnuИНИ = action(meters, "MnuИНИ", "ИНИ", &FrmExp::MnuИНИ_Click, true);

    lab::bench::StageMenuSpec stages;
    stages.items = {
        {"mnuЭтап(1)", "Этап 1", -1, "Этап 1",
         {" Этап 1. Измерение характеристик РПрУ в диапазоне ДВ.", "",
          "1. Включите РПрУ и осциллографы,  нажимая на кнопки 'Сеть'.",
          "2. Настройте приемник и ГВЧ для приема в диапазоне ДВ (150-285 кГц).",
          "3. Проведите наблюдение осциллограмм на входе и выходе РПрУ, меняя амплитуду и частоту несущей, частоту "
          "модулирующего сигнала и глубину модуляции.",
          "4. Проведите измерение параметров РПрУ на выбранной частоте ДВ диапазона: укладка диапазона, реальная "
          "чувствительность, избирательность по соседнему каналу, по зеркальному каналу, по прямому каналу, полоса "
          "пропускания сквозного тракта, коэффициент регулирования АРУ, максимальную и номинальную выходную "
          "мощность. Диапазон изменения сигнала на входе принять равным 40 дБ (от 100 мВ до 1 мВ). Сопротивление "
          "динамической головки считать равным 8 Ом.",
          "5. Введите полученные данные в таблицу и зафиксируйте выполнение. Результат автоматически вводится в "
          "память, и ячейки таблицы очищаются. "}},
        {"mnuЭтап(2)", "Этап 2", -1, "Этап 2",
         {" Этап 2. Измерение характеристик РПрУ в диапазоне СВ (525-1607 кГц).", "",
          "1. Повторите действия, выполненные на Этапе 1 для заданной преподавателем частоты в диапазоне СВ.",
          "   (для увеличения скорости работы программы можно отключить осциллографы)."}},
        {"mnuЭтап(3)", "Этап 3", -1, "Этап 3",
         {" Этап 3. Измерение характеристик РПрУ в диапазоне КВ (3,95-12,1 МГц).", "",
          "1. Повторите действия, выполненные на Этапе 1 для заданной частоты в одном из поддиапазонов КВ1-5."}},
    };
    stages_.buildMenu(bar, this, stages);

    QAction* lit = bar->addAction(QStringLiteral("Литература"));
    lit->setObjectName(QStringLiteral("mnuЛит"));
    connect(lit, &QAction::triggered, this, [this] { mnuЛит_Click(); });
    QAction* help = bar->addAction(QStringLiteral("Справка"));
    help->setObjectName(QStringLiteral("mnuСправка"));
    connect(help, &QAction::triggered, this, [this] { mnuСправка_Click(); });
    QAction* exit = bar->addAction(QStringLiteral("Выход"));
    exit->setObjectName(QStringLiteral("mnuВыход"));
    connect(exit, &QAction::triggered, this, [this] { mnuВыход_Click(); });
}

void FrmExp::buildReceiver()
{
    // The box spans 5300 to 7400 across and 1500 to 2760 down. The input line below ends at its
    // left edge, 5300, and Line21 in buildMeters starts at its bottom edge, 2760, so moving the
    // box means moving both lines.
    Picture6 = static_cast<lab::PictureView*>(panelBox(client(), QStringLiteral("Picture6"),
                                                       QStringLiteral("Исследуемый радиоприемник"), 5300, 1500, 2100,
                                                       1260, QStringLiteral("Графика/ReceiverBox.svg")));
    lab::setHandCursor(Picture6);
    Picture6->onClick = [this] { Picture6_Click(); };
    // The generator's output into the receiver's input.
    auto* in = new lab::LabLine(QStringLiteral("LineInput"), client());
    in->setBorderColor(lab::vbColor(0x000000FF));
    in->setBorderWidth(2);
    in->setLineTwips(5100, 2520, 5300, 2520);
}

void FrmExp::buildScopes()
{
    // One table row describes one oscilloscope, and a single loop builds both. The box field
    // points at the form's member, so the loop can store the created panel there.
    struct Scope {
        lab::bench::ScopePanel* panel;
        QWidget** box;
        const char* name;
        const char* title;
        int top;
        const char* screenName;
        int screenHeight;
        const char* swName;
        const char* rowName;
        std::vector<QString> captions;
        const char* unit;
    };
    // The captions show the time per step that the buttons select. LabelHigh_Click and
    // LabelLow_Click hold the same values as numbers in the same order, so a change here needs the
    // matching change there.
    Scope scopes[2] = {
        {&highScope_, &Picture3, "Picture3", "ВЧ ОСЦИЛЛОГРАФ", 60, "PicHighF", kHfScreenHeight, "LblTurn1", "LabelHigh",
         {"2000", "200", "20", "2"}, "мкс"},
        {&lowScope_, &Picture1, "Picture1", "НЧ ОСЦИЛЛОГРАФ", 3650, "PicLowF", kLfScreenHeight, "LblTurn2", "LabelLow",
         {"10", "1", "0,1"}, "мс"},
    };
    constexpr int kRowLeft = 1500, kRowTop = 2985, kPitch = 600;
    for (Scope& s : scopes) {
        auto* box = panelBox(client(), QString::fromUtf8(s.name), QString::fromUtf8(s.title), 7600, s.top, 5100, 3540,
                             QString());
        *s.box = box;
        label(box, QStringLiteral("%1Title").arg(QString::fromUtf8(s.name)), QString::fromUtf8(s.title), 0, 30, 5100,
              255, 9.75, true, 2);
        lab::bench::ScopeSpec spec;
        spec.screen = {QString::fromUtf8(s.screenName), 157, 300, kHfScreenWidth, s.screenHeight, Qt::white, QColor(),
                       QString()};
        spec.power = {QString::fromUtf8(s.swName), QStringLiteral("Сеть"), 157, 3090, 615, 300,
                      QStringLiteral("Включение питания"), 8.25, true, 2, true, kOffColor, kOnColor};
        lab::bench::ScopeRowSpec row;
        row.name = QString::fromUtf8(s.rowName);
        row.count = int(s.captions.size());
        // The first button is centred in its 600 wide cell: 1500 + 172 = 1672. The others follow
        // at the pitch, so button 3 lies at 2872 under a caption that runs from 2700 to 3300.
        row.left = kRowLeft + (kPitch - 255) / 2, row.top = kRowTop + 240, row.width = 255, row.height = 225;
        row.dx = kPitch;
        spec.rows = {row};
        s.panel->build(box, spec);
        // The captions above the buttons, the unit after them.
        for (int i = 1; i <= row.count; ++i) {
            auto* cap = label(box, QStringLiteral("%1Caption(%2)").arg(row.name).arg(i), s.captions[size_t(i - 1)],
                              kRowLeft + (i - 1) * kPitch, kRowTop, kPitch, 225, 7.5, false, 2);
            cap->setWordWrap(false);
        }
        // The unit stands 60 twips after the last cell, so its place depends on the number of
        // buttons: 3960 for four of them and 3360 for three.
        label(box, QStringLiteral("%1Unit").arg(QString::fromUtf8(s.rowName)), QString::fromUtf8(s.unit),
              kRowLeft + row.count * kPitch + 60, 3225, 500, 225, 8.25, true);
    }
    // The screens, switches and rows exist only once build has run. The short member names are
    // taken from the panels here, and the click handlers are attached after that.
    PicHighF = highScope_.screen();
    PicLowF = lowScope_.screen();
    LblTurn1 = highScope_.powerButton();
    LblTurn2 = lowScope_.powerButton();
    highRow_ = highScope_.row(0);
    lowRow_ = lowScope_.row(0);
    LblTurn1->onClick = [this] { LblTurn1_Click(); };
    LblTurn2->onClick = [this] { LblTurn2_Click(); };
    highRow_->onClick = [this](int i) { LabelHigh_Click(i); };
    lowRow_->onClick = [this](int i) { LabelLow_Click(i); };
    // These marks only set the look. They agree with the time bases that Form_Load writes into the
    // model, 20 for the third button and 1 for the second.
    highRow_->markPressed(3);
    lowRow_->markPressed(2);
}

void FrmExp::buildMeters()
{
    // The three meters share one place on the form, and chooseMeter shows one of them at a time.
    // Picture4 and Picture8 use exactly this position, while the dial voltmeter begins 60 twips
    // higher.
    const int left = 60, top = 3700;
    Picture4 = panelBox(client(), QStringLiteral("Picture4"), QStringLiteral("Милливольтметр"), left, top, 3795, 2400,
                        QString());
    label(Picture4, QStringLiteral("Picture4Title"), QStringLiteral("МИЛЛИВОЛЬТМЕТР"), 0, 120, 3795, 270, 9.75, true,
          2);
    Label13 = label(Picture4, QStringLiteral("Label13"), QStringLiteral("0.000"), 300, 700, 2600, 700);
    lab::bench::makeDisplay(Label13, 20);
    Label13->setToolTip(QStringLiteral("Уровень НЧ сигнала"));
    Label13->setAlignmentVb(1);
    label(Picture4, QStringLiteral("Label13Unit"), QStringLiteral("мВ"), 3000, 900, 600, 300, 12, true);
    label(Picture4, QStringLiteral("Picture4Input"), QStringLiteral("ВХ"), 3795 - 600, 1950, 500, 255, 8.25, true);

    lab::bench::VoltmeterSpec vs;
    vs.left = left;
    vs.top = top - 60;
    vs.dialPicture = lab::assetPath(QStringLiteral("Графика/Dial.svg"));
    vs.displayTooltip = "Уровень НЧ сигнала";
    vs.inputLabels = true;
    voltmeters_.build(client(), vs);
    // Picture4 with Label13 is the digital display on this form, so the digital panel that comes
    // with the voltmeter group is hidden here and chooseMeter does not bring it back.
    voltmeters_.digitalPanel()->hide();
    // A new range changes only the scale. The needle is redrawn from the output voltage already in
    // the model, without a new calculation.
    voltmeters_.onRange = [this](float fullScale) {
        bench_.FullScale = fullScale;
        bench_.ScaleBottom = 0;
        SUBVOLTMETER();
    };

    Picture8 = panelBox(client(), QStringLiteral("Picture8"), QStringLiteral("Измеритель нелинейных искажений"), left,
                        top, 3795, 2400, QString());
    label(Picture8, QStringLiteral("Picture8Title"), QStringLiteral("ИЗМЕРИТЕЛЬ НЕЛИНЕЙНЫХ ИСКАЖЕНИЙ"), 0, 120, 3795,
          500, 9.75, true, 2)
        ->setWordWrap(true);
    label(Picture8, QStringLiteral("Picture8Kg"), QStringLiteral("Кг ="), 300, 1000, 800, 400, 12, true);
    Label85 = label(Picture8, QStringLiteral("Label85"), QString(), 1150, 850, 1800, 700);
    lab::bench::makeDisplay(Label85, 20);
    Label85->setAlignmentVb(1);
    label(Picture8, QStringLiteral("Picture8Unit"), QStringLiteral("%"), 3050, 1000, 400, 400, 12, true);
    label(Picture8, QStringLiteral("Picture8Input"), QStringLiteral("ВХОД"), 3795 - 700, 1950, 600, 255, 8.25, true);

    // The receiver's output to the meters.
    auto line = [this](const char* name, int x1, int y1, int x2, int y2) {
        auto* l = new lab::LabLine(QString::fromUtf8(name), client());
        l->setBorderColor(lab::vbColor(0x000000FF));
        l->setBorderWidth(2);
        l->setLineTwips(x1, y1, x2, y2);
        return l;
    };
    // Line21 is the common wire down from the receiver. The branch at 4300 leads to the digital
    // meter and the one at 5100 to the other two. Both end at 3855, the right edge of the meters
    // (60 + 3795). chooseMeter shows the branch that belongs to the chosen meter.
    Line21 = line("Line21", 7200, 2760, 7200, 5100);
    Line6 = line("Line6", 3855, 4300, 7200, 4300);
    Line26 = line("Line26", 3855, 4300, 3855, 4400);
    Line20 = line("Line20", 3855, 5100, 7200, 5100);
    auto dot = [this](const char* name, int x, int y) {
        auto* s = new lab::LabShape(QString::fromUtf8(name), client());
        s->setShape(3);
        s->setFillStyle(0);
        s->setFillColor(lab::vbColor(0x000000FF));
        s->setBorderColor(lab::vbColor(0x000000FF));
        // The dot is given by its centre, so half its size is taken off: a centre at 7200 gives a
        // circle from 7140 to 7260, lying evenly over the wire.
        lab::setTwipsGeometry(s, x - 60, y - 60, 120, 120);
        return s;
    };
    Shape14 = dot("Shape14", 7200, 4300);
    Shape17 = dot("Shape17", 7200, 5100);
}

void FrmExp::buildFrontPanel()
{
    // The panel starts at the same corner as the low-frequency oscilloscope and covers it.
    // Form_Load hides it, and Picture6_Click shows and raises it on demand.
    Picture7 = static_cast<lab::PictureView*>(panelBox(client(), QStringLiteral("Picture7"),
                                                       QStringLiteral("Передняя панель приемника"), 7600, 3650, 7400,
                                                       3300, QStringLiteral("Графика/FrontPanel.svg")));
    Picture7->onMouseDown = [this](int, int, double x, double y) { Picture7_MouseDown(x, y); };

    Label87 = label(Picture7, QStringLiteral("Label87"), QStringLiteral("ДВ"), 150, 150, 1100, 420, 12, true, 2);
    Label87->setBackStyle(1);
    Label87->setBackColor(Qt::black);
    Label87->setForeColor(lab::vbColor(0x0000FF00));
    Label87->setToolTip(QStringLiteral("Диапазон"));

    Label27 = label(Picture7, QStringLiteral("Label27"), QString(), 150, 750, 900, 300, 9.75, true, 1);
    Label27->setBackStyle(1);
    Label27->setBackColor(lab::vbColor(0x00C0C0C0));
    Label27->setToolTip(QStringLiteral("Длина волны"));
    label(Picture7, QStringLiteral("Label27Unit"), QStringLiteral("м"), 1080, 780, 250, 300, 9.75, true);

    // Line22 is the AGC pointer and Line24 the tuning pointer. Both move only sideways:
    // placeAgcPointer and placeTuningPointer keep the ends at 150 and 650 and replace x.
    Line22 = new lab::LabLine(QStringLiteral("Line22"), Picture7);
    Line22->setBorderColor(lab::vbColor(0x000000FF));
    Line22->setBorderWidth(3);
    Line22->setLineTwips(1550, 150, 1550, 650);
    Line24 = new lab::LabLine(QStringLiteral("Line24"), Picture7);
    Line24->setBorderColor(lab::vbColor(0x000000FF));
    Line24->setBorderWidth(5);
    Line24->setLineTwips(6900, 150, 6900, 650);

    std::vector<QString> names;
    for (const BandDraw& b : kBands)
        names.push_back(QString::fromUtf8(b.name));
    receiverRow_ = buttonRow(Picture7, QStringLiteral("LabelReceiver"), names, 2700, 800, 600);
    receiverRow_->onClick = [this](int i) { LabelReceiver_Click(i); };

    LblTurn3 = switchLabel(Picture7, QStringLiteral("LblTurn3"), 300, 2800);
    LblTurn3->onClick = [this] { LblTurn3_Click(); };

    // The round knob in Picture24 and the slider HScrFo are two controls for one tuning frequency
    // in kHz, and the menu decides which is shown. The range 150 to 285 is a first setting, which
    // Form_Load and LabelReceiver_Click replace with the limits of the band.
    Picture24 = new QWidget(Picture7);
    Picture24->setObjectName(QStringLiteral("Picture24"));
    lab::setTwipsGeometry(Picture24, 2700, 1450, 1200, 1500);
    Knob2 = new lab::Knob(QStringLiteral("Knob2"), Picture24);
    Knob2->setup(150, 285, 150);
    Knob2->setSmallStep(1);
    Knob2->setToolTip(QStringLiteral("Настройка"));
    lab::setTwipsGeometry(Knob2, 100, 0, 1000, 1000);
    label(Picture24, QStringLiteral("Knob2Caption"), QStringLiteral("Настройка"), 0, 1050, 1200, 255, 8.25, true, 2);
    Knob2->onKnobTurned = [this](short) { Knob2_KnobTurned(); };

    Picture5 = new lab::PictureView(Picture7);
    Picture5->setObjectName(QStringLiteral("Picture5"));
    // This picture fills the place of the round knob while the slider is in use, so it has the
    // knob box's position and width and is shown and hidden together with HScrFo.
    Picture5->loadFile(lab::assetPath(QStringLiteral("Графика/KnobPlace.svg")));
    lab::setTwipsGeometry(Picture5, 2700, 1450, 1200, 1000);
    Picture5->hide();
    HScrFo = new lab::LabScrollBar(Qt::Horizontal, QStringLiteral("HScrFo"), Picture7);
    HScrFo->setup(150, 285, 150, 1, 10);
    lab::setTwipsGeometry(HScrFo, 2700, 2600, 4300, 255);
    // Both events lead to one handler, so the receiver is retuned while the slider is being
    // dragged as well as when its value changes by other means.
    HScrFo->onChange = [this] { HScrFo_Change(); };
    HScrFo->onScroll = [this] { HScrFo_Change(); };
    HScrFo->hide();

    struct KnobPlace {
        lab::Knob** knob;
        const char* name;
        const char* caption;
        int x;
    };
    const KnobPlace knobs[] = {{&Knob1, "Knob1", "Громкость", 4200}, {&Knob3, "Knob3", "НЧ", 5300},
                               {&Knob4, "Knob4", "ВЧ", 6300}};
    for (const KnobPlace& k : knobs) {
        auto* knob = new lab::Knob(QString::fromUtf8(k.name), Picture7);
        lab::setTwipsGeometry(knob, k.x, 1450, 800, 800);
        knob->setToolTip(QString::fromUtf8(k.caption));
        // The caption is 1200 wide and the knob 800, so starting 200 to the left centres the text
        // under the knob.
        label(Picture7, QStringLiteral("%1Caption").arg(QString::fromUtf8(k.name)), QString::fromUtf8(k.caption),
              k.x - 200, 2300, 1200, 255, 8.25, true, 2);
        *k.knob = knob;
    }
    // The settings have to follow the loop, because the loop creates the knobs and fills these
    // pointers. Knob1 runs from 0 to 1000 and is divided by 1000 wherever it is read, which gives
    // the model a volume from 0 to 1.
    Knob1->setup(0, 1000, 0);
    Knob1->setSmallStep(10);
    Knob1->onKnobTurned = [this](short) { Knob1_KnobTurned(); };
    Knob3->setup(0, 100, 50);
    Knob4->setup(0, 100, 50);
}

void FrmExp::buildFrames()
{
    Frame3 = new lab::LabFrame(QStringLiteral("Frame3"), QStringLiteral("Введите результаты эксперимента"), client());
    lab::setTwipsGeometry(Frame3, 60, 7300, 14700, 1050);
    struct Box {
        int text;
        const char* caption;
        float max;
    };
    // The first number is the index in Text and in the texts passed to FixBand, not the place on
    // the screen. The boxes can thus be shown in a different order, 9 and 8 first, without
    // changing what each index means. The last number is the upper limit for typed values.
    const Box boxes[] = {{9, "Fmin, кГц", 20000},   {8, "Fmax, кГц", 20000},  {1, "Fo, кГц", 22100},
                         {2, "Ep, мкВ", 1000},      {3, "Sск, дБ", 1000},     {4, "Sзк, дБ", 1000},
                         {5, "Sпк, дБ", 1000},      {6, "Полоса, Гц", 10000}, {7, "Kрег АРУ, дБ", 1000},
                         {11, "Рном, мВт (Kгном=2%)", 5000}, {10, "Рмакс, мВт", 5000}};
    int x = 90;
    for (const Box& b : boxes) {
        // Box 11 is wider because of its long caption. Nine boxes of 1220 with gaps of 30 come
        // before it, so it starts at 90 + 9 * 1250 = 11340. The last box then ends at 14590,
        // inside the frame's 14700.
        const int w = b.text == 11 ? 2000 : 1220;
        auto* cap = label(Frame3, b.text == 11 ? QStringLiteral("Label89") : QStringLiteral("LabelText%1").arg(b.text),
                          QString::fromUtf8(b.caption), x, 240, w, 330, 8.25, false, 2);
        cap->setBorderStyle(1);
        cap->setWordWrap(false);
        cap->setShrinkToFit(true);
        // This caption is kept in a member because RandomizeCircuit returns new text for it, both
        // in Form_Load and each time the receiver is switched on.
        if (b.text == 11)
            Label89 = cap;
        auto* box = new lab::TextCell(QStringLiteral("Text%1").arg(b.text), Frame3);
        box->setToolTip(QStringLiteral("Введите данные"));
        box->setAlignmentVb(2);
        lab::setTwipsGeometry(box, x, 600, w, 345);
        lab::attachNumericEntry(box, lab::rulesReceiver(0, b.max), {});
        // Slots 1 to 11 are filled here, which is why the loops over Text start at 1.
        Text[size_t(b.text)] = box;
        x += w + 30;
    }
    Frame2 = new lab::LabFrame(QStringLiteral("Frame2"), QStringLiteral("Зафиксируйте выполнение "), client());
    lab::setTwipsGeometry(Frame2, 60, 8420, 7800, 620);
    for (int i = 1; i <= 7; ++i) {
        auto* c = new lab::LabCheckBox(QStringLiteral("Check1(%1)").arg(i), QString::fromUtf8(kBands[size_t(i - 1)].name),
                                       Frame2);
        c->setToolTip(QStringLiteral("Для фиксации поставьте галочку"));
        lab::setTwipsGeometry(c, 120 + (i - 1) * 1090, 250, 1000, 285);
        // The index is captured by value, since the loop variable is gone by the time a box is
        // clicked.
        c->onClick = [this, i] { Check1_Click(i); };
        Check1[size_t(i)] = c;
    }
    CmdNext = new QPushButton(QStringLiteral("Дальше..."), client());
    CmdNext->setObjectName(QStringLiteral("CmdNext"));
    lab::setTwipsGeometry(CmdNext, 8100, 8500, 1700, 450);
    connect(CmdNext, &QPushButton::clicked, this, [this] { CmdNext_Click(); });
}

// ---------------------------------------------------------------- load

void FrmExp::Form_Load()
{
    lab::setDefaultMessageTitle(kProgramTitle);
    report_.ReviewMode = 0;
    Label87->setCaption(QStringLiteral("ДВ"));
    Label27->setForeColor(Qt::black);
    // The pointer's stored x and the drawn line are set together, as they are wherever the pointer
    // moves.
    agcX_ = 1550;
    Line22->setLineTwips(agcX_, 150, agcX_, 650);
    MnuЗвук->setChecked(false);
    bench_.SoundOn = 0;
    bench_.CurrentBand = 1;
    HScrFo->hide();
    Picture24->show();
    MnuКруг->setChecked(true);
    MnuПолз->setChecked(false);
    Picture5->hide();
    Picture7->hide();
    Picture8->hide();
    for (int i = 1; i <= 7; ++i)
        Check1[size_t(i)]->setEnabled(false);
    // The time bases must match the buttons marked in buildScopes, since nothing here derives one
    // from the other.
    bench_.HfTimeBase = 20;
    bench_.LfTimeBase = 1.0f;
    generator_.AttenuatorMultiplier = 1;
    bench_.PowerState = "Off";
    bench_.HfScopePower = "Off";
    bench_.LfScopePower = "Off";
    generator_.showDisplays();
    // The model starts from the positions the generator's sliders already have, converted to its
    // own units: percent to a fraction, µV to volts and kHz to Hz. A depth of 30 becomes 0.3 and a
    // level of 50 becomes 0.00005.
    bench_.ModulationDepth = float(generator_.HScrM->value() / 100.0);
    bench_.GeneratorLevel = float(generator_.HScrU->value() * 1e-6);
    bench_.VolumeSetting = float(lab::roundHalfEven(Knob1->knobPosition()) / 1000.0);
    bench_.GeneratorAmplitude = float(double(bench_.GeneratorLevel) * std::sqrt(2.0));
    bench_.GeneratorFrequency = float(generator_.HScrF->value() * 1000.0);

    // The start position is drawn before the limits of band 1 are read from the model. The knob
    // then gets its limits before its position, so the start value meets the range of this band
    // and not the one from construction.
    const float start = bench_.DrawFirstBand(random_);
    Knob2->setKnobMaximum(bench_.BandFmax[1]);
    Knob2->setKnobMinimum(bench_.BandFmin[1]);
    Knob2->setKnobPosition(start);
    HScrFo->setMax(bench_.BandFmax[1]);
    HScrFo->setMin(bench_.BandFmin[1]);
    // The slider holds whole kHz while the knob may stand between them. Rounding goes to the even
    // neighbour at a half, so 212.5 becomes 212 and 213.5 becomes 214. The tuning frequency below
    // uses the same rounding, and knob and slider therefore agree.
    HScrFo->setValue(int(lab::roundHalfEven(Knob2->knobPosition())));
    Label27->setCaption(utf8(ReceiverBench::WavelengthText(HScrFo->value())));
    placeTuningPointer(HScrFo->value(), HScrFo->min(), HScrFo->max());
    bench_.TuningFrequency = float(lab::roundHalfEven(Knob2->knobPosition()) * 1000);
    bench_.ModulationFrequency = float(generator_.HScrFmod->value());
    bench_.SoundVolume = 0;
    Label89->setCaption(utf8(bench_.RandomizeCircuit(random_)));

    bench_.FullScale = 3.16f;
    bench_.ScaleBottom = 0;
    // The pressed range button and FullScale above are set separately, so a different starting
    // range has to be changed in both places.
    voltmeters_.rangeRow()->markPressed(7);
    chooseMeter(1);
    // Both frames are disabled until a band is chosen or the panel dropped.
    Frame3->setInputEnabled(false);
    Frame2->setInputEnabled(false);
    LblTurn3->setEnabled(true);
    CmdNext->setEnabled(false);
}

// Closing by the window's own button is always cancelled and passed to the exit command. If the
// user answers no there, the form simply stays open. Other reasons for unloading go through
// without a question.
void FrmExp::Form_QueryUnload(short& Cancel, short UnloadMode)
{
    if (UnloadMode == lab::vbFormControlMenu) {
        Cancel = 1;
        mnuВыход_Click();
    }
}

// ---------------------------------------------------------------- model

void FrmExp::UpdateBench()
{
    // When the model returns false the method stops here, and the tone, the readouts and the
    // needle keep their last state. Callers that need a fixed text in that case write it
    // themselves, as LblTurn3_Click does.
    if (!bench_.UpdateBench())
        return;
    if (bench_.SoundOn == 1)
        StartTone();
    // The distortion readout is filled only while the switch LblTurn3 looks pressed and is blank
    // otherwise. The look therefore has to be set before this method is called.
    Label85->setCaption(LblTurn3->borderStyle() == 1 ? utf8(bench_.DistortionText()) : QString());
    Label13->setCaption(utf8(bench_.MillivoltText()));
    SUBVOLTMETER();
}

// The model decides whether there is a tone to play and with which values. An empty answer means
// that nothing is sent to the output, and a tone already playing is not stopped here; that takes
// PlayEnd.
void FrmExp::StartTone()
{
    if (const auto call = bench_.StartTone())
        tone_.SN(call->f, call->snr, call->vol, call->kg);
}

// Copies the current output voltage into the needle reading and turns it into a line over the
// dial, using the chosen full scale. It does not recalculate the model, so it can be called after
// a change of range or meter alone.
void FrmExp::SUBVOLTMETER()
{
    bench_.NeedleReading = bench_.OutputVoltage;
    const auto pivot = lab::bench::needlePivot(lab::bench::VoltmeterPanels::kDialWidth,
                                               lab::bench::VoltmeterPanels::kDialHeight);
    const auto line =
        lab::bench::needleLine(bench_.NeedleReading, bench_.FullScale, bench_.ScaleBottom, bench_.NeedleLength, pivot, kNeedle);
    voltmeters_.drawNeedle(line);
}

// The method does not test the oscilloscope's switch itself. It asks the model for a drawing, and
// an empty answer leaves the screen as it was.
void FrmExp::DrawHighScope()
{
    // The trace as dropRepeatedPoints leaves it, left out as the model forms it.
    auto d = bench_.DrawHighScope(generator_.HScrF->min(), ReceiverBench::TracePoints::RepeatsLeftOut);
    if (!d)
        return;
    highScope_.show(*d);
}

// The grid is drawn first and the trace is added to the same drawing, so the trace lies on top.
// With the receiver on, the model is recalculated in between, and the trace then belongs to the
// current settings.
void FrmExp::DrawLowScope()
{
    lab::Drawing d = bench_.LowScopeGrid();
    // This return comes before UpdateBench. Handlers that changed a setting therefore call
    // UpdateBench themselves after this method, or the readouts would stand still while the
    // oscilloscope is off.
    if (bench_.LfScopePower == "Off") {
        lowScope_.clear();
        return;
    }
    if (bench_.powerOn())
        UpdateBench();
    bench_.LowScopeTrace(d, random_);
    lowScope_.show(d);
}

void FrmExp::ClearResults()
{
    for (int i = 1; i <= 11; ++i)
        Text[size_t(i)]->setText(QString());
    // The namespace has to be written out. Inside the class the plain name finds this method,
    // which takes no arguments, and not the free function that clears the model and the record.
    receivertests::ClearResults(bench_, report_.ReportRecord);
}

// Ticking a box fixes the band: the box is disabled so that it cannot be ticked twice, the eleven
// texts are collected by index, and FixBand stores them. Both frames are then closed to input, and
// the button to the report is opened.
void FrmExp::Check1_Click(int Index)
{
    lab::LabCheckBox* box = Check1[size_t(Index)];
    if (box->value() == lab::vbChecked) {
        box->setEnabled(false);
        EntryTexts texts;
        for (int i = 1; i <= 11; ++i)
            texts[size_t(i)] = Text[size_t(i)]->text().toStdString();
        FixBand(bench_, report_.ReportRecord, Index, texts);
    }
    CmdNext->setEnabled(true);
    Frame3->setInputEnabled(false);
    Frame2->setInputEnabled(false);
}

// While the receiver is off the pointer rests at a fixed place, and otherwise the model gives its
// x. The switch's look decides which, so setSwitchLook has to run before this when the receiver is
// turned on.
void FrmExp::placeAgcPointer()
{
    const float x = LblTurn3->borderStyle() == 1 ? bench_.AgcPointerX() : ReceiverBench::kAgcPointerOff;
    agcX_ = int(std::lround(x));
    Line22->setLineTwips(agcX_, 150, agcX_, 650);
}

// The position depends on where the value lies between the two limits, so all three have to come
// from the same control and the same band.
void FrmExp::placeTuningPointer(int value, int min, int max)
{
    tuningX_ = int(std::lround(ReceiverBench::TuningPointerX(value, min, max)));
    Line24->setLineTwips(tuningX_, 150, tuningX_, 650);
}

// ---------------------------------------------------------------- generator

void FrmExp::GeneratorChanged()
{
    // Both modulation values are read from the sliders on every change. Frequency and level are
    // already in the model by way of their own callbacks.
    bench_.ModulationFrequency = float(generator_.HScrFmod->value());
    bench_.ModulationDepth = float(generator_.HScrM->value() / 100.0);
    // The flag is taken and cleared before the drawing starts, and the pointer is moved last, when
    // the model has been recalculated for the new signal.
    const bool pointer = agcPointerPending_;
    agcPointerPending_ = false;
    DrawHighScope();
    DrawLowScope();
    UpdateBench();
    if (pointer)
        placeAgcPointer();
}

// ---------------------------------------------------------------- receiver

void FrmExp::LabelReceiver_Click(int Index)
{
    playSound(QStringLiteral("click3.WAV"));
    bench_.CurrentBand = std::int16_t(Index);
    // The entry boxes hold results for one band only, so choosing a band empties them, even when
    // it is the band already chosen.
    for (int i = 1; i <= 11; ++i)
        Text[size_t(i)]->setText(QString());
    if (Index >= 1 && Index <= 7) {
        Label87->setCaption(QString::fromUtf8(kBands[size_t(Index - 1)].name));
        for (int i = 1; i <= 7; ++i)
            Check1[size_t(i)]->setEnabled(false);
        // A band already fixed keeps its box disabled, so it cannot be recorded a second time. For
        // other bands the box is opened, but the frames around the entries accept input only while
        // the receiver is on.
        if (bench_.BandFixed[size_t(Index)] != 1) {
            Check1[size_t(Index)]->setEnabled(true);
            if (bench_.powerOn()) {
                Frame3->setInputEnabled(true);
                Frame2->setInputEnabled(true);
            }
        }
        // The limits go in before the positions, for the knob and the slider alike, so that the
        // new start value meets the new range. The tuning frequency is not written here;
        // HScrFo_Change and Knob2_KnobTurned do that.
        const BandChoice c = bench_.DrawBand(Index, random_);
        Knob2->setKnobMaximum(c.Fmax);
        Knob2->setKnobMinimum(c.Fmin);
        Knob2->setKnobPosition(c.KnobStart);
        HScrFo->setMax(c.Fmax);
        HScrFo->setMin(c.Fmin);
        HScrFo->setValue(c.SliderStart);
    }
    receiverRow_->showPressed(Index);
}

void FrmExp::HScrFo_Change()
{
    // Waiting events are handled first, and they may include a further move of the slider. The
    // value is therefore read only afterwards, and everything below uses that one reading.
    QCoreApplication::processEvents();
    const int value = HScrFo->value();
    Label27->setCaption(utf8(ReceiverBench::WavelengthText(value)));
    // The slider counts in kHz and the model in Hz, so 200 on the slider is 200000 here.
    bench_.TuningFrequency = float(value * 1000.0);
    Knob2->setKnobPosition(value);
    DrawLowScope();
    placeTuningPointer(value, HScrFo->min(), HScrFo->max());
    UpdateBench();
}

// The counterpart of HScrFo_Change: each handler brings the other control to its own value, so
// that switching between knob and slider in the menu keeps the tuning. The knob's position is
// rounded to whole kHz first, as the slider holds integers.
void FrmExp::Knob2_KnobTurned()
{
    QCoreApplication::processEvents();
    const int pos = int(lab::roundHalfEven(Knob2->knobPosition()));
    bench_.TuningFrequency = float(pos * 1000.0);
    HScrFo->setValue(pos);
    DrawLowScope();
    placeTuningPointer(int(lab::roundHalfEven(Knob2->knobPosition())), int(lab::roundHalfEven(Knob2->knobMinimum())),
                       int(lab::roundHalfEven(Knob2->knobMaximum())));
    UpdateBench();
}

// The volume affects the low-frequency side only, so the high-frequency trace is not redrawn. The
// knob's 0 to 1000 becomes 0 to 1 for the model, so 250 gives 0.25.
void FrmExp::Knob1_KnobTurned()
{
    QCoreApplication::processEvents();
    bench_.VolumeSetting = float(lab::roundHalfEven(Knob1->knobPosition()) / 1000.0);
    DrawLowScope();
    UpdateBench();
}

// Border style and colour change together. The border is the part that other methods read as the
// state of the receiver switch; the colour is for the user only.
void FrmExp::setSwitchLook(lab::LabLabel* sw, bool on)
{
    sw->setBorderStyle(on ? 1 : 0);
    sw->setBackColor(on ? kOnColor : kOffColor);
}

// Switching in either direction begins by clearing the entries and the stored results, so
// measurements of one receiver do not mix with those of the next. Turning it on draws a new
// circuit at random, so its characteristics may differ from the previous ones.
void FrmExp::LblTurn3_Click()
{
    ClearResults();
    playSound(QStringLiteral("finish.WAV"));
    if (!bench_.powerOn()) {
        Label27->setForeColor(lab::vbColor(0x0000FF00));
        // The look and the power state are both set before UpdateBench, which reads the look for
        // the distortion readout.
        setSwitchLook(LblTurn3, true);
        bench_.PowerState = "On";
        Label89->setCaption(utf8(bench_.RandomizeCircuit(random_)));
        Check1[size_t(bench_.CurrentBand)]->setEnabled(true);
        UpdateBench();
        // The pointer shows the new receiver's indicator.
        placeAgcPointer();
        if (bench_.LfScopePower == "On")
            DrawLowScope();
        // Written directly, because UpdateBench leaves this readout alone when the model returns
        // false.
        Label85->setCaption(utf8(bench_.DistortionText()));
    } else {
        Label27->setForeColor(Qt::black);
        // The pointer is set to its rest position by hand. The switch still has its pressed look
        // at this point, so placeAgcPointer would take the live position from the model.
        agcX_ = int(ReceiverBench::kAgcPointerOff);
        Line22->setLineTwips(agcX_, 150, agcX_, 650);
        Label85->setCaption(utf8(lab::vbFormat(0.0, "0.0")));
        // The state is set to off before the redraw, so that DrawLowScope skips the recalculation
        // and shows the output of a receiver without power.
        bench_.PowerState = "Off";
        if (bench_.LfScopePower == "On")
            DrawLowScope();
        setSwitchLook(LblTurn3, false);
        Label13->setCaption(QStringLiteral("0.000"));
        for (int i = 1; i <= 7; ++i) {
            Check1[size_t(i)]->setEnabled(false);
            Check1[size_t(i)]->setValue(lab::vbUnchecked);
        }
        // This stays after the loop that clears the boxes. Check1_Click opens the button for an
        // unticked box too, so a click raised by the clearing would otherwise leave it open.
        CmdNext->setEnabled(false);
        Frame2->setInputEnabled(false);
        Frame3->setInputEnabled(false);
        tone_.PlayEnd();
    }
}

// ---------------------------------------------------------------- oscilloscopes

void FrmExp::LblTurn1_Click()
{
    // The state is changed before drawing when turning on. When turning off, the screen is cleared
    // first so that no old trace remains on it.
    playSound(QStringLiteral("finish.WAV"));
    if (bench_.HfScopePower == "Off") {
        highScope_.showPower(true);
        bench_.HfScopePower = "On";
        DrawHighScope();
    } else {
        highScope_.clear();
        highScope_.showPower(false);
        bench_.HfScopePower = "Off";
    }
}

// LfScopePower has to be "On" before DrawLowScope is called, because that method clears the screen
// and returns while it is "Off".
void FrmExp::LblTurn2_Click()
{
    playSound(QStringLiteral("finish.WAV"));
    if (bench_.LfScopePower == "Off") {
        lowScope_.showPower(true);
        bench_.LfScopePower = "On";
        DrawLowScope();
    } else {
        lowScope_.clear();
        lowScope_.showPower(false);
        bench_.LfScopePower = "Off";
    }
}

void FrmExp::LabelHigh_Click(int Index)
{
    // The entry at 0 is a filler that lets the button number be used as the index: button 3 gives
    // 20. The check below keeps the index within 1 to 4, the last valid place in the array.
    static constexpr std::int32_t bases[] = {0, 2000, 200, 20, 2};
    if (Index < 1 || Index > 4)
        return;
    playSound(QStringLiteral("click3.WAV"));
    bench_.HfTimeBase = bases[Index];
    highRow_->showPressed(Index);
    DrawHighScope();
}

void FrmExp::LabelLow_Click(int Index)
{
    // The same scheme as in LabelHigh_Click, with three buttons: button 3 gives 0.1 ms, shown on
    // its caption with a decimal comma.
    static constexpr float bases[] = {0, 10, 1, 0.1f};
    if (Index < 1 || Index > 3)
        return;
    playSound(QStringLiteral("click3.WAV"));
    bench_.LfTimeBase = bases[Index];
    lowRow_->showPressed(Index);
    DrawLowScope();
}

// ---------------------------------------------------------------- front panel

void FrmExp::Picture6_Click()
{
    Picture7->setVisible(!Picture7->isVisible());
    // Checks whether the panel still meets the area from the oscilloscopes' left edge and the
    // receiver's top to the lower oscilloscope's far corner, 7600 to 12700 across by default. A
    // panel dragged to x = 60 ends at 60 + 7400 = 7460, does not reach 7600, and is therefore put
    // back over the lower oscilloscope.
    const QRect p = lab::twipsGeometry(Picture7);
    const QRect hf = lab::twipsGeometry(Picture3), lf = lab::twipsGeometry(Picture1), rx = lab::twipsGeometry(Picture6);
    const int l = hf.x(), t = rx.y(), r = lf.x() + lf.width(), b = lf.y() + lf.height();
    const bool meets = p.x() <= r && p.x() + p.width() >= l && p.y() <= b && p.y() + p.height() >= t;
    if (!meets)
        lab::moveTwips(Picture7, lf.x(), lf.y());
    if (Picture7->isVisible())
        Picture7->raise();
}

// Used as a pair around a drag: off when the panel is picked up, on again at either end of the
// drag. A path that ends a drag without the second call would leave the instruments dead.
void FrmExp::setInstrumentsEnabled(bool on)
{
    for (QWidget* w : {Picture1, generator_.panel(), Picture3, Picture4, Picture8, voltmeters_.analogPanel()})
        w->setEnabled(on);
}

// The position and the state of both frames are saved first, because the lines below hide the
// panel and close the frames. PanelDragMissed needs the earlier values to undo the drag.
void FrmExp::Picture7_MouseDown(double X, double Y)
{
    panelBeforeDrag_ = lab::twipsGeometry(Picture7).topLeft();
    frame3Before_ = Frame3->isInputEnabled();
    frame2Before_ = Frame2->isInputEnabled();
    drag_.begin(Picture7);
    // Remembers where inside the panel it was gripped, in twips. The panel is 7400 by 3300, which
    // fits well within 16 bits.
    DragOffsetX = std::int16_t(std::lround(X));
    DragOffsetY = std::int16_t(std::lround(Y));
    Picture7->hide();
    setInstrumentsEnabled(false);
    Frame3->setInputEnabled(false);
    Frame2->setInputEnabled(false);
}

// Subtracting the grip offset keeps the gripped point under the cursor. A panel gripped at (300,
// 200) and dropped at (8000, 4000) lands at (7700, 3800). Both frames are opened afterwards,
// whatever their state was before the drag.
void FrmExp::Form_DragDrop(double X, double Y)
{
    lab::moveTwips(Picture7, int(std::lround(X - DragOffsetX)), int(std::lround(Y - DragOffsetY)));
    Picture7->show();
    Picture7->raise();
    playSound(QStringLiteral("shift.WAV"));
    setInstrumentsEnabled(true);
    Picture6->setEnabled(true);
    Frame3->setInputEnabled(true);
    Frame2->setInputEnabled(true);
}

// Undoes the drag completely: unlike Form_DragDrop it returns the frames to their saved state, so
// a missed drop does not open the entries.
void FrmExp::PanelDragMissed()
{
    lab::moveTwips(Picture7, panelBeforeDrag_.x(), panelBeforeDrag_.y());
    Picture7->show();
    Picture7->raise();
    setInstrumentsEnabled(true);
    Frame3->setInputEnabled(frame3Before_);
    Frame2->setInputEnabled(frame2Before_);
}

// ---------------------------------------------------------------- menus

void FrmExp::MnuКруг_Click()
{
    // Only visibility changes here. Both controls follow each other's value while hidden, so
    // nothing has to be carried over when one replaces the other.
    MnuКруг->setChecked(true);
    MnuПолз->setChecked(false);
    Picture24->show();
    HScrFo->hide();
    Picture5->hide();
}

void FrmExp::MnuПолз_Click()
{
    MnuПолз->setChecked(true);
    MnuКруг->setChecked(false);
    HScrFo->show();
    Picture5->show();
    Picture24->hide();
}

// Turning the sound on starts the tone from the current model state, without waiting for the next
// change. While SoundOn is 1, UpdateBench starts it again after each successful recalculation.
void FrmExp::MnuЗвук_Click()
{
    // The action has inverted its own mark already.
    if (MnuЗвук->isChecked()) {
        bench_.SoundOn = 1;
        StartTone();
        StartTone();
    } else {
        bench_.SoundOn = 0;
        tone_.PlayEnd();
    }
}

// The meter is 1 for the digital one, 2 for the dial and 3 for the distortion meter. Marks, panels
// and wiring all follow from this one number, so they cannot disagree. The vertical wire Line21
// serves all three and stays visible.
void FrmExp::chooseMeter(int meter)
{
    MnuЦифровой->setChecked(meter == 1);
    MnuАналоговый->setChecked(meter == 2);
    MnuИНИ->setChecked(meter == 3);
    Picture4->setVisible(meter == 1);
    voltmeters_.analogPanel()->setVisible(meter == 2);
    Picture8->setVisible(meter == 3);
    Shape14->setVisible(meter == 1);
    Line6->setVisible(meter == 1);
    Line26->setVisible(meter == 1);
    Line21->setVisible(true);
    Shape17->setVisible(meter != 1);
    Line20->setVisible(meter != 1);
}

// No refresh is needed here, as UpdateBench writes Label13 whether or not its panel is visible.
void FrmExp::MnuЦифровой_Click() { chooseMeter(1); }

// The needle is drawn again after the dial is shown, from the last output voltage in the model.
void FrmExp::MnuАналоговый_Click()
{
    chooseMeter(2);
    SUBVOLTMETER();
}

void FrmExp::MnuИНИ_Click()
{
    chooseMeter(3);
    SUBVOLTMETER();
}

void FrmExp::mnuЛит_Click() { lab::showLiterature(this, shell_.texts, kLiterature2); }

void FrmExp::mnuСправка_Click() { lab::ShowHelpPage(kHelpPage); }

// The tone is ended first, since it would otherwise go on after the form is hidden. The form is
// only hidden, not destroyed, and the callback is called only if one has been set.
void FrmExp::CmdNext_Click()
{
    tone_.PlayEnd();
    hide();
    if (onReport)
        onReport();
}

// In review mode, ReviewMode 1, the question is skipped, because the left side of the condition
// already decides it. Otherwise every answer but yes leaves the program running with its tone
// untouched. Form_QueryUnload also comes through here.
void FrmExp::mnuВыход_Click()
{
    if (report_.ReviewMode != 1 &&
        lab::MsgBox(kExitQuestion, lab::MsgButtons::YesNo, lab::MsgIcon::None, lab::shelltext::exitTitle) !=
            lab::MsgResult::Yes)
        return;
    tone_.PlayEnd();
    if (shell_.endProgram)
        shell_.endProgram();
}

}  // namespace receivertests
