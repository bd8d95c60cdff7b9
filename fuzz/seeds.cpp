// Writes the seed corpus of the fuzz targets: records as the programs save
// them, and entry texts of each kind of box.  lab_fuzz_seeds CORPUS_FOLDER
#include "trainers/frontend/model/ReportRecord.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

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

// The first byte picks the kind of box (see entry_validator_fuzz.cpp).
bool entryTexts(const fs::path& folder) {
    fs::create_directories(folder);
    const char* const texts[] = {"12.5", "1,25", " 465", "-3.2", "1e5", "0", "4999.99", "абв", "1.2.3"};
    int n = 0;
    for (char box = 0; box < 7; ++box) {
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
    if (!frontendRecords(corpus / "frontend_record_fuzz") || !entryTexts(corpus / "entry_validator_fuzz")) {
        std::fprintf(stderr, "lab_fuzz_seeds: cannot write into %s\n", argv[1]);
        return 1;
    }
    return 0;
}
