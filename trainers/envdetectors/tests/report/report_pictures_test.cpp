// The report forms as a student sees them: every label holds its text with
// every cell at its widest value (10000 in every box's unit, the range's
// top), the boxes hold their widest entry, and, with LAB_PICTURES_DIR set,
// pictures of the data-entry form on several tables and of both parts.
#include "report_support.h"

#include "platform/testsupport/LabelFit.h"
#include "platform/ui/LabFrame.h"
#include "trainers/envdetectors/forms/report/EntryTables.h"

#include <QDir>
#include <QPixmap>
#include <gtest/gtest.h>

namespace {

using envdetectorstest::Rig;

void save(QWidget* w, const QString& name)
{
    const QByteArray dir = qgetenv("LAB_PICTURES_DIR");
    if (dir.isEmpty()) return;
    QDir().mkpath(QString::fromLocal8Bit(dir));
    w->grab().save(QString::fromLocal8Bit(dir) + "/" + name + ".png");
}

// Every value of the record at its widest (10000), the longest names, every
// table finalised.
void fillWidest(Rig& rig)
{
    for (const lab::RecordField& f : envdetectors::ReportRecord::layout().fields()) {
        if (f.type != lab::FieldType::Single) continue;
        auto* v = static_cast<float*>(f.locate(&rig.state.ReportRecord));
        for (int i = 0; i < f.count; ++i) v[i] = 10000;
    }
    rig.state.ReportRecord.Surname = "Константинопольский";
    rig.state.ReportRecord.FirstName = "Александр";
    rig.state.ReportRecord.Patronymic = "Вячеславович";
    rig.state.ReportRecord.Group = "РТ-41-2026";
    for (int t = 1; t <= 9; ++t) rig.state.TableFilled[t] = 1;
}

TEST(Pictures, EveryLabelHoldsItsWidestValue)
{
    lab::MessageBoxRecorder boxes;
    Rig rig;
    fillWidest(rig);
    for (int part : {1, 2}) {
        rig.report->openPart(part);
        EXPECT_EQ(lab::testfit::labelsThatDoNotFit(rig.report->part(part)), QStringList()) << part;
        save(rig.report->part(part), QStringLiteral("part%1").arg(part));
    }
    for (int t = 1; t <= 9; ++t) {
        rig.report->openTable(t);
        for (lab::TextCell* b : rig.entry()->boxes(t)) {
            b->setText(QStringLiteral("9999.99"));
            EXPECT_EQ(lab::testfit::lineEditOverflow(b), QString()) << b->objectName().toStdString();
        }
        EXPECT_EQ(lab::testfit::labelsThatDoNotFit(rig.entry()->frame(t)), QStringList()) << t;
        save(rig.entry(), QStringLiteral("entry%1").arg(t));
    }
}

// The same record, every caption, cell and frame whole in its window: the
// frames inside the part, the red table captions clear of their first
// heading row, the entries at their widest.
TEST(Pictures, EveryCaptionCellAndFrameIsWholeInItsWindow)
{
    lab::MessageBoxRecorder boxes;
    Rig rig;
    fillWidest(rig);
    for (int part : {1, 2}) {
        rig.report->openPart(part);
        EXPECT_EQ(lab::testfit::wholeTextProblems(rig.report->part(part)).join("\n").toStdString(), "") << part;
    }
    const std::vector<lab::testfit::Widest> widest = {{"Text_*", "9999.99"}};
    for (int t = 1; t <= 9; ++t) {
        rig.report->openTable(t);
        // The form's width is the window rules' business (its frames are the
        // design widths, a few pixels wider than its client area).
        QStringList bad = lab::testfit::wholeTextProblems(rig.entry(), widest);
        bad.removeIf([](const QString& why) { return why.contains(QStringLiteral(": outside client (")); });
        EXPECT_EQ(bad.join("\n").toStdString(), "") << t;
    }
}

}  // namespace
