#pragma once
// Message and input boxes with the old semantics: modal, the program's
// title unless one is given, OK or Yes/No buttons, no icon unless asked.
// Tests (and any caller without a desktop) install a handler that sees each
// request and gives the answer instead of a real modal box.
// A box is owned by the form whose event raised it (the form of the control,
// menu or timer being handled), never by whatever window is active; with no
// such form shown the box has no owner.
#include <QString>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

class QWidget;

namespace lab {

enum class MsgButtons { OK, OKCancel, YesNo, YesNoCancel, RetryCancel };
enum class MsgIcon { None, Information, Critical, Exclamation, Question };
enum class MsgResult { OK = 1, Cancel = 2, Retry = 4, Yes = 6, No = 7 };

struct MessageBoxRequest {
    QString text;
    MsgButtons buttons = MsgButtons::OK;
    MsgIcon icon = MsgIcon::None;
    QString title;  // already resolved: the program's title when none was given
};

struct InputBoxRequest {
    QString prompt;
    QString title;
    QString defaultText;
};

// The application's default title (the program title set at start-up).
QString defaultMessageTitle();
// Kept apart from Qt's display name, which Qt would append to every title.
void setDefaultMessageTitle(const QString& title);

MsgResult MsgBox(const QString& text, MsgButtons buttons = MsgButtons::OK, MsgIcon icon = MsgIcon::None,
                 const QString& title = QString());

// The typed text, or an empty text when cancelled.
QString InputBox(const QString& prompt, const QString& title = QString(),
                 const QString& defaultText = QString());
// The same, telling Cancel (nullopt) from an empty answer.
std::optional<QString> InputBoxOrCancel(const QString& prompt, const QString& title = QString(),
                                        const QString& defaultText = QString());

// While it lives, `form` is the form whose event is being handled: a box
// raised meanwhile is owned by it (lab::Application sets one per event).
class RaisingForm {
public:
    explicit RaisingForm(QWidget* form);
    ~RaisingForm();
    RaisingForm(const RaisingForm&) = delete;
    RaisingForm& operator=(const RaisingForm&) = delete;
};
// The owner of a box raised now: the innermost form being handled that is
// still shown; nullptr when there is none.
QWidget* messageBoxOwner();

using MessageBoxHandler = std::function<MsgResult(const MessageBoxRequest&)>;
// nullopt stands for Cancel.
using InputBoxHandler = std::function<std::optional<QString>(const InputBoxRequest&)>;

// Replace the real boxes; an empty handler restores them. Returns the
// previous handler.
MessageBoxHandler setMessageBoxHandler(MessageBoxHandler h);
InputBoxHandler setInputBoxHandler(InputBoxHandler h);

// For tests: records every box and answers from a queue (then with the
// default answer: OK, No, Cancel as the buttons allow); restores the
// previous handlers when destroyed.
class MessageBoxRecorder {
public:
    MessageBoxRecorder();
    ~MessageBoxRecorder();
    MessageBoxRecorder(const MessageBoxRecorder&) = delete;
    MessageBoxRecorder& operator=(const MessageBoxRecorder&) = delete;

    void answer(MsgResult r) { answers_.push_back(r); }
    // The text typed into the next input box; nullopt presses Cancel.
    void answerInput(const std::optional<QString>& text) {
        inputs_.push_back({!text.has_value(), text.value_or(QString())});
    }

    const std::vector<MessageBoxRequest>& messages() const { return messages_; }
    const std::vector<InputBoxRequest>& inputRequests() const { return inputRequests_; }
    int count() const { return int(messages_.size()); }
    const MessageBoxRequest& last() const { return messages_.back(); }
    void clear() { messages_.clear(); inputRequests_.clear(); }

private:
    std::vector<MessageBoxRequest> messages_;
    std::vector<InputBoxRequest> inputRequests_;
    std::vector<MsgResult> answers_;
    std::vector<std::pair<bool, QString>> inputs_;  // (cancelled, text)
    MessageBoxHandler previous_;
    InputBoxHandler previousInput_;
};

}  // namespace lab
