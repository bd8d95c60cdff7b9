#pragma once
// State of the parameter window: the texts of its boxes Text1 … Text26, the
// Y, Z and S variables, the chosen mode and S form, and the actions of its
// buttons and options.  Every change of a checked box's text, typed or
// written, runs its change handling (range and character check, S storage)
// before it returns; the view is told the text the box ends with.
#include <array>
#include <functional>
#include <string>

#include "trainers/twoportrecast/model/Conversion.h"

namespace twoportrecast {

inline constexpr int kBoxCount = 27;  // Text1 … Text26; index 0 unused

// A checked box: its range and, for an S box, which S value it holds.
struct BoxRule {
    float minimum = -100000;
    float maximum = 100000;
    int sIndex = -1;      // 0 S11, 1 S12, 2 S21, 3 S22; -1 not an S box
    bool second = false;  // imaginary part or angle
};
// The rule of a box, or nullptr for the transistor boxes (no change handling).
const BoxRule* boxRule(int box);

// The two boxes of each quantity.
struct BoxPair {
    int first, second;
};
inline constexpr BoxPair kY11Boxes{13, 14}, kY12Boxes{3, 2}, kY21Boxes{15, 1}, kY22Boxes{16, 4};
inline constexpr BoxPair kYBoxes[4] = {kY11Boxes, kY12Boxes, kY21Boxes, kY22Boxes};
inline constexpr BoxPair kSBoxes[4] = {{8, 11}, {7, 10}, {6, 12}, {5, 9}};  // S11 S12 S21 S22
inline constexpr BoxPair kZ1Boxes{18, 17}, kZ2Boxes{20, 19};
inline constexpr int kTransistorBoxes[6] = {21, 22, 23, 24, 25, 26};

class RecastForm {
public:
    RecastForm();

    std::array<std::string, kBoxCount> Text;

    Complex Y11, Y12, Y21, Y22, Z1, Z2;
    Complex S11, S12, S21, S22;
    double S11Abs = 0, S12Abs = 0, S21Abs = 0, S22Abs = 0;
    double S11Angle = 0, S12Angle = 0, S21Angle = 0, S22Angle = 0;

    int Option1 = 0;  // 0 "Y-параметры", 1 "S-параметры"
    int option2 = 0;  // 0 "Алгебраическая форма", 1 "Показательная форма"
    // Caption of the labels between the two boxes of each S value.
    std::string SLabelCaption = " + j ";

    // Decimal separator of the shown numbers (the regional one).
    char decimalSeparator;

    // The view shows Text[box] anew (called after every write by the program).
    std::function<void(int box)> onTextWritten;
    // A plain message box (OK, no icon, no title).
    std::function<void(const std::string&)> MsgBox;

    void Form_Load();
    // The text of a box as the user left it; runs its change handling.
    // byStudent: typed or pasted (a paste is judged once, enterChange).
    void TextEdited(int box, const std::string& text, bool byStudent = false);
    // A write by the program; runs the change handling when the text differs.
    void setText(int box, const std::string& text);

    void Option1_Click(int Index);
    void option2_Click(int Index);
    void ConvertYToS();   // "Преобразовать Y в S"
    void ConvertSToY();   // "Преобразовать S в Y"
    void Command2_Click();  // "Рассчитать Y-параметры"

    // Which frames take input in the current mode.
    bool yFrameEnabled() const { return Option1 == 0; }
    bool sFrameEnabled() const { return Option1 != 0; }
    bool transistorFrameEnabled() const { return Option1 == 0; }

    Complex& sValue(int i);
    double& sAbs(int i);
    double& sAngle(int i);

private:
    // The change of a box's text: the signed check (range first, then the
    // characters; '-' anywhere), "0" for a rejected text, the S value stored.
    void TextChange(int box, const std::string& text, bool writtenByProgram, bool byStudent = false);
    double val(int box) const;
    Complex valPair(BoxPair p) const;
    void showPair(BoxPair p, const Complex& z, double scale);
    // Takes computed Y values and, when asked, shows them in the Y boxes.
    void setY(const YParams& y, bool show);
    void message(const std::string& text) const;
};

}  // namespace twoportrecast
