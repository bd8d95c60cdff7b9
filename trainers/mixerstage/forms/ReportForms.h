#pragma once
// The converter's report parts on the second-generation frame: FrmОтчет1
// (tables 1-6), FrmОтчет2 (tables 7-9) and FrmОтчет3 (tables 10, 11), their
// headings, frames and cells, the part switches of their menus "Отчёт".
#include <map>
#include <vector>

#include "reports2/ReportParts.h"

namespace mixerstage {

inline const QString kPartTitle2 =
    QStringLiteral("Отчёт по лабораторной работе \"Преобразователь частоты\". Часть 2");

lab::reports2::ReportPartConfig partTwoConfig();
// The three parts, part n at index n - 1.
std::vector<lab::reports2::ReportPartConfig> partConfigs();
std::map<int, std::vector<lab::reports2::PartSwitch>> partSwitches();
// "На регистрационную форму": the parts unloaded in this order (after FrmОтчет,
// before FormResearch).
inline const std::vector<int> kUnloadOrder = {1, 2, 3};

}  // namespace mixerstage
