#pragma once
// The converter's data-entry form FrmОтчет on the reports2 frame: the eleven
// tables Table(1..11) with their headings, boxes and ranges (boxes listed in
// the order "Финализация" stores them), the form's options.
#include <vector>

#include "reports2/DataEntryForm.h"

namespace mixerstage {

lab::reports2::DataEntryConfig dataEntryConfig();
std::vector<lab::reports2::EntryFrame> entryFrames();

}  // namespace mixerstage
