#pragma once
// Pictures of a program's window, rendered from the widgets themselves (not
// through the screen or the clipboard, which is left alone): the window's
// client area with its menu bar and every child control, as the user sees it.
// (A printed window is drawn from its controls instead: WindowPainter.h.)
#include <QImage>

class QWidget;

namespace lab {

// The window drawn into an image; scale > 1 gives a finer picture (the image
// is scale times the window's logical size).  No window, an empty one or a
// scale that is not a positive number gives a null image.
QImage captureWindow(QWidget* window, double scale = 1.0);

}  // namespace lab
