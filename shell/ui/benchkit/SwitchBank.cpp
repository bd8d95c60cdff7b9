/*
 * Creates the picture stacks of a bench's switches and switches the schematic's wiring fragments
 * with their positions. addFragments stores the spec and the schematic, so it has to run before
 * build, which takes the switches from that copy. Clicks reach the bench through switchChanged and
 * onSwitch. Switches are addressed by their place, counted from 1, which may differ from the
 * number in their name.
 */
#include "shell/ui/benchkit/SwitchBank.h"

#include <set>

#include "platform/ui/App.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/Label.h"
#include "platform/ui/PictureStack.h"
#include "platform/ui/SchematicOverlay.h"
#include "platform/ui/Twips.h"
#include "platform/ui/VbColor.h"
#include "shell/ui/benchkit/BenchControls.h"

namespace lab::bench {

void SwitchBank::addFragments(SchematicOverlay* schematic, const SwitchBankSpec& spec)
{
    spec_ = spec;
    schematic_ = schematic;
    // The set sorts the numbers and drops repeats: the lists {5, 3} and {5, 7} add 3, 5 and 7,
    // once each.
    std::set<int> numbers;
    for (const SwitchSpec& s : spec.switches)
        for (const auto& position : s.fragments)
            numbers.insert(position.begin(), position.end());
    for (int n : numbers) {
        const QString name = fragmentNameOf(n);
        schematic->addFragment(name, assetPath(spec.pictureFolder + name + QStringLiteral(".svg")), false);
    }
}

QString SwitchBank::pictureNameOf(int number) const
{
    return spec_.pictureName ? spec_.pictureName(number) : pictureName(number);
}

QString SwitchBank::fragmentNameOf(int number) const
{
    return spec_.fragmentName ? spec_.fragmentName(number) : pictureName(number);
}

void SwitchBank::build(QWidget* parent)
{
    stacks_.clear();
    for (int sw = 1; sw <= count(); ++sw) {
        const SwitchSpec& s = spec_.switches[size_t(sw - 1)];
        // Used for names only. With number 8 at place 1 the stack is called SA8, but stack(1)
        // finds it and onSwitch reports 1.
        const int number = s.number > 0 ? s.number : sw;
        if (spec_.frames) {
            // Made before the stack, because Qt puts later siblings on top; the other way round
            // the frame would cover the pictures.
            auto* frame = new QWidget(parent);
            frame->setObjectName(QStringLiteral("FrameSA%1").arg(number));
            frame->setStyleSheet(QStringLiteral("#FrameSA%1 { border: 5px solid #808080; }").arg(number));
            frame->setAttribute(Qt::WA_StyledBackground, true);
            setTwipsGeometry(frame, s.left - 75, s.top - 75, s.width + 150, s.height + 150);
        }

        std::vector<PictureSource> sources;
        for (int n : s.pictures) {
            const QString name = pictureNameOf(n);
            sources.push_back({name, assetPath(spec_.pictureFolder + name + QStringLiteral(".svg"))});
        }
        auto* stack = new PictureStack(parent, sources);
        stack->setObjectName(QStringLiteral("SA%1").arg(number));
        setTwipsGeometry(stack, s.left, s.top, s.width, s.height);
        for (int p = 1; p <= stack->count(); ++p)
            stack->picture(p)->setToolTip(QStringLiteral("SA%1").arg(number));
        stack->clickSound = [] { playClick(); };
        // The callback keeps this, so the bank must stay at its address while its stacks can
        // report changes.
        stack->onPositionChanged = [this, sw](int now, int before) { switchChanged(sw, now, before); };
        stacks_.push_back(stack);

        const QString name = QStringLiteral("SA%1").arg(number);
        LabLabel* label = nullptr;
        // With top 1000 and height 900 the label starts at 1630 and ends at 1885, 15 twips above
        // the stack's lower edge.
        if (s.nameWidth == 0)
            label = addLabel(parent, QStringLiteral("LabelSA%1").arg(number), name, s.left, s.top + s.height - 270,
                             s.width, 255);
        else
            label = addLabel(parent, QStringLiteral("LabelSA%1").arg(number), name, s.nameLeft, s.nameTop,
                             s.nameWidth, s.nameHeight);
        if (spec_.boxedNames) {
            label->setFont(vbFont("Arial", 12, true));
            label->setBackColor(Qt::white);
            label->setBorderStyle(1);
        } else {
            label->setFont(vbFont("MS Sans Serif", 9.75, true));
        }
        label->setForeColor(vbColor(0x00FF0000));
        label->setAlignmentVb(2);
        // The label can lie over the stack; without this it would take the clicks meant for the
        // picture below.
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
}

PictureStack* SwitchBank::stack(int sw) const
{
    return sw >= 1 && sw <= int(stacks_.size()) ? stacks_[size_t(sw - 1)] : nullptr;
}

void SwitchBank::showFragments(int sw, int position)
{
    if (sw < 1 || sw > count() || !schematic_)
        return;
    const SwitchSpec& s = spec_.switches[size_t(sw - 1)];
    // Goes through the lists of all positions, so the previous one need not be known. A position
    // such as 0 matches no list and hides all the switch's fragments.
    for (size_t p = 0; p < s.fragments.size(); ++p)
        for (int n : s.fragments[p])
            schematic_->setFragmentVisible(fragmentNameOf(n), int(p) + 1 == position);
}

void SwitchBank::showPosition(int sw, int position)
{
    if (PictureStack* st = stack(sw))
        st->setPosition(position);
    showFragments(sw, position);
}

void SwitchBank::setEnabled(int sw, bool enabled)
{
    if (PictureStack* st = stack(sw))
        for (int p = 1; p <= st->count(); ++p)
            st->picture(p)->setEnabled(enabled);
}

void SwitchBank::switchChanged(int sw, int newPosition, int oldPosition)
{
    if (sw < 1 || sw > count())
        return;
    const SwitchSpec& s = spec_.switches[size_t(sw - 1)];
    // Hides before it shows, so a fragment used by both positions ends up visible: going from {3,
    // 5} to {5, 7}, 5 goes off and then on again. Positions without a list, such as an old
    // position of 0, are passed over.
    if (schematic_) {
        if (oldPosition >= 1 && oldPosition <= int(s.fragments.size()))
            for (int n : s.fragments[size_t(oldPosition - 1)])
                schematic_->setFragmentVisible(fragmentNameOf(n), false);
        if (newPosition >= 1 && newPosition <= int(s.fragments.size()))
            for (int n : s.fragments[size_t(newPosition - 1)])
                schematic_->setFragmentVisible(fragmentNameOf(n), true);
    }
    if (onSwitch)
        onSwitch(sw, newPosition, oldPosition);
}

}  // namespace lab::bench
