#pragma once
// A window drawn from its controls, for printing: the window's face, its
// menu bar and every visible control (labels, text boxes, frames, check and
// option buttons, command buttons, shapes and lines) painted with their own
// texts, fonts, borders and colours at their places, as text, lines and
// fills.  Only pictures (picture boxes, switch and schematic pictures,
// instruments, any control of a kind not listed) go as images, each at its
// place, with its own child controls painted over it.  Texts keep the line
// breaks and places they have on the screen.
#include <QRectF>
#include <QStringList>

class QPainter;
class QWidget;

namespace lab {

// What one painting sent as images: the object names (or class names) of
// the pictures.
struct WindowPaintReport {
    QStringList pictures;
};

// The window filling target (painter coordinates): one logical pixel of the
// window is target.width() / window width units across and target.height()
// / window height units down.  No window or an empty one draws nothing.
void paintWindow(QPainter& painter, QWidget* window, const QRectF& target, WindowPaintReport* report = nullptr);

}  // namespace lab
