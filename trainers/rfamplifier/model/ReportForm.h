#pragma once
// The RF amplifier trainer's one report form as data for the shared
// report-part engine: its 24 cell families (table 2's band-edge cells hold
// "F1-F2"), display forms, scalings, check orders and options; the text of
// its model-parameter label; and what a table button's press unlocks.  No Qt.
#include <string>
#include <vector>

#include "shell/core/ReportCells.h"
#include "trainers/rfamplifier/model/ReportRecord.h"

namespace rfamplifier {

class Rfamp;

// The entry boxes' range, and the upper band edge's: the generator's whole
// range in kHz (the 0.1-level edge of a right measurement lies above 5000).
inline constexpr float kEntryMin = 0;
inline constexpr float kEntryMax = 5000;
inline constexpr float kUpperEdgeMax = 10000;

lab::ReportPartSpec reportFormSpec();

// Label36: "Параметры модели:     Ек= 12 В;  rb= 80 Ом; …", every number a
// whole number with its blank (the general form where a foreign record
// holds one that no 16-bit whole number takes).
std::string modelParameterText(const ModelParameters& m);

// What a press of "Таблица N" does on the report form once every frame and
// finalisation box is locked: whether table N opens (the bench is powered
// and its box not ticked), and then the boxes of the set-up it turns off
// and on (objectNames; disabled first).  Boxes in neither list keep their state.
struct TablePress {
    bool opens = false;
    std::vector<std::string> disable;
    std::vector<std::string> enable;
};
TablePress pressTable(int table, const Rfamp& m, bool ticked);

}  // namespace rfamplifier
