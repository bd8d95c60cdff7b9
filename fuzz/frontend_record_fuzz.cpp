// Any bytes as the input-circuit trainer's report file: the reader refuses
// what is short or foreign with the record untouched, takes the rest bit for
// bit, and the names and every value the review then shows and checks are
// shown and checked without a fault (an integer form may report its overflow).
#include "fuzz/FuzzCheck.h"
#include "platform/core/VbRuntime.h"
#include "shell/core/Check.h"
#include "trainers/frontend/model/ReportRecord.h"

#include <unistd.h>

#include <cstring>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

const std::string& scratchFile() {
    static const std::string path =
        "/tmp/lab-fuzz-record-" + std::to_string(::getpid()) + ".pes";
    return path;
}

void showAndCheck(frontend::ReportRecord& r) {
    for (const lab::FixedText* t : {&r.Surname, &r.FirstName, &r.Patronymic, &r.Group}) {
        FUZZ_REQUIRE(t->utf8().size() >= static_cast<std::size_t>(t->width()));
        FUZZ_REQUIRE(t->trimmed().size() <= t->utf8().size());
    }
    for (const frontend::CellFamily& f : frontend::cellFamilies()) {
        std::vector<lab::CheckedCell> cells;
        const int n = f.count == 0 ? 1 : f.count;
        for (int i = 1; i <= n; ++i) {
            const float p = frontend::expectedValue(r, f, i);
            const float e = frontend::enteredValue(r, f, i);
            for (const float v : {p, e}) {
                try {
                    const std::string shown = lab::displayValue(v, f.form, '.');
                    FUZZ_REQUIRE(!shown.empty());
                } catch (const lab::OverflowError&) {
                    FUZZ_REQUIRE(f.form == lab::DisplayForm::Integer ||
                                 f.form == lab::DisplayForm::IntegerSpaced);
                }
            }
            cells.push_back({e, p, true});
        }
        const lab::CheckRun run = lab::checkCells(cells, lab::kRecheck);
        FUZZ_REQUIRE(run.colors.size() <= cells.size());
        FUZZ_REQUIRE(run.failed || run.colors.size() == cells.size());
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const lab::RecordLayout& layout = frontend::ReportRecord::layout();
    const auto length = static_cast<std::size_t>(layout.length());

    // In memory.
    frontend::ReportRecord record;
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
        FUZZ_REQUIRE(layout.write(&record) == bytes.substr(0, length));
        showAndCheck(record);
    }

    // Through the file, as a review reads it.
    {
        std::ofstream out(scratchFile(), std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    frontend::ReportState state;
    state.ReportRecord.Surname = "Прежний";
    state.startReview(scratchFile());
    const lab::RecordFileStatus status = state.readReport();
    std::int16_t flag = 0;
    if (size >= lab::kSavedFlagOffset + 2) {
        std::memcpy(&flag, bytes.data() + lab::kSavedFlagOffset, 2);
    }
    const bool valid = size >= length && flag == -1;
    FUZZ_REQUIRE((status == lab::RecordFileStatus::Ok) == valid);
    FUZZ_REQUIRE(state.recordBytes() == (valid ? bytes.substr(0, length) : prior));
    std::remove(scratchFile().c_str());
    return 0;
}
