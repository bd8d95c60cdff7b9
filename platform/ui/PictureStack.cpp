#include "platform/ui/PictureStack.h"

#include "platform/ui/Cursors.h"
#include "platform/ui/Label.h"
#include "platform/ui/Twips.h"

#include <QBackingStore>
#include <QMouseEvent>
#include <QPaintEngine>
#include <QPainter>
#include <QPointer>
#include <QSvgRenderer>
#include <algorithm>
#include <cmath>

namespace lab {

PictureView::PictureView(QWidget* parent) : QWidget(parent) {}
PictureView::~PictureView() = default;

bool PictureView::loadFile(const QString& path) {
    svg_.reset();
    pixmap_ = QPixmap();
    drawn_ = beneath_ = QImage();
    drawnOnce_ = false;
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
    drawn_ = beneath_ = QImage();
    pixmap_ = pm;
    update();
}

bool PictureView::hasPicture() const { return svg_ || !pixmap_.isNull(); }

void PictureView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (svg_) paintSvg(p);
    else if (!pixmap_.isNull()) p.drawPixmap(rect(), pixmap_);
}

// The SVG is drawn over what lies beneath it, and that drawing is kept with
// a copy of the pixels beneath: while they are the same, the kept drawing is
// copied in, the same pixels the SVG's shapes and text would draw, without
// drawing them again.  Where the target is no plain image at whole-pixel
// offsets (a scaled or printing painter), the SVG is drawn directly.
void PictureView::paintSvg(QPainter& p) {
    QPaintEngine* engine = p.paintEngine();
    QPaintDevice* device = engine ? engine->paintDevice() : nullptr;
    const QTransform t = p.deviceTransform();
    const bool plain = device && device->devType() == QInternal::Image && t.type() <= QTransform::TxTranslate &&
                       t.dx() == std::floor(t.dx()) && t.dy() == std::floor(t.dy()) && p.opacity() == 1.0 &&
                       p.compositionMode() == QPainter::CompositionMode_SourceOver;
    // Only on the window's own surface: a picture of the window (a grab, a
    // print) draws the SVG anew, as it always did.
    QBackingStore* store = window()->backingStore();
    auto* target = plain && store && store->paintDevice() == device ? static_cast<QImage*>(device) : nullptr;
    const QRect place(int(t.dx()), int(t.dy()), width(), height());
    // The first drawing of a text's glyphs in a run may come out a shade
    // different from every later one: the first is drawn directly and
    // only a later one is kept.
    if (!target || !target->rect().contains(place) || target->devicePixelRatio() != 1.0 || !drawnOnce_) {
        drawnOnce_ = true;
        svg_->render(&p, QRectF(rect()));
        return;
    }
    const QImage beneath = target->copy(place);
    if (drawn_.isNull() || beneath_ != beneath || drawnHints_ != static_cast<int>(p.renderHints().toInt())) {
        QImage drawn = beneath.copy();
        {
            QPainter q(&drawn);
            q.setRenderHints(p.renderHints());
            svg_->render(&q, QRectF(rect()));
        }
        beneath_ = beneath;
        drawn_ = drawn;
        drawnHints_ = static_cast<int>(p.renderHints().toInt());
    }
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.drawImage(0, 0, drawn_);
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
