#pragma once
// A text box with the old change semantics: the change handler runs on
// every change of the text, typed, pasted or assigned by the program,
// synchronously before the write returns, and re-entrantly (a handler that
// writes the text again sees its own nested change first). Writing the text
// the box already holds raises nothing.
#include <QLineEdit>
#include <functional>

namespace lab {

class TextCell : public QLineEdit {
    Q_OBJECT
public:
    explicit TextCell(QWidget* parent = nullptr);
    TextCell(const QString& objectName, QWidget* parent);

    // Runs on every change; reads text() for the new text.
    std::function<void()> onChange;
    // Key typed (before the box takes it); set KeyAscii to 0 to swallow it.
    std::function<void(int& KeyAscii)> onKeyPress;
    std::function<void()> onGotFocus;
    std::function<void()> onLostFocus;

    // The text as a whole; setText raises the change event when it differs.
    QString Text() const { return text(); }
    void setText(const QString& t);

    // While the change handler runs: the text before this change, and
    // whether the student made it (typed, pasted, dropped) rather than the
    // program (setText).
    QString textBeforeChange() const { return before_; }
    bool isStudentChange() const { return programWrites_ == 0; }

    void setForeColor(const QColor& c);
    QColor foreColor() const;
    void setBackColor(const QColor& c);
    QColor backColor() const;

    // Alignment 0 left, 1 right, 2 centre.
    void setAlignmentVb(int alignment);

    // Locked: the text cannot be edited but can be selected (read-only).
    void setLocked(bool locked) { setReadOnly(locked); }
    bool isLocked() const { return isReadOnly(); }

signals:
    void changed();

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

private:
    void textWasChanged(const QString& now);

    QString lastText_;
    QString before_;
    int typing_ = 0;
    int programWrites_ = 0;
};

}  // namespace lab
