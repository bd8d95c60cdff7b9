#pragma once
// A multi-line text box (with a vertical scroll bar) with the same change
// semantics as TextCell: the change handler runs synchronously on every
// change, typed or written by the program, re-entrantly, and not when the
// text is unchanged. Lines are separated by "\r\n" as the old boxes kept
// them; text() and setText() convert. (No Qt signal: the handler is the
// event.)
#include <QPlainTextEdit>
#include <functional>

namespace lab {

class TextArea : public QPlainTextEdit {
public:
    explicit TextArea(QWidget* parent = nullptr);
    TextArea(const QString& objectName, QWidget* parent);

    std::function<void()> onChange;
    std::function<void()> onClick;

    // The text with "\r\n" line breaks (what the program reads back).
    QString text() const;
    // Takes "\r\n", "\n" or "\r" line breaks.
    void setText(const QString& t);

    void setForeColor(const QColor& c);
    QColor foreColor() const;
    void setBackColor(const QColor& c);
    void setLocked(bool locked) { setReadOnly(locked); }
    bool isLocked() const { return isReadOnly(); }

protected:
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    void contentsWereChanged();
    QString lastText_;
};

}  // namespace lab
