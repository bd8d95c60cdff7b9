/*
 * Paints in logical units on a pixmap scaled by the ratio: 100 by 50 at ratio 2 gives 200 by 100
 * pixels.
 */
#include "platform/ui/SvgPicture.h"

#include <QPainter>
#include <QSvgRenderer>

namespace lab {

QPixmap renderSvg(QSvgRenderer& svg, const QSize& logicalSize, qreal devicePixelRatio) {
    QPixmap pm(logicalSize * devicePixelRatio);
    pm.setDevicePixelRatio(devicePixelRatio);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    svg.render(&p, QRectF(QPointF(0, 0), QSizeF(logicalSize)));
    return pm;
}

}  // namespace lab
