/*
 * Describes the report record to the shared layout code, member by member, and walks it through
 * that description. build registers the head and then the table members in file order, layout
 * keeps the result, and recordSingles uses it to find the floats without naming any member.
 */
#include "trainers/mixerstage/model/ReportRecord.h"

#include <stdexcept>

namespace mixerstage {

namespace {

using R = ReportRecord;

lab::RecordLayout build()
{
    lab::RecordLayoutOf<R> b;
    lab::addRecordHead(b);
// #m makes the layout name from the member itself, so the two cannot drift apart.
#define S(m) b.single(#m, &R::m)
#define A(m) b.array(#m, &R::m)
    S(Table1_Fo_P); S(Table1_Fo_E); S(Table1_Uin_P); S(Table1_Uin_E);
    S(Table1_Uout_P); S(Table1_Uout_E); S(Table1_Kus_P); S(Table1_Kus_E);
    A(Table2_Fmin_E); A(Table2_Fmax_E); A(Table2_Fmin_P); A(Table2_Fmax_P);
    A(Table3_Uout_Ie_E); A(Table3_Uout_Ie_P);
    S(Table4_Fc_E); S(Table4_Fg_E); S(Table4_Uin_E); S(Table4_Uout_E); S(Table4_Kconv_E);
    S(Table4_Fc_P); S(Table4_Fg_P); S(Table4_Uin_P); S(Table4_Uout_P); S(Table4_Kconv_P);
    A(Table5_Uout_Ie_50_E); A(Table5_Uout_Ie_50_P); A(Table5_Uout_Ie_100_E); A(Table5_Uout_Ie_100_P);
    A(Table6_Uout_Ug_P); A(Table6_Uout_Ug_E);
    A(Table7_Uout_Uin_P); A(Table7_Uout_Uin_E);
    A(Table8_F_Uin_P); A(Table8_F_Uin_E); A(Table8_Uin_F_P); A(Table8_Uin_F_E);
    A(Table9_Fo_С3С18_E); A(Table9_Uout_С3С18_E); A(Table9_P_С3С18_E); A(Table9_dF_С3С18_E);
    A(Table9_Fo_С3С18_P); A(Table9_Uout_С3С18_P); A(Table9_P_С3С18_P); A(Table9_dF_С3С18_P);
    A(Table10_Fc_С3С18_E); A(Table10_Uout_С3С18_E); A(Table10_Beta_С3С18_E);
    A(Table10_C9_С3С18_E); A(Table10_C9C6_С3С18_E); A(Table10_DF_С3С18_E);
    A(Table10_Fc_С3С18_P); A(Table10_Uout_С3С18_P); A(Table10_Beta_С3С18_P);
    A(Table10_C9_С3С18_P); A(Table10_C9C6_С3С18_P); A(Table10_DF_С3С18_P);
    S(Table10_С6_E); S(Table10_С6_P);
    S(Table11_Uin_fc_fcmax_P); S(Table11_Uin_fp_fcmax_P); S(Table11_Spk_fcmax_P);
    S(Table11_Uin_fz_fcmax_P); S(Table11_Szk_fcmax_P);
    S(Table11_Uin_fc_fcmin_P); S(Table11_Uin_fp_fcmin_P); S(Table11_Spk_fcmin_P);
    S(Table11_Uin_fz_fcmin_P); S(Table11_Szk_fcmin_P);
    S(Table11_Uin_fc_fcmax_E); S(Table11_Uin_fp_fcmax_E); S(Table11_Spk_fcmax_E);
    S(Table11_Uin_fz_fcmax_E); S(Table11_Szk_fcmax_E);
    S(Table11_Uin_fc_fcmin_E); S(Table11_Uin_fp_fcmin_E); S(Table11_Spk_fcmin_E);
    S(Table11_Uin_fz_fcmin_E); S(Table11_Szk_fcmin_E);
#undef A
#undef S
    lab::RecordLayout l = b.build();
    // 362 singles of 4 bytes are 1448, which leaves 72 for the head. Two members of equal size in
    // the wrong order keep this sum, so the order of the lines above has to be matched to the
    // struct separately.
    if (l.length() != kRecordLength) throw std::logic_error("converter record is not 1520 bytes");
    return l;
}

}  // namespace

const lab::RecordLayout& ReportRecord::layout()
{
    // A throw from build leaves the static unset, and the next call tries again.
    static const lab::RecordLayout l = build();
    return l;
}

std::vector<float*> recordSingles(ReportRecord& r)
{
    std::vector<float*> out;
    for (const auto& f : ReportRecord::layout().fields()) {
        if (f.type != lab::FieldType::Single) continue;
        // The pointers lead into r itself and hold only while r lives; an array gives one entry
        // per element, so Table2_Fmin_E adds seven.
        auto* first = static_cast<float*>(f.locate(&r));
        for (int i = 0; i < f.count; ++i) out.push_back(first + i);
    }
    return out;
}

}  // namespace mixerstage
