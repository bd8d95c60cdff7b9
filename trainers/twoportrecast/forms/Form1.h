#pragma once
// Main window of the parameter conversion program: the mode, the Y and S
// boxes with their conversions, the transistor frame, the reference
// impedances, the S form and the help pictures.
#include <QPushButton>

#include "platform/ui/CheckOption.h"
#include "platform/ui/LabForm.h"
#include "platform/ui/LabFrame.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextCell.h"
#include "trainers/twoportrecast/forms/Form2.h"
#include "trainers/twoportrecast/model/RecastForm.h"

namespace twoportrecast {

class Form1 : public lab::LabForm {
    Q_OBJECT
public:
    explicit Form1(QWidget* parent = nullptr);
    ~Form1() override;

    RecastForm state;

    lab::TextCell* Text[kBoxCount] = {};
    lab::LabOptionButton* Option1[2] = {};
    lab::LabOptionButton* option2[2] = {};
    lab::LabFrame* Frame2 = nullptr;  // Y
    lab::LabFrame* Frame3 = nullptr;  // S
    lab::LabFrame* Frame4 = nullptr;  // transistor
    lab::LabLabel* Label12 = nullptr;  // between the S11 boxes
    lab::LabLabel* Label11 = nullptr;  // S12
    lab::LabLabel* Label9 = nullptr;   // S21
    lab::LabLabel* Label10 = nullptr;  // S22
    QPushButton* Command1 = nullptr;  // Y to S
    QPushButton* Command2 = nullptr;  // transistor
    QPushButton* Command3 = nullptr;  // ? of the Y frame
    QPushButton* Command4 = nullptr;  // S to Y
    QPushButton* Command5 = nullptr;  // ? of the S frame

    void Option1_Click(int Index);
    void option2_Click(int Index);
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void Command5_Click();

    Form2* helpForm() const { return form2_.peek(); }

protected:
    void Form_Load() override;

private:
    void showState();
    void showHelp(const QString& picture);

    lab::FormHolder<Form2> form2_;
};

}  // namespace twoportrecast
