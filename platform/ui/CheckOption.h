#pragma once
// Check box and option button with the old Click semantics: Click is raised
// for the user's click and also when the program changes the value (not
// when it writes the value already held). Option buttons form one group per
// container (parent widget): choosing one clears the others, which raise
// nothing.
#include <QCheckBox>
#include <QRadioButton>
#include <functional>

namespace lab {

enum CheckValue : int { vbUnchecked = 0, vbChecked = 1, vbGrayed = 2 };

class LabCheckBox : public QCheckBox {
    Q_OBJECT
public:
    explicit LabCheckBox(QWidget* parent = nullptr);
    LabCheckBox(const QString& objectName, const QString& caption, QWidget* parent);

    int value() const;
    void setValue(int v);

    std::function<void()> onClick;

signals:
    void valueClicked();

protected:
    void nextCheckState() override;

private:
    void raiseClick();
    bool programmatic_ = false;
};

class LabOptionButton : public QRadioButton {
    Q_OBJECT
public:
    explicit LabOptionButton(QWidget* parent = nullptr);
    LabOptionButton(const QString& objectName, const QString& caption, QWidget* parent);

    bool value() const { return isChecked(); }
    // true selects this option (clearing its siblings) and raises Click;
    // false clears it silently, as the old option buttons did.
    void setValue(bool v);

    // BackColor: the button's face, kept in every state (a disabled button
    // shows its colour, greyed text only).
    void setBackColor(const QColor& c);
    QColor backColor() const;

    std::function<void()> onClick;

signals:
    void valueClicked();

private:
    bool programmatic_ = false;
};

}  // namespace lab
