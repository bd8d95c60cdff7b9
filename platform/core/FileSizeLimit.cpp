#include "platform/core/FileSizeLimit.h"

#include <csignal>

namespace lab {

// Every call sets it again: a disposition reset since (a test's child, a
// library) must not let the next write end the program.
void ignoreFileSizeSignal() { std::signal(SIGXFSZ, SIG_IGN); }

}  // namespace lab
