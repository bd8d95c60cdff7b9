#pragma once
// The bench's two voltmeters at one place: the analog panel Picture26 (dial
// VOLTMETER, "ДИАПАЗОН ИЗМЕРЕНИЯ" with its range row LabelVoltmeter) and the
// digital panel Picture31 ("ЦИФРОВОЙ МИЛЛИВОЛЬТМЕТР", display Label22, range
// row LabelDigVoltmeter "мВ" / "В"), and the menu "Вольтметр" that picks one
// panel.  Both show the bench's one reading; the bench owns the reading and
// the scale, the panels draw what it gives them.
#include <cstdint>
#include <functional>
#include <span>
#include <string>

#include <QString>

#include "shell/core/benchkit/BenchRules.h"

class QAction;
class QMenuBar;
class QWidget;

namespace lab {
class ButtonRow;
class Canvas;
class LabLabel;
}  // namespace lab

namespace lab::bench {

struct VoltmeterSpec {
    int left = 10800, top = 6930;  // both panels, 3795 × 3555 twips
    std::span<const RangeStep> ranges = kSevenRanges;
    QString dialPicture;                          // the dial's file
    const char* displayTooltip = "Уровень сигнала";  // of Label22
    bool inputLabels = false;                     // "Вход" / "ВХОД" at the panels' inputs
    const char* analogName = "Picture26";
    const char* digitalName = "Picture31";
    // The FM bench's analog voltmeter also has LblMode(1..2) "DC" / "AC" (signs
    // "=" and "~") and LblPolar(1..2) "-" / "+", AC and "+" pressed at start.
    bool modeAndPolarity = false;
    // A third instrument at the same place: the distortion meter Picture1
    // ("ИЗМЕРИТЕЛЬ НЕЛИНЕЙНЫХ ИСКАЖЕНИЙ", "Кг =" Label19 "%"), hidden at start.
    bool distortionMeter = false;
};

class VoltmeterPanels {
public:
    static constexpr int kDialWidth = 3495;
    static constexpr int kDialHeight = 2175;

    void build(QWidget* parent, const VoltmeterSpec& spec);
    // The menu "Вольтметр" with "Цифровой" and "Аналоговый".
    void buildMenu(QMenuBar* bar);
    // The menu "Измерительный прибор" (MnuПрибор): the submenu "МВ" (MnuМВ)
    // with "Цифровой" and "Аналоговый", then "ИНИ" (MnuИНИ), the
    // distortion meter's item; exactly one of the three ticked.
    void buildInstrumentMenu(QMenuBar* bar);

    // The bench's start: the analog panel in front with its check mark, the
    // digital range "В" pressed.
    void showStart();

    // --- handlers ---------------------------------------------------------
    void LabelVoltmeter_Click(int Index);
    void LabelDigVoltmeter_Click(int Index);
    void MnuАналоговый_Click();
    void MnuЦифровой_Click();
    void MnuИНИ_Click();

    // The bench stores the range and reruns its level handling.
    std::function<void(float fullScale)> onRange;
    std::function<void(std::int16_t multiplier)> onDigitalRange;

    // Clear the dial and draw the needle (colour 12).
    void drawNeedle(const NeedleLine& needle);
    void setDigitalText(const std::string& text);
    // The distortion meter's number (Label19).
    void setDistortionText(const std::string& text);

    QWidget* analogPanel() const { return Picture26; }
    QWidget* digitalPanel() const { return Picture31; }
    QWidget* distortionPanel() const { return Picture1; }
    LabLabel* distortionDisplay() const { return Label19; }
    QAction* distortionItem() const { return MnuИНИ; }
    Canvas* dial() const { return VOLTMETER; }
    LabLabel* display() const { return Label22; }
    ButtonRow* rangeRow() const { return rangeRow_; }
    ButtonRow* digitalRow() const { return digRow_; }
    ButtonRow* modeRow() const { return modeRow_; }          // LblMode, with modeAndPolarity
    ButtonRow* polarityRow() const { return polarityRow_; }  // LblPolar, with modeAndPolarity
    QAction* digitalItem() const { return MnuЦифровой; }
    QAction* analogItem() const { return MnuАналоговый; }

private:
    VoltmeterSpec spec_;
    QWidget* Picture26 = nullptr;
    QWidget* Picture31 = nullptr;
    QWidget* Picture1 = nullptr;
    LabLabel* Label19 = nullptr;
    QAction* MnuИНИ = nullptr;
    // One instrument shown, its item ticked (0 analog, 1 digital, 2 distortion).
    void showInstrument(int which);
    Canvas* VOLTMETER = nullptr;
    LabLabel* Label22 = nullptr;
    ButtonRow* rangeRow_ = nullptr;
    ButtonRow* digRow_ = nullptr;
    ButtonRow* modeRow_ = nullptr;
    ButtonRow* polarityRow_ = nullptr;
    QAction* MnuЦифровой = nullptr;
    QAction* MnuАналоговый = nullptr;
};

}  // namespace lab::bench
