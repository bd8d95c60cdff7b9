#pragma once
// The old forms' font names mapped to installed fonts with Cyrillic glyphs.

#include <QFont>
#include <QString>

namespace lab {

// A font as the old forms name it: family, size in points, bold, italic.
QFont vbFont(const QString& family, double points, bool bold = false, bool italic = false);

// "MS Sans Serif", "Microsoft Sans Serif", "Arial", "Tahoma" -> Liberation
// Sans / DejaVu Sans; "Times New Roman", "MS Serif" -> Liberation Serif /
// DejaVu Serif; "Courier", "Courier New" -> Liberation Mono / DejaVu Sans
// Mono. Safe to call more than once.
void installFontSubstitutions();

}  // namespace lab
