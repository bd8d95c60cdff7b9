/*
 * Switches the shared report state between new work, review and an empty start, and carries the
 * record to and from its file. startReview sets only flags and the file name; readReport fills the
 * record from that name, so it must come after. A refused read leaves the flags alone, and
 * abandonReview resets them.
 */
#include "shell/core/ReportSession.h"

namespace lab {

void ReportSession::startNewWork(const StudentName& student, std::string reportFileName)
{
    // Must come before the head is filled, since it wipes the whole record, head included.
    clearRecord();
    RecordHead& h = head();
    h.Surname = student.Surname;
    h.FirstName = student.FirstName;
    h.Patronymic = student.Patronymic;
    h.Group = student.Group;
    TableFilled.clear();
    MismatchFound = 0;
    DamagedValuesReported = false;
    ReviewMode = 0;
    ReportFileName = std::move(reportFileName);
    SavedReportFileName.clear();
}

// The record and ReportFileName keep their earlier contents here.
void ReportSession::startReview(std::string savedReportFileName)
{
    TableFilled.clear();
    MismatchFound = 0;
    DamagedValuesReported = false;
    ReviewMode = 1;
    SavedReportFileName = std::move(savedReportFileName);
}

void ReportSession::abandonReview()
{
    clearRecord();
    TableFilled.clear();
    MismatchFound = 0;
    DamagedValuesReported = false;
    ReviewMode = 0;
    ReportFileName.clear();
    SavedReportFileName.clear();
}

RecordFileStatus ReportSession::writeReport() const
{
    return writeRecordFile(ReportFileName, recordBytes());
}

RecordFileStatus ReportSession::readReport()
{
    std::string bytes;
    RecordFileStatus s =
        readRecordFile(SavedReportFileName, layout().length(), bytes, layout().shortestDataLength());
    // Leaves before setRecordBytes, so a failed read cannot touch the record.
    if (s != RecordFileStatus::Ok) return s;
    try {
        setRecordBytes(bytes);
    } catch (const RecordFormatError& e) {
        // The record stays as it was.
        return e.kind == RecordFormatError::Short ? RecordFileStatus::Short : RecordFileStatus::Foreign;
    }
    return s;
}

std::string recordFileMessage(RecordFileStatus s, const std::string& path)
{
    switch (s) {
    case RecordFileStatus::Ok: return {};
    case RecordFileStatus::NoName: return reporttext::kNoSavedFile;
    case RecordFileStatus::Missing: return "Файл отчёта не найден:\n" + path;
    case RecordFileStatus::Unreadable: return "Файл отчёта не удаётся прочитать:\n" + path;
    case RecordFileStatus::Short: return "Файл короче записи отчёта этой программы:\n" + path;
    case RecordFileStatus::Foreign: return "Файл не является сохранённым отчётом:\n" + path;
    case RecordFileStatus::WriteFailed: return reporttext::kCannotCreate;
    }
    // Reached only by a value outside the statuses listed above.
    return {};
}

}  // namespace lab
