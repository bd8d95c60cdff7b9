#include "platform/ui/SchematicOverlay.h"

#include "platform/ui/SvgPicture.h"

#include <QPainter>
#include <QPointer>
#include <QSvgRenderer>
#include <algorithm>
#include <cmath>

namespace lab {


// A fragment is drawn once per size and device pixel ratio into a pixmap of
// the whole schematic, and the widget shrinks to the bounds of what it
// draws: showing or hiding it then repaints only that region of the bench,
// with the same pixels as the whole-size layer.
class SchematicOverlay::Fragment : public QWidget {
public:
    explicit Fragment(QWidget* parent) : QWidget(parent) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
    }
    std::unique_ptr<QSvgRenderer> svg;
    QPixmap cache;   // the drawn part, at the device pixel ratio
    QSize cachedFor; // the schematic's size the cache was drawn for
    qreal cachedRatio = 0;

    QPoint origin;   // where the cache lies on the schematic

    // Back to the whole schematic's extent, drawn again at the next paint.
    void reset(const QSize& schematic) {
        cache = QPixmap();
        cachedFor = QSize();
        cachedRatio = 0;
        setGeometry(QRect(QPoint(0, 0), schematic));
    }

protected:
    // Drawn when first painted, as the whole-size layer was (the shades of
    // its text's edges depend on what the run drew before), then the widget
    // shrinks to the drawing's bounds from the next event on.
    void paintEvent(QPaintEvent*) override {
        if (!svg) return;
        const QSize schematic = parentWidget()->size();
        const qreal dpr = devicePixelRatioF();
        QPainter p(this);
        if (cachedFor == schematic && cachedRatio == dpr) {
            if (!cache.isNull()) p.drawPixmap(origin - pos(), cache);
            return;
        }
        cachedFor = schematic;
        cachedRatio = dpr;
        const QPixmap whole = renderSvg(*svg, schematic, dpr);
        QRect logical(QPoint(0, 0), schematic);
        QRect device(QPoint(0, 0), whole.size());
        // Cropping is exact only where logical pixels are whole device pixels.
        if (dpr == std::floor(dpr)) {
            const QRect drawn = drawnBounds(whole.toImage());
            const int k = int(dpr);
            logical = drawn.isEmpty() ? QRect() : QRect(QPoint(drawn.left() / k, drawn.top() / k),
                                                         QPoint(drawn.right() / k, drawn.bottom() / k));
            device = QRect(logical.topLeft() * k, logical.size() * k);
        }
        cache = logical.isEmpty() ? QPixmap() : whole.copy(device);
        cache.setDevicePixelRatio(dpr);
        origin = logical.topLeft();
        if (!cache.isNull()) p.drawPixmap(origin - pos(), cache);
        const QRect place = logical.isEmpty() ? QRect(0, 0, 0, 0) : logical;
        if (place == geometry()) return;
        QPointer<Fragment> self(this);
        QMetaObject::invokeMethod(
            this, [self, place] { if (self) self->setGeometry(place); }, Qt::QueuedConnection);
    }

private:
    // Bounds of the pixels that are not fully transparent.
    static QRect drawnBounds(const QImage& image) {
        const QImage img = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        int top = -1, bottom = -1, left = img.width(), right = -1;
        for (int y = 0; y < img.height(); ++y) {
            const auto* row = reinterpret_cast<const QRgb*>(img.constScanLine(y));
            int first = -1, last = -1;
            for (int x = 0; x < img.width(); ++x)
                if (qAlpha(row[x]) != 0) {
                    if (first < 0) first = x;
                    last = x;
                }
            if (first < 0) continue;
            if (top < 0) top = y;
            bottom = y;
            left = std::min(left, first);
            right = std::max(right, last);
        }
        return top < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
    }
};

SchematicOverlay::SchematicOverlay(QWidget* parent) : QWidget(parent) {}
SchematicOverlay::~SchematicOverlay() = default;

bool SchematicOverlay::loadSchematic(const QString& svgPath) {
    auto r = std::make_unique<QSvgRenderer>(svgPath);
    cache_ = QPixmap();
    if (r->isValid()) schematic_ = std::move(r);
    else schematic_.reset();
    update();
    return hasSchematic();
}

bool SchematicOverlay::hasSchematic() const { return schematic_ != nullptr; }

QRectF SchematicOverlay::viewBox() const { return schematic_ ? schematic_->viewBoxF() : QRectF(); }

bool SchematicOverlay::addFragment(const QString& objectName, const QString& svgPath, bool visible) {
    // A name given again replaces its fragment.
    if (auto old = fragments_.find(objectName); old != fragments_.end()) {
        order_.erase(std::find(order_.begin(), order_.end(), old->second));
        delete old->second;
        fragments_.erase(old);
    }
    auto* f = new Fragment(this);
    f->setObjectName(objectName);
    auto r = std::make_unique<QSvgRenderer>(svgPath);
    const bool ok = r->isValid();
    if (ok) f->svg = std::move(r);
    f->reset(size());
    f->setVisible(visible);
    fragments_[objectName] = f;
    order_.push_back(f);
    // Fragments lie below every other control on the schematic, in the
    // order they were added.
    for (auto it = order_.rbegin(); it != order_.rend(); ++it) (*it)->lower();
    return ok;
}

void SchematicOverlay::setFragmentVisible(const QString& objectName, bool visible) {
    if (QWidget* f = fragment(objectName)) f->setVisible(visible);
}

bool SchematicOverlay::isFragmentVisible(const QString& objectName) const {
    const QWidget* f = fragment(objectName);
    return f && !f->isHidden();
}

QWidget* SchematicOverlay::fragment(const QString& objectName) const {
    auto it = fragments_.find(objectName);
    return it == fragments_.end() ? nullptr : it->second;
}

QStringList SchematicOverlay::fragmentNames() const {
    QStringList names;
    for (const auto& [name, f] : fragments_) names << name;
    return names;
}

void SchematicOverlay::setBackColor(const QColor& c) {
    back_ = c;
    update();
}

void SchematicOverlay::paintEvent(QPaintEvent* e) {
    QPainter p(this);
    p.fillRect(rect(), back_);
    if (!schematic_) return;
    const qreal dpr = devicePixelRatioF();
    if (cache_.isNull() || cache_.size() != size() * dpr || cache_.devicePixelRatio() != dpr)
        cache_ = renderSvg(*schematic_, size(), dpr);
    (void)e;
    p.drawPixmap(0, 0, cache_);
}

void SchematicOverlay::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    cache_ = QPixmap();
    for (auto& [name, f] : fragments_) f->reset(size());
}

}  // namespace lab
