/*
 * Builds the two-port window in code and links it to the calculation held in state. On "Расчет"
 * the texts of all entry boxes go to state together with the plot's size, and either an error
 * message or a set of result texts and a drawing comes back for the labels and the canvas. Moving
 * the pointer over the plot asks state for a readout and places Label27 by it; moving over the
 * bare window hides that label again. The constructor must have created every box before entries()
 * is called, as that reads them without a check.
 */
#include "trainers/twoportmodel/forms/Form1.h"

#include <QApplication>
#include <QEvent>
#include <QMenuBar>

#include "platform/core/VbRuntime.h"
#include "platform/ui/DrawingReplay.h"
#include "platform/ui/LabFrame.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Twips.h"
#include "platform/ui/VbColor.h"
#include "trainers/twoportmodel/forms/SideForms.h"

namespace twoportmodel {

namespace {

// In twips, like all positions here. The boxes and captions around the plot are placed from these
// values and move with them.
constexpr int kPicLeft = 1200, kPicTop = 4020, kPicWidth = 9645, kPicHeight = 5985;

lab::LabLabel* resultLabel(QWidget* parent, const char* name, int left, int top, int width)
{
    auto* l = new lab::LabLabel(name, parent);
    l->setBorderStyle(1);
    l->setAlignmentVb(2);
    lab::setTwipsGeometry(l, left, top, width, 315);
    // The entries are free: a result of any size is shown whole.
    l->setShrinkToFit(true);
    return l;
}

}  // namespace

Form1::Form1(QWidget* parent) : LabForm(parent)
{
    setObjectName("Form1");
    Out = menuBar()->addAction("Выход");
    Out->setObjectName("Out");
    Model = menuBar()->addAction("Модель");
    Model->setObjectName("Model");
    About = menuBar()->addAction("О приложении");
    About->setObjectName("About");
    lab::FormAttributes form;
    form.caption = QStringLiteral("Четырёхполюсник");
    form.border = lab::BorderStyle::FixedSingle;
    form.minButton = true;
    form.startUp = lab::StartUpPosition::CenterScreen;
    form.clientTwips = QSize(lab::clientFromFormTwips(11085, 11415, true));
    setAttributes(form);
    QWidget* c = client();

    // Creates box n, files it under Text[n] and fills in its default text, so the index used by
    // the calculation and the name "Text<n>" stay in step.
    const auto box = [this](QWidget* parent, int n, int left, int top) {
        Text[n] = new lab::TextCell(QString("Text%1").arg(n), parent);
        Text[n]->setText(QString::fromUtf8(boxInfo(n).defaultText));
        lab::setTwipsGeometry(Text[n], left, top, 1100, 315);
    };
    // Entry row inside a frame: caption on the left, box on the right.
    const auto row = [&](QWidget* frame, int n, int top, int boxLeft) {
        // The caption starts at 150 and is boxLeft - 200 wide, so it ends 50 twips before the box:
        // with boxLeft 1750 it runs from 150 to 1700.
        lab::captionLabel(frame, QString::fromUtf8(boxInfo(n).caption), 150, top + 30, boxLeft - 200);
        box(frame, n, boxLeft, top);
    };

    auto* source = new lab::LabFrame("Frame1", "Параметры источника сигнала", c);
    lab::setTwipsGeometry(source, 120, 60, 3000, 1150);
    row(source, kRg, 330, 1750);
    row(source, kF, 730, 1750);

    auto* twoPort = new lab::LabFrame("Frame2", "Параметры четырёхполюсника", c);
    lab::setTwipsGeometry(twoPort, 120, 1290, 3000, 2510);
    // Five rows, 420 apart, start at 330, 750, 1170, 1590 and 2010; the last box ends at 2325,
    // inside the frame's 2510. A further row would need a taller frame.
    int top = 330;
    for (int n : {kR11, kC11, kS, kCbk, kR22}) {
        row(twoPort, n, top, 1750);
        top += 420;
    }

    auto* load = new lab::LabFrame("Frame3", "Параметры нагрузки", c);
    lab::setTwipsGeometry(load, 3240, 60, 3120, 3740);
    top = 330;
    for (int n : {kLk, kCk, kRn}) {
        row(load, n, top, 1900);
        top += 420;
    }
    lab::captionLabel(load, "Резонансная частота контура fо, кГц", 150, 1650, 1700, 640);
    Label24 = resultLabel(load, "Label24", 1900, 1720, 1100);
    lab::captionLabel(load, "Мнимая часть проводимости контура Be, мкСм", 150, 2550, 1700, 640);
    Label23 = resultLabel(load, "Label23", 1900, 2620, 1100);

    auto* results = new lab::LabFrame("Frame4", "Результаты расчёта", c);
    lab::setTwipsGeometry(results, 6480, 60, 4380, 3260);
    // The first field is the address of a member pointer, through which the loop below stores the
    // new label. Table order is the order on the screen.
    const struct {
        lab::LabLabel** label;
        const char* name;
        const char* text;
    } resultRows[] = {
        {&Label4, "Label4", "Коэффициент передачи на вход четырёхполюсника Kin"},
        {&Label3, "Label3", "Сквозной коэффициент передачи К"},
        {&Label1, "Label1", "Реальная часть входной проводимости ReGin, мСм"},
        {&Label2, "Label2", "Мнимая часть входной проводимости ImGin, мСм"},
        {&Label28, "Label28", "Реальная часть входного сопротивления ReRin, Ом"},
        {&Label29, "Label29", "Мнимая часть входного сопротивления ImRin, Ом"},
    };
    // Six rows of 490 put the last caption at 2720; it is 480 high and ends at 3200, just inside
    // the frame's 3260.
    top = 270;
    for (const auto& r : resultRows) {
        lab::captionLabel(results, QString::fromUtf8(r.text), 120, top, 3000, 480);
        *r.label = resultLabel(results, r.name, 3200, top + 60, 1050);
        top += 490;
    }

    Command1 = new QPushButton("Расчет", c);
    Command1->setObjectName("Command1");
    lab::setTwipsGeometry(Command1, 6480, 3400, 4380, 420);

    PicHighF = new lab::Canvas("PicHighF", c);
    PicHighF->setBorderStyle(1);
    lab::setTwipsGeometry(PicHighF, kPicLeft, kPicTop, kPicWidth, kPicHeight);
    // As a child of the canvas, the readout is positioned relative to the plot and lies over the
    // curves without being drawn into them.
    Label27 = new lab::LabLabel("Label27", PicHighF);
    Label27->setVisible(false);

    lab::captionLabel(c, boxInfo(kKmax).caption, 120, kPicTop, 1000);
    box(c, kKmax, 120, kPicTop + 270);
    lab::captionLabel(c, boxInfo(kKmin).caption, 120, kPicTop + kPicHeight - 600, 1000);
    box(c, kKmin, 120, kPicTop + kPicHeight - 330);
    // box() makes them 1100 wide, which would end at 1220 and reach over the plot's left edge at
    // 1200; with 1000 they end at 1120.
    for (int n : {kKmax, kKmin}) lab::resizeTwips(Text[n], 1000, 315);
    const int under = kPicTop + kPicHeight + 90;
    lab::captionLabel(c, boxInfo(kFmin).caption, kPicLeft, under + 30, 1000);
    box(c, kFmin, kPicLeft + 1000, under);
    lab::captionLabel(c, boxInfo(kFmax).caption, kPicLeft + kPicWidth - 2150, under + 30, 1000);
    // The box is 1100 wide, so its right end is flush with the plot's, at 10845.
    box(c, kFmax, kPicLeft + kPicWidth - 1100, under);

    // Without tracking, Qt reports moves only while a button is held, and the filter below would
    // miss the pointer passing over the window.
    c->setMouseTracking(true);
    c->installEventFilter(this);

    connect(Command1, &QPushButton::clicked, this, &Form1::Command1_Click);
    connect(Out, &QAction::triggered, this, &Form1::Out_Click);
    connect(Model, &QAction::triggered, this, &Form1::Model_Click);
    connect(About, &QAction::triggered, this, &Form1::About_Click);
    PicHighF->onMouseMove = [this](int b, int s, double x, double y) { PicHighF_MouseMove(b, s, x, y); };
}

Form1::~Form1() = default;

EntryTexts Form1::entries() const
{
    EntryTexts t;
    // Counting starts at 1, so entry 0 keeps its default value.
    for (int n = 1; n < kBoxCount; ++n) t[n] = Text[n]->Text().toStdString();
    return t;
}

// The plot scale is taken from the box's outer Width and Height.
static QSize outerTwips(const QWidget* w) { return lab::twipsGeometry(w).size(); }

void Form1::Form_Load()
{
    const QSize pic = outerTwips(PicHighF);
    // Passes on the default texts and the plot's size; nothing is drawn here.
    state.Form_Load(entries(), pic.width(), pic.height());
}

void Form1::Command1_Click()
{
    const QSize pic = outerTwips(PicHighF);
    const auto out = state.Command1_Click(entries(), pic.width(), pic.height(), lab::decimalSeparator());
    // Returning before the labels are touched leaves the results and curves of the last accepted
    // calculation on the screen.
    if (out.error) {
        lab::MsgBox(QString::fromStdString(*out.error));
        return;
    }
    const ResultTexts& r = out.results;
    Label24->setCaption(QString::fromStdString(r.Label24));
    Label23->setCaption(QString::fromStdString(r.Label23));
    Label4->setCaption(QString::fromStdString(r.Label4));
    Label3->setCaption(QString::fromStdString(r.Label3));
    Label1->setCaption(QString::fromStdString(r.Label1));
    Label2->setCaption(QString::fromStdString(r.Label2));
    Label28->setCaption(QString::fromStdString(r.Label28));
    Label29->setCaption(QString::fromStdString(r.Label29));
    drawPlot(out.plot);
}

void Form1::drawPlot(const lab::Drawing& plot)
{
    // The old curves have to be cleared first, since the replay draws on top of what is there.
    // Afterwards the pen width is set back to 1, whatever the last item used.
    PicHighF->cls();
    plotPainter_.draw(PicHighF, plot);
    PicHighF->setDrawWidth(1);
}

void Form1::PicHighF_MouseMove(int, int, double X, double Y)
{
    Label27->setVisible(true);
    const QSize size = lab::twipsGeometry(Label27).size();
    const double width = outerTwips(PicHighF).width();
    // The position depends on the label's size, which depends on the caption. This first call is
    // made for the caption; the position it returns was computed with the old size and is not
    // used.
    Readout r = state.PicHighF_MouseMove(X, Y, width, size.width(), size.height(), lab::decimalSeparator());
    Label27->setCaption(QString::fromStdString(r.caption));
    Label27->adjustSize();
    // Placed with the size of the new caption.
    const QSize now = lab::twipsGeometry(Label27).size();
    // Same pointer position, now with the fitted size. Only left and top are taken from this
    // result, and int() drops their fractions.
    r = state.PicHighF_MouseMove(X, Y, width, now.width(), now.height(), lab::decimalSeparator());
    lab::moveTwips(Label27, int(r.left), int(r.top));
}

void Form1::Form_MouseMove() { Label27->setVisible(false); }

bool Form1::eventFilter(QObject* watched, QEvent* e)
{
    // The filter only watches: the event is passed on to LabForm in either case and is not
    // swallowed.
    if (watched == client() && e->type() == QEvent::MouseMove) Form_MouseMove();
    return LabForm::eventFilter(watched, e);
}

void Form1::Out_Click()
{
    // peek() may give null for a side window that was never opened, so none is created just to be
    // hidden.
    if (Form2* f = form2_.peek()) f->hide();
    if (Form3* f = form3_.peek()) f->hide();
    hide();
    QApplication::quit();
}

// The side windows are made on demand by get(), whose result is used without a check.
void Form1::Model_Click() { form3_.get()->show(); }

void Form1::About_Click() { form2_.get()->show(); }

}  // namespace twoportmodel
