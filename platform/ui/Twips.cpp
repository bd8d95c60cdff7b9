/*
 * Converts between twips and logical pixels and applies the results to widgets. A size read back
 * is a whole multiple of 15, so what rounding dropped on the way in does not return.
 */
#include "platform/ui/Twips.h"

#include <QWidget>
#include <cmath>

namespace lab {

// For example 112 twips (7.47) give 7 pixels and 113 (7.53) give 8.
int twips(int t) { return static_cast<int>(std::nearbyint(t / double(kTwipsPerPixel))); }

double twipsF(double t) { return t / kTwipsPerPixel; }

int pixelsToTwips(int px) { return px * kTwipsPerPixel; }

// Each value is rounded by itself: left 7 and width 7 both give 0, though the right edge at 14
// alone would give 1.
QRect twipsRect(int left, int top, int width, int height) {
    return QRect(twips(left), twips(top), twips(width), twips(height));
}

void setTwipsGeometry(QWidget* w, int left, int top, int width, int height) {
    w->setGeometry(twipsRect(left, top, width, height));
}

void moveTwips(QWidget* w, int left, int top) { w->move(twips(left), twips(top)); }

void resizeTwips(QWidget* w, int width, int height) { w->resize(twips(width), twips(height)); }

QRect twipsGeometry(const QWidget* w) {
    const QRect g = w->geometry();
    return QRect(pixelsToTwips(g.x()), pixelsToTwips(g.y()), pixelsToTwips(g.width()),
                 pixelsToTwips(g.height()));
}

QSize clientSizeTwips(const QWidget* w) {
    const QRect r = w->contentsRect();
    return QSize(pixelsToTwips(r.width()), pixelsToTwips(r.height()));
}

}  // namespace lab
