#pragma once
// The report record of the receiver-measurement trainer: the head, then per
// band (1..7) the entered ("_E") and expected ("_P") value of every
// quantity, the IF-channel selectivity as self-typed elements, and the
// measured receiver's parameters.  Its file is the packed member list,
// 816 bytes with zero padding after the data (which end at T + 352, T the
// end of Spk_P).
#include <array>
#include <string>

#include "shell/core/RecordLayout.h"
#include "shell/core/ReportSession.h"
#include "trainers/receivertests/model/ReceiverBench.h"

namespace receivertests {

using Band7 = lab::VbArray<float, 7>;
using Band7i = lab::VbArray<std::int16_t, 7>;

struct ReceiverRecord : lab::RecordHead {
    Band7 Ep_E, Ep_P, Ssk_E, Ssk_P, Szk_E, Szk_P;
    lab::VbArray<lab::SelfTyped, 7> Spk_E, Spk_P;
    Band7 Band_E, Band_P, Fo_E, Fo_P, Kreg_E, Kreg_P, Pnom_E, Pmax_E, Pnom_P, Pmax_P;
    Band7i Fmin_E, Fmin_P, Fmax_E, Fmax_P;
    std::int16_t Npr = 0, Nfss = 0;
    float Ush = 0;
    std::int32_t IfHz = 0;
    std::int16_t Qpr = 0, Qpch = 0;

    static const lab::RecordLayout& layout();
    friend bool operator==(const ReceiverRecord&, const ReceiverRecord&) = default;
};

inline constexpr int kReceiverRecordLength = 816;

// The program's report state: the record, the review flag, the file names.
struct ReportState : lab::ReportSessionOf<ReceiverRecord> {
    ReportState() : ReportSessionOf(1) {}
};

// The eleven entry boxes' texts of a band, by box number (Text1..Text11).
using EntryTexts = std::array<std::string, 12>;

// A box's text as the validator reads it: a leading blank ignored, digits
// with at most one point, empty or a lone point 0; in single precision.
float entryValue(const std::string& text);

// Fixing band k: the bench's expected values and the entered texts into the
// record, the band marked fixed.
void FixBand(ReceiverBench& bench, ReceiverRecord& r, int k, const EntryTexts& texts);

// The record part of ClearResults: no band fixed, every result member 0, the
// self-typed elements int16 0, the receiver's parameters 0; the head untouched.
void ClearResults(ReceiverBench& bench, ReceiverRecord& r);

}  // namespace receivertests
