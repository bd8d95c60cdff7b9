#pragma once
// The gain-control trainer's data-entry form as data: the eleven frames
// FrameТаблица(1..11) with their headings and 207 entry boxes at their grid
// places, each box storing into the record member named after it, and the
// form's settings.
#include "reports2/DataEntryForm.h"

#include <vector>

namespace gaincontrol {

// The frames in table order (index 1..11, the bench button's index).
std::vector<lab::reports2::EntryFrame> entryFrames();
lab::reports2::DataEntryConfig dataEntryConfig();

// The frame captions and the bench buttons' captions ("Таблица 4.1").
QString tableCaption(int table);
QString frameCaption(int table);
// The button's tooltip: "Перейти к заполнению таблицы 4.1".
QString tableButtonTooltip(int table);

// The box's range: 0 ... 15000 for a voltage (Uвых, Uнч, Uвх), 0 ... 5000
// for everything else; the minus passes the character test everywhere.
lab::NumericFieldRules entryRules(const std::string& boxName);

}  // namespace gaincontrol
