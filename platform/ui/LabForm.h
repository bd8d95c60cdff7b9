#pragma once
// Base of every form: a window whose client area holds controls at twips
// places, with the old life cycle: load (Form_Load once), show, modal show,
// hide (keeps everything), unload (destroys; a later load starts afresh).
#include "platform/ui/FormAttributes.h"

#include <QMainWindow>
#include <QPointer>
#include <functional>
#include <memory>

class QEventLoop;

namespace lab {

// Why a form is being unloaded (the QueryUnload modes of the old forms).
enum UnloadMode : short {
    vbFormControlMenu = 0,  // the title bar's close button
    vbFormCode = 1,         // the program unloads it
    vbAppWindows = 2,       // the desktop session ends
    vbAppTaskManager = 3,
    vbFormMDIForm = 4,
    vbFormOwner = 5,
};

class LabForm : public QMainWindow {
    Q_OBJECT
public:
    explicit LabForm(QWidget* parent = nullptr);
    ~LabForm() override;

    // Controls are children of the client area, placed in twips.
    QWidget* client() const { return client_; }

    // Runs Form_Load the first time only; showing a form loads it.
    void load();
    bool isFormLoaded() const { return loaded_; }

    // Shows the form and waits until it is hidden or unloaded (application
    // modal). Returns at once if the form is already shown modally.
    void showModal();
    bool isShownModal() const { return modalLoop_ != nullptr; }

    // Unload: asks Form_QueryUnload and Form_Unload (either may cancel),
    // hides the form and emits unloaded() at once so holders forget it.
    // The form is destroyed later only when a holder owns it (FormHolder,
    // the start-up helper); a form owned by anything else (the stack, a
    // parent, a unique_ptr) is left to its owner. Returns false when
    // cancelled.
    bool unload(short mode = vbFormCode);
    bool isUnloaded() const { return unloaded_; }

    // Set by the holder that owns this heap form: unload destroys it.
    void setOwnedByHolder(bool owned) { ownedByHolder_ = owned; }
    bool isOwnedByHolder() const { return ownedByHolder_; }

    // The form's declared attributes: caption, border, title-bar buttons,
    // start-up position, window state and design size (applied at once; the
    // position and state when the form is first shown). Under any window
    // manager: the buttons are window-flag hints, a fixed border fixes the
    // size hints, a centred form centres its whole frame once the frame is
    // known, and no form opens with its top-left corner off the screen. A
    // frame larger than the screen is cut to the screen and its client area
    // scrolls. A maximised form fills the screen's work area, never smaller
    // than its design size.
    void setAttributes(const FormAttributes& attributes);
    const FormAttributes& attributes() const { return attributes_; }

    // The client area's size in twips. The window keeps the size its client
    // area and menu bar give it: it cannot be stretched or maximised,
    // unless its border is sizable.
    void setClientSizeTwips(int width, int height);
    bool isResizable() const { return resizable_; }
    // The outer size as the old forms gave it: a nominal frame (120 twips
    // across, 465 down: borders and caption) and, with a menu, 300 twips of
    // menu bar are taken off to get the client area.
    void setFormSizeTwips(int width, int height, bool hasMenu = false);
    QSize clientSizeTwips() const;
    int scaleWidth() const { return clientSizeTwips().width(); }
    int scaleHeight() const { return clientSizeTwips().height(); }

    void setBackColor(const QColor& c);

    void setVisible(bool visible) override;

signals:
    void unloaded();
    void loadedSignal();

protected:
    virtual void Form_Load() {}
    virtual void Form_Activate() {}
    // Cancel != 0 keeps the form.
    virtual void Form_QueryUnload(short& Cancel, short UnloadMode) {}
    virtual void Form_Unload(short& Cancel) {}

    void closeEvent(QCloseEvent* e) override;
    bool event(QEvent* e) override;

private:
    void setResizable(bool resizable);
    void applyFlags();
    // Position and state by the attributes; again while the window manager
    // is still framing a newly shown window.
    void place();
    void fitToScreen();
    QRect placedFrame() const;

    FormAttributes attributes_;
    bool placed_ = false;
    int placingPasses_ = 0;
    QSize placedFrameSize_;
    QMargins expectedFrame_;
    QSize designClient_;
    QWidget* client_ = nullptr;
    bool loaded_ = false;
    bool loading_ = false;
    bool unloaded_ = false;
    bool ownedByHolder_ = false;
    bool resizable_ = false;
    QEventLoop* modalLoop_ = nullptr;
};

// Owns one form instance as the old global form variable did: get() loads
// it on first use, unload() destroys it, a later get() starts from the
// design state again. The holder's forms are the only ones an unload
// destroys; the holder deletes a form still loaded when it goes.
template <class T>
class FormHolder {
public:
    using Factory = std::function<T*()>;
    explicit FormHolder(Factory factory = [] { return new T(); }) : factory_(std::move(factory)) {}
    ~FormHolder() {
        delete form_.data();
        delete ahead_.data();
    }
    FormHolder(const FormHolder&) = delete;
    FormHolder& operator=(const FormHolder&) = delete;

    // The instance, created and loaded (Form_Load) if needed.
    T* get() {
        if (!isLoaded()) {
            T* f = ahead_ ? ahead_.data() : factory_();
            ahead_.clear();
            f->setOwnedByHolder(true);
            form_ = f;
            QObject::connect(f, &LabForm::unloaded, f, [this, f] {
                if (form_.data() == f) form_.clear();
            });
        }
        // A Form_Load that unloads its own form leaves the holder empty; the
        // instance stays valid until the event loop deletes it.
        T* f = form_.data();
        f->load();
        return f;
    }
    T* load() { return get(); }
    T* operator->() { return get(); }
    // The instance if it exists, without loading it.
    T* peek() const { return form_.data(); }
    bool isLoaded() const { return !form_.isNull() && !form_->isUnloaded(); }
    // Unloads (through the form's QueryUnload/Unload); true when gone.
    bool unload(short mode = vbFormCode) {
        if (!isLoaded()) return true;
        return form_->unload(mode);
    }
    // Builds the next instance ahead of its use, while nothing else waits:
    // made as get() makes it, hidden, its Form_Load still to run at the get()
    // that hands it out.  It is not loaded until then (isLoaded, peek).
    void prepare() {
        if (isLoaded() || ahead_) return;
        ahead_ = factory_();
    }
    bool isPrepared() const { return !ahead_.isNull(); }

private:
    Factory factory_;
    QPointer<T> form_;
    QPointer<T> ahead_;  // built ahead, not yet loaded
};

}  // namespace lab
