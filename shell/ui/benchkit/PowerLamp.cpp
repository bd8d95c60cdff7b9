/*
 * Builds the lamp's shape with its colours once and then switches the lamp by the fill style
 * alone.
 */
#include "shell/ui/benchkit/PowerLamp.h"

#include "platform/ui/Shape.h"
#include "platform/ui/Twips.h"

namespace lab::bench {

void PowerLamp::build(QWidget* parent, const PowerLampSpec& spec)
{
    shape_ = new LabShape(spec.name, parent);
    shape_->setShape(3);
    shape_->setBorderColor(spec.border);
    shape_->setBorderWidth(spec.borderWidth);
    shape_->setBackStyle(1);
    shape_->setBackColor(spec.background);
    shape_->setFillColor(spec.fill);
    setTwipsGeometry(shape_, spec.left, spec.top, spec.size, spec.size);
    setOn(false);
}

void PowerLamp::setOn(bool on)
{
    on_ = on;
    // Before build there is no shape, so just the state is kept; build then resets it to off.
    if (shape_)
        shape_->setFillStyle(on ? 0 : 1);
}

}  // namespace lab::bench
