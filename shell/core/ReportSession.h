#pragma once
// The program-wide report state of a report-writing trainer: the record, the
// file names and the flags the registration step, the bench and the report
// parts share.  One object per program.  No Qt.
#include "shell/core/RecordFile.h"
#include "shell/core/RecordLayout.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace lab {

// 16-bit flags with the elements 1..n (TableFilled: 1 = finalised).
class TableFlags {
public:
    explicit TableFlags(int n) : v_(static_cast<std::size_t>(n), 0) {}
    std::int16_t& operator[](int i) { return v_.at(static_cast<std::size_t>(i - 1)); }
    std::int16_t operator[](int i) const { return v_.at(static_cast<std::size_t>(i - 1)); }
    int size() const { return static_cast<int>(v_.size()); }
    void clear() { std::fill(v_.begin(), v_.end(), std::int16_t{0}); }

private:
    std::vector<std::int16_t> v_;
};

// The student as the registration form takes it (UTF-8).
struct StudentName {
    std::string Surname;
    std::string FirstName;
    std::string Patronymic;
    std::string Group;
};

// Messages of the record file commands.
namespace reporttext {
inline constexpr const char* kCannotCreate = "Невозможно создать файл!";
inline constexpr const char* kNoSavedFile = "Файл результатов еще не сформирован!";
inline constexpr const char* kErrorTitle = "Ошибка!";
inline constexpr const char* kSaved = "Файл отчёта '*.pes' успешно сохранён!";
inline constexpr const char* kSavedTitle = "Запись файла";
}  // namespace reporttext

class ReportSession {
public:
    explicit ReportSession(int tableCount) : TableFilled(tableCount) {}
    virtual ~ReportSession() = default;
    ReportSession(const ReportSession&) = delete;
    ReportSession& operator=(const ReportSession&) = delete;

    // 1 while a saved report is reviewed; any other value is ordinary work.
    std::int16_t ReviewMode = 0;
    // The file the save command writes, and the one a review reads (UTF-8 paths).
    std::string ReportFileName;
    std::string SavedReportFileName;
    // -1 once a check found an entry more than 10 % off, else 0.
    std::int16_t MismatchFound = 0;
    // Elements 1..tableCount, 1 = finalised.
    TableFlags TableFilled;
    // The review's one message about values that could not have been typed
    // has been shown for the file under review.
    bool DamagedValuesReported = false;

    virtual RecordHead& head() = 0;
    virtual const RecordLayout& layout() const = 0;
    // The record object the layout's members are located in.
    virtual void* recordObject() = 0;
    virtual const void* recordObject() const = 0;
    // The record as file bytes, and back (bytes of at least layout().length()).
    virtual std::string recordBytes() const = 0;
    virtual void setRecordBytes(std::string_view bytes) = 0;
    // All zero: texts of zero characters, numbers 0.
    virtual void clearRecord() = 0;

    // Registration, new work: a fresh record with the student's head, no
    // finalised table, no mismatch, ordinary work, the file to write.
    void startNewWork(const StudentName& student, std::string reportFileName);
    // Registration, review: the file to read; the record is read by the
    // report parts' load (and first by the registration, which refuses a
    // file it cannot read).
    void startReview(std::string savedReportFileName);
    // Registration, a review whose file was refused: nothing of an earlier
    // report is left for the next choice (all-zero record, ordinary work, no
    // file names, no finalised table, no mismatch).
    void abandonReview();

    // SaveReportFile without its message: writes the record to ReportFileName.
    RecordFileStatus writeReport() const;
    // LoadReportFile without its message: reads SavedReportFileName into the
    // record; on any refusal the record stays as it was.
    RecordFileStatus readReport();
};

// The session of a program whose record type is R (R derives from RecordHead
// and has a static layout()).
template <class R>
class ReportSessionOf : public ReportSession {
public:
    explicit ReportSessionOf(int tableCount) : ReportSession(tableCount) {}

    R ReportRecord;

    RecordHead& head() override { return ReportRecord; }
    const RecordLayout& layout() const override { return R::layout(); }
    void* recordObject() override { return &ReportRecord; }
    const void* recordObject() const override { return &ReportRecord; }
    std::string recordBytes() const override { return R::layout().write(&ReportRecord); }
    void setRecordBytes(std::string_view bytes) override { R::layout().read(bytes, &ReportRecord); }
    void clearRecord() override { ReportRecord = R{}; }
};

// The message a refused read or a failed write shows (UTF-8); empty for Ok.
std::string recordFileMessage(RecordFileStatus s, const std::string& path);

}  // namespace lab
