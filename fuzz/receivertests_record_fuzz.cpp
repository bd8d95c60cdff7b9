// Any bytes as the receiver-measurement trainer's report file
// (RecordFuzz.h, self-typed elements): of a record taken, clearing keeps
// the head and leaves the shortest cleared record's bytes.
#include "fuzz/RecordFuzz.h"
#include "trainers/receivertests/model/ReceiverRecord.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using receivertests::ReceiverRecord;
    return labfuzz::fuzzSelfTypedReportRecord<receivertests::ReportState>(
        data, size, [](ReceiverRecord& r, const std::string& bytes) {
            ReceiverRecord cleared = r;
            receivertests::ReceiverBench bench;
            receivertests::ClearResults(bench, cleared);
            FUZZ_REQUIRE(cleared.Surname == r.Surname && cleared.SavedFlag == r.SavedFlag);
            FUZZ_REQUIRE(ReceiverRecord::layout().dataLength(&cleared) == 296 + 352);
            FUZZ_REQUIRE(ReceiverRecord::layout().write(&cleared).substr(0, 72) == bytes.substr(0, 72));
        });
}
