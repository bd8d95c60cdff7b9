// Writes the seed corpus of the fuzz targets: records as the programs save
// them, and entry texts of each kind of box.  lab_fuzz_seeds CORPUS_FOLDER
#include "platform/core/RandomSource.h"
#include "trainers/bandpassamps/model/Ifamp.h"
#include "trainers/bandpassamps/model/ReportRecord.h"
#include "trainers/bandpassamps/model/TableButtons.h"
#include "trainers/envdetectors/model/ReferenceCalc.h"
#include "trainers/envdetectors/model/ReportRecord.h"
#include "trainers/frontend/model/ReportRecord.h"
#include "trainers/gaincontrol/model/AgcModule.h"
#include "trainers/gaincontrol/model/ReferenceCalc.h"
#include "trainers/gaincontrol/model/ReportRecord.h"
#include "trainers/receivertests/model/ReceiverRecord.h"
#include "trainers/mixerstage/model/ReferenceTables.h"
#include "trainers/mixerstage/model/ReportRecord.h"
#include "shell/core/ReportCells.h"
#include "shell/core/ReviewValue.h"
#include "trainers/rfamplifier/model/ReportForm.h"
#include "trainers/rfamplifier/model/ReportRecord.h"
#include "trainers/rfamplifier/model/Rfamp.h"
#include "trainers/anglemodunits/model/FM.h"
#include "trainers/anglemodunits/model/ReportRecord.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

namespace fs = std::filesystem;

namespace {

bool put(const fs::path& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

// A saved report of the input-circuit trainer: a registered student, every
// cell filled (expected and entered values a little apart), the saved flag.
bool frontendRecords(const fs::path& folder) {
    fs::create_directories(folder);
    frontend::ReportState state;
    state.startNewWork({"Иванов", "Иван", "Иванович", "РТ-31"}, (folder / "filled.pes").string());
    int k = 0;
    for (const frontend::CellFamily& f : frontend::cellFamilies()) {
        const int n = f.count == 0 ? 1 : f.count;
        for (int i = 1; i <= n; ++i, ++k) {
            frontend::expectedValue(state.ReportRecord, f, i) = 0.5f + static_cast<float>(k % 97) * 12.25f;
            frontend::enteredValue(state.ReportRecord, f, i) = 0.5f + static_cast<float>(k % 89) * 12.5f;
        }
    }
    state.ReportRecord.SavedFlag = -1;
    if (state.writeReport() != lab::RecordFileStatus::Ok) {
        return false;
    }
    state.startNewWork({"Петров", "Пётр", "", "1"}, (folder / "empty.pes").string());
    state.ReportRecord.SavedFlag = -1;
    return state.writeReport() == lab::RecordFileStatus::Ok;
}

// Every entered member "X_E" of a record near its expected "X_P", as a
// student types it (4 % over); a member named "..._Upper_E"
// negated, as the RF amplifier's report keeps an upper band edge.
void enterNear(const lab::RecordLayout& layout, void* record)
{
    for (const lab::RecordField& p : layout.fields()) {
        const std::string_view name = p.name;
        if (p.type != lab::FieldType::Single || !name.ends_with("_P")) continue;
        const std::string entered = std::string(name.substr(0, name.size() - 2)) + "_E";
        const lab::RecordField* e = layout.find(entered);
        if (!e || e->count != p.count) continue;
        const auto* pv = static_cast<const float*>(p.locate(record));
        auto* ev = static_cast<float*>(e->locate(record));
        const float sign = entered.ends_with("_Upper_E") ? -1.0f : 1.0f;
        for (int i = 0; i < p.count; ++i) ev[i] = sign * pv[i] * 1.04f;
    }
}

// Every entry box of a first-generation report part typed as a student
// types it: in the box's unit, 4 % over its expected value where the box
// takes that (else the expected value itself); a band-edge box with the
// whole-number edges of its expected pair (the upper stored negated).
void enterAsTyped(const lab::ReportPartSpec& spec, const lab::RecordLayout& layout, void* record)
{
    for (const lab::ReportCellFamily& f : spec.families)
        for (int i = f.firstIndex(); i <= f.lastIndex(); ++i) {
            const float p = lab::cellValue(layout, record, f.expectedMember, i);
            if (f.isBandEdgePair()) {
                const float p2 = lab::cellValue(layout, record, f.upperExpectedMember, i);
                lab::cellValue(layout, record, f.enteredMember, i) = static_cast<float>(lab::bandEdgeExpected(p, f.scale));
                lab::cellValue(layout, record, f.upperEnteredMember, i) =
                    -static_cast<float>(lab::bandEdgeExpected(p2, f.scale));
                continue;
            }
            float& e = lab::cellValue(layout, record, f.enteredMember, i);
            for (const double over : {1.04, 1.0}) {
                e = static_cast<float>(f.scale.toEntryUnit(p) * over);
                if (lab::reviewedEntry(e, f.reviewForm, f.entry, '.').typeable) break;
            }
        }
}

// The band-pass switches SA1..SA8, SA10 of one table column (0: as it is),
// SA3 first since it forces SA1, SA4 and SA10.
struct BandpassColumn {
    int table;
    int sa[11];
    float level;
};

// Saved reports of the band-pass trainer: one measured on a fixed-seed
// instance, every table column pressed at its set-up and every entry typed;
// one of a student who saved before the power-on.
bool bandpassRecords(const fs::path& folder)
{
    fs::create_directories(folder);
    std::vector<BandpassColumn> columns;
    for (int sa5 = 1; sa5 <= 2; ++sa5) {
        columns.push_back({1, {0, 1, 0, 1, 2, sa5, 0, 0, 1, 0, 1}, 0.01f});
        columns.push_back({3, {0, 1, 0, 1, 2, sa5, 0, 0, 1, 0, 2}, 0.025f});
        for (int sa2 = 1; sa2 <= 5; ++sa2) {
            columns.push_back({2, {0, 1, sa2, 1, 1, sa5, 0, 0, 1, 0, 1}, 0.01f});
            for (int sa4 = 1; sa4 <= 2; ++sa4)
                columns.push_back({4, {0, 2, sa2, 1, sa4, sa5, 0, 0, 1, 0, 1}, 1.0f});
        }
    }
    for (int sa8 = 1; sa8 <= 3; ++sa8)
        for (int sa6 = 1; sa6 <= 2; ++sa6) columns.push_back({5, {0, 0, 0, 2, 0, 0, sa6, 0, sa8, 0, 0}, 0.01f});
    columns.push_back({6, {0, 0, 0, 3, 0, 0, 0, 0, 1, 0, 0}, 0.01f});

    bandpassamps::ReportState state;
    state.startNewWork({"Сидоров", "Семён", "Сергеевич", "РТ-32"}, (folder / "filled.pes").string());
    lab::SeededRandom random(2026);
    bandpassamps::Ifamp bench;
    bench.PowerOn(random, state.ReportRecord.Model);
    for (const BandpassColumn& c : columns) {
        for (int sw : {3, 1, 2, 4, 5, 6, 7, 8, 10})
            if (c.sa[sw] != 0) bench.SetSwitch(sw, static_cast<std::int16_t>(c.sa[sw]));
        bench.GeneratorLevel = c.level;
        bench.FindResonances();
        if (!bandpassamps::PressTable(c.table, bench, state.ReportRecord, false).stored) {
            std::fprintf(stderr, "lab_fuzz_seeds: band-pass table %d does not store at its set-up\n", c.table);
            return false;
        }
    }
    enterNear(bandpassamps::ReportRecord::layout(), &state.ReportRecord);
    state.ReportRecord.SavedFlag = -1;
    if (state.writeReport() != lab::RecordFileStatus::Ok) return false;
    state.startNewWork({"Кузнецова", "Анна", "", "2"}, (folder / "empty.pes").string());
    state.ReportRecord.SavedFlag = -1;
    return state.writeReport() == lab::RecordFileStatus::Ok;
}

// Saved reports of the RF amplifier trainer: one after a power-on with a
// fixed-seed instance (every expected value) and every entry typed; one
// without either.
bool rfamplifierRecords(const fs::path& folder)
{
    fs::create_directories(folder);
    rfamplifier::ReportState state;
    state.startNewWork({"Смирнов", "Олег", "Петрович", "РТ-33"}, (folder / "filled.pes").string());
    lab::SeededRandom random(2026);
    rfamplifier::Rfamp bench;
    bench.PowerOn(random, state.ReportRecord);
    enterAsTyped(rfamplifier::reportFormSpec(), rfamplifier::ReportRecord::layout(), &state.ReportRecord);
    state.ReportRecord.SavedFlag = -1;
    if (state.writeReport() != lab::RecordFileStatus::Ok) return false;
    state.startNewWork({"Орлова", "Мария", "", "3"}, (folder / "empty.pes").string());
    state.ReportRecord.SavedFlag = -1;
    return state.writeReport() == lab::RecordFileStatus::Ok;
}

// Saved reports of the gain-control trainer: one after a power-on with a
// fixed-seed instance (every expected value) and every entry typed; one
// without either.
bool gaincontrolRecords(const fs::path& folder)
{
    fs::create_directories(folder);
    gaincontrol::ReportState state;
    state.startNewWork({"Волков", "Игорь", "Андреевич", "РТ-34"}, (folder / "filled.pes").string());
    lab::SeededRandom random(2026);
    gaincontrol::AgcModule bench;
    bench.LoadBench(random, state.ReportRecord);
    bench.GeneratorFrequency = 465000;  // the generator's start state
    gaincontrol::PowerOn(bench, random, state.ReportRecord, {1e-3f, 0.3f, 6800}, state.TableFilled);
    enterNear(gaincontrol::ReportRecord::layout(), &state.ReportRecord);
    state.ReportRecord.SavedFlag = -1;
    if (state.writeReport() != lab::RecordFileStatus::Ok) return false;
    state.startNewWork({"Зайцева", "Ольга", "", "4"}, (folder / "empty.pes").string());
    state.ReportRecord.SavedFlag = -1;
    return state.writeReport() == lab::RecordFileStatus::Ok;
}

// Saved reports of the FM receiver units trainer: one after a power-on (every
// expected value) with every entry typed near it; one without either.
bool anglemodunitsRecords(const fs::path& folder)
{
    struct NoView : anglemodunits::BenchView {
        void enableTable(int) override {}
        void showNeedle(const lab::bench::NeedleLine&) override {}
        void showDigitalText(const std::string&) override {}
        void showScope(const anglemodunits::ScopeScreen&) override {}
        void showResponse(const anglemodunits::ResponseScreen&) override {}
        void showSpectrum(const anglemodunits::SpectrumScreen&) override {}
    } view;
    fs::create_directories(folder);
    anglemodunits::ReportState state;
    state.startNewWork({"Волков", "Игорь", "Павлович", "РТ-34"}, (folder / "filled.pes").string());
    anglemodunits::FM bench;
    bench.LoadBench();
    bench.PowerOn(view, &state.ReportRecord);
    enterNear(anglemodunits::ReportRecord::layout(), &state.ReportRecord);
    state.ReportRecord.SavedFlag = -1;
    if (state.writeReport() != lab::RecordFileStatus::Ok) return false;
    state.startNewWork({"Белова", "Ирина", "", "4"}, (folder / "empty.pes").string());
    state.ReportRecord.SavedFlag = -1;
    return state.writeReport() == lab::RecordFileStatus::Ok;
}

// Saved reports of the frequency-converter trainer: one after a power-on with
// a fixed-seed instance (every expected value) and every entry typed; one
// without either.
bool mixerstageRecords(const fs::path& folder)
{
    fs::create_directories(folder);
    mixerstage::ReportState state;
    state.startNewWork({"Волков", "Илья", "Сергеевич", "РТ-44"}, (folder / "filled.pes").string());
    lab::SeededRandom random(2026);
    mixerstage::Mixr_Module bench;
    bench.LoadBench(random);
    mixerstage::CalcProgress none;
    mixerstage::PowerOn(bench, state.ReportRecord, random, none);
    enterNear(mixerstage::ReportRecord::layout(), &state.ReportRecord);
    state.ReportRecord.SavedFlag = -1;
    if (state.writeReport() != lab::RecordFileStatus::Ok) return false;
    state.startNewWork({"Зайцева", "Ольга", "", "4"}, (folder / "empty.pes").string());
    state.ReportRecord.SavedFlag = -1;
    return state.writeReport() == lab::RecordFileStatus::Ok;
}

// Saved reports of the detector trainer: the expected values of a powered
// bench, every entry typed near them; one saved before any power-on.
bool envdetectorsRecords(const fs::path& folder)
{
    fs::create_directories(folder);
    envdetectors::ReportState state;
    state.startNewWork({"Кузнецов", "Андрей", "Ильич", "РТ-42"}, (folder / "filled.pes").string());
    lab::SeededRandom random(2027);
    envdetectors::AM_Module bench;
    bench.LoadBench(random);
    bench.PowerOn(random);
    envdetectors::CalcReferenceTables(bench, state.ReportRecord, {1e-5f, 0.6f, 100});
    enterNear(envdetectors::ReportRecord::layout(), &state.ReportRecord);
    state.ReportRecord.SavedFlag = -1;
    if (state.writeReport() != lab::RecordFileStatus::Ok) return false;
    state.startNewWork({"Белова", "Ольга", "", "4"}, (folder / "empty.pes").string());
    state.ReportRecord.SavedFlag = -1;
    return state.writeReport() == lab::RecordFileStatus::Ok;
}

// Saved reports of the receiver-measurement trainer: never cleared, cleared,
// one band and all seven fixed.
bool receiverRecords(const fs::path& folder)
{
    fs::create_directories(folder);
    receivertests::ReportState state;
    receivertests::ReceiverBench bench;
    lab::SeededRandom random(2026);
    bench.RandomizeCircuit(random);
    bench.PowerState = "On";
    bench.TuningFrequency = 200000;
    bench.GeneratorFrequency = 200000;
    bench.ModulationFrequency = 1000;
    bench.ModulationDepth = 0.6f;
    bench.GeneratorLevel = 0.001f;
    bench.VolumeSetting = 0.5f;
    bench.UpdateBench();
    receivertests::EntryTexts texts;
    for (int i = 1; i <= 11; ++i) texts[static_cast<std::size_t>(i)] = std::to_string(i * 7) + ".5";
    const char* names[] = {"fresh.pes", "cleared.pes", "one.pes", "seven.pes"};
    for (int n = 0; n < 4; ++n) {
        state.startNewWork({"Кузнецов", "Илья", "", "РТ-35"}, (folder / names[n]).string());
        if (n >= 1) receivertests::ClearResults(bench, state.ReportRecord);
        for (int k = 1; k <= (n == 2 ? 1 : n == 3 ? 7 : 0); ++k)
            receivertests::FixBand(bench, state.ReportRecord, k, texts);
        state.ReportRecord.SavedFlag = -1;
        if (state.writeReport() != lab::RecordFileStatus::Ok) return false;
    }
    return true;
}

// The first byte picks the kind of box (see entry_validator_fuzz.cpp).
bool entryTexts(const fs::path& folder) {
    fs::create_directories(folder);
    const char* const texts[] = {"12.5", "1,25", " 465", "-3.2", "1e5", "0", "4999.99", "абв", "1.2.3",
                                 "1200.5-1300.5", "1200-6870", "+5", "-", "5e3", " 5", "5 ", "1-2", "150", "10.5", "99,9"};
    int n = 0;
    for (char box = 0; box < 16; ++box) {
        for (const char* text : texts) {
            if (!put(folder / ("entry-" + std::to_string(n++)), std::string(1, box) + text)) {
                return false;
            }
        }
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: lab_fuzz_seeds CORPUS_FOLDER\n");
        return 2;
    }
    const fs::path corpus = argv[1];
    if (!frontendRecords(corpus / "frontend_record_fuzz") || !bandpassRecords(corpus / "bandpassamps_record_fuzz") ||
        !rfamplifierRecords(corpus / "rfamplifier_record_fuzz") ||
        !gaincontrolRecords(corpus / "gaincontrol_record_fuzz") ||
        !receiverRecords(corpus / "receivertests_record_fuzz") ||
        !mixerstageRecords(corpus / "mixerstage_record_fuzz") ||
        !anglemodunitsRecords(corpus / "anglemodunits_record_fuzz") ||
        !envdetectorsRecords(corpus / "envdetectors_record_fuzz") || !entryTexts(corpus / "entry_validator_fuzz")) {
        std::fprintf(stderr, "lab_fuzz_seeds: cannot write into %s\n", argv[1]);
        return 1;
    }
    return 0;
}
