#pragma once
// The detector trainer's report as the bench uses it: the data-entry form
// FrmОтчет, the report parts FrmОтчет2 (part 1, tables 4.1 to 4.5) and
// FrmОтчет1 (part 2, tables 4.6 to 4.9), and the power-on calculation
// behind the progress form.  The bench form implements
// lab::reports2::ReportBench and calls the few commands below.
#include "reports2/DataEntryForm.h"
#include "reports2/ReportParts.h"
#include "shell/ui/ProgressOverForm.h"
#include "shell/ui/ReportPart.h"
#include "trainers/envdetectors/model/AmModule.h"
#include "trainers/envdetectors/model/ReferenceCalc.h"
#include "trainers/envdetectors/model/ReportRecord.h"

#include <memory>

class QWidget;

namespace envdetectors {

class DetectorReport {
public:
    // model, state, bench and what services point at outlive this object.
    DetectorReport(AM_Module& model, ReportState& state, lab::reports2::ReportBench& bench,
                   lab::ReportPartServices services);
    ~DetectorReport();

    // The bench's table button Command(N), "Таблица 4.N": FrmОтчет sized to
    // table N's frame + 200 × + 1000 twips, that frame alone, shown.
    void openTable(int N);
    // The report-view buttons: part 1 is Command4 "Посмотреть  часть 1
    // отчёта", part 2 Command3 "Посмотреть  часть 2 отчёта".  Shows the part
    // (its load first), hides the bench, fills and checks it (the review
    // routines while ReviewMode is 1).
    void openPart(int part);
    void Command4_Click() { openPart(1); }
    void Command3_Click() { openPart(2); }
    // Power-off: every finalisation flag cleared (the report's and the
    // model's) and FrmОтчет, FrmОтчет1, FrmОтчет2 unloaded, in that order.
    void powerOff();
    // The three forms unloaded in that order ("На регистрационную форму").
    void unloadAll();
    // The model's finalisation flags from the report's (new work at the
    // registration form starts with none).
    void flagsToModel() { syncFlags(); }
    // Power-on's last step: the expected values of the circuit in force,
    // with `bench` disabled and the progress form shown meanwhile (both
    // given back on every exit).
    void calculate(const BenchInputs& inputs, QWidget* bench);

    // The forms while loaded, else nullptr.
    lab::reports2::DataEntryForm* entryForm() const;
    lab::reports2::ReportPart2* part(int part) const;
    lab::reports2::DataEntry& entry() { return *entry_; }
    lab::reports2::ReportParts& parts() { return *parts_; }
    ReportState& state() { return state_; }

private:
    // The bench as the forms see it: finalising a table also marks it in the
    // model, so the bench update keeps its button disabled.
    class FlagsBench : public lab::reports2::ReportBench {
    public:
        FlagsBench(DetectorReport& owner, lab::reports2::ReportBench& bench) : owner_(owner), bench_(bench) {}
        void setTableButtonEnabled(int table, bool enabled) override;
        void setTableLamp(int table, int paletteColor) override { bench_.setTableLamp(table, paletteColor); }
        void showViewButtons() override;
        void showBench() override { bench_.showBench(); }
        void hideBench() override { bench_.hideBench(); }

    private:
        DetectorReport& owner_;
        lab::reports2::ReportBench& bench_;
    };
    void syncFlags();

    AM_Module& model_;
    ReportState& state_;
    FlagsBench bench_;
    std::unique_ptr<lab::reports2::DataEntry> entry_;
    std::unique_ptr<lab::reports2::ReportParts> parts_;
};

// The progress form "Загрузка исходных данных" (ProgressBar1 0 … 900) over a
// disabled bench while the calculation runs; both given back when it ends,
// by an exception too.
class ProgressOverBench : public lab::ProgressOverForm {
public:
    explicit ProgressOverBench(QWidget* bench) : ProgressOverForm(bench, kProgressMaximum) {}
};

}  // namespace envdetectors
