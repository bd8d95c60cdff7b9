/*
 * Moves one band's measurement from the bench and the entry boxes into the report record, and
 * lists the record's members in the order a file holds them. FixBand copies expected values in the
 * bench's own units (V, Hz) beside entries in the units the student types (µV, kHz), so readers
 * have to convert before comparing. Fixing marks the bench and fills the record together, and
 * ClearResults undoes both. Band_P is not set on fixing: drawing the fidelity curves writes it
 * later.
 */
#include "trainers/receivertests/model/ReceiverRecord.h"

#include "platform/core/VbRuntime.h"

namespace receivertests {

const lab::RecordLayout& ReceiverRecord::layout()
{
    // The order of these calls sets the byte offsets in the file, so swapping two members makes
    // saved reports read wrongly. Built once, on the first call.
    static const lab::RecordLayout l = [] {
        lab::RecordLayoutOf<ReceiverRecord> d;
        lab::addRecordHead(d)
            .array("Ep_E", &ReceiverRecord::Ep_E)
            .array("Ep_P", &ReceiverRecord::Ep_P)
            .array("Ssk_E", &ReceiverRecord::Ssk_E)
            .array("Ssk_P", &ReceiverRecord::Ssk_P)
            .array("Szk_E", &ReceiverRecord::Szk_E)
            .array("Szk_P", &ReceiverRecord::Szk_P)
            .selfTypedArray("Spk_E", &ReceiverRecord::Spk_E)
            .selfTypedArray("Spk_P", &ReceiverRecord::Spk_P)
            .array("Band_E", &ReceiverRecord::Band_E)
            .array("Band_P", &ReceiverRecord::Band_P)
            .array("Fo_E", &ReceiverRecord::Fo_E)
            .array("Fo_P", &ReceiverRecord::Fo_P)
            .array("Kreg_E", &ReceiverRecord::Kreg_E)
            .array("Kreg_P", &ReceiverRecord::Kreg_P)
            .array("Pnom_E", &ReceiverRecord::Pnom_E)
            .array("Pmax_E", &ReceiverRecord::Pmax_E)
            .array("Pnom_P", &ReceiverRecord::Pnom_P)
            .array("Pmax_P", &ReceiverRecord::Pmax_P)
            .array("Fmin_E", &ReceiverRecord::Fmin_E)
            .array("Fmin_P", &ReceiverRecord::Fmin_P)
            .array("Fmax_E", &ReceiverRecord::Fmax_E)
            .array("Fmax_P", &ReceiverRecord::Fmax_P)
            .int16("Npr", &ReceiverRecord::Npr)
            .int16("Nfss", &ReceiverRecord::Nfss)
            .single("Ush", &ReceiverRecord::Ush)
            .int32("IfHz", &ReceiverRecord::IfHz)
            .int16("Qpr", &ReceiverRecord::Qpr)
            .int16("Qpch", &ReceiverRecord::Qpch);
        return d.build();
    }();
    return l;
}

float entryValue(const std::string& text) { return float(lab::vbVal(text)); }

namespace {

// A band edge typed in kHz: rounded halves to even into 16 bits; a value
// beyond them (the boxes stop at 20000) is not stored.
std::int16_t edge(const std::string& text)
{
    // Halves go to the even neighbour: 150.5 gives 150 and 151.5 gives 152. Empty text gives 0.
    try {
        return lab::cint(double(entryValue(text)));
    } catch (const lab::OverflowError&) {
        return 0;
    }
}

}  // namespace

void FixBand(ReceiverBench& b, ReceiverRecord& r, int k, const EntryTexts& t)
{
    // Another index leaves bench and record untouched.
    if (k < 1 || k > 7)
        return;
    b.BandFixed[size_t(k)] = 1;
    r.Ep_P[k] = b.ExpectedSensitivity;
    r.Fo_P[k] = b.TuningFrequency;
    r.Ssk_P[k] = b.AdjacentSelectivity;
    r.Szk_P[k] = b.ImageSelectivity;
    r.Spk_P[k].setSingle(b.IfChannelSelectivity);
    r.Kreg_P[k] = b.AgcRegulation;
    // Box numbers follow the form, not the record: 1 is the tuning, 2 the sensitivity, 10 the
    // maximum and 11 the nominal power. Element 0 is unused.
    r.Ep_E[k] = entryValue(t[2]);
    r.Fo_E[k] = entryValue(t[1]);
    r.Ssk_E[k] = entryValue(t[3]);
    r.Szk_E[k] = entryValue(t[4]);
    r.Spk_E[k].setDouble(lab::vbVal(t[5]));
    r.Band_E[k] = entryValue(t[6]);
    r.Kreg_E[k] = entryValue(t[7]);
    r.Fmax_E[k] = edge(t[8]);
    r.Fmin_E[k] = edge(t[9]);
    r.Fmax_P[k] = b.BandFmax[size_t(k)];
    r.Fmin_P[k] = b.BandFmin[size_t(k)];
    r.Pnom_E[k] = entryValue(t[11]);
    r.Pmax_E[k] = entryValue(t[10]);
    r.Pnom_P[k] = b.NominalPower;
    r.Pmax_P[k] = b.MaximumPower;
    // One set for the whole record, rewritten by every fix, so it describes the receiver of the
    // latest fix.
    r.Npr = b.PreselectorCircuits;
    r.Nfss = b.IfFilterSections;
    r.Ush = b.NoiseVoltage;
    r.IfHz = b.IfFrequency;
    r.Qpr = b.PreselectorQ;
    r.Qpch = b.IfCircuitQ;
}

void ClearResults(ReceiverBench& b, ReceiverRecord& r)
{
    for (int k = 1; k <= 7; ++k) {
        b.BandFixed[size_t(k)] = 0;
        for (Band7* a : {&r.Ep_E, &r.Ep_P, &r.Ssk_E, &r.Ssk_P, &r.Szk_E, &r.Szk_P, &r.Band_E, &r.Band_P, &r.Fo_E,
                         &r.Fo_P, &r.Kreg_E, &r.Kreg_P, &r.Pnom_E, &r.Pmax_E, &r.Pnom_P, &r.Pmax_P})
            (*a)[k] = 0;
        for (Band7i* a : {&r.Fmin_E, &r.Fmin_P, &r.Fmax_E, &r.Fmax_P})
            (*a)[k] = 0;
        // setInt16 also resets the element's type, which decides its size in the file: 4 bytes
        // here against 10 for a double.
        r.Spk_E[k].setInt16(0);
        r.Spk_P[k].setInt16(0);
    }
    r.Npr = r.Nfss = 0;
    r.Ush = 0;
    r.IfHz = 0;
    r.Qpr = r.Qpch = 0;
}

}  // namespace receivertests
