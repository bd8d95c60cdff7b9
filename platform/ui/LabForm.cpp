#include "platform/ui/LabForm.h"
#include "platform/ui/FormWalk.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ScrollBar.h"
#include "platform/ui/Twips.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QHash>
#include <QLayout>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>

#include <algorithm>

namespace lab {

LabForm::LabForm(QWidget* parent) : QMainWindow(parent) {
    startFormWalkIfAsked();
    client_ = new QWidget(this);
    client_->setObjectName(QStringLiteral("client"));
    client_->setAutoFillBackground(true);
    setCentralWidget(client_);
    // Until the form declares its own: the program's title, a fixed window
    // with minimise and close, where the system puts it.
    FormAttributes a;
    a.caption = defaultMessageTitle();
    a.minButton = true;
    a.startUp = StartUpPosition::WindowsDefault;
    setAttributes(a);
}

LabForm::~LabForm() {
    if (modalLoop_) modalLoop_->quit();
}

void LabForm::load() {
    if (loaded_ || loading_ || unloaded_) return;
    loading_ = true;
    Form_Load();
    loading_ = false;
    loaded_ = true;
    emit loadedSignal();
}

namespace {

// The frame the window manager gives a window of these decorations, asked
// once per kind: the manager answers after a round trip, the same for every
// window that looks alike.
QMargins frameFor(QWidget* w, const FormAttributes& a) {
    static QHash<int, QMargins> known;
    // The native window made now, as asking makes it, so the hints reach it
    // before it maps.
    if (QGuiApplication::platformName() == QLatin1String("xcb")) w->winId();
    const int kind = int(a.border) * 8 + (a.controlBox ? 4 : 0) + (a.minButton ? 2 : 0) + (a.maxButton ? 1 : 0);
    const auto it = known.constFind(kind);
    if (it != known.constEnd()) return *it;
    const QMargins m = windowManagerFrame(w);
    if (!m.isNull()) known.insert(kind, m);  // no answer: asked again next time
    return m;
}

}  // namespace

void LabForm::setVisible(bool visible) {
    if (visible && unloaded_) return;
    if (visible) load();
    if (visible && !isVisible() && !placed_) {
        // First shown: placed by the attributes before the window maps, and
        // again once the window manager has framed it.
        placed_ = true;
        placingPasses_ = 8;
        // Placed at its final size (the menu bar polished, the layout
        // done) on the frame the window manager says it will give.
        ensurePolished();
        if (layout()) layout()->activate();
        applyWindowManagerHints(this, attributes_);
        expectedFrame_ = attributes_.border == BorderStyle::None ? QMargins() : frameFor(this, attributes_);
        place();
        QMainWindow::setVisible(true);
        if (!isVisible()) return;
        applyWindowManagerHints(this, attributes_);
        showExactTitle(this);
        place();
        // The window manager frames the window a moment after it maps, and
        // may say so by no event the window gets: looked at every 20 ms for
        // a second and a half.
        auto* watch = new QTimer(this);
        watch->setInterval(20);
        connect(watch, &QTimer::timeout, this, [this, watch, left = 75]() mutable {
            if (--left <= 0 || placingPasses_ <= 0) {
                placingPasses_ = 0;
                setProperty("labPlacing", false);
                watch->deleteLater();
                return;
            }
            if (isVisible() && frameGeometry() != geometry() && frameGeometry().size() != placedFrameSize_) {
                --placingPasses_;
                place();
            }
        });
        setProperty("labPlacing", true);
        watch->start();
        return;
    }
    QMainWindow::setVisible(visible);
    if (visible && isVisible()) {
        applyWindowManagerHints(this, attributes_);
        showExactTitle(this);
    }
    if (!visible && modalLoop_) modalLoop_->quit();
}

void LabForm::showModal() {
    if (modalLoop_ || unloaded_) return;
    setWindowModality(Qt::ApplicationModal);
    if (isVisible()) hide();  // modality changes only while hidden
    show();
    if (!isVisible()) return;
    QEventLoop loop;
    modalLoop_ = &loop;
    QPointer<LabForm> self(this);
    loop.exec(QEventLoop::DialogExec);
    if (self) {
        modalLoop_ = nullptr;
        setWindowModality(Qt::NonModal);
    }
}

bool LabForm::unload(short mode) {
    if (unloaded_) return true;
    short cancel = 0;
    Form_QueryUnload(cancel, mode);
    if (cancel != 0) return false;
    Form_Unload(cancel);
    if (cancel != 0) return false;
    unloaded_ = true;
    QMainWindow::setVisible(false);
    if (modalLoop_) modalLoop_->quit();
    emit unloaded();
    if (ownedByHolder_) deleteLater();
    return true;
}

void LabForm::closeEvent(QCloseEvent* e) {
    if (unloaded_) {
        e->accept();
        return;
    }
    if (unload(vbFormControlMenu)) e->accept();
    else e->ignore();
}

bool LabForm::event(QEvent* e) {
    if (e->type() == QEvent::WindowActivate) Form_Activate();
    const bool r = QMainWindow::event(e);
    if (e->type() == QEvent::WindowTitleChange || e->type() == QEvent::Show) showExactTitle(this);
    // The window manager frames a new window after it maps: the whole frame
    // is placed again while its size is still news.
    if (placingPasses_ > 0 && isVisible() && (e->type() == QEvent::Move || e->type() == QEvent::Resize) &&
        frameGeometry() != geometry() && frameGeometry().size() != placedFrameSize_) {
        --placingPasses_;
        place();
    }
    if (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::KeyPress) placingPasses_ = 0;
    return r;
}

void LabForm::applyFlags() {
    const bool wasVisible = isVisible();
    setWindowFlags(windowFlagsFor(attributes_));
    if (wasVisible) show();
    applyWindowManagerHints(this, attributes_);
}

void LabForm::setAttributes(const FormAttributes& a) {
    attributes_ = a;
    setWindowTitle(a.caption);
    setResizable(a.border == BorderStyle::Sizable);
    applyFlags();
    if (!a.clientTwips.isEmpty()) setClientSizeTwips(a.clientTwips.width(), a.clientTwips.height());
    if (isVisible()) place();
}

QRect LabForm::placedFrame() const {
    // The frame the window manager gave (none known before it has framed
    // the window) around the window's size as it is now.
    const QRect f = frameGeometry(), g = geometry();
    QMargins m(g.left() - f.left(), g.top() - f.top(), f.right() - g.right(), f.bottom() - g.bottom());
    if (m.isNull()) m = expectedFrame_;
    return QRect(QPoint(0, 0), size().grownBy(m));
}

void LabForm::fitToScreen() {
    const QRect area = workAreaOf(this);
    if (area.isEmpty()) return;
    const QSize frame = placedFrame().size();
    const QSize margins = frame - size();
    const bool maximised = attributes_.state == WindowState::Maximized;
    QSize want = maximised ? (area.size() - margins).expandedTo(designClient_ + (size() - client_->size()))
                           : size();
    const QSize room = area.size() - margins;
    const bool tooBig = want.width() > room.width() || want.height() > room.height();
    auto* scroll = qobject_cast<QScrollArea*>(centralWidget());
    if (tooBig && !scroll) {
        // Larger than the screen: the client area scrolls inside a window
        // cut to the screen, every control within reach.
        QSize c = client_->size();
        // A maximised form's controls may lie past its design size, within
        // the screen it was meant to fill: the scrolled area holds them all.
        if (maximised) c = c.expandedTo(QSize(client_->childrenRect().right() + 1, client_->childrenRect().bottom() + 1));
        takeCentralWidget();
        scroll = new QScrollArea(this);
        scroll->setObjectName(QStringLiteral("clientScroll"));
        scroll->setFrameShape(QFrame::NoFrame);
        scroll->verticalScrollBar()->setStyle(scrollBarStyle());
        scroll->horizontalScrollBar()->setStyle(scrollBarStyle());
        scroll->setWidget(client_);
        client_->setFixedSize(c);
        setCentralWidget(scroll);
        layout()->setSizeConstraint(QLayout::SetDefaultConstraint);
    }
    if (tooBig) {
        const QSize full = want;
        want = want.boundedTo(room);
        // The bar along a cut edge takes its breadth from the other way: given
        // back where the screen has room, that way needs no bar of its own.
        const int bar = scroll->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, scroll);
        if (want.width() < full.width()) want.setHeight(std::min(room.height(), want.height() + bar));
        if (want.height() < full.height()) want.setWidth(std::min(room.width(), want.width() + bar));
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        if (!resizable_) setFixedSize(want);
        else resize(want);
        return;
    }
    if (maximised && want != size()) {
        if (resizable_) {
            setMinimumSize(designClient_ + (size() - client_->size()));
            resize(want);
        } else {
            client_->setFixedSize(want - (size() - client_->size()));
            adjustSize();
        }
    }
}

void LabForm::place() {
    if (attributes_.state == WindowState::Maximized && designClient_.isEmpty()) designClient_ = client_->size();
    fitToScreen();
    const QRect area = workAreaOf(this);
    const QSize frame = placedFrame().size();
    const bool frameKnown = frameGeometry() != geometry();
    placedFrameSize_ = frameKnown ? frameGeometry().size() : frame;
    QPoint at;
    if (attributes_.state == WindowState::Maximized) {
        at = area.topLeft();
        if (isVisible() && !windowState().testFlag(Qt::WindowMaximized)) {
            // The state the window manager reads; the size stays ours.
            const QSize s = size();
            setWindowState(windowState() | Qt::WindowMaximized);
            if (!resizable_) setFixedSize(s);
        }
        if (frameKnown && frameGeometry().topLeft() == at) return;
    } else {
        switch (attributes_.startUp) {
        case StartUpPosition::CenterScreen:
            at = centredFrameTopLeft(area, frame, area);
            break;
        case StartUpPosition::CenterOwner: {
            QWidget* owner = parentWidget() ? parentWidget()->window() : nullptr;
            at = centredFrameTopLeft(owner && owner->isVisible() ? owner->frameGeometry() : area, frame, area);
            break;
        }
        case StartUpPosition::Manual:
            at = keptOnScreen(QPoint(twips(attributes_.manualTwips.x()), twips(attributes_.manualTwips.y())), frame,
                              area);
            break;
        case StartUpPosition::WindowsDefault:
            // Where the system puts it, but never with its corner off the screen.
            if (!isVisible() || !frameKnown) return;
            at = keptOnScreen(frameGeometry().topLeft(), frame, area);
            if (at == frameGeometry().topLeft()) return;
            break;
        }
    }
    // Until Qt knows the frame, a move places the client area.
    if (!frameKnown) at += QPoint(expectedFrame_.left(), expectedFrame_.top());
    move(at);
}

void LabForm::setClientSizeTwips(int width, int height) {
    designClient_ = QSize(twips(width), twips(height));
    if (qobject_cast<QScrollArea*>(centralWidget())) {
        client_->setFixedSize(designClient_);
        return;
    }
    if (resizable_) {
        client_->setMinimumSize(0, 0);
        client_->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        client_->resize(twips(width), twips(height));
        // The window holds the client area and the menu bar above it.
        const int menu = menuWidget() ? menuWidget()->sizeHint().height() : 0;
        resize(QSize(twips(width), twips(height) + menu));
        return;
    }
    client_->setFixedSize(twips(width), twips(height));
    adjustSize();
}

void LabForm::setResizable(bool resizable) {
    resizable_ = resizable;
    // The main window's layout fixes the window at its size hint (client
    // area, menu bar) and follows it when either changes.
    layout()->setSizeConstraint(resizable ? QLayout::SetDefaultConstraint : QLayout::SetFixedSize);
    if (resizable) {
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        const QSize c = client_->size();
        client_->setMinimumSize(0, 0);
        client_->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        client_->resize(c);
    }
}

void LabForm::setFormSizeTwips(int width, int height, bool hasMenu) {
    const QSize c = clientFromFormTwips(width, height, hasMenu);
    setClientSizeTwips(c.width(), c.height());
}

QSize LabForm::clientSizeTwips() const {
    return QSize(pixelsToTwips(client_->width()), pixelsToTwips(client_->height()));
}

void LabForm::setBackColor(const QColor& c) {
    QPalette p = client_->palette();
    p.setColor(QPalette::Window, c);
    client_->setPalette(p);
}

}  // namespace lab
