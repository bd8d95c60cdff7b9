#pragma once
// A small stand-in for the detector bench: it implements what the report
// forms drive on the bench and records it, and holds the model and report
// state the forms work on.
#include "platform/core/RandomSource.h"
#include "platform/testsupport/InputEvents.h"
#include "platform/ui/Label.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/PrintService.h"
#include "platform/ui/TextCell.h"
#include "platform/ui/VbColor.h"
#include "reports2/DataEntryForm.h"
#include "trainers/envdetectors/forms/report/DetectorReport.h"

#include <QPrinter>
#include <QWidget>

#include <memory>
#include <string>
#include <vector>

namespace envdetectorstest {

struct StandInBench : lab::reports2::ReportBench {
    QWidget window;  // the bench form as the forms disable, show and hide it
    std::vector<std::string> calls;
    bool viewButtons = false;
    std::vector<int> disabledTables;
    StandInBench() { window.setObjectName(QStringLiteral("FormResearch")); }
    void setTableButtonEnabled(int t, bool e) override
    {
        calls.push_back("Command(" + std::to_string(t) + ")" + (e ? "+" : "-"));
        if (!e) disabledTables.push_back(t);
    }
    void setTableLamp(int t, int) override { calls.push_back("lamp " + std::to_string(t)); }
    void showViewButtons() override
    {
        viewButtons = true;
        calls.push_back("Command3+ Command4+");
    }
    void showBench() override
    {
        window.show();
        calls.push_back("bench");
    }
    void hideBench() override { window.hide(); }
};

struct CancelledDialogs : lab::PrintDialogs {
    int asked = 0;
    bool choosePrinter(QPrinter&, QWidget*) override { return ++asked, false; }
    bool setUpPage(QPrinter&, QWidget*) override { return true; }
};

struct PdfDialogs : lab::PrintDialogs {
    QString file;
    bool pageSetUp = true;
    bool choosePrinter(QPrinter& printer, QWidget*) override
    {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(file);
        return true;
    }
    bool setUpPage(QPrinter& printer, QWidget*) override
    {
        if (pageSetUp) printer.setPageMargins(QMarginsF(5, 5, 5, 5), QPageLayout::Millimeter);
        return pageSetUp;
    }
};

// Model, record state, stand-in bench and the report on them.
struct Rig {
    envdetectors::AM_Module model;
    envdetectors::ReportState state;
    StandInBench bench;
    std::unique_ptr<lab::PrintService> printer;
    int ended = 0, registrations = 0;
    std::unique_ptr<envdetectors::DetectorReport> report;

    explicit Rig(std::unique_ptr<lab::PrintDialogs> dialogs = std::make_unique<CancelledDialogs>())
    {
        lab::SeededRandom rnd(24);
        model.LoadBench(rnd);
        printer = std::make_unique<lab::PrintService>(std::move(dialogs));
        lab::ReportPartServices s;
        s.printer = printer.get();
        s.endProgram = [this] { ++ended; };
        s.returnToRegistration = [this] {
            report->unloadAll();
            bench.window.hide();
            ++registrations;
        };
        report = std::make_unique<envdetectors::DetectorReport>(model, state, bench, s);
        bench.window.show();
    }
    lab::reports2::DataEntryForm* entry() const { return report->entryForm(); }
    lab::TextCell* box(const QString& name) const
    {
        return entry() ? entry()->findChild<lab::TextCell*>(name) : nullptr;
    }
    // Types into a box key by key, as a student does (the box emptied first).
    void type(const QString& name, const QString& keys) const
    {
        lab::TextCell* b = box(name);
        if (!b) return;
        b->setText(QString());
        lab::testinput::typeKeys(b, keys);
    }
    lab::LabLabel* label(int part, const QString& name) const
    {
        auto* p = report->part(part);
        return p ? p->findChild<lab::LabLabel*>(name) : nullptr;
    }
};

// The verdict on an entered label: 10 light green, 12 light red, -1 neither.
inline int verdict(const lab::LabLabel* l)
{
    if (!l) return -2;
    const QColor c = l->foreColor();
    return c == lab::qbColor(10) ? 10 : c == lab::qbColor(12) ? 12 : -1;
}

}  // namespace envdetectorstest
