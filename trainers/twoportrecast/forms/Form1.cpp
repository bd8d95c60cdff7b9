/*
 * Builds the parameter window in code and ties its widgets to the state object, which does the
 * calculations and holds the text of each box under the same number. An edit goes from a box
 * through onChange to state.TextEdited, and what the state writes comes back through
 * onTextWritten. Option and command buttons pass their clicks to the state; after an option click
 * showState copies the enabled frames and label captions to the window. The constructor fills
 * boxes and selects options before it attaches their handlers, so building the window does not
 * look like input.
 */
#include "trainers/twoportrecast/forms/Form1.h"

#include "platform/ui/MessageBox.h"
#include "platform/ui/Twips.h"
#include "platform/ui/VbColor.h"

namespace twoportrecast {

namespace {

QPushButton* button(QWidget* parent, const char* name, const QString& text, int left, int top,
                    int width, int height)
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(name);
    lab::setTwipsGeometry(b, left, top, width, height);
    return b;
}

}  // namespace

Form1::Form1(QWidget* parent) : LabForm(parent)
{
    setObjectName("Form1");
    lab::FormAttributes form;
    form.caption = QStringLiteral("Параметры четырёхполюсника");
    form.border = lab::BorderStyle::FixedSingle;
    form.startUp = lab::StartUpPosition::WindowsDefault;
    form.clientTwips = QSize(lab::clientFromFormTwips(14265, 6300));
    setAttributes(form);
    QWidget* c = client();

    // Creates box n and files it in Text under its number, which links it to state.Text[n].
    // Positions are relative to the given parent frame.
    const auto box = [this](QWidget* parent, int n, int left, int top, int width) {
        Text[n] = new lab::TextCell(QString("Text%1").arg(n), parent);
        Text[n]->setText(QString::fromStdString(state.Text[n]));
        lab::setTwipsGeometry(Text[n], left, top, width, 315);
    };
    const auto option = [](QWidget* parent, const char* name, int index, const char* text, int top) {
        auto* o = new lab::LabOptionButton(QString("%1(%2)").arg(name).arg(index), QString::fromUtf8(text), parent);
        lab::setTwipsGeometry(o, 200, top, 2700, 285);
        return o;
    };

    auto* model = new lab::LabFrame("Frame1", "Выбор модели", c);
    lab::setTwipsGeometry(model, 120, 60, 3100, 960);
    Option1[0] = option(model, "Option1", 0, "Y-параметры", 300);
    Option1[1] = option(model, "Option1", 1, "S-параметры", 620);

    auto* refs = new lab::LabFrame("Frame5", "Опорные сопротивления", c);
    lab::setTwipsGeometry(refs, 120, 1110, 3100, 2160);
    // One complex resistance: the first box of the pair takes the real part, the second, after +j,
    // the imaginary part.
    const auto zRow = [&](const char* title, const char* label, BoxPair p, int top) {
        lab::captionLabel(refs, QString::fromUtf8(title), 200, top, 2700);
        lab::captionLabel(refs, QString::fromUtf8(label), 200, top + 350, 800);
        box(refs, p.first, 1000, top + 320, 900);
        lab::captionLabel(refs, "+j", 1940, top + 350, 230);
        box(refs, p.second, 2170, top + 320, 830);
    };
    zRow("Источник сигнала", "Z1, Ом=", kZ1Boxes, 300);
    zRow("Нагрузка", "Z2, Ом=", kZ2Boxes, 1150);

    auto* forms = new lab::LabFrame("Frame6", "Форма записи S-параметров", c);
    lab::setTwipsGeometry(forms, 120, 3360, 3100, 960);
    option2[0] = option(forms, "option2", 0, "Алгебраическая форма", 300);
    option2[1] = option(forms, "option2", 1, "Показательная форма", 620);

    // The Y and S frames: four rows of two boxes each.
    const auto pairRows = [&](lab::LabFrame* frame, const char* const names[4], const BoxPair pairs[4],
                              lab::LabLabel** between[4], const char* betweenNames[4]) {
        // Rows are 480 apart, so the last one starts at 330 + 3 * 480 = 1770 and, with a box
        // height of 315, ends at 2085, above the buttons at 2300.
        for (int i = 0; i < 4; ++i) {
            const int top = 330 + i * 480;
            // From 105: at 150 "Y11, мСм=" ran up to the box's left edge.
            lab::captionLabel(frame, QString::fromUtf8(names[i]), 105, top + 30, 1045);
            box(frame, pairs[i].first, 1150, top, 1760);
            // Room for "град " beside the box.
            lab::LabLabel* l = lab::captionLabel(frame, between[i] ? " + j " : "+ j", 2920, top + 30, 480);
            // A non-null entry asks for the label between the two boxes to be named and kept,
            // because showState changes its caption later. With a null entry the row keeps its
            // fixed + j.
            if (between[i]) {
                l->setObjectName(betweenNames[i]);
                *between[i] = l;
            }
            // Wide enough for a signed angle of three integer digits.
            box(frame, pairs[i].second, 3400, top, 1850);
        }
    };
    Frame2 = new lab::LabFrame("Frame2", "Исходные Y-параметры", c);
    lab::setTwipsGeometry(Frame2, 3340, 60, 5300, 3000);
    {
        const char* names[4] = {"Y11, мСм=", "Y12, мСм=", "Y21, мСм=", "Y22, мСм="};
        // Y parameters are always shown with + j, so no label is kept for this frame.
        lab::LabLabel** none[4] = {};
        const char* noNames[4] = {};
        pairRows(Frame2, names, kYBoxes, none, noNames);
    }
    Command1 = button(Frame2, "Command1", "Преобразовать Y в S", 150, 2300, 3900, 450);
    Command3 = button(Frame2, "Command3", "?", 4200, 2300, 650, 450);

    Frame3 = new lab::LabFrame("Frame3", "Исходные S-параметры", c);
    lab::setTwipsGeometry(Frame3, 8760, 60, 5280, 3000);
    {
        const char* names[4] = {"S11 =", "S12 =", "S21 =", "S22 ="};
        // Addresses of the members that pairRows fills in, in row order S11, S12, S21, S22; the
        // label numbers do not follow that order.
        lab::LabLabel** between[4] = {&Label12, &Label11, &Label9, &Label10};
        const char* betweenNames[4] = {"Label12", "Label11", "Label9", "Label10"};
        pairRows(Frame3, names, kSBoxes, between, betweenNames);
    }
    Command4 = button(Frame3, "Command4", "Преобразовать S в Y", 150, 2300, 3900, 450);
    Command5 = button(Frame3, "Command5", "?", 4200, 2300, 650, 450);

    Frame4 = new lab::LabFrame("Frame4", "Параметры транзистора", c);
    lab::setTwipsGeometry(Frame4, 3340, 3150, 10700, 2600);
    const struct {
        const char* line;
        const char* label;
    } transistor[6] = {
        {"Постоянная времени цепи коллектора", "tk, псек="},
        {"Коэффициент передачи тока базы в схеме с ОЭ", "h21 ="},
        {"Граничная частота передачи тока базы", "Fгр, МГц="},
        {"Рабочая частота", "f, МГц="},
        {"Емкость коллектора", "Cк, пФ ="},
        {"Ток эмиттера", "Iэ, мА ="},
    };
    for (int i = 0; i < 6; ++i) {
        // Three columns and two rows: for i = 4 the remainder 1 gives left = 3650 and the quotient
        // 1 gives top = 1280.
        const int left = 150 + (i % 3) * 3500, top = 280 + (i / 3) * 1000;
        lab::LabLabel* red = lab::captionLabel(Frame4, QString::fromUtf8(transistor[i].line), left, top, 3300, 420);
        red->setForeColor(lab::vbColor(0x0000FF));
        lab::captionLabel(Frame4, QString::fromUtf8(transistor[i].label), left, top + 480, 1300);
        box(Frame4, kTransistorBoxes[i], left + 1350, top + 450, 1300);
    }
    Command2 = button(Frame4, "Command2", "Рассчитать Y-параметры", 3650, 2130, 3400, 400);

    // Box numbers start at 1, and a number without a widget is skipped. Each handler captures its
    // own n by value, as the loop variable is gone when it runs.
    for (int n = 1; n < kBoxCount; ++n) {
        if (!Text[n]) continue;
        Text[n]->onChange = [this, n] {
            // The flag goes along so that the state can tell typing by the student from a text set
            // by the program.
            state.TextEdited(n, Text[n]->Text().toStdString(), Text[n]->isStudentChange());
        };
    }
    // The way back: whenever the state writes a box, the widget with the same number takes over
    // the text.
    state.onTextWritten = [this](int n) {
        if (Text[n]) Text[n]->setText(QString::fromStdString(state.Text[n]));
    };
    state.MsgBox = [](const std::string& m) { lab::MsgBox(QString::fromStdString(m)); };

    // Selected at design time: no Click at start.
    Option1[0]->setValue(true);
    option2[0]->setValue(true);
    for (int i = 0; i < 2; ++i) {
        // The index is captured by value, so each button reports its own position in the pair.
        Option1[i]->onClick = [this, i] { Option1_Click(i); };
        option2[i]->onClick = [this, i] { option2_Click(i); };
    }
    connect(Command1, &QPushButton::clicked, this, &Form1::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Form1::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &Form1::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &Form1::Command4_Click);
    connect(Command5, &QPushButton::clicked, this, &Form1::Command5_Click);
}

Form1::~Form1()
{
    // Both callbacks belong to the window's lifetime, and the first captures this. They are
    // dropped before the members and child widgets are destroyed, so nothing can call into a
    // half-destroyed window.
    state.onTextWritten = nullptr;
    state.MsgBox = nullptr;
}

void Form1::Form_Load()
{
    // The state is loaded first, because showState only copies what the state holds at that
    // moment.
    state.Form_Load();
    showState();
}

void Form1::showState()
{
    // The rules for which frame accepts input are in the state; the window only applies them, so a
    // new handler that changes the mode or form must call showState as well.
    Frame2->setInputEnabled(state.yFrameEnabled());
    Frame3->setInputEnabled(state.sFrameEnabled());
    Frame4->setInputEnabled(state.transistorFrameEnabled());
    const QString between = QString::fromStdString(state.SLabelCaption);
    // All four labels get the same caption, as the form of notation applies to all S parameters at
    // once. They exist from the constructor on.
    for (lab::LabLabel* l : {Label9, Label10, Label11, Label12}) l->setCaption(between);
}

void Form1::Option1_Click(int Index)
{
    state.Option1_Click(Index);
    showState();
}

void Form1::option2_Click(int Index)
{
    state.option2_Click(Index);
    showState();
}

// The conversions and the transistor calculation need no copying here: the boxes they write are
// updated through onTextWritten.
void Form1::Command1_Click() { state.ConvertYToS(); }

void Form1::Command4_Click() { state.ConvertSToY(); }

void Form1::Command2_Click() { state.Command2_Click(); }

void Form1::showHelp(const QString& picture)
{
    // Both help buttons use the one window held by form2_, so the second picture replaces the
    // first instead of opening beside it.
    Form2* f = form2_.get();
    f->show();
    f->showPicture(picture);
}

void Form1::Command3_Click() { showHelp("1.jpg"); }

void Form1::Command5_Click() { showHelp("2.jpg"); }

}  // namespace twoportrecast
