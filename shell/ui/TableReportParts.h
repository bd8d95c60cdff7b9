#pragma once
// The report parts of a program, each held as a form of its own (built ahead
// while the program is idle, loaded at first use, hidden and shown with its
// contents kept, unloaded at power-off or by the registration menu), and
// what a bench's table and report-view buttons do with them.
#include "platform/ui/LabForm.h"

#include <QObject>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace lab {

class TableReportPart;

class TableReportParts {
public:
    struct Part {
        std::function<TableReportPart*()> create;
        int firstTable = 0;
        int lastTable = 0;
    };
    // Parts 1, 2, … in this order.
    explicit TableReportParts(std::vector<Part> parts);
    ~TableReportParts();
    TableReportParts(const TableReportParts&) = delete;
    TableReportParts& operator=(const TableReportParts&) = delete;

    int partCount() const { return static_cast<int>(parts_.size()); }
    // The part (1-based) that holds table N; 0 for none.
    int partOfTable(int table) const;
    // Part n, loaded (running its load step) if need be; nullptr for no such part.
    TableReportPart* part(int n);
    // Part n if it is loaded, without loading it.
    TableReportPart* peek(int n) const;

    // Loads every part not yet loaded, in order, then hides them all.
    void loadAllHidden();
    // Frame(N) and Check1(N) of table N on its part (loaded if need be).
    void setTableEnabled(int table, bool enabled);
    // Check1(N) is ticked; false while its part is not loaded.
    bool isTableTicked(int table) const;
    // An entry box of part n by its objectName.
    void setBoxEnabled(int n, const std::string& box, bool enabled);
    // Shows part n (modeless).
    void showPart(int n);
    // A bench's report-view button: part n loaded, the bench hidden, the
    // part shown and the whole part rechecked.
    void viewPart(int n, const std::function<void()>& hideBench);
    // Unloads every part (the next instances are built when the program is next idle).
    void unloadAll();
    // Builds the parts not loaded ahead of their use, one each time the
    // program is idle: a part's window is some 300 controls, and a table or
    // report-view button then only loads and shows it.
    void prepareWhenIdle();

private:
    void prepareNext();

    struct Held;
    std::vector<std::unique_ptr<Held>> parts_;
    std::unique_ptr<QObject> idle_;  // the pending preparation goes with it
    bool preparing_ = false;
};

}  // namespace lab
