#pragma once
// Report record files on disk.  A save writes a temporary file beside the
// target, flushes it to the disk and renames it over the target, so a
// failure never leaves a half-written report; bytes of a longer existing
// file past the record are kept (copied a chunk at a time).  Only regular
// files are read or replaced: a folder, FIFO or device is refused without
// waiting on it.  No Qt.
#include <string>
#include <string_view>

namespace lab {

enum class RecordFileStatus {
    Ok,
    NoName,      // the file name is empty
    Missing,     // no such file
    Unreadable,  // the file exists but cannot be read
    Short,       // fewer bytes than the record
    Foreign,     // not a saved report record (no saved flag at offset 70, or
                 // not a regular file)
    WriteFailed, // the file could not be created, written or renamed
};

// Writes record (its whole length) as the first bytes of the file at path.
// An existing file that may not be written (read-only) is left alone; one
// that is not a regular file is Foreign.  Temporaries of saves into the same
// folder that were killed before their rename are removed first.  A write
// beyond the file-size limit fails (SIGXFSZ is ignored).
RecordFileStatus writeRecordFile(const std::string& path, std::string_view record);

// Removes from folder the temporaries "<name>.pes.tmp-XXXXXX" that a killed
// save left behind: regular files of this user, untouched for a minute and
// not locked by a save in progress.
void removeLeftoverTemporaries(const std::string& folder);

// Reads the first `length` bytes of the file at path into out; out is left
// alone unless Ok.  A file of at least `length` bytes whose int16 at offset
// 70 is not -1, and anything but a regular file, is Foreign.  With
// shortestLength (0 < shortestLength < length) a file of at least that many
// bytes is read whole up to `length` (a record whose data end varies); a
// shorter one is Short.
RecordFileStatus readRecordFile(const std::string& path, int length, std::string& out, int shortestLength = -1);

}  // namespace lab
