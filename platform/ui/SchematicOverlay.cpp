#include "platform/ui/SchematicOverlay.h"

#include "platform/ui/SvgPicture.h"

#include <QPainter>
#include <QSvgRenderer>
#include <algorithm>

namespace lab {


class SchematicOverlay::Fragment : public QWidget {
public:
    explicit Fragment(QWidget* parent) : QWidget(parent) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
    }
    std::unique_ptr<QSvgRenderer> svg;
    QPixmap cache;

protected:
    void paintEvent(QPaintEvent*) override {
        if (!svg) return;
        const qreal dpr = devicePixelRatioF();
        if (cache.isNull() || cache.size() != size() * dpr) cache = renderSvg(*svg, size(), dpr);
        QPainter p(this);
        p.drawPixmap(0, 0, cache);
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
    f->setGeometry(rect());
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

void SchematicOverlay::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), back_);
    if (!schematic_) return;
    const qreal dpr = devicePixelRatioF();
    if (cache_.isNull() || cache_.size() != size() * dpr) cache_ = renderSvg(*schematic_, size(), dpr);
    p.drawPixmap(0, 0, cache_);
}

void SchematicOverlay::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    cache_ = QPixmap();
    for (auto& [name, f] : fragments_) {
        f->cache = QPixmap();
        f->setGeometry(rect());
    }
}

}  // namespace lab
