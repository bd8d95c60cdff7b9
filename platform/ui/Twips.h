#pragma once
// Twips: the old forms' unit. 15 twips are one logical pixel (96 dpi);
// Qt scales logical pixels by the screen's device pixel ratio itself.
#include <QRect>
#include <QSize>

class QWidget;

namespace lab {

inline constexpr int kTwipsPerPixel = 15;

// Twips to logical pixels, rounded to the nearest pixel (halves to even).
int twips(int t);
double twipsF(double t);
// Logical pixels to twips.
int pixelsToTwips(int px);

QRect twipsRect(int left, int top, int width, int height);

// Place a control at (left, top) with the given size, all in twips, in its
// parent's client coordinates.
void setTwipsGeometry(QWidget* w, int left, int top, int width, int height);
void moveTwips(QWidget* w, int left, int top);
void resizeTwips(QWidget* w, int width, int height);

// A control's place and size read back in twips.
QRect twipsGeometry(const QWidget* w);

// The client area (inside the frame, below the menu) of a widget, in twips.
QSize clientSizeTwips(const QWidget* w);

}  // namespace lab
