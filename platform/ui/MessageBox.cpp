/*
 * Turns a request for a message or a text into an answer. MsgBox and InputBoxOrCancel settle the
 * title, pack the request and pass it to the installed handler, or show a modal Qt dialog when
 * that handler is empty. The dialog's parent comes from a stack of forms that RaisingForm pushes
 * and pops around the handling of an event. MessageBoxRecorder plugs into the same two handlers
 * and puts the earlier ones back when it dies. The handlers, the form stack and the title are
 * plain process-wide statics without a lock.
 */
#include "platform/ui/MessageBox.h"

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

namespace lab {

namespace {
// The one replaceable hook of the boxes (installed by tests).
MessageBoxHandler& messageHandler() {
    // Starts as an empty std::function, which tests false; MsgBox reads that as "show the real
    // box".
    static MessageBoxHandler h;
    return h;
}
InputBoxHandler& inputHandler() {
    static InputBoxHandler h;
    return h;
}

QMessageBox::Icon qtIcon(MsgIcon i) {
    switch (i) {
    case MsgIcon::Information: return QMessageBox::Information;
    case MsgIcon::Critical: return QMessageBox::Critical;
    case MsgIcon::Exclamation: return QMessageBox::Warning;
    case MsgIcon::Question: return QMessageBox::Question;
    case MsgIcon::None: break;
    }
    return QMessageBox::NoIcon;
}

// The answer when no button was chosen: the box was closed or destroyed, or a recorder has run out
// of answers. YesNo has no Cancel to give, so it yields No; RetryCancel falls to the default and
// yields Cancel.
MsgResult defaultAnswer(MsgButtons b) {
    switch (b) {
    case MsgButtons::OK: return MsgResult::OK;
    case MsgButtons::YesNo: return MsgResult::No;
    default: return MsgResult::Cancel;
    }
}

// The forms whose events are being handled, innermost last.
std::vector<QPointer<QWidget>>& raisingForms() {
    // A QPointer becomes null when its form is deleted, but the entry stays, so the pushes and
    // pops of RaisingForm still match.
    static std::vector<QPointer<QWidget>> forms;
    return forms;
}

QWidget* ownerWindow() { return messageBoxOwner(); }

MsgResult realMessageBox(const MessageBoxRequest& r) {
    // On the heap and watched by a QPointer because exec() runs a nested event loop: the owner may
    // be deleted there and takes its child box along. A box on the stack would then be destroyed
    // twice.
    QPointer<QMessageBox> owned = new QMessageBox(qtIcon(r.icon), r.title, r.text, QMessageBox::NoButton, ownerWindow());
    QMessageBox& box = *owned;
    // The box must outlive its own closing, since it is deleted by hand after exec().
    box.setAttribute(Qt::WA_DeleteOnClose, false);
    box.setWindowModality(Qt::ApplicationModal);
    struct Choice {
        QMessageBox::StandardButton button;
        MsgResult result;
    };
    // Maps Qt's buttons to results for this request. The first entry becomes the default button,
    // so the list must not be empty and its order matters.
    std::vector<Choice> choices;
    switch (r.buttons) {
    case MsgButtons::OK: choices = {{QMessageBox::Ok, MsgResult::OK}}; break;
    case MsgButtons::OKCancel: choices = {{QMessageBox::Ok, MsgResult::OK}, {QMessageBox::Cancel, MsgResult::Cancel}}; break;
    case MsgButtons::YesNo: choices = {{QMessageBox::Yes, MsgResult::Yes}, {QMessageBox::No, MsgResult::No}}; break;
    case MsgButtons::YesNoCancel:
        choices = {{QMessageBox::Yes, MsgResult::Yes}, {QMessageBox::No, MsgResult::No}, {QMessageBox::Cancel, MsgResult::Cancel}};
        break;
    case MsgButtons::RetryCancel:
        choices = {{QMessageBox::Retry, MsgResult::Retry}, {QMessageBox::Cancel, MsgResult::Cancel}};
        break;
    }
    static const struct { QMessageBox::StandardButton b; const char* text; } russian[] = {
        {QMessageBox::Ok, "OK"}, {QMessageBox::Cancel, "Отмена"}, {QMessageBox::Yes, "Да"},
        {QMessageBox::No, "Нет"}, {QMessageBox::Retry, "Повтор"}};
    for (const Choice& c : choices) {
        box.addButton(c.button);
        for (const auto& t : russian)
            if (t.b == c.button) box.button(c.button)->setText(QString::fromUtf8(t.text));
    }
    box.setDefaultButton(choices.front().button);
    const auto pressed = QMessageBox::StandardButton(box.exec());
    // From here `box` may refer to a deleted object, so the pointer is tested before anything
    // else. A YesNo box that vanished answers No.
    if (!owned) return defaultAnswer(r.buttons);  // its owner went away meanwhile
    delete owned.data();
    for (const Choice& c : choices)
        if (c.button == pressed) return c.result;
    return defaultAnswer(r.buttons);  // closed by the title bar
}
}  // namespace

// A null form is accepted: it takes a place on the stack and messageBoxOwner skips it.
RaisingForm::RaisingForm(QWidget* form) { raisingForms().emplace_back(form); }

// Removes the last entry without looking whose it is, so these objects must die in the reverse
// order of their creation, as nested locals do.
RaisingForm::~RaisingForm() { raisingForms().pop_back(); }

QWidget* messageBoxOwner() {
    const auto& forms = raisingForms();
    // Searches from the innermost form outwards. With A handling an event and B nested inside it,
    // B is the owner while shown; once B is hidden or deleted, A is.
    for (auto it = forms.rbegin(); it != forms.rend(); ++it) {
        QWidget* w = it->data();
        // A hidden or unloaded form is on its way out (an unload deletes it
        // later, and would take the box with it).
        if (w && w->isVisible() && !w->testAttribute(Qt::WA_WState_Hidden)) return w;
    }
    return nullptr;
}

namespace {
QString& programTitle() {
    static QString title;
    return title;
}
}  // namespace

void setDefaultMessageTitle(const QString& title) { programTitle() = title; }

QString defaultMessageTitle() {
    if (!programTitle().isEmpty()) return programTitle();
    QString t = QGuiApplication::applicationDisplayName();
    if (t.isEmpty()) t = QCoreApplication::applicationName();
    return t;
}

MsgResult MsgBox(const QString& text, MsgButtons buttons, MsgIcon icon, const QString& title) {
    // The title is resolved before the handler is consulted, so a recorder sees the same title as
    // the real box would show.
    MessageBoxRequest r{text, buttons, icon, title.isEmpty() ? defaultMessageTitle() : title};
    if (messageHandler()) return messageHandler()(r);
    return realMessageBox(r);
}

std::optional<QString> InputBoxOrCancel(const QString& prompt, const QString& title, const QString& defaultText) {
    InputBoxRequest r{prompt, title.isEmpty() ? defaultMessageTitle() : title, defaultText};
    if (inputHandler()) return inputHandler()(r);
    QPointer<QInputDialog> d = new QInputDialog(ownerWindow());
    d->setWindowModality(Qt::ApplicationModal);
    d->setWindowTitle(r.title);
    d->setLabelText(r.prompt);
    d->setTextValue(r.defaultText);
    d->setOkButtonText(QStringLiteral("OK"));
    d->setCancelButtonText(QString::fromUtf8("Отмена"));
    const int result = d->exec();
    // The owner took the dialog with it during exec(); this counts as Cancel, and the dialog's
    // text can no longer be read.
    if (!d) return std::nullopt;
    // The text must be copied out before the dialog is deleted.
    const QString text = d->textValue();
    delete d.data();
    if (result != QDialog::Accepted) return std::nullopt;
    return text;
}

QString InputBox(const QString& prompt, const QString& title, const QString& defaultText) {
    return InputBoxOrCancel(prompt, title, defaultText).value_or(QString());
}

MessageBoxHandler setMessageBoxHandler(MessageBoxHandler h) {
    // A moved-from std::function has an unspecified content, so the new handler must be assigned
    // straight after.
    MessageBoxHandler old = std::move(messageHandler());
    messageHandler() = std::move(h);
    return old;
}

InputBoxHandler setInputBoxHandler(InputBoxHandler h) {
    InputBoxHandler old = std::move(inputHandler());
    inputHandler() = std::move(h);
    return old;
}

// Both handlers capture `this`, so the recorder has to stay at one address while installed. Nested
// recorders must be destroyed innermost first, or an outdated handler is put back.
MessageBoxRecorder::MessageBoxRecorder() {
    previous_ = setMessageBoxHandler([this](const MessageBoxRequest& r) {
        messages_.push_back(r);
        // With only Yes queued, a first YesNo box gets Yes and a second gets No. A queued answer
        // is not checked against the buttons of the request.
        if (answers_.empty()) return defaultAnswer(r.buttons);
        const MsgResult a = answers_.front();
        answers_.erase(answers_.begin());
        return a;
    });
    previousInput_ = setInputBoxHandler([this](const InputBoxRequest& r) -> std::optional<QString> {
        inputRequests_.push_back(r);
        if (inputs_.empty()) return std::nullopt;
        // The binding holds a copy of the pair, so the text survives the erase on the next step.
        const auto [cancelled, text] = inputs_.front();
        inputs_.erase(inputs_.begin());
        if (cancelled) return std::nullopt;
        return text;
    });
}

MessageBoxRecorder::~MessageBoxRecorder() {
    setMessageBoxHandler(std::move(previous_));
    setInputBoxHandler(std::move(previousInput_));
}

}  // namespace lab
