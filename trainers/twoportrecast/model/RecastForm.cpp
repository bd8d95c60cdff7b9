/*
 * Holds the box texts and the Y, Z and S values, and carries out the window's actions without
 * touching widgets. Edits and program writes meet in TextChange, which checks the text, tells the
 * view and stores S values. The conversions read their input from the boxes, compute into locals,
 * and change the state after success, so a refused calculation leaves everything as it was. S is
 * held in both algebraic and polar form; option2 decides which one the boxes show and update.
 */
#include "trainers/twoportrecast/model/RecastForm.h"

#include <optional>

#include "platform/core/VbRuntime.h"
#include "shell/core/Validation.h"

namespace twoportrecast {

namespace {

// showPair writes with this format and option2_Click reads the texts back, so its decimals also
// limit the precision of the stored S values.
constexpr const char* kNumberFormat = "0.00000000000";

}  // namespace

// The table is built on the first call and lives until the program ends, so the returned pointer
// stays valid. Box 0 and the transistor boxes 21 to 26 have no entry and give nullptr.
const BoxRule* boxRule(int box)
{
    // Ranges of the twenty checked boxes; S boxes name the value they hold.
    static const std::array<std::optional<BoxRule>, kBoxCount> table = [] {
        std::array<std::optional<BoxRule>, kBoxCount> t;
        for (BoxPair p : kYBoxes) t[p.first] = t[p.second] = BoxRule{};
        // A reference impedance's real part is not negative.
        for (BoxPair p : {kZ1Boxes, kZ2Boxes}) {
            t[p.first] = BoxRule{0, 100000, -1, false};
            t[p.second] = BoxRule{};
        }
        // i doubles as the index for sValue, sAbs and sAngle. Box 7, for example, gets i = 1 and
        // holds the real part or modulus of S12; box 10 holds its imaginary part or angle.
        for (int i = 0; i < 4; ++i) {
            t[kSBoxes[i].first] = BoxRule{-100000, 100000, i, false};
            t[kSBoxes[i].second] = BoxRule{-100000, 100000, i, true};
        }
        return t;
    }();
    if (box <= 0 || box >= kBoxCount || !table[box]) return nullptr;
    return &*table[box];
}

// The texts are assigned directly, so no check runs and no callback is called while the object is
// being built.
RecastForm::RecastForm() : decimalSeparator(lab::decimalSeparator())
{
    // Design texts: the reference impedances and the transistor's data.
    Text[18] = " 1000";
    Text[17] = " 0";
    Text[20] = " 5000";
    Text[19] = "0";
    Text[21] = " 10";
    Text[22] = "100";
    Text[23] = "1000";
    Text[24] = "10";
    Text[25] = "5";
    Text[26] = "5";
    for (BoxPair p : kYBoxes) Text[p.first] = Text[p.second] = "0";
}

// i must be 0 to 3, in the order S11, S12, S21, S22 that kSBoxes and BoxRule::sIndex also follow.
Complex& RecastForm::sValue(int i)
{
    Complex* v[4] = {&S11, &S12, &S21, &S22};
    return *v[i];
}

double& RecastForm::sAbs(int i)
{
    double* v[4] = {&S11Abs, &S12Abs, &S21Abs, &S22Abs};
    return *v[i];
}

double& RecastForm::sAngle(int i)
{
    double* v[4] = {&S11Angle, &S12Angle, &S21Angle, &S22Angle};
    return *v[i];
}

void RecastForm::message(const std::string& text) const
{
    if (MsgBox) MsgBox(text);
}

double RecastForm::val(int box) const { return lab::vbVal(Text[box]); }

Complex RecastForm::valPair(BoxPair p) const { return {val(p.first), val(p.second)}; }

// z is also used as a plain pair: option2_Click passes a modulus and an angle in it.
void RecastForm::showPair(BoxPair p, const Complex& z, double scale)
{
    setText(p.first, lab::vbFormat(scale * z.Re, kNumberFormat, decimalSeparator));
    setText(p.second, lab::vbFormat(scale * z.Im, kNumberFormat, decimalSeparator));
}

// An equal text is skipped entirely: no check, no onTextWritten and no storing of an S value.
void RecastForm::setText(int box, const std::string& text)
{
    if (Text[box] != text) TextChange(box, text, true);
}

void RecastForm::TextEdited(int box, const std::string& text, bool byStudent)
{
    if (Text[box] != text) TextChange(box, text, false, byStudent);
}

void RecastForm::TextChange(int box, const std::string& text, bool writtenByProgram, bool byStudent)
{
    const BoxRule* rule = boxRule(box);
    if (!rule) {
        Text[box] = text;
        if (writtenByProgram && onTextWritten) onTextWritten(box);
        return;
    }
    // The whole chain of nested changes: separators rewritten, a bad
    // character removed, a rejected text replaced by "0".
    // A paste the student makes is judged once.
    const lab::NumericFieldRules rules = lab::rulesSigned(rule->minimum, rule->maximum);
    const lab::EntryOutcome out = byStudent ? lab::enterChange(Text[box], text, rules) : lab::enterText(text, rules);
    Text[box] = out.text;
    // After a user's edit the view is told just when the check altered the text, since otherwise
    // it already shows it.
    if ((writtenByProgram || out.text != text) && onTextWritten) onTextWritten(box);
    for (const std::string& m : out.messages) message(m);
    // Y and Z boxes stop here; their numbers are read from the texts when a conversion runs.
    if (rule->sIndex < 0 || !out.stored) return;
    // Read from Text[box], so the checked text must already be in place. Only the form chosen by
    // option2 is updated; the other one is recomputed when option2_Click switches to it.
    const double v = val(box);
    if (option2 == 0) {
        Complex& s = sValue(rule->sIndex);
        (rule->second ? s.Im : s.Re) = v;
    } else {
        (rule->second ? sAngle(rule->sIndex) : sAbs(rule->sIndex)) = v;
    }
}

// The constructor left "0" in the Y boxes, so writing "" counts as a change and passes through the
// check.
void RecastForm::Form_Load()
{
    Option1_Click(0);
    for (BoxPair p : kYBoxes) {
        setText(p.first, "");
        setText(p.second, "");
    }
}

void RecastForm::Option1_Click(int Index) { Option1 = Index; }

void RecastForm::option2_Click(int Index)
{
    // Set before the boxes are written: showPair leads to TextChange, which uses option2 to pick
    // its target. With the old value, a modulus would be stored as a real part.
    option2 = Index;
    if (Index == 0) {
        SLabelCaption = " + j ";
        for (int i = 0; i < 4; ++i) {
            sValue(i) = FromPolar(sAbs(i), sAngle(i));
            // A copy, because showPair takes a reference and its writes store into sValue(i).
            const Complex s = sValue(i);
            showPair(kSBoxes[i], s, 1);
            // The value is what the boxes show, rounded to their decimals,
            // also when a box already showed that text.
            sValue(i) = valPair(kSBoxes[i]);
        }
    } else {
        SLabelCaption = "град ";
        for (int i = 0; i < 4; ++i) {
            sAbs(i) = lab::ComplexAbsDirect(sValue(i));
            sAngle(i) = AngleDegrees(sValue(i));
            const Complex polar{sAbs(i), sAngle(i)};
            showPair(kSBoxes[i], polar, 1);
            sAbs(i) = val(kSBoxes[i].first);
            sAngle(i) = val(kSBoxes[i].second);
        }
    }
}

// The Y boxes are in mS, so 20 becomes 0.02 siemens. The free function is called by its qualified
// name because this method hides it.
void RecastForm::ConvertYToS()
{
    const Complex z1 = valPair(kZ1Boxes);
    const Complex z2 = valPair(kZ2Boxes);
    const YParams y{lab::ComplexScale(valPair(kY11Boxes), 0.001), lab::ComplexScale(valPair(kY12Boxes), 0.001),
                    lab::ComplexScale(valPair(kY21Boxes), 0.001), lab::ComplexScale(valPair(kY22Boxes), 0.001)};
    const auto s = twoportrecast::ConvertYToS(y, z1, z2);
    if (!s) {
        message("Преобразование невозможно: знаменатель формул равен нулю. "
                "Измените Y-параметры или опорные сопротивления.");
        return;
    }
    Z1 = z1;
    Z2 = z2;
    // Not shown again, as these values have just come from the boxes.
    setY(y, false);
    const Complex values[4] = {s->S11, s->S12, s->S21, s->S22};
    // Both forms are filled before option2_Click runs, because it rebuilds the shown form from the
    // other one.
    for (int i = 0; i < 4; ++i) {
        sValue(i) = values[i];
        sAbs(i) = lab::ComplexAbsDirect(values[i]);
        sAngle(i) = AngleDegrees(values[i]);
    }
    option2_Click(option2);
}

// The S boxes are read in the form they currently show, and the other form is derived from them.
// With the polar form chosen, 1 and 180 give S = -1 apart from rounding.
void RecastForm::ConvertSToY()
{
    const Complex z1 = valPair(kZ1Boxes);
    const Complex z2 = valPair(kZ2Boxes);
    Complex s[4];
    double abs[4], angle[4];
    for (int i = 0; i < 4; ++i) {
        const Complex pair = valPair(kSBoxes[i]);
        if (option2 == 0) {
            s[i] = pair;
            abs[i] = lab::ComplexAbsDirect(pair);
            angle[i] = AngleDegrees(pair);
        } else {
            abs[i] = pair.Re;
            angle[i] = pair.Im;
            s[i] = FromPolar(abs[i], angle[i]);
        }
    }
    const auto y = twoportrecast::ConvertSToY({s[0], s[1], s[2], s[3]}, z1, z2);
    if (!y) {
        message("Преобразование невозможно: опорное сопротивление или знаменатель формул "
                "равен нулю. Измените S-параметры или опорные сопротивления.");
        return;
    }
    Z1 = z1;
    Z2 = z2;
    for (int i = 0; i < 4; ++i) {
        sValue(i) = s[i];
        sAbs(i) = abs[i];
        sAngle(i) = angle[i];
    }
    setY(*y, true);
}

// Boxes 21 to 26 follow the member order of TransistorData, which the brace initialisation relies
// on.
void RecastForm::Command2_Click()
{
    // A comma is taken as the decimal point, as in the checked boxes.
    const auto entry = [this](int box) { return static_cast<float>(lab::vbValComma(Text[box])); };
    const TransistorData d{entry(21), entry(22), entry(23), entry(24), entry(25), entry(26)};
    const auto y = TransistorY(d);
    if (!y) {
        message("Расчёт невозможен: параметры транзистора дают деление на ноль. "
                "Проверьте tk, h21, Fгр, Cк и Iэ.");
        return;
    }
    setY(*y, Option1 == 0);
}

// The variables keep full precision while the boxes get rounded mS texts, 0.002 siemens as 2.
// ConvertYToS later starts from those texts, not from these variables.
void RecastForm::setY(const YParams& y, bool show)
{
    Y11 = y.Y11;
    Y22 = y.Y22;
    Y12 = y.Y12;
    Y21 = y.Y21;
    if (!show) return;
    // In mS, in the order Y11, Y22, Y12, Y21.
    showPair(kY11Boxes, Y11, 1000);
    showPair(kY22Boxes, Y22, 1000);
    showPair(kY12Boxes, Y12, 1000);
    showPair(kY21Boxes, Y21, 1000);
}

}  // namespace twoportrecast
