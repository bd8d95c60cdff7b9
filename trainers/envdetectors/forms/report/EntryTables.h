#pragma once
// The detector trainer's data-entry form "Форма заполнения таблиц" as data:
// nine frames FrameТаблица(1..9), one per report table 4.1 to 4.9, their
// heading cells and 38 entry boxes (the change handlers), each validated
// with its range and stored into the record member of its name.
#include "reports2/DataEntryForm.h"

#include <vector>

namespace envdetectors {

// The frames in table order, at their places and sizes (twips).
const std::vector<lab::reports2::EntryFrame>& entryFrames();
// Caption, margins (+200 × +1000 twips), and finalisation storing every box.
lab::reports2::DataEntryConfig entryConfig();

}  // namespace envdetectors
