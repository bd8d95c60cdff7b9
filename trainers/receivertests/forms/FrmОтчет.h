#pragma once
// The report: the expected ("П") and entered ("Э") value of every quantity
// per band, coloured by the 10 % rule, the output powers, the receiver's
// complexity and noise, and the fidelity chart.  Prints itself, saves the
// record, leads back to the bench, to the registration or out.
#include <array>
#include <functional>

#include "platform/ui/LabForm.h"
#include "shell/ui/ShellTexts.h"
#include "trainers/receivertests/model/ReceiverRecord.h"
#include "trainers/receivertests/model/ReportTable.h"

class QAction;

namespace lab {
class Canvas;
class LabLabel;
class PrintService;
}  // namespace lab

namespace receivertests {

// (No Q_OBJECT: moc cannot read the Cyrillic class name.)
class FrmОтчет : public lab::LabForm {
public:
    // report, printer and shell must outlive the form.
    FrmОтчет(ReportState& report, lab::PrintService& printer, const lab::Shell& shell, QWidget* parent = nullptr);
    ~FrmОтчет() override;

    // "К эксперименту": the bench shown again.
    std::function<void()> onBench;
    // "На регистрационную форму": every form unloaded, the registration shown.
    std::function<void()> onRegistration;

    // The names and the receiver line from the record.
    void showHead();
    // The chart's grid and labels, then the curves; the tables.
    void showGrid(lab::PlotScale& plot);
    void showCurves(const lab::Drawing& curves);
    void showTable(const ReportFill& fill);
    void setBenchItemsEnabled(bool on);

    void mnuПеч_Click();
    void mnuOK_Click();
    void MnuExp_Click();
    void MnuRet_Click();
    void MnuСохр_Click();

    lab::Canvas* chart() const { return PicFid; }
    lab::LabLabel* cell(const char* array, int k) const;
    int labelsPrinted() const { return labelsPrinted_; }

protected:
    void Form_QueryUnload(short& Cancel, short UnloadMode) override;

private:
    void buildMenus();
    void buildTables();

    ReportState& report_;
    lab::PrintService& printer_;
    const lab::Shell& shell_;
    lab::Canvas* Picture1 = nullptr;
    lab::Canvas* PicFid = nullptr;
    std::array<lab::LabLabel*, 3> receiverLabels_{};  // Label21..23
    lab::LabLabel* Label26 = nullptr;
    lab::LabLabel* Label27 = nullptr;
    lab::LabLabel* Label28 = nullptr;
    lab::LabLabel* Label34 = nullptr;
    QAction* MnuExp = nullptr;
    QAction* MnuСохр = nullptr;
    int labelsPrinted_ = 0;
};

}  // namespace receivertests
