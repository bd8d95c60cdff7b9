#pragma once
// The old forms' font names mapped to installed fonts with Cyrillic glyphs.

namespace lab {

// "MS Sans Serif", "Microsoft Sans Serif", "Arial", "Tahoma" -> Liberation
// Sans / DejaVu Sans; "Times New Roman", "MS Serif" -> Liberation Serif /
// DejaVu Serif; "Courier", "Courier New" -> Liberation Mono / DejaVu Sans
// Mono. Safe to call more than once.
void installFontSubstitutions();

}  // namespace lab
