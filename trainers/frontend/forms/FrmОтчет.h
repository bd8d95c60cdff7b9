#pragma once
// The two report parts of the input-circuit trainer: FrmОтчет (tables 1 to
// 4) and FrmОтчет1 (tables 5 to 7), each with its tables of expected-value
// labels and entry boxes, the student's name, the model parameters, the
// finalisation boxes and the navigation buttons; and ReportForms, which
// owns both parts and serves the bench's table and report-view buttons.
#include "shell/ui/TableReportPart.h"
#include "shell/ui/TableReportParts.h"
#include "trainers/frontend/forms/FormResearch.h"

#include <array>
#include <functional>
#include <map>
#include <string>
#include <vector>

class QPushButton;

namespace lab {
struct CheckRule;
class LabCheckBox;
class LabFrame;
class LabLabel;
class TextCell;
}  // namespace lab

namespace frontend {

struct CellFamily;
class ReportForms;
class ReportState;

// What is common to both parts; `part` is 1 or 2.  The tables, checks and
// fills are the shared engine's, run on this program's cell data
// (reportPartSpec); the part places its controls and links the bench.
class ReportPartBase : public lab::TableReportPart {
    Q_OBJECT
public:
    ReportPartBase(int part, ReportForms& owner, QWidget* parent = nullptr);

    int part() const { return part_; }

protected:
    QString modelParameterText() const override;
    void showBench() override;
    lab::TableReportPart* showOtherPart() override;
    // The bench's report-view buttons enabled, the table's button disabled.
    void tableFinalised(int table) override;
    void playChime() override;

private:
    friend class ReportForms;
    void build();
    void buildTable1Like(int table, const char* caption, int left, int top, int width, int height, int rows,
                         bool withFoa);
    void buildTable2();
    void buildSelectivityTable(int table);
    lab::LabLabel* caption(QWidget* parent, const QString& text, int left, int top, int width, int height,
                           const char* family = "Times New Roman", double points = 12);
    ReportState& state() const;

    int part_;
    ReportForms& owner_;
};

// Report part 1: tables 1 to 4.
// (No Q_OBJECT: moc cannot read the Cyrillic class names; the parts add no signals.)
class FrmОтчет : public ReportPartBase {
public:
    explicit FrmОтчет(ReportForms& owner, QWidget* parent = nullptr) : ReportPartBase(1, owner, parent) {}
    void CheckDataA() { checkFinalisedTables(); }
    void CheckSavedData() { recheckWholePart(); }
    void ReadData_P() { fillExpected(); }
    void ReadData_E() { fillEntered(); }
};

// Report part 2: tables 5 to 7.
class FrmОтчет1 : public ReportPartBase {
public:
    explicit FrmОтчет1(ReportForms& owner, QWidget* parent = nullptr) : ReportPartBase(2, owner, parent) {}
    void CheckData1A() { checkFinalisedTables(); }
    void CheckSavedData1() { recheckWholePart(); }
    void ReadData1_P() { fillExpected(); }
    void ReadData1_E() { fillEntered(); }
};

// The bench as the report parts use it.
struct BenchLink {
    // The loaded bench form, or nullptr.
    std::function<FormResearch*()> bench;
    // Shows the bench (loading it if need be).
    std::function<void()> showBench;
};

// Both report parts of the program, and the bench's side of them.
class ReportForms : public ReportParts {
public:
    ReportForms(ReportState& state, const lab::ReportPartServices& services, BenchLink bench);
    ~ReportForms() override;

    // --- ReportParts (the bench's table and report-view buttons) ---------
    void loadBothHidden() override;
    void setTableEnabled(int table, bool enabled) override;
    bool isTableTicked(int table) const override;
    void setBoxEnabled(int part, const std::string& box, bool enabled) override;
    void showPart(int part) override;
    void viewPart(int part) override;

    // The part, loaded (running its load) if need be.
    ReportPartBase* part(int n);
    // The part if it is loaded, without loading it.
    ReportPartBase* peek(int n) const;
    FrmОтчет* frmОтчет();
    FrmОтчет1* frmОтчет1();
    // Unloads both parts ("На регистрационную форму").
    void unloadBoth();

    ReportState& state() { return state_; }
    const lab::ReportPartServices& services() const { return services_; }
    const BenchLink& benchLink() const { return bench_; }

    // The sound of a completed part; replaceable so tests can hear it.
    std::function<void(const QString&)> playSound;

private:
    ReportState& state_;
    lab::ReportPartServices services_;
    BenchLink bench_;
    lab::TableReportParts parts_;
};

}  // namespace frontend
