#pragma once
// The band-pass trainer's two report parts, FrmОтчет (tables 1 to 3) and
// FrmОтчет1 (tables 4 to 6), on the shared report-part engine with this
// program's cell data (reportPartSpec); and ReportForms, which holds both
// and serves the bench's table, report-view and power buttons.
#include "shell/ui/TableReportPart.h"
#include "shell/ui/TableReportParts.h"

#include <functional>
#include <string>

namespace bandpassamps {

class FormResearch;
class Ifamp;
class ReportForms;
class ReportState;

// What both parts have in common; `part` is 1 or 2.
class BandPassPart : public lab::TableReportPart {
    Q_OBJECT
public:
    BandPassPart(int part, ReportForms& owner, QWidget* parent = nullptr);

    int part() const { return part_; }

protected:
    QString modelParameterText() const override;
    void showBench() override;
    lab::TableReportPart* showOtherPart() override;
    void playChime() override;

private:
    void buildPart1();
    void buildPart2();
    ReportState& state() const;

    int part_;
    ReportForms& owner_;
};

// Report part 1: tables 1 to 3.
// (No Q_OBJECT: moc cannot read the Cyrillic class names.)
class FrmОтчет : public BandPassPart {
public:
    explicit FrmОтчет(ReportForms& owner, QWidget* parent = nullptr) : BandPassPart(1, owner, parent) {}
    void CheckDataA() { checkFinalisedTables(); }
    void CheckSavedData() { recheckWholePart(); }
    void ReadData_P() { fillExpected(); }
    void ReadData_E() { fillEntered(); }
};

// Report part 2: tables 4 to 6.
class FrmОтчет1 : public BandPassPart {
public:
    explicit FrmОтчет1(ReportForms& owner, QWidget* parent = nullptr) : BandPassPart(2, owner, parent) {}
    void CheckData1A() { checkFinalisedTables(); }
    void CheckSavedData1() { recheckWholePart(); }
    void ReadData1_P() { fillExpected(); }
    void ReadData1_E() { fillEntered(); }
};

// Both parts and the bench's side of them.
class ReportForms {
public:
    // bench: the loaded bench form or nullptr; showBench shows it (loading
    // it if need be).
    ReportForms(ReportState& state, const lab::ReportPartServices& services, std::function<FormResearch*()> bench,
                std::function<void()> showBench);
    ~ReportForms();

    // A table button after the bench's rescan: the press's expected values
    // and boxes applied to the part of the table, which is shown with the
    // bench left visible.
    void tablePressed(Ifamp& bench, int table);
    // A report-view button (review): the bench hidden, part n shown and rechecked.
    void viewPart(int n);
    // Power-off and the registration menu: every loaded part unloaded.
    void unloadAll() { parts_.unloadAll(); }

    BandPassPart* part(int n);
    BandPassPart* peek(int n) const;
    void showPart(int n) { parts_.showPart(n); }

    ReportState& state() { return state_; }
    const lab::ReportPartServices& services() const { return services_; }
    void showBench() const
    {
        if (showBench_) showBench_();
    }

    // The chime; replaceable so tests can hear it.
    std::function<void(const QString&)> playSound;

private:
    ReportState& state_;
    lab::ReportPartServices services_;
    std::function<FormResearch*()> bench_;
    std::function<void()> showBench_;
    lab::TableReportParts parts_;
};

}  // namespace bandpassamps
