/*
 * Defines the byte layout of the report record, its reset, and the table that ties each entry-box
 * family to its expected and entered arrays. Layout names and family member names are both made
 * from the record's member names, so renaming a table member means changing the header's list and
 * the family entry together. Values are reached through a family's accessors with a 1-based index.
 */
#include "trainers/bandpassamps/model/ReportRecord.h"

#include <stdexcept>

namespace bandpassamps {

const lab::RecordLayout& ReportRecord::layout()
{
    static const lab::RecordLayout l = [] {
        lab::RecordLayoutOf<ReportRecord> b;
        lab::addRecordHead(b);
#define BANDPASS_LAYOUT_TABLE(name, n) b.array(#name, &ReportRecord::name);
        BANDPASS_RECORD_TABLES(BANDPASS_LAYOUT_TABLE)
#undef BANDPASS_LAYOUT_TABLE
        addModelParameters(b, &ReportRecord::Model);
        lab::RecordLayout built = b.build();
        // The tables hold 380 singles: 72 + 380 × 4 = 1592, where the model block starts, and its
        // 98 bytes end the record at 1690.
        if (built.length() != kRecordLength) throw std::logic_error("band-pass record is not 1690 bytes");
        if (built.offsetOf("ModelL") != kModelOffset) throw std::logic_error("band-pass model block misplaced");
        return built;
    }();
    return l;
}

void ResetReportRecord(ReportRecord& r)
{
    ReportRecord cleared;
    // Copies only the head part of the record. SavedFlag belongs to that head, so it must be
    // cleared after this copy, or the old flag would come back.
    static_cast<lab::RecordHead&>(cleared) = static_cast<const lab::RecordHead&>(r);
    cleared.SavedFlag = 0;
    cleared.Model = r.Model;
    r = cleared;
}

namespace {

// Text_/Label_ families, and table 2's text_/label_ ones.
#define FAM(stem, table, part, n)                                                            \
    EntryFamily{"Text_" #stem "_E", "Label_" #stem "_P", "T" #stem "_P", "T" #stem "_E", table, \
                part, n, [](ReportRecord& r) { return r.T##stem##_P.data(); },                  \
                [](ReportRecord& r) { return r.T##stem##_E.data(); }}
// Fixes table 2, part 1 and 5 entries, and differs from FAM in the lower-case box and label
// prefixes.
#define FAM2(stem)                                                                              \
    EntryFamily{"text_" #stem "_E", "label_" #stem "_P", "T" #stem "_P", "T" #stem "_E", 2, 1, \
                5, [](ReportRecord& r) { return r.T##stem##_P.data(); },                        \
                [](ReportRecord& r) { return r.T##stem##_E.data(); }}

// The stem is both quoted and pasted: FAM(6_F, 6, 2, 9) gives the box "Text_6_F_E" and accessors
// to T6_F_P and T6_F_E.
const std::vector<EntryFamily> kFamilies = {
    FAM(1_F_SA5_1_min, 1, 1, 7), FAM(1_F_SA5_2_min, 1, 1, 7),
    FAM(1_F_SA5_1_max, 1, 1, 7), FAM(1_F_SA5_2_max, 1, 1, 7),
    FAM2(2_Fo_SA5_1), FAM2(2_Ko_SA5_1), FAM2(2_Fo_SA5_2), FAM2(2_Ko_SA5_2),
    FAM(3_F_SA5_1, 3, 1, 5), FAM(3_U_SA5_1, 3, 1, 5), FAM(3_F_SA5_2, 3, 1, 5), FAM(3_U_SA5_2, 3, 1, 5),
    FAM(4_U_SA4_1_SA5_1, 4, 2, 5), FAM(4_U_SA4_1_SA5_2, 4, 2, 5),
    FAM(4_U_SA4_2_SA5_1, 4, 2, 5), FAM(4_U_SA4_2_SA5_2, 4, 2, 5),
    FAM(5_F_SA8_1_SA6_1, 5, 2, 7), FAM(5_F_SA8_1_SA6_2, 5, 2, 7), FAM(5_F_SA8_2_SA6_1, 5, 2, 7),
    FAM(5_F_SA8_2_SA6_2, 5, 2, 7), FAM(5_F_SA8_3_SA6_1, 5, 2, 7), FAM(5_F_SA8_3_SA6_2, 5, 2, 7),
    FAM(5_U_SA8_1_SA6_1, 5, 2, 7), FAM(5_U_SA8_1_SA6_2, 5, 2, 7), FAM(5_U_SA8_2_SA6_1, 5, 2, 7),
    FAM(5_U_SA8_2_SA6_2, 5, 2, 7), FAM(5_U_SA8_3_SA6_1, 5, 2, 7), FAM(5_U_SA8_3_SA6_2, 5, 2, 7),
    FAM(6_F, 6, 2, 9), FAM(6_U, 6, 2, 9),
};
#undef FAM
#undef FAM2

float& element(float* first, const EntryFamily& f, int i)
{
    // Valid indexes are 1 to count, so with 5 entries index 5 reads first[4], while 0 and 6 throw.
    if (i < 1 || i > f.count) throw std::out_of_range("entry index outside its family");
    return first[i - 1];
}

}  // namespace

const std::vector<EntryFamily>& entryFamilies() { return kFamilies; }

const EntryFamily* findEntryFamily(const std::string& box)
{
    // Compares text exactly, including case: table 2 boxes are found only with a small "text_".
    // The returned pointer stays valid, as the table never changes.
    for (const EntryFamily& f : kFamilies)
        if (box == f.box) return &f;
    return nullptr;
}

float& expectedValue(ReportRecord& r, const EntryFamily& f, int i) { return element(f.P(r), f, i); }
float& enteredValue(ReportRecord& r, const EntryFamily& f, int i) { return element(f.E(r), f, i); }

}  // namespace bandpassamps
