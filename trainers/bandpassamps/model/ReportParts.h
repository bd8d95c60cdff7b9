#pragma once
// The two report parts of the band-pass trainer as data for the shared
// report-part engine: part 1 holds tables 1 to 3, part 2 tables 4 to 6;
// their cell families, display forms, tolerances, check orders and
// options; and the text of their model-parameter label.  No Qt.
#include <string>

#include "shell/core/ReportCells.h"
#include "trainers/bandpassamps/model/ModelParameters.h"

namespace bandpassamps {

// Part 1 or 2 (std::out_of_range otherwise).
lab::ReportPartSpec reportPartSpec(int part);

// Label36: "Параметры модели:    L2= 22 мкГн;  Сbk= 17 пФ; …", every
// whole-number value in Str(CInt(…)) form (the general form where a
// crafted record holds one CInt cannot take).
std::string modelParameterText(const ModelParameters& m);

}  // namespace bandpassamps
