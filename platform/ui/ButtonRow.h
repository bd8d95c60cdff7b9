#pragma once
// A row of label buttons (ranges, attenuator steps, bands) as a control
// array "Name(Index)". Pressing one gives every member, in index order, its
// look: the pressed one background &H00C0C0C0& with a single fixed border,
// every other &H00E0E0E0& without border. A click applies that look (unless
// turned off) and raises the click event with the index. Until the first
// press the members keep their design look.
#include <QObject>
#include <QString>
#include <functional>
#include <vector>

class QWidget;

namespace lab {

class LabLabel;

class ButtonRow : public QObject {
    Q_OBJECT
public:
    // Creates members baseName(first) .. baseName(first + count - 1) as
    // children of parent (placed by the caller, e.g. with setTwipsGeometry).
    ButtonRow(QWidget* parent, const QString& baseName, int count, int first = 1);

    int firstIndex() const { return first_; }
    int count() const { return int(members_.size()); }
    LabLabel* button(int index) const;  // by control-array index
    const std::vector<LabLabel*>& buttons() const { return members_; }

    // The pressed look on index, the released look on all others.
    void showPressed(int index);
    // Design state: only index gets the pressed look; the others keep theirs.
    void markPressed(int index);
    // Index of the member with the pressed look, or first - 1 when none.
    int pressedIndex() const;
    static bool looksPressed(const LabLabel* b);

    void setPressOnClick(bool on) { pressOnClick_ = on; }

    // Runs on each click with the member's index.
    std::function<void(int Index)> onClick;

    // Simulates the user's click on a member.
    void click(int index);

signals:
    void clicked(int index);

private:
    std::vector<LabLabel*> members_;
    int first_;
    bool pressOnClick_ = true;
};

}  // namespace lab
