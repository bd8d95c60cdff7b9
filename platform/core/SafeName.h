#pragma once
// A student's group or surname made fit to be one file or folder name.
#include <string>

namespace lab {

// What a name becomes when nothing of it is left.
inline constexpr const char* kNoNamePlaceholder = "без_имени";

// UTF-8 in, UTF-8 out.  Control characters, format characters (bidirectional
// marks and overrides, zero-width characters: Unicode category Cf) and
// invalid UTF-8 are dropped; path separators and the characters Windows
// forbids (\ / : * ? " < > |) become '_'; every ".." becomes '_'; blanks are
// trimmed at both ends, dots at the start (no hidden file) and at the end;
// a reserved device name (CON, NUL, COM1, ...) gets a leading '_'; the
// result is cut to at most 100 bytes on a character boundary and is never
// empty (kNoNamePlaceholder when nothing is left).
std::string makeSafeFileName(std::string name);

}  // namespace lab
