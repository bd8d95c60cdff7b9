#pragma once
// Texts of the FM receiver units bench.
#include <QString>

namespace anglemodunits {

// The trainer's title (title form, about box) and the bench's caption.
inline const QString kTrainerTitle = QStringLiteral("Функциональные узлы ЧМ приемников");
inline const QString kBenchCaption = QStringLiteral("Функциональные узлы ЧМ приемника");

}  // namespace anglemodunits
