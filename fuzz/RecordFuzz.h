#pragma once
// The fuzz body of a report record, shared by every record's target: any
// bytes as the program's report file.  The reader refuses what is short with
// the record untouched and takes the rest bit for bit; the review's read of
// the file refuses what is short or foreign (no saved flag) with the record
// untouched and takes the rest bit for bit; the names of a record taken are
// shown without a fault.  What the program then does with the record it took
// is the target's own check.
#include "fuzz/FuzzCheck.h"
#include "platform/core/VbRuntime.h"
#include "shell/core/Check.h"
#include "shell/core/RecordLayout.h"
#include "shell/core/ReportSession.h"

#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <stdexcept>
#include <string>
#include <string_view>

namespace labfuzz {

// The file a review reads, one per process.
inline const std::string& scratchFile()
{
    static const std::string path = "/tmp/lab-fuzz-record-" + std::to_string(::getpid()) + ".pes";
    return path;
}

// The head's names as the report parts show them.
inline void showNames(const lab::RecordHead& r)
{
    for (const lab::FixedText* t : {&r.Surname, &r.FirstName, &r.Patronymic, &r.Group}) {
        const std::string all = t->utf8();
        FUZZ_REQUIRE(all.size() >= static_cast<std::size_t>(t->width()));
        FUZZ_REQUIRE(t->trimmed().size() <= all.size());
        FUZZ_REQUIRE(t->shown().size() <= all.size());
    }
}

// A value in a display form: some text, or (integer forms only) the
// overflow a label reports.
inline void showValue(float v, lab::DisplayForm form)
{
    try {
        FUZZ_REQUIRE(!lab::displayValue(v, form, '.').empty());
    } catch (const lab::OverflowError&) {
        FUZZ_REQUIRE(form == lab::DisplayForm::Integer || form == lab::DisplayForm::IntegerSpaced);
    }
}

// Every number of the record (each element of each member) in every
// display form.
inline void showEveryNumber(const lab::RecordLayout& layout, void* record)
{
    using lab::DisplayForm;
    for (const lab::RecordField& f : layout.fields()) {
        void* at = f.locate(record);
        for (int i = 0; i < f.count; ++i) {
            float v = 0;
            switch (f.type) {
            case lab::FieldType::Text: continue;
            case lab::FieldType::Int16: v = static_cast<const std::int16_t*>(at)[i]; break;
            case lab::FieldType::Int32: v = static_cast<float>(static_cast<const std::int32_t*>(at)[i]); break;
            case lab::FieldType::Single: v = static_cast<const float*>(at)[i]; break;
            case lab::FieldType::Double: v = static_cast<float>(static_cast<const double*>(at)[i]); break;
            case lab::FieldType::SelfTyped: v = static_cast<float>(static_cast<const lab::SelfTyped*>(at)[i].value); break;
            }
            for (const DisplayForm form : {DisplayForm::IntegerSpaced, DisplayForm::Integer, DisplayForm::Fixed1,
                                           DisplayForm::Fixed2, DisplayForm::Fixed3})
                showValue(v, form);
        }
    }
}

// The bytes with [from, to) set to zero: a record whose members there were
// cleared.
inline std::string zeroed(std::string bytes, int from, int to)
{
    std::memset(bytes.data() + from, 0, static_cast<std::size_t>(to - from));
    return bytes;
}

// Every table cell pair of a record: the single-precision member "X_P" (the
// expected values) with its entered "X_E", which must be there with the same
// type and count.  pair(expected member, expected values, entered values)
// runs for each; returns how many pairs there are.
template <class Pair>
int forEachCellPair(const lab::RecordLayout& layout, void* record, Pair pair)
{
    int pairs = 0;
    for (const lab::RecordField& p : layout.fields()) {
        const std::string_view name = p.name;
        if (p.type != lab::FieldType::Single || !name.ends_with("_P")) continue;
        const lab::RecordField* e = layout.find(std::string(name.substr(0, name.size() - 2)) + "_E");
        FUZZ_REQUIRE(e && e->type == lab::FieldType::Single && e->count == p.count);
        pair(p, static_cast<const float*>(p.locate(record)), static_cast<const float*>(e->locate(record)));
        ++pairs;
    }
    return pairs;
}

// The body of the target of the program whose report state is State (a
// lab::ReportSessionOf<R>).  taken(record, bytes) runs on every record the
// reader took, with the record's file bytes.
template <class State, class Taken>
int fuzzReportRecord(const std::uint8_t* data, std::size_t size, Taken taken)
{
    using Record = decltype(State::ReportRecord);
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const lab::RecordLayout& layout = Record::layout();
    const auto length = static_cast<std::size_t>(layout.length());

    // In memory.
    Record record;
    record.Surname = "Прежний";
    const std::string prior = layout.write(&record);
    if (size < length) {
        bool refused = false;
        try {
            layout.read(bytes, &record);
        } catch (const std::invalid_argument&) {
            refused = true;
        }
        FUZZ_REQUIRE(refused);
        FUZZ_REQUIRE(layout.write(&record) == prior);
    } else {
        layout.read(bytes, &record);
        const std::string took = bytes.substr(0, length);
        FUZZ_REQUIRE(layout.write(&record) == took);
        showNames(record);
        taken(record, took);
    }

    // Through the file, as a review reads it.
    {
        std::ofstream out(scratchFile(), std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    State state;
    state.ReportRecord.Surname = "Прежний";
    state.startReview(scratchFile());
    const lab::RecordFileStatus status = state.readReport();
    std::int16_t flag = 0;
    if (size >= lab::kSavedFlagOffset + 2) std::memcpy(&flag, bytes.data() + lab::kSavedFlagOffset, 2);
    const bool valid = size >= length && flag == -1;
    FUZZ_REQUIRE((status == lab::RecordFileStatus::Ok) == valid);
    FUZZ_REQUIRE(state.recordBytes() == (valid ? bytes.substr(0, length) : prior));
    std::remove(scratchFile().c_str());
    return 0;
}

// The body for a record with self-typed elements, whose data end varies:
// the reader walks the type codes; it refuses a foreign code or bytes that
// end before the data with the record untouched, and a record it takes
// writes back as the bytes up to its data end, then zeros to the record
// length.  The review's read agrees (Ok exactly for a taken record with the
// saved flag).
template <class State, class Taken>
int fuzzSelfTypedReportRecord(const std::uint8_t* data, std::size_t size, Taken taken)
{
    using Record = decltype(State::ReportRecord);
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const lab::RecordLayout& layout = Record::layout();
    const auto length = static_cast<std::size_t>(layout.length());

    Record record;
    record.Surname = "Прежний";
    const std::string prior = layout.write(&record);
    bool took = false;
    std::string expected;
    try {
        layout.read(bytes, &record);
        took = true;
    } catch (const lab::RecordFormatError&) {
        FUZZ_REQUIRE(layout.write(&record) == prior);
    }
    if (took) {
        const auto end = static_cast<std::size_t>(layout.dataLength(&record));
        FUZZ_REQUIRE(end <= size && end <= length);
        expected = bytes.substr(0, end) + std::string(length - end, '\0');
        FUZZ_REQUIRE(layout.write(&record) == expected);
        showNames(record);
        showEveryNumber(layout, &record);
        taken(record, expected);
    }

    {
        std::ofstream out(scratchFile(), std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    State state;
    state.ReportRecord.Surname = "Прежний";
    state.startReview(scratchFile());
    const lab::RecordFileStatus status = state.readReport();
    std::int16_t flag = 0;
    if (size >= lab::kSavedFlagOffset + 2) std::memcpy(&flag, bytes.data() + lab::kSavedFlagOffset, 2);
    const bool valid = took && flag == -1;
    FUZZ_REQUIRE((status == lab::RecordFileStatus::Ok) == valid);
    FUZZ_REQUIRE(state.recordBytes() == (valid ? expected : prior));
    std::remove(scratchFile().c_str());
    return 0;
}

}  // namespace labfuzz
