#pragma once
// The main window of the combination-frequency calculator: harmonic limits,
// conversion type, the nomogram and the spectral diagram in two overlapping
// pictures, the zone list, the working zone and the frequency readout.
#include "platform/ui/LabForm.h"
#include "shell/ui/ShellTexts.h"
#include "trainers/spurfinder/model/SpurState.h"

namespace spurfinder {

class Form2 : public lab::LabForm {
    Q_OBJECT
public:
    Form2(SpurState& state, const lab::Shell& shell, QWidget* parent = nullptr);

    SpurState& state() { return s_; }

protected:
    void Form_Load() override;

private:
    SpurState& s_;
    const lab::Shell& shell_;
};

// Texts the shell shows for this program (about box).
lab::ShellTexts shellTexts();

}  // namespace spurfinder
