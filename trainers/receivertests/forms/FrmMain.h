#pragma once
// The measuring set-up: the block diagram, the mounting table with the
// receiver, the four instruments placed from the palette and moved by drag
// and drop, the two HF and two LF cables whose plugs go into the
// instruments and the receiver's input or output, and "Готово", which
// scores the wiring (Wiring, in the model) and opens the bench.
#include <QString>
#include <array>
#include <functional>

#include "platform/ui/DragDrop.h"
#include "platform/ui/LabForm.h"
#include "shell/ui/ShellTexts.h"
#include "trainers/receivertests/model/ReceiverBench.h"

class QPushButton;

namespace lab {
class LabLabel;
class PictureView;
}  // namespace lab

namespace receivertests {

class MountingTable;

// The plug pictures by their old names; Qt reads no WMF, so each maps to
// the SVG of the same base name.
QString plugPictureFile(const QString& wmfName);

class FrmMain : public lab::LabForm {
    Q_OBJECT
public:
    explicit FrmMain(const lab::Shell& shell, QWidget* parent = nullptr);
    ~FrmMain() override;

    // Yes after a right wiring: the form has unloaded itself, the bench follows.
    std::function<void()> onWired;
    // At load: the program leaves review mode.
    std::function<void()> onLoad;
    // Sounds of "Звуки/" (a test listens instead).
    std::function<void(const QString& file)> playSound;

    // --- handlers ----------------------------------------------------------
    void ImgDevice_Click(int Index);
    void PicTable_MouseMove(double X, double Y);
    void PicTable_Click();
    void PicDevice_MouseDown(int Index, double X, double Y);
    void PicPlug_MouseDown(int end, int Index, double X, double Y);
    void PicTable_DragDrop(QWidget* source, double X, double Y);
    void PicDevice_DragDrop(int Index, QWidget* source, double X, double Y);
    void PicReceiver_DragDrop(QWidget* source, double X, double Y);
    void PicPlug_DragDrop(int end, int Index, QWidget* source, double X, double Y);
    void CmdNext_Click();
    void Mnu1_Click();
    void Mnu2_Click();
    void Mnu3_Click();

    // --- state (fields of the form) ------------------------------------------
    QString DragKind;
    int DropTarget = 0;
    int GrabX = 0, GrabY = 0;
    int PointerX = 0, PointerY = 0;
    int PlugEnd = 0, CableIndex = 0;
    int CableCount = 4;
    Wiring wiring;
    // Cable i's two ends on the table, twips: [i] = {X1, Y1, X2, Y2}.
    std::array<std::array<double, 4>, 5> cableEnds{};

    lab::PictureView* device(int k) const { return PicDevice[size_t(k)]; }
    lab::PictureView* plug(int end, int i) const { return end == 1 ? PicPlug1[size_t(i)] : PicPlug2[size_t(i)]; }
    lab::PictureView* palette(int k) const { return ImgDevice[size_t(k)]; }
    QWidget* table() const;
    lab::PictureView* receiver() const { return PicReceiver; }
    lab::ManualDrag& drag() { return drag_; }

protected:
    void Form_Load() override;
    void Form_QueryUnload(short& Cancel, short UnloadMode) override;

private:
    void buildMenus();
    void buildTable();
    void setPlugPicture(int end, int i, bool plugged);
    void moveCableEnd(int cable, int end, double x, double y);
    void cablesFollow(int k);
    void PlugIntoInstrument(int d);
    void PlugIntoReceiver(double x);
    void DropPlug(lab::PictureView* target, double x, double y);
    int deviceIndex(QWidget* w) const;
    bool isPlug(QWidget* w, int& end, int& i) const;
    void setPlugCursor(int end, int i);

    const lab::Shell& shell_;
    lab::ManualDrag drag_;
    lab::PictureView* PicDiagram = nullptr;
    MountingTable* PicTable = nullptr;
    lab::PictureView* PicReceiver = nullptr;
    std::array<lab::PictureView*, 5> PicDevice{};
    std::array<lab::PictureView*, 5> ImgDevice{};
    std::array<lab::PictureView*, 5> PicPlug1{};
    std::array<lab::PictureView*, 5> PicPlug2{};
    QPushButton* CmdNext = nullptr;
};

}  // namespace receivertests
