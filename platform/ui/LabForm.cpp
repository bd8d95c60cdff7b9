#include "platform/ui/LabForm.h"
#include "platform/ui/MessageBox.h"

#include "platform/ui/Twips.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QLayout>

namespace lab {

LabForm::LabForm(QWidget* parent) : QMainWindow(parent) {
    client_ = new QWidget(this);
    client_->setObjectName(QStringLiteral("client"));
    client_->setAutoFillBackground(true);
    setCentralWidget(client_);
    setWindowTitle(defaultMessageTitle());
    // A fixed window: minimise and close, no maximise, unless a form says otherwise.
    setResizable(false);
    setTitleButtons(true, false, true);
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

void LabForm::setVisible(bool visible) {
    if (visible && unloaded_) return;
    if (visible) load();
    QMainWindow::setVisible(visible);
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
    return QMainWindow::event(e);
}

void LabForm::setClientSizeTwips(int width, int height) {
    if (resizable_) {
        client_->setMinimumSize(0, 0);
        client_->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        client_->resize(twips(width), twips(height));
        resize(sizeHint().expandedTo(QSize(twips(width), twips(height))));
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
    setClientSizeTwips(width - 120, height - 465 - (hasMenu ? 300 : 0));
}

QSize LabForm::clientSizeTwips() const {
    return QSize(pixelsToTwips(client_->width()), pixelsToTwips(client_->height()));
}

void LabForm::setTitleButtons(bool minimize, bool maximize, bool close) {
    Qt::WindowFlags f = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (minimize) f |= Qt::WindowMinimizeButtonHint;
    if (maximize) f |= Qt::WindowMaximizeButtonHint;
    if (close) f |= Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint;
    const bool wasVisible = isVisible();
    setWindowFlags(f);
    if (wasVisible) show();
}

void LabForm::setBackColor(const QColor& c) {
    QPalette p = client_->palette();
    p.setColor(QPalette::Window, c);
    client_->setPalette(p);
}

}  // namespace lab
