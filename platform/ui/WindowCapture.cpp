/*
 * Renders a widget with its children into a new image over a white ground.
 */
#include "platform/ui/WindowCapture.h"

#include <QPainter>
#include <QWidget>
#include <cmath>

namespace lab {

namespace {
constexpr QWidget::RenderFlags kWholeWindow = QWidget::DrawWindowBackground | QWidget::DrawChildren;
}

QImage captureWindow(QWidget* window, double scale) {
    if (!window || !(scale > 0) || !std::isfinite(scale)) return {};  // NaN and infinity too
    window->ensurePolished();
    const QSize logical = window->size();
    if (logical.isEmpty()) return {};
    QImage image(logical * scale, QImage::Format_RGB32);
    // Set before the painter starts, so that it works in logical units: a 400 × 300 window at
    // scale 2 fills 800 × 600 pixels.
    image.setDevicePixelRatio(scale);
    image.fill(Qt::white);
    QPainter painter(&image);
    window->render(&painter, QPoint(), QRegion(), kWholeWindow);
    painter.end();
    return image;
}

}  // namespace lab
