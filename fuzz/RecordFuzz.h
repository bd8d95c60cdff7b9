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

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace labfuzz {

// The file a review reads, one per process, removed when it ends; in
// memory (/dev/shm) where there is such a folder, so that rewriting it per
// input never waits on a disk.
inline const std::string& scratchFile()
{
    static const std::string path = [] {
        const char* folder = ::access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
        return std::string(folder) + "/lab-fuzz-record-" + std::to_string(::getpid()) + ".pes";
    }();
    // Registered once the path is made, so that it runs before the path is
    // destroyed.
    static const bool removedAtExit = std::atexit([] { std::remove(scratchFile().c_str()); }) == 0;
    (void)removedAtExit;
    return path;
}

// The bytes as the whole content of the scratch file (rewritten in place:
// one open, write and close per input).
inline void putScratch(const std::string& bytes)
{
    const int fd = ::open(scratchFile().c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    FUZZ_REQUIRE(fd >= 0);
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        FUZZ_REQUIRE(n > 0);
        done += static_cast<std::size_t>(n);
    }
    ::close(fd);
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

// A value in a display form, as showValue, once per process: the forms are
// pure functions of the value, and a fuzzed record mostly repeats the
// numbers of the one before it.
// The memory is one fixed table (a value and form per slot, the last one
// shown there), so no input allocates for it: libFuzzer takes an input that
// keeps memory for a possible leak and runs it again under LeakSanitizer.
inline void showValueOnce(float v, lab::DisplayForm form)
{
    static std::array<std::uint64_t, 1u << 16> shown{};  // key + 1; 0 is an empty slot
    std::uint32_t bits = 0;
    std::memcpy(&bits, &v, sizeof bits);
    const std::uint64_t key = ((std::uint64_t{bits} << 8) | static_cast<std::uint8_t>(form)) + 1;
    std::uint64_t& slot = shown[(key * 0x9E3779B97F4A7C15ull) >> 48];
    if (slot == key) return;
    showValue(v, form);
    slot = key;
}

// True the first time (in this process, as far as a fixed table of 64 Ki
// slots remembers) a 64-bit digest is seen.
inline bool firstTime(std::uint64_t digest)
{
    static std::array<std::uint64_t, 1u << 16> seen{};  // digest | 1; 0 is an empty slot
    const std::uint64_t key = digest | 1;
    std::uint64_t& slot = seen[(key * 0x9E3779B97F4A7C15ull) >> 48];
    if (slot == key) return false;
    slot = key;
    return true;
}

// A digest (FNV-1a over 32-bit words) of values.
inline std::uint64_t mixDigest(std::uint64_t h, float v)
{
    std::uint32_t bits = 0;
    std::memcpy(&bits, &v, sizeof bits);
    return (h ^ bits) * 0x100000001b3ull;
}
inline constexpr std::uint64_t kDigestStart = 0xcbf29ce484222325ull;

// The digest of every expected and entered value a cell order visits in a
// record.
template <class Cells, class Order>
std::uint64_t valuesHash(const Cells& cells, const Order& order, const void* record)
{
    std::uint64_t h = kDigestStart;
    for (const auto& visit : order) {
        h = mixDigest(h, cells.expected(record, visit));
        h = mixDigest(h, cells.entered(record, visit));
    }
    return h;
}

// A number in every display form (once per process).
inline void showInEveryForm(float v)
{
    using lab::DisplayForm;
    for (const DisplayForm form : {DisplayForm::IntegerSpaced, DisplayForm::Integer, DisplayForm::Fixed1,
                                   DisplayForm::Fixed2, DisplayForm::Fixed3})
        showValueOnce(v, form);
}

// Every number of the record (each element of each member) in every
// display form.
inline void showEveryNumber(const lab::RecordLayout& layout, void* record)
{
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
            showInEveryForm(v);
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
    // The pairs of a layout found once (one layout per target).
    static const lab::RecordLayout* found = nullptr;
    static std::vector<std::pair<const lab::RecordField*, const lab::RecordField*>> pairs;
    if (found != &layout) {
        pairs.clear();
        for (const lab::RecordField& p : layout.fields()) {
            const std::string_view name = p.name;
            if (p.type != lab::FieldType::Single || !name.ends_with("_P")) continue;
            const lab::RecordField* e = layout.find(std::string(name.substr(0, name.size() - 2)) + "_E");
            FUZZ_REQUIRE(e && e->type == lab::FieldType::Single && e->count == p.count);
            pairs.emplace_back(&p, e);
        }
        found = &layout;
    }
    for (const auto& [p, e] : pairs)
        pair(*p, static_cast<const float*>(p->locate(record)), static_cast<const float*>(e->locate(record)));
    return static_cast<int>(pairs.size());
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
    static const std::string prior = layout.write(&record);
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
    putScratch(bytes);
    State state;
    state.ReportRecord.Surname = "Прежний";
    state.startReview(scratchFile());
    const lab::RecordFileStatus status = state.readReport();
    std::int16_t flag = 0;
    if (size >= lab::kSavedFlagOffset + 2) std::memcpy(&flag, bytes.data() + lab::kSavedFlagOffset, 2);
    const bool valid = size >= length && flag == -1;
    FUZZ_REQUIRE((status == lab::RecordFileStatus::Ok) == valid);
    FUZZ_REQUIRE(state.recordBytes() == (valid ? bytes.substr(0, length) : prior));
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
    static const std::string prior = layout.write(&record);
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

    putScratch(bytes);
    State state;
    state.ReportRecord.Surname = "Прежний";
    state.startReview(scratchFile());
    const lab::RecordFileStatus status = state.readReport();
    std::int16_t flag = 0;
    if (size >= lab::kSavedFlagOffset + 2) std::memcpy(&flag, bytes.data() + lab::kSavedFlagOffset, 2);
    const bool valid = took && flag == -1;
    FUZZ_REQUIRE((status == lab::RecordFileStatus::Ok) == valid);
    FUZZ_REQUIRE(state.recordBytes() == (valid ? expected : prior));
    return 0;
}

}  // namespace labfuzz
