/*
 * Describes the record's members by name and place, and uses that description to clear the
 * expected values. build() lists the members through short-lived macros that take a field's name
 * from the member itself, so the _P and _E suffixes end up in the layout. layout() keeps the
 * finished list, and clearExpected() walks it and picks its fields by name through isExpected().
 */
#include "trainers/gaincontrol/model/ReportRecord.h"

#include <cstring>
#include <stdexcept>
#include <string_view>

namespace gaincontrol {

namespace {

using R = ReportRecord;

// The order of these calls is the order of the file. Moving one changes the format even when the
// total length stays the same.
lab::RecordLayout build()
{
    lab::RecordLayoutOf<R> b;
    lab::addRecordHead(b);
#define S(m) b.single(#m, &R::m)
#define A(m) b.array(#m, &R::m)
#define PE(m) S(m##_P); S(m##_E)
#define APE(m) A(m##_P); A(m##_E)
    PE(Uin_reg_500_Iemax); PE(Kg_reg_500_Iemax); PE(Fo_reg_500_Iemax); PE(DF_reg_500_Iemax);
    PE(Uin_reg_500_Iemin); PE(Kg_reg_500_Iemin); PE(Fo_reg_500_Iemin); PE(DF_reg_500_Iemin);
    A(RegPointCurrent); A(RegPointFrequency);
    PE(Iemax_reg); PE(Iemin_reg);
    APE(Uhf_reg_Ie);
    PE(Uin_reg_120); PE(Kg_reg_120);
    APE(Uhf_reg_Uin); APE(Ulf_reg_Uin); APE(Kg_reg_Uin);
    S(Ie_forward_P); S(Fo_forward_P); S(DF_forward_P); S(Kg_forward_P); S(Uin_forward_P);
    S(Ie_forward_E); S(Fo_forward_E); S(DF_forward_E); S(Kg_forward_E); S(Uin_forward_E);
    PE(Ie_state); PE(Uin_simple_120); PE(Kg_simple_120);
    APE(Ulf_simple_SA4_1); APE(Ulf_simple_SA4_2); APE(Kg_simple_SA4_1); APE(Kg_simple_SA4_2);
    APE(Uhf_simple); APE(Ulf_simple); APE(Kg_simple); APE(Ie_simple);
    APE(Ulf_ampl); APE(Ie_ampl); APE(Ulf_estafet); APE(Ie_estafet); APE(Ulf_ampl_2); APE(Ie_ampl_2);
    APE(Ulf_att); APE(Kg_att);
    S(Uout_att_SA1_1_P); S(Uout_att_SA1_2_P); S(Uout_att_SA1_1_E); S(Uout_att_SA1_2_E);
    S(Kreg_komb_E); S(Kreg_komb_P);
    APE(Uhf_komb); APE(Ulf_komb); APE(Kg_komb);
    S(CircuitL1); S(CircuitL2); S(CircuitC1); S(CircuitC2); S(CircuitC3);
    b.int16("TransistorBeta", &R::TransistorBeta);
    A(CircuitInts); A(CircuitR);
    b.int16("SupplyEk", &R::SupplyEk);
#undef APE
#undef PE
#undef A
#undef S
    lab::RecordLayout l = b.build();
    if (l.length() != kRecordLength)
        throw std::logic_error("gain-control record is not 2246 bytes");
    return l;
}

// The two RegPoint arrays hold expected values without the _P suffix, so they are matched by their
// full names.
bool isExpected(std::string_view name)
{
    return name.ends_with("_P") || name == "RegPointCurrent" || name == "RegPointFrequency";
}

}  // namespace

const lab::RecordLayout& ReportRecord::layout()
{
    static const lab::RecordLayout l = build();
    return l;
}

void clearExpected(ReportRecord& r)
{
    // Zero bytes are 0.0 in an IEEE float, so one memset by size serves single values and arrays
    // alike.
    for (const lab::RecordField& f : ReportRecord::layout().fields())
        if (isExpected(f.name))
            std::memset(f.locate(&r), 0, static_cast<std::size_t>(f.size()));
}

}  // namespace gaincontrol
