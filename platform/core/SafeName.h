#pragma once
// A student's group or surname made fit to be one file or folder name.
#include <string>

namespace lab {

// UTF-8 in, UTF-8 out.  Control characters and invalid UTF-8 are dropped;
// path separators and the characters Windows forbids (\ / : * ? " < > |)
// become '_'; every ".." becomes '_'; blanks are trimmed at both ends and
// dots at the end; a reserved device name (CON, NUL, COM1, ...) gets a
// leading '_'; the result is cut to at most 100 bytes on a character
// boundary and is never empty ("_" when nothing is left).
std::string makeSafeFileName(std::string name);

}  // namespace lab
