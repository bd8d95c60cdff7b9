#pragma once
// The tracking calculator's window: circuit picture with the tuning knob,
// element sliders, band and tracking-mode choices, the plot Picture8 of the
// tuning curves or of the tracking error, the optimal values and errors.
#include "platform/core/RandomSource.h"
#include "platform/ui/LabForm.h"
#include "shell/ui/ShellTexts.h"
#include "trainers/tracking/forms/CurveLayers.h"
#include "trainers/tracking/model/Bands.h"
#include "trainers/tracking/model/CalcTracking.h"
#include "trainers/tracking/model/TrackingState.h"

#include <QColor>
#include <QFont>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <array>
#include <vector>

class QAction;
class QPushButton;
class QTimer;

namespace lab {
class Canvas;
class Knob;
class LabCheckBox;
class LabFrame;
class LabLabel;
class LabOptionButton;
class LabScrollBar;
}  // namespace lab

namespace tracking {

class Form1 : public lab::LabForm {
    Q_OBJECT
public:
    Form1(TrackingState& state, lab::RandomSource& random, const lab::Shell& shell,
          QWidget* parent = nullptr);

    // Picture8's size in twips, as the plot area is derived from it.
    static constexpr int kPicture8Width = 8595;
    static constexpr int kPicture8Height = 5055;

    TrackingState& state() { return s_; }

    // Event handlers, named after their controls.
    void Check1_Click();
    void Check2_Click();
    void Command1_Click();
    void Command2_Click();
    void HScroll5_Change();
    void HScroll1_Change();
    void HScroll2_Change();
    void HScroll6_Change();
    void HScroll10_Change();
    void HScroll8_Change();
    void HScroll4_Change();
    void HScroll9_Change();
    void HScroll3_Change();
    void HScroll7_Change();
    void VScroll_Change();
    void Option1_Click(int index);
    void Option2_Click(int index);
    void Option3_Click(int index);
    void Option4_Click(int index);
    void Knob1_KnobTurned(short position);
    void Picture8_MouseMove(double x, double y);
    void Form_MouseMove();
    void Timer1_Timer();
    void Mnu4_Click();
    void Mnu1_Click();
    void Mnu3_Click();
    void Mnu2_Click();

    // Model procedures that work on the sliders.
    void SelectBand();
    void ApplyHeterodyneRanges();
    void CalcTracking();

    // The last calculation and how many ran (for tests and benchmarks).
    const CalcResult& lastResult() const { return last_; }
    int calculations() const { return calculations_; }
    // The circuit picture last loaded ("Схема1.bmp", ...).
    const QString& circuitPicture() const { return circuitPicture_; }
    // Picture8's drawing, kept in layers between calculations (tests turn
    // it off to compare with the plain replay).
    CurveLayers& pictureLayers() { return layers_; }
    // Circuit pictures drawn once per size and pixel ratio (tests turn it
    // off to compare with loading each anew).
    void setCircuitCache(bool on)
    {
        circuitCacheOn_ = on;
        circuits_.clear();
    }

protected:
    void Form_Load() override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void build();
    void buildMenu();
    void loadCircuitPicture(const QString& name);
    void showTwoPointScheme(bool parallel);
    TrackingMode mode() const;
    void setNone(lab::LabLabel* label);
    void keepTextsInside(lab::Drawing& items) const;
    void showKnobPosition();

    TrackingState& s_;
    lab::RandomSource& random_;
    const lab::Shell& shell_;
    CalcResult last_;
    // The input and the state after the last calculation; whether Picture8
    // still shows exactly its drawing, the canvas state it was drawn from
    // and the state the drawing left.
    bool computed_ = false;
    TrackingState inputState_;
    VerticalScales inputScales_;
    TrackingState outputState_;
    bool pictureIntact_ = false;
    QFont drawnFont_;
    QColor drawnForeColor_;
    QSize drawnSize_;
    qreal drawnRatio_ = 0;
    double afterFontSize_ = 0;
    QColor afterForeColor_;
    int afterDrawWidth_ = 1;
    double afterX_ = 0, afterY_ = 0;
    QString circuitPicture_;
    // A circuit picture as Picture7 shows it: the bitmap's size, and its
    // drawing rendered for the box (or the bitmap itself without one).
    struct CircuitPicture {
        QString name;
        qreal ratio = 0;
        QSize pixels;
        QPixmap shown;
    };
    std::vector<CircuitPicture> circuits_;
    bool circuitCacheOn_ = true;
    qreal circuitRatio_ = 0;  // the ratio Picture7's picture was made for
    CurveLayers layers_;
    bool applyingRanges_ = false;
    int calculations_ = 0;
    bool followingMouse_ = false;  // a calculation that only follows the mouse over the plot

public:
    // Controls (objectName = the name given here).
    lab::Canvas* Picture8 = nullptr;
    lab::Canvas* Picture7 = nullptr;
    QWidget* Picture10 = nullptr;
    lab::Knob* Knob1 = nullptr;
    lab::LabLabel* Label18 = nullptr;
    lab::LabLabel* Label25 = nullptr;
    lab::LabLabel* Label26 = nullptr;
    lab::LabLabel* Label23 = nullptr;
    lab::LabLabel* Label24 = nullptr;
    lab::LabScrollBar* HScroll1 = nullptr;
    lab::LabScrollBar* HScroll2 = nullptr;
    lab::LabScrollBar* HScroll3 = nullptr;
    lab::LabScrollBar* HScroll4 = nullptr;
    lab::LabScrollBar* HScroll5 = nullptr;
    lab::LabScrollBar* HScroll6 = nullptr;
    lab::LabScrollBar* HScroll7 = nullptr;
    lab::LabScrollBar* HScroll8 = nullptr;
    lab::LabScrollBar* HScroll9 = nullptr;
    lab::LabScrollBar* HScroll10 = nullptr;
    lab::LabScrollBar* VScroll1 = nullptr;
    lab::LabScrollBar* VScroll2 = nullptr;
    lab::LabScrollBar* VScroll3 = nullptr;
    lab::LabLabel* Label9 = nullptr;   // Lc
    lab::LabLabel* Label10 = nullptr;  // Cd
    lab::LabLabel* Label11 = nullptr;  // Ck min
    lab::LabLabel* Label12 = nullptr;  // Ck max
    lab::LabLabel* Label20 = nullptr;  // Fif
    lab::LabLabel* Label15 = nullptr;  // Lg
    lab::LabLabel* Label16 = nullptr;  // Cser
    lab::LabLabel* Label17 = nullptr;  // Cpar
    lab::LabLabel* Label39 = nullptr;  // given Fmin
    lab::LabLabel* Label38 = nullptr;  // given Fmax
    lab::LabLabel* Label33 = nullptr;
    lab::LabLabel* Label36 = nullptr;  // LcOpt
    lab::LabLabel* Label37 = nullptr;  // CdOpt
    lab::LabLabel* Label29 = nullptr;  // LgOpt
    lab::LabLabel* Label31 = nullptr;  // CparOpt
    lab::LabLabel* Label32 = nullptr;  // CserOpt
    lab::LabLabel* Label22 = nullptr;  // theoretical error
    lab::LabLabel* Label2 = nullptr;   // real error
    lab::LabFrame* Frame1 = nullptr;
    lab::LabFrame* Frame2 = nullptr;
    lab::LabFrame* Frame3 = nullptr;
    lab::LabFrame* Frame4 = nullptr;
    lab::LabFrame* Frame5 = nullptr;
    lab::LabFrame* Frame6 = nullptr;
    std::array<lab::LabOptionButton*, 2> Option1{};   // index 0..1
    std::array<lab::LabOptionButton*, 4> Option2{};   // index 1..3
    std::array<lab::LabOptionButton*, 3> Option3{};   // index 1..2
    std::array<lab::LabOptionButton*, 11> Option4{};  // index 1..10
    lab::LabCheckBox* Check1 = nullptr;
    lab::LabCheckBox* Check2 = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
    QTimer* Timer1 = nullptr;
    QAction* Mnu1 = nullptr;
    QAction* Mnu2 = nullptr;
    QAction* Mnu3 = nullptr;
    QAction* Mnu4 = nullptr;
};

// Texts the shell shows for this program (about box, help page).
lab::ShellTexts shellTexts();

}  // namespace tracking
