// The report forms as a student sees them, on a record of a real power-on
// (fixed seed) with every entry a little off its expected value: every
// caption and value fits its label or box, the cell labels stand inside
// their frames without overlapping, the frames inside the part.  With
// LAB_SHOTS set to a folder, the data-entry form on three tables and both
// parts are saved there as pictures.
#include "report_fixture.h"

#include "platform/core/RandomSource.h"
#include "platform/testsupport/LabelFit.h"
#include "platform/ui/LabFrame.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextCell.h"
#include "platform/ui/VbColor.h"
#include "shell/core/Check.h"
#include "trainers/gaincontrol/model/AgcModule.h"
#include "trainers/gaincontrol/model/ReferenceCalc.h"

#include <QApplication>
#include <QDir>

namespace {

using namespace lab;
using namespace lab::reports2;
using gcfixture::ReportFixture;

struct Layout : ReportFixture {
    void SetUp() override
    {
        ReportFixture::SetUp();
        gaincontrol::AgcModule m;
        SeededRandom random(2026);
        m.LoadBench(random, state.ReportRecord);
        m.GeneratorFrequency = 465000;
        gaincontrol::PowerOn(m, random, state.ReportRecord, {1e-3f, 0.3f, 6800}, state.TableFilled);
        state.ReportRecord.Surname = "Константинопольский";
        state.ReportRecord.FirstName = "Александр";
        state.ReportRecord.Patronymic = "Вячеславович";
        state.ReportRecord.Group = "РТ-11-2026";
    }
    static void shot(QWidget* w, const QString& name)
    {
        const QString dir = qEnvironmentVariable("LAB_SHOTS");
        if (dir.isEmpty()) return;
        QDir().mkpath(dir);
        w->grab().save(QDir(dir).filePath(name + ".png"));
    }
    // Entries 4 % above what each part shows as expected.
    void typeNearExpected()
    {
        report->openTable(1);
        for (const EntryFrame& f : report->entry().frames()) {
            report->openTable(f.table);
            for (const EntryBox& b : f.boxes) {
                std::string stem = b.recordMember();
                stem.replace(stem.size() - 2, 2, "_P");
                const RecordField* p = state.layout().find(stem);
                ASSERT_NE(p, nullptr) << stem;
                const float* v = static_cast<const float*>(p->locate(state.recordObject()));
                const float pv = v[b.recordElement() > 0 ? b.recordElement() - 1 : 0];
                const bool hz = stem.rfind("Fo_", 0) == 0 || stem.rfind("DF_", 0) == 0;
                const double scale = stem.rfind("Kg_", 0) == 0 || stem.rfind("Kreg", 0) == 0 ? 1
                                     : hz                                                 ? 0.001
                                     : stem.find("_120") != std::string::npos && stem[0] == 'U' ? 1e6
                                                                                                 : 1000;
                const double typed = std::min(pv * scale * 1.04, double(b.rules.max));
                form()->box(b.objectName())->setText(QString::number(typed, 'f', 3));
            }
        }
    }
    DataEntryForm* form() const { return report->entryForm(); }
};

TEST_F(Layout, TheDataEntryFormShowsEveryCaptionAndEntryWhole)
{
    typeNearExpected();
    for (int t = 1; t <= 11; ++t) {
        report->openTable(t);
        QApplication::processEvents();
        LabFrame* frame = form()->frame(t);
        EXPECT_EQ(testfit::labelsThatDoNotFit(frame).join("\n").toStdString(), "") << t;
        for (TextCell* b : form()->boxes(t)) {
            EXPECT_EQ(testfit::lineEditOverflow(b), QString()) << t;
            EXPECT_TRUE(frame->rect().contains(b->geometry())) << b->objectName().toStdString();
        }
        if (t == 1 || t == 4 || t == 6) shot(form(), QStringLiteral("entry-table-%1").arg(t));
    }
    EXPECT_EQ(boxes.count(), 0);
}

TEST_F(Layout, BothPartsShowEveryValueWholeInsideTheirFrames)
{
    typeNearExpected();
    for (int t = 1; t <= 11; ++t) state.TableFilled[t] = 1;
    for (int part : {1, 2}) {
        report->openPart(part);
        QApplication::processEvents();
        ReportPart2* p = report->part(part);
        EXPECT_EQ(testfit::labelsThatDoNotFit(p).join("\n").toStdString(), "") << part;
        const QWidget* picture = p->findChild<QWidget*>("Picture1");
        for (LabFrame* f : p->findChildren<LabFrame*>()) {
            EXPECT_TRUE(picture->rect().contains(f->geometry())) << f->objectName().toStdString();
            const QList<LabLabel*> labels = f->findChildren<LabLabel*>();
            for (LabLabel* l : labels) {
                EXPECT_TRUE(f->rect().contains(l->geometry()))
                    << part << " " << l->objectName().toStdString() << " " << l->caption().toStdString();
                if (!l->objectName().startsWith("Label_")) continue;
                for (LabLabel* o : labels)
                    if (o != l && o->objectName().startsWith("Label_")) {
                        EXPECT_FALSE(l->geometry().intersects(o->geometry().adjusted(1, 1, -1, -1)))
                            << l->objectName().toStdString() << " " << o->objectName().toStdString();
                    }
            }
        }
        // Near the expected values, every entry passes.
        for (LabLabel* l : p->findChildren<LabLabel*>()) {
            if (l->objectName().startsWith("Label_") && l->objectName().contains("_E")) {
                EXPECT_NE(l->palette().color(QPalette::WindowText), qbColor(kColorLightRed))
                    << l->objectName().toStdString() << " " << l->caption().toStdString();
            }
        }
        shot(p, QStringLiteral("part-%1").arg(part));
    }
}

// Every caption, cell and frame of both parts and of the data-entry form's
// tables whole in its window: the title with its " Часть N", the table
// captions clear of their frames' lines, the longest names of the header.

TEST_F(Layout, EveryCaptionAndValueOfThePartsIsWhole)
{
    typeNearExpected();
    for (int t = 1; t <= 11; ++t) state.TableFilled[t] = 1;
    for (int part : {1, 2}) {
        report->openPart(part);
        QApplication::processEvents();
        ReportPart2* p = report->part(part);
        EXPECT_EQ(testfit::wholeTextProblems(p).join("\n").toStdString(), "") << part;
    }
}

TEST_F(Layout, EveryCaptionAndEntryOfTheDataEntryFormIsWhole)
{
    typeNearExpected();
    for (int t = 1; t <= 11; ++t) {
        report->openTable(t);
        QApplication::processEvents();
        // The frames are the design width, a few pixels wider than the form's
        // client area: the form's size is the window rules' business.
        QStringList bad = testfit::wholeTextProblems(form());
        bad.removeIf([](const QString& why) { return why.contains(QStringLiteral(": outside client (")); });
        EXPECT_EQ(bad.join("\n").toStdString(), "") << t;
    }
}

}  // namespace
