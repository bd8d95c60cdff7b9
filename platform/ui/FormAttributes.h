#pragma once
// The attributes a form declares beside its layout (caption, border, title-bar
// buttons, where it opens, whether maximised, its design size), and the one
// placement rule every window follows under any window manager.
#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <Qt>

class QWidget;

namespace lab {

enum class BorderStyle {
    None,             // no frame and no title bar
    FixedSingle,      // a frame that cannot be dragged to another size
    Sizable,          // an ordinary frame the user may resize
    FixedToolWindow,  // a tool window's thin title bar, fixed size
};

enum class StartUpPosition {
    Manual,          // at manualTwips (the frame's top-left corner)
    CenterOwner,     // the frame centred on the owner's frame
    CenterScreen,    // the frame centred on the screen's work area
    WindowsDefault,  // where the system places new windows
};

enum class WindowState { Normal, Maximized };

struct FormAttributes {
    QString caption;  // empty: an empty title bar
    BorderStyle border = BorderStyle::FixedSingle;
    bool controlBox = true;  // the system menu and close button
    bool minButton = false;  // shown only with the control box
    bool maxButton = false;
    StartUpPosition startUp = StartUpPosition::CenterScreen;
    QPoint manualTwips;
    WindowState state = WindowState::Normal;
    // The client area's design size in twips; empty: the form sizes itself.
    QSize clientTwips;
};

// The client area of a form whose outer size the designer gave: a nominal
// frame (120 twips across, 465 down) and, with a menu, 300 twips of menu bar.
QSize clientFromFormTwips(int width, int height, bool hasMenu = false);

// The window flags the attributes give (the title-bar buttons as hints the
// window manager reads, and the frame).
Qt::WindowFlags windowFlagsFor(const FormAttributes& a);

// Where a frame of the given size opens: centred on the area (screen's work
// area or the owner's frame), its top-left corner never off the screen's
// work area `screen`.
QPoint centredFrameTopLeft(const QRect& over, const QSize& frame, const QRect& screen);
// A frame's top-left moved so that as much of it as fits lies on the screen,
// the top-left corner always on it.
QPoint keptOnScreen(QPoint topLeft, const QSize& frame, const QRect& screen);

// The window manager's hints of a shown window set from the attributes: the
// functions and decorations of its frame (Qt offers every function to a
// window without buttons, so a manager that reads them would add them all).
void applyWindowManagerHints(QWidget* w, const FormAttributes& a);

// The frame a window manager will put around the window (asked before the
// window maps, _NET_REQUEST_FRAME_EXTENTS); none without a manager or off X11.
QMargins windowManagerFrame(QWidget* w);

// The Motif functions a shown window offers its window manager (resize 2,
// move 4, minimise 8, maximise 16, close 32; all 1), as read back from the
// display; false off X11.
bool windowManagerFunctions(const QWidget* w, unsigned& functions);

// The window manager's title of a shown window set to exactly its caption,
// an empty one too (Qt would put the program's name into an empty title).
void showExactTitle(QWidget* w);

// The work area of the screen a window is (or will be) on.
QRect workAreaOf(const QWidget* w);

// Moves a top-level window so that its whole frame is centred on its screen,
// the top-left corner kept on the screen.
void centreOnScreen(QWidget* w);

}  // namespace lab
