#pragma once
// The main window of the combination-frequency calculator: harmonic limits,
// conversion type, the nomogram (Picture1) and the spectral diagram
// (Picture6) overlapping at one place, the equation or zone list, the
// working zone and the frequency readouts.
#include "platform/ui/LabForm.h"
#include "shell/ui/ShellTexts.h"
#include "trainers/spurfinder/forms/Form1.h"
#include "trainers/spurfinder/forms/KeptReplay.h"
#include "trainers/spurfinder/model/Nomogram.h"
#include "trainers/spurfinder/model/Spectrum.h"
#include "trainers/spurfinder/model/SpurState.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QSize>
#include <QString>

#include <array>
#include <memory>
#include <string>
#include <vector>

class QAction;
class QPushButton;

namespace lab {
class Canvas;
class LabCheckBox;
class LabFrame;
class LabLabel;
class LabOptionButton;
class LabScrollBar;
class TextArea;
class TextCell;
}  // namespace lab

namespace spurfinder {

class Form2 : public lab::LabForm {
    Q_OBJECT
public:
    Form2(SpurState& state, const lab::Shell& shell, QWidget* parent = nullptr);
    ~Form2() override;

    // Picture1 and Picture6 in twips (the plot scale is derived from them).
    static constexpr int kPictureWidth = 11475;
    static constexpr int kPictureHeight = 6975;

    SpurState& state() { return s_; }
    // The affected-frequency window, once "Поражённые частоты" has made it.
    Form1* affectedForm() const { return form1_.peek(); }
    // The picture shown now (Picture1 or Picture6).
    lab::Canvas* shownPicture() const;

    // Event handlers, named after their controls.
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void HScroll1_Change();
    void HScroll2_Change();
    void HScroll3_Change();
    void HScroll4_Change();
    void Text6_Change();
    void Option1_Click(int index);
    void Option2_Click(int index);
    void Picture6_MouseMove(double X, double Y);
    void NВыход_Click();
    void Nhelp_Click();
    void NGr_Click();
    void NF_Click();
    void Nhelp2_Click();

protected:
    void Form_Load() override;

private:
    void build();
    void buildMenu();
    void buildFrames();
    void attachHandlers();
    // The rest of the change handlers of the checked boxes, with the value
    // the validation chain stored.
    void Text1_Accepted(float value);
    void Text3_Accepted(float value);
    void Text4_Accepted(float value);
    void Text5_Accepted(float value);
    void Text7_Accepted(float value);
    void showFrequencies(const FrequencyLabels& labels);
    // Text6 = "1" and zone 1 checked and fitted, also when it read "1".
    void selectZoneOne();
    // The working-zone scroll bars on the zone; WorkingFrequency and
    // FrequencyDeviation end at its middle and half width.
    void fitWorkingZone();
    bool zonesExist() const;
    void enableDiagramButton();
    bool denormalised() const;

    // A nomogram drawn: its set-up and what it left (the scale, the
    // list, the picture, Text2 and the box's state).
    struct NomogramSetUp {
        std::int16_t type, n, m;
        float aMin, aMax;
        char separator;
        double fontSize;
        QFont font;
        QColor fore, back;
        QSize size;
        qreal ratio;
        int drawMode, drawStyle;
        bool operator==(const NomogramSetUp&) const = default;
    };
    struct NomogramShown {
        NomogramSetUp setUp;
        PlotScale plot;
        std::vector<std::string> list;
        QImage image;
        QString text2;
        double fontSize;
        QColor foreColor;
        int drawWidth;
        double x, y;
    };
    // The last few, latest first: a student goes back and forth between set-ups.
    std::vector<std::unique_ptr<NomogramShown>> nomograms_;
    static constexpr std::size_t kNomogramsKept = 4;
    // The layers the nomogram's lines were painted on and the memory of its
    // lines, for the next one.
    std::vector<QImage> nomogramLayers_;
    NomogramLines nomogramLines_;
    // The grids of the last nomograms (the same for other limits) and the
    // last spectral diagrams drawn.
    KeptReplay nomogramGrids_{2, false};
    KeptReplay diagrams_;

    SpurState& s_;
    const lab::Shell& shell_;
    // The affected-frequency window: made by "Поражённые частоты", never unloaded.
    lab::FormHolder<Form1> form1_;
    double picture1FontSize_ = 9.75;

public:
    // Controls (objectName = the name given here).
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* Command3 = nullptr;
    lab::LabLabel* Label1 = nullptr;
    lab::LabLabel* Label2 = nullptr;
    lab::LabLabel* Label3 = nullptr;
    lab::LabLabel* Label4 = nullptr;
    lab::LabLabel* Label5 = nullptr;
    lab::LabLabel* Label6 = nullptr;
    lab::LabScrollBar* HScroll1 = nullptr;
    lab::LabScrollBar* HScroll2 = nullptr;
    lab::LabScrollBar* HScroll3 = nullptr;
    lab::LabScrollBar* HScroll4 = nullptr;
    lab::TextArea* Text2 = nullptr;
    lab::Canvas* Picture1 = nullptr;
    lab::Canvas* Picture6 = nullptr;
    lab::LabLabel* Label14 = nullptr;
    std::array<lab::LabLabel*, 4> FormulaLabels{};  // Label7..Label10
    lab::Canvas* Picture2 = nullptr;
    lab::TextCell* Text1 = nullptr;
    lab::TextCell* Text3 = nullptr;
    lab::Canvas* Picture3 = nullptr;
    lab::Canvas* Picture4 = nullptr;
    lab::LabFrame* Frame1 = nullptr;
    lab::LabFrame* Frame2 = nullptr;
    lab::LabFrame* Frame3 = nullptr;
    lab::LabFrame* Frame4 = nullptr;
    lab::LabLabel* Label13 = nullptr;
    lab::TextCell* Text6 = nullptr;
    lab::LabLabel* Label11 = nullptr;
    lab::LabLabel* Label12 = nullptr;
    lab::TextCell* Text4 = nullptr;
    lab::Canvas* Picture5 = nullptr;
    lab::TextCell* Text5 = nullptr;
    lab::LabLabel* Label16 = nullptr;
    lab::LabLabel* Label17 = nullptr;
    lab::Canvas* Picture7 = nullptr;
    lab::LabCheckBox* Check1 = nullptr;
    std::array<lab::LabOptionButton*, 3> Option2{};  // index 1..2
    lab::LabLabel* Label20 = nullptr;
    lab::TextCell* Text7 = nullptr;
    lab::LabLabel* Label15 = nullptr;
    std::array<lab::LabOptionButton*, 5> Option1{};  // index 1..4
    lab::LabLabel* Label22 = nullptr;
    lab::LabLabel* Label23 = nullptr;
    lab::LabLabel* Label24 = nullptr;
    lab::LabLabel* Label21 = nullptr;
    lab::LabLabel* Label26 = nullptr;
    lab::LabLabel* Label25 = nullptr;
    QAction* NВыход = nullptr;
    QAction* Nhelp = nullptr;
    QAction* NGr = nullptr;
    QAction* NF = nullptr;
    QAction* Nhelp2 = nullptr;
};

// Texts the shell shows for this program (about box).
lab::ShellTexts shellTexts();

// The help document beside the program.
inline constexpr const char* kHelpDocument = "Расчёт комбинационных составляющих.mht";

}  // namespace spurfinder
