/*
 * Runs the affected-frequency window: its controls are built in code, and its bars and boxes feed
 * a calculation whose drawing list and label texts are then shown. The bars write the frequency
 * window and the LO frequency into the shared state as they move, but the picture is redrawn by
 * Command1_Click, which the button, the mouse zoom and the save command all go through. The
 * constructor creates the controls and Form_Load then fills the state from them, so loading has to
 * come before use. The mouse handlers do nothing until the state has a plot scale.
 */
#include "trainers/spurfinder/forms/Form1.h"
#include "platform/ui/BatchedReplay.h"

#include "platform/core/VbRuntime.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CheckOption.h"
#include "platform/ui/DrawingReplay.h"
#include "platform/ui/LabFrame.h"
#include "platform/ui/Label.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/PictureSaver.h"
#include "platform/ui/ScrollBar.h"
#include "platform/ui/TextCell.h"
#include "platform/ui/Twips.h"
#include "platform/ui/VbColor.h"
#include "shell/ui/ReportPartEntry.h"

#include <QMenuBar>
#include <QPushButton>

namespace spurfinder {

namespace {

// fromStdString reads UTF-8, so Cyrillic text from the model has to be in that encoding.
QString q(const std::string& s) { return QString::fromStdString(s); }

QFont timesFont(double points, bool bold = false)
{
    return lab::vbFont(QStringLiteral("Times New Roman"), points, bold);
}

// The fixed explanations under the picture: red text in a single border.
void styleExplanation(lab::LabLabel* l)
{
    // A VB colour keeps red in its low byte, so 0x000000FF is red here, not blue as in an RGB
    // value.
    l->setForeColor(lab::vbColor(0x000000FF));
    l->setBorderStyle(1);
    l->setAlignmentVb(2);
    l->setFont(timesFont(12, true));
}

}  // namespace

// Sets the decimal separator in the state, replacing what the caller had there; the captions
// written later by Form_Load and the bar handlers use it.
Form1::Form1(SpurState& state, QWidget* parent) : lab::LabForm(parent), s_(state)
{
    setObjectName(QStringLiteral("Form1"));
    s_.DecimalSeparator = lab::decimalSeparator();
    build();
}

// Creates the controls first and attaches the handlers last. Bar and label captions set here are
// placeholders until Form_Load writes the real values.
void Form1::build()
{
    QMenuBar* bar = menuBar();
    NGr = bar->addAction(QStringLiteral("Сохранить график"));
    NGr->setObjectName(QStringLiteral("NGr"));
    NReturn = bar->addAction(QStringLiteral("Вернуться"));
    NReturn->setObjectName(QStringLiteral("NReturn"));
    connect(NGr, &QAction::triggered, this, &Form1::NGr_Click);
    connect(NReturn, &QAction::triggered, this, &Form1::NReturn_Click);

    lab::FormAttributes form;
    form.caption = QStringLiteral("Поражённые частоты");
    form.border = lab::BorderStyle::FixedSingle;
    form.controlBox = false;
    form.startUp = lab::StartUpPosition::CenterScreen;
    // Sizes and positions are in twips, 1440 to the inch: at 96 dpi, 15 twips make a pixel and
    // this client area is 948 by 684 pixels.
    form.clientTwips = QSize(14220, 10260);
    setAttributes(form);
    QWidget* c = client();
    c->setFont(timesFont(12));

    const auto label = [](QWidget* parent, const QString& name, const QString& text, int l, int t, int w,
                          int h = 315) {
        auto* lb = new lab::LabLabel(name, parent);
        lb->setCaption(text);
        lb->setBackStyle(0);
        lab::setTwipsGeometry(lb, l, t, w, h);
        return lb;
    };
    // A subscript is a separate label in 9 point type, set 90 twips below the top of the 12 point
    // symbol it belongs to.
    const auto subscript = [&](const QString& name, const QString& text, int l, int t) {
        auto* lb = label(c, name, text, l, t + 90, 420, 255);
        lb->setFont(timesFont(9));
        return lb;
    };

    // --- the picture ---
    Picture6 = new lab::Canvas(QStringLiteral("Picture6"), c);
    lab::setTwipsGeometry(Picture6, 150, 120, kAffectedPictureWidth, kAffectedPictureHeight);
    Picture6->setBorderStyle(1);
    Picture6->setFontName(QStringLiteral("Times New Roman"));
    Picture6->setFontBold(true);
    Picture6->setToolTip(QStringLiteral("Отображение \"пораженных\" частот входного сигнала "));
    // Without tracking, Qt reports pointer moves only while a button is held, and the readout
    // could not follow a free pointer.
    Picture6->setMouseTracking(true);
    Label14 = new lab::LabLabel(QStringLiteral("Label14"), Picture6);
    Label14->setWordWrap(false);
    Label14->setBorderStyle(1);
    Label14->setAutoSize(true);
    // The readout lies on the picture near the pointer; if it took mouse events itself, the
    // picture would miss moves and clicks made over it.
    Label14->setAttribute(Qt::WA_TransparentForMouseEvents);
    Label14->hide();

    // --- the window and Fг.н ---
    const auto hscroll = [&](const QString& name, int top, int min, int max, int value) {
        auto* sb = new lab::LabScrollBar(Qt::Horizontal, name, c);
        sb->setup(min, max, value, 1, 10);
        lab::setTwipsGeometry(sb, 120, top, 1800, 285);
        return sb;
    };
    // The bars count in hundredths: the window start runs from 0 to 90, its end from 0.02 to 100,
    // and the LO frequency from 0 to 100.
    HScroll1 = hscroll(QStringLiteral("HScroll1"), 8070, 0, 9000, 0);
    HScroll2 = hscroll(QStringLiteral("HScroll2"), 8910, 2, 10000, 2);
    HScroll3 = hscroll(QStringLiteral("HScroll3"), 9750, 0, 10000, 0);
    Label7 = label(c, QStringLiteral("Label7"), QStringLiteral("а"), 150, 7700, 200);
    Label2 = subscript(QStringLiteral("Label2"), QStringLiteral("min"), 330, 7700);
    Label3 = label(c, QStringLiteral("Label3"), QStringLiteral("= 0.000"), 780, 7700, 1140);
    Label4 = label(c, QStringLiteral("Label4"), QStringLiteral("а"), 150, 8540, 200);
    Label5 = subscript(QStringLiteral("Label5"), QStringLiteral("max"), 330, 8540);
    Label6 = label(c, QStringLiteral("Label6"), QStringLiteral("= 1.000"), 780, 8540, 1140);
    Label11 = label(c, QStringLiteral("Label11"), QStringLiteral("F"), 150, 9380, 200);
    Label10 = subscript(QStringLiteral("Label10"), QStringLiteral("г.н"), 330, 9380);
    Label8 = label(c, QStringLiteral("Label8"), QStringLiteral("= 0.000"), 780, 9380, 1140);

    // --- readout switch and mode ---
    Frame3 = new lab::LabFrame(QStringLiteral("Frame3"), QStringLiteral("Измерение"), c);
    lab::setTwipsGeometry(Frame3, 2100, 7650, 3080, 2460);
    Check1 = new lab::LabCheckBox(QStringLiteral("Check1"), QStringLiteral("Включить"), Frame3);
    lab::setTwipsGeometry(Check1, 150, 360, 2500, 330);
    // Indices 1 and 2 are used here and slot 0 is not assigned, so loops over Option2 start at 1.
    Option2[1] = new lab::LabOptionButton(QStringLiteral("Option2(1)"), QStringLiteral("Нормировать"), Frame3);
    lab::setTwipsGeometry(Option2[1], 150, 780, 2800, 330);
    Option2[2] = new lab::LabOptionButton(QStringLiteral("Option2(2)"), QStringLiteral("Денормировать:"), Frame3);
    lab::setTwipsGeometry(Option2[2], 150, 1200, 2800, 330);
    Label12 = label(Frame3, QStringLiteral("Label12"), QStringLiteral("F пч ="), 150, 1790, 800);
    Text7 = new lab::TextCell(QStringLiteral("Text7"), Frame3);
    lab::setTwipsGeometry(Text7, 980, 1700, 1400, 450);
    Text7->setAlignmentVb(2);
    Text7->setToolTip(QStringLiteral("Ввод значения промежуточной частоты"));
    Label15 = label(Frame3, QStringLiteral("Label15"), QStringLiteral("кГц"), 2480, 1790, 700);

    // --- counts and the LO frequency ---
    Frame1 = new lab::LabFrame(QStringLiteral("Frame1"), QStringLiteral("Число комбинаций"), c);
    lab::setTwipsGeometry(Frame1, 5290, 7650, 3520, 1620);
    // These labels size themselves to their text, so the left edge 0 and width 100 are
    // provisional; centreIn places them once a caption is set.
    const auto countLabel = [&](QWidget* parent, const QString& name, int top, const QFont& font) {
        auto* lb = label(parent, name, QString(), 0, top, 100);
        lb->setWordWrap(false);
        lb->setFont(font);
        lb->setAutoSize(true);
        return lb;
    };
    Label16 = countLabel(Frame1, QStringLiteral("Label16"), 300, timesFont(20, true));
    Label17 = countLabel(Frame1, QStringLiteral("Label17"), 900, timesFont(12));
    Label20 = countLabel(Frame1, QStringLiteral("Label20"), 1230, timesFont(12));
    Frame2 = new lab::LabFrame(QStringLiteral("Frame2"), QString(), c);
    lab::setTwipsGeometry(Frame2, 5290, 9330, 3520, 780);
    Label18 = countLabel(Frame2, QStringLiteral("Label18"), 270, timesFont(12, true));
    Label13 = label(Frame2, QStringLiteral("Label13"), QString(), 120, 450, 200, 255);

    Command1 = new QPushButton(QStringLiteral("Расчёт"), c);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setToolTip(QStringLiteral("Все пересчитать"));
    Command1->setFont(timesFont(14.25, true));
    lab::setTwipsGeometry(Command1, 8900, 9330, 5095, 780);

    Label9 = new lab::LabLabel(QStringLiteral("Label9"), c);
    Label9->setCaption(QStringLiteral(
        "       Fпч = nFс + mFг;           n = 0, +1, -1, +2, -2,...;    m = 0, +1, -1, +2, -2,...; "));
    styleExplanation(Label9);
    lab::setTwipsGeometry(Label9, 8900, 7650, 5095, 780);
    Label1 = new lab::LabLabel(QStringLiteral("Label1"), c);
    Label1->setCaption(QStringLiteral("         Fс.н = Fс/ Fпч;               Fг.н = Fг/ Fпч;      nFс.н + mFг.н  = 1"));
    styleExplanation(Label1);
    lab::setTwipsGeometry(Label1, 8900, 8490, 5095, 780);

    // --- handlers ---
    connect(Command1, &QPushButton::clicked, this, &Form1::Command1_Click);
    // The same handler serves both events of a bar, so limits, state and caption are updated by
    // either. The handlers write to labels created after the bars, which is why they are attached
    // only now.
    HScroll1->onChange = HScroll1->onScroll = [this] { HScroll1_Change(); };
    HScroll2->onChange = HScroll2->onScroll = [this] { HScroll2_Change(); };
    HScroll3->onChange = HScroll3->onScroll = [this] { HScroll3_Change(); };
    for (int k = 1; k <= 2; ++k)
        Option2[std::size_t(k)]->onClick = [this, k] { Option2_Click(k); };
    lab::attachNumericEntry(Text7, lab::rulesReceiver(0, 15000, "1"), {});
    Picture6->onMouseDown = [this](int b, int sh, double x, double y) { Picture6_MouseDown(b, sh, x, y); };
    Picture6->onMouseUp = [this](int b, int sh, double x, double y) { Picture6_MouseUp(b, sh, x, y); };
    Picture6->onMouseMove = [this](int b, int sh, double x, double y) { Picture6_MouseMove(b, sh, x, y); };
}

// Keeps the label's top and centres it across the frame: a label 1200 twips wide in a frame of
// 3520 starts at 1160. A label wider than the frame gets a negative left edge. Call it after
// setting the caption, because the width of a self-sizing label follows its text.
void Form1::centreIn(lab::LabLabel* label, lab::LabFrame* frame)
{
    const QRect g = lab::twipsGeometry(label);
    lab::moveTwips(label, (lab::twipsGeometry(frame).width() - g.width()) / 2, g.top());
}

// Takes the window and the LO frequency from the bars, overwriting what the state held. With the
// bars as built, that is a window from 0 to 0.02 and an LO frequency of 0.
void Form1::Form_Load()
{
    centreIn(Label16, Frame1);
    centreIn(Label17, Frame1);
    Label14->hide();
    PlotScale& p = s_.AffectedPlot;
    p.ScaleXMin = FromHundredths(HScroll1->value());
    p.ScaleXMax = FromHundredths(HScroll2->value());
    s_.LoFrequencyNorm = FromHundredths(HScroll3->value());
    const char sep = s_.DecimalSeparator;
    Label3->setCaption(q(ScaleLabel(p.ScaleXMin, sep)));
    Label8->setCaption(q(ScaleLabel(s_.LoFrequencyNorm, sep)));
    Label6->setCaption(q(ScaleLabel(p.ScaleXMax, sep)));
    Option2[1]->setValue(true);
    ResetAffectedArrays(s_);
}

// Gathers what the calculation needs into plain values, so the model does not touch the widgets.
// The picture size is in twips. The harmonic counts come from the state, since this window has no
// controls for them.
AffectedInputs Form1::inputs() const
{
    AffectedInputs in;
    in.pictureWidth = lab::twipsGeometry(Picture6).width();
    in.pictureHeight = lab::twipsGeometry(Picture6).height();
    in.HScroll1 = HScroll1->value();
    in.HScroll2 = HScroll2->value();
    in.HScroll3 = HScroll3->value();
    in.SignalHarmonicCount = s_.SignalHarmonicCount;
    in.LoHarmonicCount = s_.LoHarmonicCount;
    in.Text7 = Text7->text().toStdString();
    in.denormalised = Option2[2]->value();
    return in;
}

void Form1::Command1_Click()
{
    // The namespace must be written out: inside the class the plain name finds this member
    // function, which hides the free one.
    const AffectedCalculation r = spurfinder::Command1_Click(s_, inputs());
    ++calculations_;
    // Clear first, or the new drawing would land on top of the previous one and on any captions
    // left by NGr_Click.
    Picture6->cls();
    pictures_.draw(Picture6, r.items);
    const AffectedLabelsText& t = r.labels;
    Label3->setCaption(q(t.Label3));
    Label8->setCaption(q(t.Label8));
    Label6->setCaption(q(t.Label6));
    Label16->setCaption(q(t.Label16));
    Label17->setCaption(q(t.Label17));
    Label20->setCaption(q(t.Label20));
    // The new texts may have changed the label widths, so centring follows the captions.
    for (lab::LabLabel* l : {Label16, Label17, Label20})
        centreIn(l, Frame1);
    Label18->setCaption(q(t.Label18));
    centreIn(Label18, Frame2);
}

// The two window bars limit each other: the start sets the lowest end, and the end sets the
// highest start in HScroll2_Change. The state and the caption follow at once, while the drawn
// picture waits for the next calculation.
void Form1::HScroll1_Change()
{
    HScroll2->setMin(WindowEndMinimum(HScroll1->value(), HScroll2->max()));
    s_.AffectedPlot.ScaleXMin = WindowStartValue(HScroll1->value(), s_.AffectedPlot.ScaleXMax);
    Label3->setCaption(q(ScaleLabel(s_.AffectedPlot.ScaleXMin, s_.DecimalSeparator)));
}

// Counterpart of HScroll1_Change; a change to the rule for one end of the window has to be matched
// in the other.
void Form1::HScroll2_Change()
{
    HScroll1->setMax(WindowStartMaximum(HScroll2->value()));
    s_.AffectedPlot.ScaleXMax = WindowEndValue(HScroll2->value(), s_.AffectedPlot.ScaleXMin);
    Label6->setCaption(q(ScaleLabel(s_.AffectedPlot.ScaleXMax, s_.DecimalSeparator)));
}

// Position 35 stands for 0.35. The combinations are not recounted here.
void Form1::HScroll3_Change()
{
    s_.LoFrequencyNorm = FromHundredths(HScroll3->value());
    Label8->setCaption(q(ScaleLabel(s_.LoFrequencyNorm, s_.DecimalSeparator)));
}

// Index 2 is the denormalised mode, which opens Text7 for entry and shows its unit label; index 1
// closes and hides them.
void Form1::Option2_Click(int index)
{
    const bool denormalised = index == 2;
    Text7->setEnabled(denormalised);
    Label15->setVisible(denormalised);
    Label18->setCaption(q(ModeSwitchLabel18(HScroll3->value(), Text7->text().toStdString(), denormalised)));
    centreIn(Label18, Frame2);
    // Either choice puts the entry back to 1, so a typed value does not outlast a mode switch.
    Text7->setText(QStringLiteral("1"));
}

// Button 1 is the left one and 2 the right, as in VB. A left press remembers where a zoom starts;
// a right press begins a return to the full view by moving the window start to 0, and the release
// completes it.
void Form1::Picture6_MouseDown(int Button, int, double X, double)
{
    if (!HasAffectedScale(s_))
        return;
    if (Button == 1)
        DragStart = WindowValueAt(s_.AffectedPlot, float(X));
    else if (Button == 2)
        HScroll1->setValue(0);
}

void Form1::Picture6_MouseUp(int Button, int, double X, double)
{
    if (!HasAffectedScale(s_))
        return;
    if (Button == 1) {
        DragEnd = WindowValueAt(s_.AffectedPlot, float(X));
        // A plain click or a drag to the left leaves the window alone; DragEnd has to be strictly
        // greater.
        if (!(DragEnd > DragStart))
            return;
        // A drag from 0.5 to 1.2 corresponds to bar positions 50 and 120. The range of HScroll2 is
        // read after HScroll1 has moved, so any new lower limit is already taken into account.
        HScroll1->setValue(ZoomBarValue(DragStart, HScroll1->min(), HScroll1->max()));
        HScroll2->setValue(ZoomBarValue(DragEnd, HScroll2->min(), HScroll2->max()));
        Command1_Click();
    } else if (Button == 2) {
        // The press has already put the start at 0, so the window now reaches from there towards
        // the largest affected frequency, within the range of the bar.
        HScroll2->setValue(ZoomBarValue(double(s_.LargestAffected), HScroll2->min(), HScroll2->max()));
        Command1_Click();
    }
}

void Form1::Picture6_MouseMove(int, int, double X, double Y)
{
    if (!HasAffectedScale(s_))
        return;
    // With the readout switched off, a label left from an earlier move has to be hidden here.
    if (Check1->value() != lab::vbChecked) {
        Label14->hide();
        return;
    }
    const AffectedReadout r = ReadoutAt(s_, float(X), Option2[1]->value(), Text7->text().toStdString(),
                                        Label14->caption().toStdString());
    // Stays hidden while its text and place change, then appears at the end if the readout calls
    // for it.
    Label14->hide();
    Label14->setCaption(q(r.caption));
    // Measured after the caption is set, since the label resizes to its text and PlaceReadout
    // needs the new size.
    const QRect g = lab::twipsGeometry(Label14);
    const ReadoutPlace at = PlaceReadout(s_.AffectedPlot, float(X), float(Y), float(g.width()), float(g.height()),
                                         lab::twipsGeometry(Picture6).width());
    // Picture coordinates start inside the border.
    const QPoint inside = Picture6->clientRect().topLeft();
    // Half-even rounding is VB's own: 2.5 becomes 2 and 3.5 becomes 4.
    lab::moveTwips(Label14, int(lab::roundHalfEven(at.left)) + lab::pixelsToTwips(inside.x()),
                   int(lab::roundHalfEven(at.top)) + lab::pixelsToTwips(inside.y()));
    Label14->setVisible(r.visible);
}

// The window has no close box: a close asked from the desktop returns to
// the main window instead of destroying a form that is never unloaded.
void Form1::Form_QueryUnload(short& Cancel, short UnloadMode)
{
    // Other reasons for closing pass through with Cancel untouched.
    if (UnloadMode != lab::vbFormControlMenu)
        return;
    Cancel = 1;
    NReturn_Click();
}

// Hides the window before calling onReturn, so the callback runs with this window already gone
// from view. With no callback set, hiding is the whole effect.
void Form1::NReturn_Click()
{
    hide();
    if (onReturn)
        onReturn();
}

// Asks for the owner first, so cancelling leaves the picture and state as they were. The captions
// are printed on the picture itself and stay there until the next calculation clears it.
void Form1::NGr_Click()
{
    const std::optional<lab::PictureOwner> owner = lab::askPictureOwnerOrCancel(lab::AskRule::UntilChanged);
    if (!owner)
        return;
    // Recalculate before captioning: the bars may have moved since the last drawing, and the
    // captions take the count from Label16, which this refreshes.
    Command1_Click();
    Picture6->setFontSize(10);
    lab::printCaptions(Picture6, AffectedCaptions(s_, inputs(), owner->surname.toStdString(), owner->group.toStdString(),
                                             Label16->caption().toStdString()));
    // The group comes before the surname here but after it in AffectedCaptions; both are strings,
    // so a swap would compile unnoticed.
    const lab::PictureSaveResult saved = lab::savePicture(Picture6->image(), owner->group, owner->surname);
    if (!saved)
        lab::MsgBox(saved.error, lab::MsgButtons::OK, lab::MsgIcon::Critical, QStringLiteral("Ошибка!"));
}

}  // namespace spurfinder
