/*
 * Builds a row of labels that act as buttons and routes their clicks through one method. Which
 * button is pressed is not stored: it is read back from the labels' border and back colour, so
 * code that restyles a label also changes what pressedIndex reports.
 */
#include "platform/ui/ButtonRow.h"

#include "platform/ui/Label.h"
#include "platform/core/Colors.h"
#include "platform/ui/VbColor.h"

#include <QPointer>

namespace lab {

namespace {
const QColor& pressedBack() {
    static const QColor c = vbColor(kSelectedButtonColor);
    return c;
}
const QColor& releasedBack() {
    static const QColor c = vbColor(kButtonRowColor);
    return c;
}
}  // namespace

ButtonRow::ButtonRow(QWidget* parent, const QString& baseName, int count, int first)
    : QObject(parent), first_(first) {
    for (int i = 0; i < count; ++i) {
        const int index = first + i;
        auto* b = new LabLabel(QStringLiteral("%1(%2)").arg(baseName).arg(index), parent);
        b->setAlignmentVb(2);
        b->setBackColor(releasedBack());
        // The labels may outlive the row (it is deleted first with its parent).
        b->onClick = [row = QPointer<ButtonRow>(this), index] {
            if (row) row->click(index);
        };
        members_.push_back(b);
    }
}

// Turns a control-array index into a position: with first 1 and three members, index 3 is position
// 2, while 0 and 4 give nullptr.
LabLabel* ButtonRow::button(int index) const {
    const int i = index - first_;
    if (i < 0 || i >= count()) return nullptr;
    return members_[size_t(i)];
}

// An index outside the row matches no member, so the whole row ends up released.
void ButtonRow::showPressed(int index) {
    for (int i = 0; i < count(); ++i) {
        LabLabel* b = members_[size_t(i)];
        const bool pressed = first_ + i == index;
        b->setBackColor(pressed ? pressedBack() : releasedBack());
        b->setBorderStyle(pressed ? 1 : 0);
    }
}

void ButtonRow::markPressed(int index) {
    if (LabLabel* b = button(index)) {
        b->setBackColor(pressedBack());
        b->setBorderStyle(1);
    }
}

// Both signs are needed; a border or the colour alone does not count as pressed.
bool ButtonRow::looksPressed(const LabLabel* b) {
    return b->borderStyle() == 1 && b->backColor() == pressedBack();
}

int ButtonRow::pressedIndex() const {
    // If markPressed has marked several members, the lowest index wins.
    for (int i = 0; i < count(); ++i)
        if (looksPressed(members_[size_t(i)])) return first_ + i;
    return first_ - 1;
}

void ButtonRow::click(int index) {
    if (!button(index)) return;
    // The onClick handler may delete the row, so the signal is sent only if the row still exists.
    // The look is applied before the handler runs, so pressedIndex already gives the new index
    // there unless pressing on click is turned off.
    QPointer<ButtonRow> self(this);
    if (pressOnClick_) showPressed(index);
    if (onClick) onClick(index);
    if (self) emit clicked(index);
}

}  // namespace lab
