#pragma once
// The ten graded interference situations: their task texts, the check of
// the frequencies now set on the bench, the caption lines an accepted
// stage prints into the plot and the stage pictures' file names.  No Qt.
#include "platform/core/RandomSource.h"
#include "trainers/interfsim/model/Selectivity.h"

#include <string>
#include <vector>

namespace interfsim {

inline constexpr int kStages = 10;

// What a stage item fixes: the signal (F1 = F2 = 1, Fс free) or the
// interferers (Fс = 1, F1 and F2 free).
enum class StageInputs { Signal, Interferers };

struct StageTask {
    StageInputs inputs;
    bool newIntermediateFreq;  // a random fпч is drawn after the task box
    std::string text;          // the task, CR LF, the closing sentence
};
// Stage 1..10.
const StageTask& stageTask(int stage);

// Whether the set-up reproduces stage 1..10: exact equalities of singles
// (each left-hand side formed in double, rounded once to single).
bool stageReproduced(int stage, const SelectivityBench& b);
// The message of a stage not reproduced.
const std::string& stageFailure(int stage);
inline const char* const kAllStagesDone = "Зачтено!!! Все помеховые ситуации смоделированы!";

// The caption lines of an accepted stage, at x = PlotWidth − 10000 and
// y = 150, 450, … twips: title (one or two lines), the student, the
// parameters.
std::vector<lab::CaptionLine> stageCaption(int stage, const SelectivityBench& b, const std::string& studentLine);
// The student line: surname, first name, patronymic, "; Группа № ", group.
std::string studentLine(const std::string& surname, const std::string& firstName, const std::string& patronymic,
                        const std::string& group);

// The stage picture's name in the pictures folder: the first 7 characters
// of the (blank-padded, 20-character) student name with blanks trimmed,
// the index, ".bmp"; the name part made safe for a file name.
std::string stagePictureName(const std::string& studentName, int index);
// The name part alone (for the viewer's pattern "<name7>?.bmp").
std::string stagePictureStem(const std::string& studentName);

// The random draws of the start, of the end of training, of the return to
// save mode: Q2 = Int(r·50 + 10) and fпч = Int(r·400 + 400).
int drawFilterQ(lab::RandomSource& random);
int drawIntermediateFreq(lab::RandomSource& random);

}  // namespace interfsim
