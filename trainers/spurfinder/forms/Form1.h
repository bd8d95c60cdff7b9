#pragma once
// The affected-frequency window "Поражённые частоты": the window of
// normalised signal frequencies and Fг.н on three scroll bars, "Расчёт"
// drawing the affected frequencies into Picture6, the mouse zoom and the
// readout of the line under the pointer, the counts, and "Сохранить график".
//
// Return to the main window: the menu "Вернуться" hides this window and
// then calls onReturn, where the main window shows itself again.  The
// window is never unloaded, so everything stays between visits.
#include "platform/ui/LabForm.h"
#include "trainers/spurfinder/forms/KeptReplay.h"
#include "trainers/spurfinder/model/Affected.h"
#include "trainers/spurfinder/model/SpurState.h"

#include <array>
#include <functional>

class QAction;
class QPushButton;

namespace lab {
class Canvas;
class LabCheckBox;
class LabFrame;
class LabLabel;
class LabOptionButton;
class LabScrollBar;
class TextCell;
}  // namespace lab

namespace spurfinder {

class Form1 : public lab::LabForm {
    Q_OBJECT
public:
    explicit Form1(SpurState& state, QWidget* parent = nullptr);

    // Called by "Вернуться" after this window is hidden.
    std::function<void()> onReturn;

    SpurState& state() { return s_; }
    // What "Расчёт" reads from the controls and the main window's limits.
    AffectedInputs inputs() const;
    // Runs of "Расчёт" so far (for tests and benchmarks).
    int calculations() const { return calculations_; }

    // Event handlers, named after their controls.
    void Command1_Click();
    void HScroll1_Change();
    void HScroll2_Change();
    void HScroll3_Change();
    void Option2_Click(int index);
    void Picture6_MouseDown(int Button, int Shift, double X, double Y);
    void Picture6_MouseUp(int Button, int Shift, double X, double Y);
    void Picture6_MouseMove(int Button, int Shift, double X, double Y);
    void NReturn_Click();
    void NGr_Click();

protected:
    void Form_Load() override;
    void Form_QueryUnload(short& Cancel, short UnloadMode) override;

private:
    void build();
    void centreIn(lab::LabLabel* label, lab::LabFrame* frame);

    SpurState& s_;
    float DragStart = 0;
    float DragEnd = 0;
    int calculations_ = 0;
    // The last pictures "Расчёт" drew.
    KeptReplay pictures_;

public:
    // Controls (objectName = the name given here).
    lab::Canvas* Picture6 = nullptr;
    lab::LabLabel* Label14 = nullptr;
    lab::LabScrollBar* HScroll1 = nullptr;
    lab::LabScrollBar* HScroll2 = nullptr;
    lab::LabScrollBar* HScroll3 = nullptr;
    lab::LabLabel* Label7 = nullptr;
    lab::LabLabel* Label2 = nullptr;
    lab::LabLabel* Label3 = nullptr;
    lab::LabLabel* Label4 = nullptr;
    lab::LabLabel* Label5 = nullptr;
    lab::LabLabel* Label6 = nullptr;
    lab::LabLabel* Label11 = nullptr;
    lab::LabLabel* Label10 = nullptr;
    lab::LabLabel* Label8 = nullptr;
    lab::LabFrame* Frame3 = nullptr;
    lab::LabCheckBox* Check1 = nullptr;
    std::array<lab::LabOptionButton*, 3> Option2{};  // index 1..2
    lab::LabLabel* Label12 = nullptr;
    lab::TextCell* Text7 = nullptr;
    lab::LabLabel* Label15 = nullptr;
    lab::LabFrame* Frame1 = nullptr;
    lab::LabLabel* Label16 = nullptr;
    lab::LabLabel* Label17 = nullptr;
    lab::LabLabel* Label20 = nullptr;
    lab::LabFrame* Frame2 = nullptr;
    lab::LabLabel* Label18 = nullptr;
    lab::LabLabel* Label13 = nullptr;
    QPushButton* Command1 = nullptr;
    lab::LabLabel* Label9 = nullptr;
    lab::LabLabel* Label1 = nullptr;
    QAction* NGr = nullptr;
    QAction* NReturn = nullptr;
};

}  // namespace spurfinder
