#pragma once
// The RF amplifier trainer's one report form FrmОтчет (tables 1 to 5) on the
// shared report-part engine with this program's cell data (reportFormSpec),
// and ReportForms, which holds it and serves the bench's table buttons,
// "Посмотреть отчёт" and power-off.
#include "shell/ui/TableReportPart.h"
#include "shell/ui/TableReportParts.h"

#include <functional>

namespace rfamplifier {

class FormResearch;
class ReportForms;
class ReportState;
class Rfamp;

// Places (twips) the tests and the layout check share.
namespace reportlayout {
inline constexpr int kFormWidth = 15420, kFormHeight = 10920;
inline constexpr int kPictureWidth = 15345, kPictureHeight = 10815;
struct Box {
    int left, top, width, height;
};
// Frame(1..5) and Frame6 ([6]).
inline constexpr Box kFrames[7] = {{0, 0, 0, 0},
                                   {300, 1140, 12675, 2055},
                                   {300, 3480, 7905, 3945},
                                   {4290, 7800, 10305, 2745},
                                   {8460, 3450, 6405, 1935},
                                   {8280, 5430, 6855, 2145},
                                   {330, 7770, 3615, 2745}};
inline constexpr Box kLabel36{13170, 180, 1965, 3075};
}  // namespace reportlayout

// (No Q_OBJECT: moc cannot read the Cyrillic class name.)
class FrmОтчет : public lab::TableReportPart {
public:
    explicit FrmОтчет(ReportForms& owner, QWidget* parent = nullptr);

    // The check of the finalised tables, and of all five.
    void CheckDataA() { checkFinalisedTables(); }
    void CheckSavedData() { recheckWholePart(); }

protected:
    QString modelParameterText() const override;
    void showBench() override;
    void tableFinalised(int table) override;
    void playChime() override;
    void entryStored(const lab::ReportCellFamily& f, int i, float value) override;

private:
    void buildTable1();
    void buildTable2();
    void buildTable3();
    void buildTable4();
    void buildTable5();
    void buildFinalisation();

    ReportForms& owner_;
};

class ReportForms {
public:
    // bench: the loaded bench form or nullptr; showBench shows it (loading
    // it if need be).
    ReportForms(Rfamp& model, ReportState& state, const lab::ReportPartServices& services,
                std::function<FormResearch*()> bench, std::function<void()> showBench);
    ~ReportForms();

    // "Таблица N" (Command_Click): every table locked, table N opened with
    // the boxes of the set-up when the bench is powered and N not ticked,
    // the bench hidden and the form shown.
    void tablePressed(int table);
    // "Посмотреть отчёт": the form shown, the bench hidden, all five tables checked.
    void viewReport();
    // Power-off and the registration menu: the form unloaded.
    void unloadAll() { parts_.unloadAll(); }

    // The form, loaded (its opening run) if need be; or only if loaded.
    FrmОтчет* form();
    FrmОтчет* peek() const;

    Rfamp& model() { return model_; }
    ReportState& state() { return state_; }
    const lab::ReportPartServices& services() const { return services_; }
    FormResearch* bench() const { return bench_ ? bench_() : nullptr; }
    void showBench() const
    {
        if (showBench_) showBench_();
    }

    // The chime; replaceable so tests can hear it.
    std::function<void(const QString&)> playSound;

private:
    Rfamp& model_;
    ReportState& state_;
    lab::ReportPartServices services_;
    std::function<FormResearch*()> bench_;
    std::function<void()> showBench_;
    lab::TableReportParts parts_;
};

}  // namespace rfamplifier
