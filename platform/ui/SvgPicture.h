#pragma once
// An SVG rendered to a transparent pixmap of a widget's size at the device
// pixel ratio: the one mapping (viewBox onto the whole widget) that every
// schematic layer and picture box shares.
#include <QPixmap>
#include <QSize>

class QSvgRenderer;

namespace lab {

QPixmap renderSvg(QSvgRenderer& svg, const QSize& logicalSize, qreal devicePixelRatio);

}  // namespace lab
