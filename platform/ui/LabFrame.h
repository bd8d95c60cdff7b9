#pragma once
// A frame (group box with a caption). Disabling it blocks mouse, keyboard and
// focus for everything inside it WITHOUT greying: the cells keep their
// colours (the verdicts) and their text stays readable.
#include <QGroupBox>

namespace lab {

class LabFrame : public QGroupBox {
    Q_OBJECT
public:
    explicit LabFrame(QWidget* parent = nullptr);
    LabFrame(const QString& objectName, const QString& caption, QWidget* parent);

    // The frame's Enabled property of the old forms.
    void setInputEnabled(bool enabled);
    bool isInputEnabled() const { return inputEnabled_; }

    void setBackColor(const QColor& c);
    void setForeColor(const QColor& c);

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;
    void childEvent(QChildEvent* e) override;

private:
    void watch(QObject* o);
    void lockFocus(QWidget* w);
    void restoreFocus(QWidget* w);

    bool inputEnabled_ = true;
};

}  // namespace lab
