/*
 * Builds and runs the wiring set-up: a table with the receiver, four instruments chosen from a
 * palette of icons, and four cables with a draggable plug at each end. A mouse-down or an icon
 * click stores what is being handled in DragKind, DropTarget, PlugEnd, CableIndex and the grab
 * point, and the drop and click handlers read these back, so they rely on that earlier step. A
 * plug drop changes three things together: the plug widget's parent and place, the cable line that
 * MountingTable paints from cableEnds, and the logical state in wiring. The "Готово" button
 * compares the two scores from wiring and, once the user agrees, unloads the form and calls
 * onWired.
 */
#include "trainers/receivertests/forms/FrmMain.h"

#include <QFrame>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

#include "platform/ui/App.h"
#include "platform/ui/Cursors.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/Label.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/PictureStack.h"
#include "platform/ui/Sound.h"
#include "platform/ui/Twips.h"
#include "platform/ui/VbColor.h"
#include "shell/ui/ShellMenus.h"
#include "trainers/receivertests/forms/ReceiverTexts.h"

namespace receivertests {

namespace {

// Visual Basic colours hold blue, green and red from the high byte down, so 0x00004080 is red 128,
// green 64, blue 0: a brown.
const QColor kTableBack = lab::vbColor(0x00004080);

// One instrument: the tooltip on the table, the tooltip of its palette icon, and its size on the
// table in twips.
struct DeviceSpec {
    const char* tip;
    const char* paletteTip;
    int width, height;
};
// Indexed by instrument number 1 to 4. Entry 0 is a filler, because 0 means "no instrument" in
// deviceIndex and DropTarget.
constexpr std::array<DeviceSpec, 5> kDevices = {{
    {"", "", 0, 0},
    {"Генератор сигналов ВЧ", "Генератор ВЧ", 2340, 1575},
    {"Осциллограф ВЧ", "Осциллограф ВЧ", 2850, 1875},
    {"Милливольтметр", "Милливольтметр", 1980, 2460},
    {"Осциллограф НЧ", "Осциллограф НЧ", 3810, 1560},
}};
// Left edges of the palette icons in twips, with the same 1 to 4 numbering as kDevices.
constexpr std::array<int, 5> kPaletteX = {0, 8235, 9705, 11070, 12435};

// Plug pictures: the free ones of each end and kind, the plugged one of each kind.
struct PlugPicture {
    const char* wmf;
    int width, height;
};
const PlugPicture kFreeHf1{"Графика\\PlugLeftHigh.wmf", 930, 315};
const PlugPicture kFreeHf2{"Графика\\PlugRightHigh.wmf", 885, 300};
const PlugPicture kFreeLf1{"Графика\\PlugLeftLow.wmf", 885, 300};
const PlugPicture kFreeLf2{"Графика\\PlugRightLow.wmf", 885, 300};
// Plugged pictures are less than half as wide as the free ones, so a change of picture also
// changes the widget's size (see setPlugPicture).
const PlugPicture kPluggedHf{"Графика\\PlugInSocket.wmf", 400, 300};
const PlugPicture kPluggedLf{"Графика\\PlugInSocketLow.wmf", 400, 300};

// The end matters only for a free plug, whose picture differs from left to right; in a socket both
// ends of a kind look the same.
const PlugPicture& plugPicture(int cable, int end, bool plugged)
{
    const bool hf = Wiring::isHf(cable);
    if (plugged)
        return hf ? kPluggedHf : kPluggedLf;
    if (hf)
        return end == 1 ? kFreeHf1 : kFreeHf2;
    return end == 1 ? kFreeLf1 : kFreeLf2;
}

// The set-up's cursors: "Графика/HandTake.ico" over what can be taken,
// "Графика/Hand.ico" over a plug that is plugged in.
void setTakeCursor(QWidget* w) { lab::setCursorIcon(w, lab::assetPath(QStringLiteral("Графика/HandTake.ico"))); }
void setPluggedCursor(QWidget* w) { lab::setCursorIcon(w, lab::assetPath(QStringLiteral("Графика/Hand.ico"))); }

void setBack(QWidget* w, const QColor& c)
{
    // Without auto-fill a child widget leaves its background unpainted, and the palette colour set
    // below would not show.
    w->setAutoFillBackground(true);
    QPalette p = w->palette();
    p.setColor(QPalette::Window, c);
    w->setPalette(p);
}

}  // namespace

// Matches the whole name, folder and backslash included. A name that is not in the table gives an
// empty string.
QString plugPictureFile(const QString& wmfName)
{
    static const std::map<QString, QString> table = {
        {QStringLiteral("Графика\\PlugLeftHigh.wmf"), QStringLiteral("Графика/PlugLeftHigh.svg")},
        {QStringLiteral("Графика\\PlugRightHigh.wmf"), QStringLiteral("Графика/PlugRightHigh.svg")},
        {QStringLiteral("Графика\\PlugLeftLow.wmf"), QStringLiteral("Графика/PlugLeftLow.svg")},
        {QStringLiteral("Графика\\PlugRightLow.wmf"), QStringLiteral("Графика/PlugRightLow.svg")},
        {QStringLiteral("Графика\\PlugInSocket.wmf"), QStringLiteral("Графика/PlugInSocket.svg")},
        {QStringLiteral("Графика\\PlugInSocketLow.wmf"), QStringLiteral("Графика/PlugInSocketLow.svg")},
    };
    const auto it = table.find(wmfName);
    return it == table.end() ? QString() : it->second;
}

// The mounting table: a picture box that draws the cables on its own
// surface, under the instruments and plugs, and reports moves and clicks.
class MountingTable : public QWidget {
public:
    // The form is kept because paintEvent reads its cableEnds on each repaint; the table holds no
    // copy of the cable positions.
    MountingTable(FrmMain* form, QWidget* parent) : QWidget(parent), form_(form)
    {
        setObjectName(QStringLiteral("PicTable"));
        // Qt reports moves with no button held only when tracking is on, and the form needs the
        // pointer's place before any click.
        setMouseTracking(true);
        setBack(this, kTableBack);
    }
    // Both callbacks may stay unset. Positions are handed over in twips.
    std::function<void(double, double)> onMove;
    std::function<void()> onClick;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        // An entry holds x1, y1, x2, y2 in twips. HF cables are drawn red (0x000000FF) and LF
        // cables blue (0x00C00000).
        for (int i = 1; i <= 4; ++i) {
            const auto& e = form_->cableEnds[size_t(i)];
            QPen pen(lab::vbColor(Wiring::isHf(i) ? 0x000000FF : 0x00C00000), 4);
            p.setPen(pen);
            p.drawLine(QPointF(lab::twipsF(e[0]), lab::twipsF(e[1])), QPointF(lab::twipsF(e[2]), lab::twipsF(e[3])));
        }
    }
    void mouseMoveEvent(QMouseEvent* e) override
    {
        // Pixels become twips at 15 to the pixel (1440 per inch at 96 dpi): x = 100 is passed on
        // as 1500.
        if (onMove)
            onMove(e->position().x() * 15, e->position().y() * 15);
    }
    void mousePressEvent(QMouseEvent* e) override
    {
        pressed_ = e->button() == Qt::LeftButton;
        // The press reports its position too, so a click that follows uses this point even if no
        // move came before it.
        if (onMove)
            onMove(e->position().x() * 15, e->position().y() * 15);
    }
    void mouseReleaseEvent(QMouseEvent* e) override
    {
        // A click needs a left press on the table and a left release still inside it. The flag is
        // read before it is cleared, and it is cleared whatever button was released.
        const bool click = pressed_ && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint());
        pressed_ = false;
        if (click && onClick)
            onClick();
    }

private:
    FrmMain* form_;
    bool pressed_ = false;
};

FrmMain::FrmMain(const lab::Shell& shell, QWidget* parent) : LabForm(parent), shell_(shell)
{
    setObjectName(QStringLiteral("FrmMain"));
    // A default that can be replaced from outside, since the handlers play their sounds only
    // through this member.
    playSound = [](const QString& f) { lab::playSound(f); };
    buildMenus();
    // Shown maximised: the screen's work area, never less than the design size.
    lab::FormAttributes form;
    form.caption = kBenchCaption;
    form.border = lab::BorderStyle::FixedSingle;
    form.startUp = lab::StartUpPosition::CenterScreen;
    form.state = lab::WindowState::Maximized;
    form.clientTwips = QSize(lab::clientFromFormTwips(15270, 9870, true));
    setAttributes(form);
    QFont f = lab::vbFont(QStringLiteral("Arial"), 18, false);
    client()->setFont(f);

    PicDiagram = new lab::PictureView(client());
    PicDiagram->setObjectName(QStringLiteral("PicDiagram"));
    PicDiagram->loadFile(lab::assetPath(QStringLiteral("Графика/Diagram.svg")));
    lab::setTwipsGeometry(PicDiagram, 270, 0, 8805, 2175);

    auto* Label4 = new lab::LabLabel(QStringLiteral("Label4"), client());
    Label4->setCaption(kSetupInstruction);
    Label4->setWordWrap(true);
    Label4->setBackStyle(0);
    Label4->setFont(lab::vbFont(QStringLiteral("Arial"), 12, false));
    Label4->setForeColor(lab::vbColor(0x00800000));
    lab::setTwipsGeometry(Label4, 9240, 105, 5415, 2070);

    buildTable();

    CmdNext = new QPushButton(QStringLiteral("Готово"), client());
    CmdNext->setObjectName(QStringLiteral("CmdNext"));
    CmdNext->setFont(lab::vbFont(QStringLiteral("MS Sans Serif"), 8.25, false));
    lab::setTwipsGeometry(CmdNext, 6300, 9135, 1290, 500);
    connect(CmdNext, &QPushButton::clicked, this, [this] { CmdNext_Click(); });
}

FrmMain::~FrmMain() = default;

QWidget* FrmMain::table() const { return PicTable; }

void FrmMain::buildMenus()
{
    QMenuBar* bar = menuBar();
    const std::pair<const char*, const char*> items[] = {{"Mnu1", "Выход"}, {"Mnu2", "Литература"},
                                                         {"Mnu3", "Порядок работы"}};
    // Runs parallel to items: the entry at each index handles the menu item at the same index, so
    // both lists must be changed together.
    void (FrmMain::*handlers[])() = {&FrmMain::Mnu1_Click, &FrmMain::Mnu2_Click, &FrmMain::Mnu3_Click};
    for (int i = 0; i < 3; ++i) {
        QAction* a = bar->addAction(QString::fromUtf8(items[i].second));
        a->setObjectName(QString::fromUtf8(items[i].first));
        // The handler pointer is copied into the lambda because the array is local and gone once
        // this method returns.
        connect(a, &QAction::triggered, this, [this, h = handlers[i]] { (this->*h)(); });
    }
}

void FrmMain::buildTable()
{
    // Receiver, instruments, icons and plugs start as children of this widget, so their geometry
    // is in table twips. A plug's geometry changes its meaning when it is later moved into an
    // instrument or the receiver.
    PicTable = new MountingTable(this, client());
    lab::setTwipsGeometry(PicTable, 300, 2205, 14745, 6735);
    PicTable->onMove = [this](double x, double y) { PicTable_MouseMove(x, y); };
    PicTable->onClick = [this] { PicTable_Click(); };
    drag_.setDropTarget(PicTable, [this](QWidget* s, double x, double y) { PicTable_DragDrop(s, x, y); });

    PicReceiver = new lab::PictureView(PicTable);
    PicReceiver->setObjectName(QStringLiteral("PicReceiver"));
    PicReceiver->setToolTip(QStringLiteral("Исследуемый радиоприемник"));
    PicReceiver->loadFile(lab::assetPath(QStringLiteral("Графика/Receiver.svg")));
    lab::setTwipsGeometry(PicReceiver, 5355, 315, 4095, 2895);
    drag_.setDropTarget(PicReceiver, [this](QWidget* s, double x, double y) { PicReceiver_DragDrop(s, x, y); });

    for (int k = 1; k <= 4; ++k) {
        const DeviceSpec& d = kDevices[size_t(k)];
        auto* dev = new lab::PictureView(PicTable);
        dev->setObjectName(QStringLiteral("PicDevice(%1)").arg(k));
        dev->setProperty("Tag", QString::number(k));
        dev->setToolTip(QString::fromUtf8(d.tip));
        dev->loadFile(lab::assetPath(QStringLiteral("Графика/Device%1.svg").arg(k)));
        lab::setTwipsGeometry(dev, 0, 0, d.width, d.height);
        // Instruments start hidden in the corner with their final size; PicTable_Click gives one
        // its place and shows it.
        dev->hide();
        setTakeCursor(dev);
        dev->onMouseDown = [this, k](int, int, double x, double y) { PicDevice_MouseDown(k, x, y); };
        drag_.setDropTarget(dev, [this, k](QWidget* s, double x, double y) { PicDevice_DragDrop(k, s, x, y); });
        PicDevice[size_t(k)] = dev;

        auto* frame = new QFrame(PicTable);
        // ImgDevice_Click finds the frame by this name and uses the result without a check, so the
        // two strings must stay equal.
        frame->setObjectName(QStringLiteral("ImgDeviceBorder(%1)").arg(k));
        frame->setFrameShape(QFrame::NoFrame);
        frame->setLineWidth(1);
        // The frame is 15 twips larger than the icon on each side: for instrument 1 it runs from
        // 8220 to 8610, around an icon from 8235 to 8595.
        lab::setTwipsGeometry(frame, kPaletteX[size_t(k)] - 15, 6090 - 15, 390, 390);
        auto* icon = new lab::PictureView(PicTable);
        icon->setObjectName(QStringLiteral("ImgDevice(%1)").arg(k));
        icon->setToolTip(QString::fromUtf8(d.paletteTip));
        icon->loadFile(lab::assetPath(QStringLiteral("Графика/Icon%1.svg").arg(k)));
        lab::setTwipsGeometry(icon, kPaletteX[size_t(k)], 6090, 360, 360);
        icon->onClick = [this, k] { ImgDevice_Click(k); };
        ImgDevice[size_t(k)] = icon;
    }

    const struct {
        const char* name;
        const char* text;
        int x, y;
    } labels[] = {{"Label3", "Измерительные приборы", 10020, 5565},
                  {"Label1", "Высокочастотные кабели", 1575, 5880},
                  {"Label2", "Низкочастотные кабели", 4515, 5925}};
    for (const auto& l : labels) {
        auto* lb = new lab::LabLabel(QString::fromUtf8(l.name), PicTable);
        lb->setCaption(QString::fromUtf8(l.text));
        lb->setBackStyle(0);
        lb->setForeColor(lab::vbColor(0x0080FF80));
        lb->setFont(lab::vbFont(QStringLiteral("Arial"), 8.25, false));
        lb->setWordWrap(false);
        lab::setTwipsGeometry(lb, l.x, l.y, 2400, 255);
    }

    // The cables: the two of a kind on top of each other.
    for (int i = 1; i <= 4; ++i) {
        const bool hf = Wiring::isHf(i);
        // The line must fit the plug places below. For HF it runs from x = 1890 to 3120 at y =
        // 6300; plug 1 spans 1260 to 2190 and covers its start, plug 2 begins at 3150, and 6300 is
        // 150 below the plugs' top at 6150.
        cableEnds[size_t(i)] = hf ? std::array<double, 4>{1890, 6300, 3120, 6300}
                                  : std::array<double, 4>{4830, 6345, 6225, 6345};
        // Indexed by end - 1, then x and y, in twips.
        const int starts[2][2] = {{hf ? 1260 : 4305, hf ? 6150 : 6195}, {hf ? 3150 : 6135, hf ? 6150 : 6195}};
        for (int end = 1; end <= 2; ++end) {
            auto* p = new lab::PictureView(PicTable);
            p->setObjectName(QStringLiteral("PicPlug%1(%2)").arg(end).arg(i));
            // The widget is stored in its array before setPlugPicture and setPlugCursor are
            // called, because they fetch it by end and cable number.
            setBack(p, kTableBack);
            (end == 1 ? PicPlug1 : PicPlug2)[size_t(i)] = p;
            const PlugPicture& pic = plugPicture(i, end, false);
            lab::setTwipsGeometry(p, starts[end - 1][0], starts[end - 1][1], pic.width, pic.height);
            setPlugPicture(end, i, false);
            setPlugCursor(end, i);
            p->onMouseDown = [this, end, i](int, int, double x, double y) { PicPlug_MouseDown(end, i, x, y); };
            drag_.setDropTarget(p, [this, end, i](QWidget* s, double x, double y) { PicPlug_DragDrop(end, i, s, x, y); });
        }
    }
}

void FrmMain::Form_Load()
{
    lab::setDefaultMessageTitle(kProgramTitle);
    if (onLoad)
        onLoad();
    // These resets come after onLoad, so nothing is selected when the form opens and a click on
    // the table does nothing until an icon is chosen.
    DragKind.clear();
    DropTarget = 0;
    CableCount = 4;
}

void FrmMain::Form_QueryUnload(short& Cancel, short UnloadMode)
{
    // Closing by the window's own button is cancelled and turned into the exit question, so the
    // program ends only through Mnu1_Click. Other unload modes pass.
    if (UnloadMode == lab::vbFormControlMenu) {
        Cancel = 1;
        Mnu1_Click();
    }
}

// ------------------------------------------------------------------ plugs

void FrmMain::setPlugPicture(int end, int i, bool plugged)
{
    lab::PictureView* p = plug(end, i);
    const PlugPicture& pic = plugPicture(i, end, plugged);
    p->loadFile(lab::assetPath(plugPictureFile(QString::fromUtf8(pic.wmf))));
    // The top left corner stays and the size follows the picture: an HF plug of end 1 goes from
    // 930 by 315 to 400 by 300. Code that measures the plug gets different numbers before and
    // after this call.
    const QRect g = lab::twipsGeometry(p);
    lab::setTwipsGeometry(p, g.x(), g.y(), pic.width, pic.height);
}

void FrmMain::setPlugCursor(int end, int i)
{
    // The cursor is derived from wiring, so this must be called after wiring has been told of a
    // change.
    const PlugState& s = wiring.plugs[size_t(i)][size_t(end)];
    if (s.place == PlugPlace::Table)
        setTakeCursor(plug(end, i));
    else
        setPluggedCursor(plug(end, i));
}

void FrmMain::moveCableEnd(int cable, int end, double x, double y)
{
    // End 1 uses slots 0 and 1, end 2 uses slots 2 and 3. The point is in table twips, even when
    // the plug sits inside an instrument or the receiver.
    auto& e = cableEnds[size_t(cable)];
    e[size_t(end == 1 ? 0 : 2)] = x;
    e[size_t(end == 1 ? 1 : 3)] = y;
    PicTable->update();
}

int FrmMain::deviceIndex(QWidget* w) const
{
    // Returns 0 when the widget is not an instrument; callers treat that as "none".
    for (int k = 1; k <= 4; ++k)
        if (PicDevice[size_t(k)] == w)
            return k;
    return 0;
}

bool FrmMain::isPlug(QWidget* w, int& end, int& i) const
{
    // The reference parameters serve as the loop counters. On success they name the plug; on
    // failure they are left at 3 and 5, past the valid range, and must not be used.
    for (i = 1; i <= 4; ++i)
        for (end = 1; end <= 2; ++end)
            if (plug(end, i) == w)
                return true;
    return false;
}

void FrmMain::PicPlug_MouseDown(int end, int Index, double X, double Y)
{
    // PlugIntoInstrument, PlugIntoReceiver and DropPlug take the cable and the end from these
    // members, not from arguments.
    DragKind = QStringLiteral("Кабели");
    PlugEnd = end;
    CableIndex = Index;
    lab::PictureView* p = plug(end, Index);
    drag_.begin(p);
    GrabX = int(std::lround(X));
    GrabY = int(std::lround(Y));
    // The free picture returns at the moment of pick-up, so the drop handlers measure the plug at
    // its free size.
    setPlugPicture(end, Index, false);
    const PlugState& s = wiring.plugs[size_t(Index)][size_t(end)];
    // The state is tested before PickUp is called: only a plug that was in a socket clicks and
    // changes its background. The widget keeps its old parent until the drop.
    if (s.place != PlugPlace::Table) {
        playSound(QStringLiteral("click.WAV"));
        setBack(p, QWidget::palette().color(QPalette::Button));
    }
    // The cursor is set after PickUp, so that it matches the state PickUp leaves behind.
    DropTarget = wiring.PickUp(Index, end);
    setPlugCursor(end, Index);
}

void FrmMain::PlugIntoInstrument(int d)
{
    const int i = CableIndex, end = PlugEnd;
    lab::PictureView* p = plug(end, i);
    lab::PictureView* dev = device(d);
    const QRect dg = lab::twipsGeometry(dev);
    // Measured while the plug still has its free picture, because the height sets its place below.
    const QRect free = lab::twipsGeometry(p);
    p->setParent(dev);
    // The plug goes to the instrument's left edge wherever it was dropped. With heights of 1575
    // and 315 its top is 1575 - 1.15 * 315, rounded to 1213.
    lab::setTwipsGeometry(p, 0, int(std::lround(dg.height() - 1.15 * free.height())), free.width(), free.height());
    // Qt hides a widget when its parent changes, so it has to be shown again.
    p->show();
    setPlugPicture(end, i, true);
    const QRect pg = lab::twipsGeometry(p);
    // The cable meets the middle of the plugged picture's width. An instrument 1575 high at (1000,
    // 2000) with a 400 by 300 plug gives (1200, 3425). cablesFollow repeats this formula, and the
    // two must agree or the line jumps when the instrument is moved.
    moveCableEnd(i, end, dg.x() + pg.width() * 0.5, dg.y() + dg.height() - pg.height() * 0.5);
    wiring.PlugIntoInstrument(i, end, d);
    setPlugCursor(end, i);
    playSound(QStringLiteral("click.WAV"));
}

void FrmMain::PlugIntoReceiver(double x)
{
    const int i = CableIndex, end = PlugEnd;
    lab::PictureView* p = plug(end, i);
    const QRect r = lab::twipsGeometry(PicReceiver);
    // The half of the receiver decides the socket: at a width of 4095 the border is 2047.5, so x =
    // 2000 is the input and x = 2100 the output. The exact middle counts as input.
    const bool input = x <= r.width() / 2.0;
    p->setParent(PicReceiver);
    p->show();
    p->raise();
    const QRect g = lab::twipsGeometry(p);
    if (input) {
        lab::setTwipsGeometry(p, 70, r.height() - 350, g.width(), g.height());
        // The receiver's place is added to get table coordinates: at (5355, 315) with a height of
        // 2895 the cable ends at (5625, 2925). The 270 is the plug's left edge, 70, plus half its
        // plugged width of 400.
        moveCableEnd(i, end, r.x() + 270, r.y() + r.height() - 285);
    } else {
        lab::setTwipsGeometry(p, r.width() - 350, r.height() - 350, g.width(), g.height());
        moveCableEnd(i, end, r.x() + r.width() - 270, r.y() + r.height() - 285);
    }
    setPlugPicture(end, i, true);
    wiring.PlugIntoReceiver(i, end, input);
    setPlugCursor(end, i);
    playSound(QStringLiteral("click.WAV"));
}

void FrmMain::DropPlug(lab::PictureView* target, double x, double y)
{
    const int i = CableIndex, end = PlugEnd;
    // DropTarget must be set by the caller: 1 to 4 is an instrument, 10 the receiver, anything
    // else the table. x counts from the receiver's left edge for 10, and from the target plug's
    // edge for the table.
    if (DropTarget >= 1 && DropTarget <= 4) {
        PlugIntoInstrument(DropTarget);
    } else if (DropTarget == 10) {
        PlugIntoReceiver(x);
    } else {
        lab::PictureView* p = plug(end, i);
        const QRect tg = lab::twipsGeometry(target);
        p->setParent(PicTable);
        setBack(p, kTableBack);
        const QRect g = lab::twipsGeometry(p);
        // Keeps the grabbed point under the pointer. A target at 1260, a drop at x = 100 and a
        // grab at 60 give a left edge of 1300.
        const int left = int(std::lround(tg.x() - GrabX + x)), top = int(std::lround(tg.y() - GrabY + y));
        lab::setTwipsGeometry(p, left, top, g.width(), g.height());
        p->show();
        p->raise();
        // The cable leaves plug 1 at its right edge and plug 2 at its left edge, halfway up.
        if (end == 1)
            moveCableEnd(i, end, left + g.width(), top + g.height() * 0.5);
        else
            moveCableEnd(i, end, left, top + g.height() * 0.5);
        wiring.LayOnTable(i, end);
        setPlugCursor(end, i);
    }
    // Runs after whichever branch was taken, once the plug's new state has been recorded.
    wiring.CollectWiring();
}

void FrmMain::PicPlug_DragDrop(int end, int Index, QWidget*, double X, double Y)
{
    if (DragKind != QStringLiteral("Кабели"))
        return;
    // Where the target lies (a plug just picked up still lies in its place).
    lab::PictureView* target = plug(end, Index);
    QWidget* holder = target->parentWidget();
    double x = X;
    // A plug dropped on another plug goes wherever that one is: into the same instrument, into the
    // receiver, or onto the table.
    if (const int k = deviceIndex(holder))
        DropTarget = k;
    else if (holder == PicReceiver) {
        DropTarget = 10;
        // X counts from the target plug, so the plug's own place in the receiver is used to pick
        // the socket: 70 leads to the input, 3745 to the output.
        x = lab::twipsGeometry(target).x();
    } else
        DropTarget = 0;
    DropPlug(target, x, Y);
}

// ------------------------------------------------------------ instruments

void FrmMain::ImgDevice_Click(int Index)
{
    for (int k = 1; k <= 4; ++k)
        PicTable->findChild<QFrame*>(QStringLiteral("ImgDeviceBorder(%1)").arg(k))
            ->setFrameShape(k == Index ? QFrame::Box : QFrame::NoFrame);
    // Selects the instrument that the next click on the table will place; the frame marks the same
    // choice.
    DropTarget = Index;
    DragKind = QStringLiteral("Приборы");
}

void FrmMain::PicTable_MouseMove(double X, double Y)
{
    PointerX = int(std::lround(X));
    PointerY = int(std::lround(Y));
}

void FrmMain::PicTable_Click()
{
    // DropTarget is shared with dragging, so values that are not instrument numbers have to be
    // turned away here.
    if (DropTarget < 1 || DropTarget > 4)
        return;
    lab::PictureView* dev = device(DropTarget);
    // An instrument already on the table is not placed again; it is moved by dragging.
    if (dev->isVisible())
        return;
    const QRect g = lab::twipsGeometry(dev);
    // Centres the instrument on the last reported pointer position: 2340 wide with the pointer at
    // x = 5000 gives a left edge of 3830.
    lab::setTwipsGeometry(dev, int(std::lround(PointerX - g.width() / 2.0)), int(std::lround(PointerY - g.height() / 2.0)),
                          g.width(), g.height());
    dev->show();
}

void FrmMain::PicDevice_MouseDown(int Index, double X, double Y)
{
    DragKind = QStringLiteral("Приборы");
    DropTarget = Index;
    drag_.begin(device(Index));
    // The grab point is measured inside the instrument and subtracted at the drop, so the
    // instrument does not jump under the pointer.
    GrabX = int(std::lround(X));
    GrabY = int(std::lround(Y));
}

void FrmMain::cablesFollow(int k)
{
    // Call this after the instrument has moved, since it reads the new place. The plugs are
    // children and move by themselves; only the cable ends, kept in table coordinates, need
    // recalculating.
    const QRect dg = lab::twipsGeometry(device(k));
    for (int i = 1; i <= 4; ++i)
        for (int end = 1; end <= 2; ++end) {
            const PlugState& s = wiring.plugs[size_t(i)][size_t(end)];
            if (s.place != PlugPlace::Instrument || s.instrument != k)
                continue;
            const QRect pg = lab::twipsGeometry(plug(end, i));
            moveCableEnd(i, end, dg.x() + pg.width() * 0.5, dg.y() + dg.height() - pg.height() * 0.5);
        }
}

void FrmMain::PicTable_DragDrop(QWidget* source, double X, double Y)
{
    if (DragKind == QStringLiteral("Приборы")) {
        const int k = deviceIndex(source);
        // Guards against a source that is not an instrument, for which there is nothing to move.
        if (k == 0)
            return;
        playSound(QStringLiteral("shift.WAV"));
        const QRect g = lab::twipsGeometry(source);
        lab::setTwipsGeometry(source, int(std::lround(X - GrabX)), int(std::lround(Y - GrabY)), g.width(), g.height());
        cablesFollow(k);
        return;
    }
    int end = 0, i = 0;
    if (DragKind != QStringLiteral("Кабели") || !isPlug(source, end, i))
        return;
    lab::PictureView* p = plug(end, i);
    p->setParent(PicTable);
    setBack(p, kTableBack);
    const QRect g = lab::twipsGeometry(p);
    // Here the plug is centred on the drop point, and the grab point is not used. An HF plug of
    // end 1, 930 wide, dropped at x = 2000 has its left edge at 1535 and its cable end at 2465.
    lab::setTwipsGeometry(p, int(std::lround(X - g.width() * 0.5)), int(std::lround(Y - g.height() * 0.5)), g.width(),
                          g.height());
    p->show();
    p->raise();
    if (end == 1)
        moveCableEnd(i, end, X + g.width() * 0.5, Y);
    else
        moveCableEnd(i, end, X - g.width() * 0.5, Y);
    wiring.LayOnTable(i, end);
    setPlugCursor(end, i);
}

void FrmMain::PicDevice_DragDrop(int Index, QWidget* source, double X, double Y)
{
    // One instrument dropped over another, or over its own old place after a short drag, is simply
    // moved.
    if (DragKind == QStringLiteral("Приборы")) {
        const int k = deviceIndex(source);
        if (k == 0)
            return;
        playSound(QStringLiteral("shift.WAV"));
        const QRect j = lab::twipsGeometry(device(Index));
        const QRect g = lab::twipsGeometry(source);
        // X and Y count from the instrument under the pointer, so its place is added first: at x =
        // 1000, a drop at 300 with a grab at 100 gives 1200.
        lab::setTwipsGeometry(source, int(std::lround(j.x() + X - GrabX)), int(std::lround(j.y() + Y - GrabY)),
                              g.width(), g.height());
        cablesFollow(k);
        return;
    }
    int end = 0, i = 0;
    // Only checks that the source is a plug; PlugIntoInstrument works from the cable and end
    // stored at mouse-down.
    if (!isPlug(source, end, i))
        return;
    DropTarget = Index;
    PlugIntoInstrument(Index);
    wiring.CollectWiring();
}

void FrmMain::PicReceiver_DragDrop(QWidget* source, double X, double)
{
    int end = 0, i = 0;
    if (DragKind != QStringLiteral("Кабели") || !isPlug(source, end, i))
        return;
    // X is already measured from the receiver's left edge, as PlugIntoReceiver expects.
    PlugIntoReceiver(X);
    wiring.CollectWiring();
}

// ------------------------------------------------------------------ check

void FrmMain::CmdNext_Click()
{
    // Both the HF and the LF part must score exactly 4. Otherwise the form stays open with the
    // wiring as it is, and the user can go on.
    if (wiring.HfScore() != 4 || wiring.LfScore() != 4) {
        lab::MsgBox(QStringLiteral("Ошибка при монтаже! "), lab::MsgButtons::OKCancel);
        return;
    }
    if (lab::MsgBox(QStringLiteral("Монтаж сделан правильно. Продолжить работу? "), lab::MsgButtons::YesNo) !=
        lab::MsgResult::Yes)
        return;
    // Copied to a local first, so that the call after unload() does not depend on the form still
    // existing. Keep member access out of the lines after unload().
    auto next = onWired;
    unload();
    if (next)
        next();
}

// ------------------------------------------------------------------ menus

void FrmMain::Mnu1_Click()
{
    // The question is asked first, and endProgram runs only on "Yes" and only if it has been set.
    if (lab::MsgBox(kExitQuestion, lab::MsgButtons::YesNo, lab::MsgIcon::None, lab::shelltext::exitTitle) ==
            lab::MsgResult::Yes &&
        shell_.endProgram)
        shell_.endProgram();
}

void FrmMain::Mnu2_Click() { lab::showLiterature(this, shell_.texts, kLiterature2); }

void FrmMain::Mnu3_Click()
{
    lab::MsgBox(kAssemblyOrder, lab::MsgButtons::OK, lab::MsgIcon::Information, QStringLiteral("Информация"));
}

}  // namespace receivertests
