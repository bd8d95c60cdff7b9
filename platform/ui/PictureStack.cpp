#include "platform/ui/PictureStack.h"

#include "platform/ui/Cursors.h"
#include "platform/ui/Label.h"
#include "platform/ui/Twips.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QSvgRenderer>
#include <algorithm>

namespace lab {

PictureView::PictureView(QWidget* parent) : QWidget(parent) {}
PictureView::~PictureView() = default;

bool PictureView::loadFile(const QString& path) {
    svg_.reset();
    pixmap_ = QPixmap();
    if (path.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive)) {
        auto r = std::make_unique<QSvgRenderer>(path);
        if (r->isValid()) svg_ = std::move(r);
    } else {
        pixmap_.load(path);
    }
    update();
    return hasPicture();
}

void PictureView::setPixmap(const QPixmap& pm) {
    svg_.reset();
    pixmap_ = pm;
    update();
}

bool PictureView::hasPicture() const { return svg_ || !pixmap_.isNull(); }

void PictureView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (svg_) svg_->render(&p, QRectF(rect()));
    else if (!pixmap_.isNull()) p.drawPixmap(rect(), pixmap_);
}

void PictureView::mousePressEvent(QMouseEvent* e) {
    pressed_ = e->button() == Qt::LeftButton;
    raiseMouse(onMouseDown, e);
    e->accept();
}

void PictureView::mouseReleaseEvent(QMouseEvent* e) {
    const QPointF pt = e->position();
    QPointer<PictureView> self(this);
    raiseMouse(onMouseUp, e);
    if (!self) return;
    const bool click = pressed_ && e->button() == Qt::LeftButton && rect().contains(pt.toPoint());
    pressed_ = false;
    e->accept();
    if (!click) return;
    if (onClick) onClick();
    if (self) emit clickedSignal();
}

PictureStack::PictureStack(QWidget* parent, const std::vector<PictureSource>& pictures)
    : QWidget(parent), cursorFolder_(programFolder()) {
    setAttribute(Qt::WA_NoSystemBackground);
    for (const PictureSource& src : pictures) {
        auto* v = new PictureView(this);
        v->setObjectName(src.objectName);
        if (!src.file.isEmpty()) v->loadFile(src.file);
        else if (!src.pixmap.isNull()) v->setPixmap(src.pixmap);
        setHandCursor(v, cursorFolder_);
        QPointer<PictureView> pv(v);
        v->onMouseDown = [this, pv](int, int, double, double) {
            if (pv) setHandTakeCursor(pv, cursorFolder_);
        };
        v->onMouseUp = [this, pv](int, int, double, double) {
            if (pv) setHandCursor(pv, cursorFolder_);
        };
        v->onClick = [this] { advance(); };
        pictures_.push_back(v);
    }
    showOnly(1);
}

void PictureStack::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    for (PictureView* v : pictures_) v->setGeometry(rect());
}

void PictureStack::setCursorFolder(const QString& folder) {
    cursorFolder_ = folder;
    for (PictureView* v : pictures_) setHandCursor(v, folder);
}

PictureView* PictureStack::picture(int position) const {
    if (position < 1 || position > count()) return nullptr;
    return pictures_[size_t(position - 1)];
}

void PictureStack::showOnly(int position) {
    // Show the new one before hiding the old, so the place never goes blank.
    for (int i = 1; i <= count(); ++i)
        if (i == position) pictures_[size_t(i - 1)]->show();
    for (int i = 1; i <= count(); ++i)
        if (i != position) pictures_[size_t(i - 1)]->hide();
}

void PictureStack::setPosition(int position, bool notify) {
    if (count() == 0) return;
    position = std::clamp(position, 1, count());
    const int old = position_;
    position_ = position;
    showOnly(position);
    if (!notify || old == position) return;
    QPointer<PictureStack> self(this);
    if (onPositionChanged) onPositionChanged(position, old);
    if (self) emit positionChanged(position, old);
}

void PictureStack::advance() {
    if (count() == 0 || !isEnabled()) return;
    QPointer<PictureStack> self(this);
    if (clickSound) clickSound();
    if (!self) return;
    const int old = position_;
    position_ = position_ % count() + 1;
    showOnly(position_);
    if (onPositionChanged) onPositionChanged(position_, old);
    if (self) emit positionChanged(position_, old);
}

}  // namespace lab
