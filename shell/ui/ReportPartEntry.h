#pragma once
// The numeric validator on an entry box: every change of the box's text,
// typed, pasted or written by the program, runs the handler chain of
// lab::enterText; its messages appear in order, the box ends with the
// chain's text and the value stored last goes to `store`.  A paste or burst
// of characters the student puts in at once is judged once (enterChange).
#include "shell/core/Validation.h"

#include <functional>

namespace lab {

class TextCell;

void attachNumericEntry(TextCell* cell, const NumericFieldRules& rules, std::function<void(float)> store);
// The same for a band-edge box ("F1-F2", rules.bandEdges): `store` gets the
// lower and the upper edge the chain stored last.
void attachBandEdgeEntry(TextCell* cell, const NumericFieldRules& rules, std::function<void(float, float)> store);

}  // namespace lab
