#pragma once
// Main window of the two-port model: the entries in three frames, the
// results, the "Расчет" button and the frequency plot with its readout.
#include <QPushButton>

#include "platform/ui/Canvas.h"
#include "platform/ui/LabForm.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextCell.h"
#include "trainers/twoportmodel/forms/PlotPainter.h"
#include "trainers/twoportmodel/forms/SideForms.h"
#include "trainers/twoportmodel/model/TwoPortProgram.h"

class QAction;

namespace twoportmodel {

class Form1 : public lab::LabForm {
    Q_OBJECT
public:
    explicit Form1(QWidget* parent = nullptr);
    ~Form1() override;

    TwoPortProgram state;

    lab::TextCell* Text[kBoxCount] = {};
    lab::LabLabel* Label24 = nullptr;  // f0
    lab::LabLabel* Label23 = nullptr;  // Be
    lab::LabLabel* Label4 = nullptr;   // Kin
    lab::LabLabel* Label3 = nullptr;   // K
    lab::LabLabel* Label1 = nullptr;   // ReGin
    lab::LabLabel* Label2 = nullptr;   // ImGin
    lab::LabLabel* Label28 = nullptr;  // ReRin
    lab::LabLabel* Label29 = nullptr;  // ImRin
    lab::LabLabel* Label27 = nullptr;  // readout inside the plot
    lab::Canvas* PicHighF = nullptr;
    QPushButton* Command1 = nullptr;
    QAction* Out = nullptr;
    QAction* Model = nullptr;
    QAction* About = nullptr;

    void Command1_Click();
    void PicHighF_MouseMove(int Button, int Shift, double X, double Y);
    void Form_MouseMove();
    void Out_Click();
    void Model_Click();
    void About_Click();

    Form2* aboutForm() const { return form2_.peek(); }
    Form3* modelForm() const { return form3_.peek(); }

protected:
    void Form_Load() override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    EntryTexts entries() const;
    void drawPlot(const lab::Drawing& plot);

    PlotPainter plotPainter_;
    lab::FormHolder<Form2> form2_;
    lab::FormHolder<Form3> form3_;
};

}  // namespace twoportmodel
