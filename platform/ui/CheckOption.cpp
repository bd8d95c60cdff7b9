/*
 * Reports clicks for a check box and a radio button in one way: the onClick callback runs first,
 * then valueClicked is emitted. Qt's own change signals lead to both, and programmatic_ mutes the
 * handlers while setValue makes a change that it reports itself or keeps silent. The callback may
 * delete the widget, so a QPointer is tested before the signal goes out.
 */
#include "platform/ui/CheckOption.h"

#include <QPalette>

#include <QPointer>

namespace lab {

LabCheckBox::LabCheckBox(QWidget* parent) : QCheckBox(parent) {
    connect(this, &QCheckBox::stateChanged, this, [this](int) {
        if (!programmatic_) raiseClick();
    });
}

LabCheckBox::LabCheckBox(const QString& objectName, const QString& caption, QWidget* parent)
    : LabCheckBox(parent) {
    setObjectName(objectName);
    setText(caption);
}

int LabCheckBox::value() const {
    switch (checkState()) {
    case Qt::Checked: return vbChecked;
    case Qt::PartiallyChecked: return vbGrayed;
    default: return vbUnchecked;
    }
}

void LabCheckBox::setValue(int v) {
    // Any number but 1 and 2 unchecks the box: setValue(7) on a checked box leaves it unchecked,
    // and value() then gives 0.
    const Qt::CheckState s = v == vbChecked ? Qt::Checked : v == vbGrayed ? Qt::PartiallyChecked : Qt::Unchecked;
    if (s == checkState()) return;
    if (s == Qt::PartiallyChecked) setTristate(true);
    programmatic_ = true;
    setCheckState(s);
    programmatic_ = false;
    // The flag is down again by now, so a setCheckState made inside onClick still reaches the
    // stateChanged handler.
    raiseClick();
}

// A user click goes from grayed or unchecked to checked, from checked to
// unchecked (never into grayed).
void LabCheckBox::nextCheckState() {
    setCheckState(checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
}

void LabCheckBox::raiseClick() {
    QPointer<LabCheckBox> self(this);
    if (onClick) onClick();
    if (self) emit valueClicked();
}

LabOptionButton::LabOptionButton(QWidget* parent) : QRadioButton(parent) {
    setAutoExclusive(true);
    connect(this, &QAbstractButton::toggled, this, [this](bool on) {
        // A sibling cleared by the group arrives here with on == false and stays silent.
        if (!on || programmatic_) return;
        QPointer<LabOptionButton> self(this);
        if (onClick) onClick();
        if (self) emit valueClicked();
    });
}

LabOptionButton::LabOptionButton(const QString& objectName, const QString& caption, QWidget* parent)
    : LabOptionButton(parent) {
    setObjectName(objectName);
    setText(caption);
}

void LabOptionButton::setValue(bool v) {
    if (v == isChecked()) return;
    if (!v) {
        // An auto-exclusive button cannot be unchecked directly.
        programmatic_ = true;
        setAutoExclusive(false);
        setChecked(false);
        setAutoExclusive(true);
        programmatic_ = false;
        return;
    }
    setChecked(true);  // raises Click through toggled
}

void LabOptionButton::setBackColor(const QColor& c)
{
    QPalette p = palette();
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        p.setColor(group, QPalette::Window, c);
        p.setColor(group, QPalette::Button, c);
    }
    setPalette(p);
    // Without this the parent's background would show behind the button instead of the Window
    // colour.
    setAutoFillBackground(true);
}

QColor LabOptionButton::backColor() const { return palette().color(QPalette::Disabled, QPalette::Window); }

}  // namespace lab
