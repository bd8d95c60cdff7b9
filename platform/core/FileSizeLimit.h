#pragma once
// A write beyond the file-size limit (ulimit -f) raises SIGXFSZ, which ends
// the program by default.  Ignored, the write fails with EFBIG and the
// writer reports it like any other failed write.  No Qt.

namespace lab {

// Sets SIGXFSZ to be ignored; every writer of the programs' files calls it
// before it writes.
void ignoreFileSizeSignal();

}  // namespace lab
