#pragma once
// The bench's switches: per switch a stack of pictures at one place (one
// picture visible per position, hand cursors, the click sound) with its name
// label, and the schematic fragments that draw the wiring of each position.
// A click moves the stack to its next position; the bank swaps the fragments
// and hands the switch, new and old position to the bench.
#include <functional>
#include <vector>

#include <QString>

class QWidget;

namespace lab {
class PictureStack;
class SchematicOverlay;
}  // namespace lab

namespace lab::bench {

struct SwitchSpec {
    int left, top, width, height;             // the stack on the form, twips
    std::vector<int> pictures;                // switch picture number of position 1, 2, …
    std::vector<std::vector<int>> fragments;  // schematic fragment numbers shown in each position
    // The name label; width 0: inside the stack along its bottom edge.
    int nameLeft = 0, nameTop = 0, nameWidth = 0, nameHeight = 0;
    // The switch's number in its name ("SA8"); 0: its place in the bank.
    int number = 0;
};

struct SwitchBankSpec {
    std::vector<SwitchSpec> switches;  // SA1, SA2, …
    QString pictureFolder = QStringLiteral("pictures/");
    bool frames = false;  // a grey frame (5 px, &H808080) around each stack
    // Name labels: bold blue "MS Sans Serif" 9.75, transparent (false), or
    // bold blue Arial 12 on white with a single border (true).
    bool boxedNames = false;
    // Object (and file) names of the stacks' pictures and of the fragments by
    // number, where a bench names them otherwise; unset: "Picture<n>".
    std::function<QString(int number)> pictureName = {};
    std::function<QString(int number)> fragmentName = {};
};

class SwitchBank {
public:
    // The fragments of every switch, into the schematic in ascending
    // number, hidden.  Call while building the schematic.
    void addFragments(SchematicOverlay* schematic, const SwitchBankSpec& spec);
    // The stacks, frames and name labels on `parent` (the form's client area).
    void build(QWidget* parent);

    int count() const { return int(spec_.switches.size()); }
    PictureStack* stack(int sw) const;  // sw 1..count()

    // The fragments of position `position` shown, the others of the switch hidden.
    void showFragments(int sw, int position);
    // The stack and its fragments at `position`, without notifying the bench.
    void showPosition(int sw, int position);
    // Every picture of the switch enabled or disabled (a disabled picture ignores the mouse).
    void setEnabled(int sw, bool enabled);

    // A click moved switch sw from oldPosition to newPosition (fragments already swapped).
    std::function<void(int sw, int newPosition, int oldPosition)> onSwitch;

    // The change of a stack, as its click gives it: fragments swapped, then onSwitch.
    void switchChanged(int sw, int newPosition, int oldPosition);

private:
    QString pictureNameOf(int number) const;
    QString fragmentNameOf(int number) const;

    SwitchBankSpec spec_;
    SchematicOverlay* schematic_ = nullptr;
    std::vector<PictureStack*> stacks_;
};

}  // namespace lab::bench
