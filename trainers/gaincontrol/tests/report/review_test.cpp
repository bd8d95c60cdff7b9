// Review of a saved gain-control report: the registration's review reads the
// chosen file into the record with the shared reader before the bench is
// shown, and the parts then show and judge what it holds; a missing, short
// or foreign file gets the reader's message.  And the save's file: exactly
// the 2246-byte record, the bytes of a longer existing file past it kept.
#include "report_fixture.h"

#include "platform/core/VbRuntime.h"
#include "platform/ui/Label.h"
#include "shell/ui/Registration.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>

namespace {

using namespace lab;
using gcfixture::ReportFixture;

struct Review : ReportFixture {
    QTemporaryDir dir;

    // A saved report: a registered student, a few values, the saved flag.
    QString savedReport(const char* name)
    {
        gaincontrol::ReportState other;
        other.startNewWork({"Петров", "Пётр", "Петрович", "РТ-21"}, dir.filePath(name).toStdString());
        other.ReportRecord.Kg_forward_P = 3.5f;
        other.ReportRecord.Kg_forward_E = 3.6f;
        other.ReportRecord.Uhf_komb_P[9] = 0.5f;
        other.ReportRecord.Uhf_komb_E[9] = 700;
        other.ReportRecord.SavedFlag = -1;
        EXPECT_EQ(other.writeReport(), RecordFileStatus::Ok);
        return dir.filePath(name);
    }
    QString fileWith(const char* name, const QByteArray& bytes)
    {
        QFile f(dir.filePath(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return dir.filePath(name);
    }
};

TEST_F(Review, RegistrationReadsTheFileIntoTheRecordBeforeTheBenchIsShown)
{
    const QString file = savedReport("saved.pes");
    state.TableFilled[3] = 1;
    state.MismatchFound = -1;
    FrmRegistration form(state);
    form.folder = dir.path();
    form.load();
    form.chooseSavedReport = [file] { return file; };
    float seenAtBench = 0;
    form.onReview = [&] { seenAtBench = state.ReportRecord.Kg_forward_E; };
    form.CmdReview_Click();
    EXPECT_EQ(seenAtBench, 3.6f);
    EXPECT_EQ(state.ReviewMode, 1);
    EXPECT_EQ(state.TableFilled[3], 0);
    EXPECT_EQ(state.MismatchFound, 0);
    EXPECT_EQ(state.ReportRecord.Surname.trimmed(), "Петров");
    // The parts show every table of it, finalised or not.
    report->openPart(2);
    EXPECT_EQ(report->part(2)->findChild<LabLabel*>("Label_Uhf_komb_E(9)")->caption(), QString("700.0").replace(QChar('.'), QChar::fromLatin1(decimalSeparator())));
    EXPECT_EQ(report->part(2)->findChild<LabLabel*>("Label_FIO(1)")->caption().trimmed(), "Петров");
    report->openPart(1);
    EXPECT_FALSE(report->part(1)->MnuСохр->isEnabled());
    EXPECT_EQ(state.MismatchFound, -1);  // the never typed cells of the saved report
}

TEST_F(Review, NewWorkAfterAReviewStartsAFreshRecordFlagsAndMismatch)
{
    ASSERT_TRUE(report->beginReview(savedReport("seen.pes").toStdString()));
    state.TableFilled[4] = 1;
    state.MismatchFound = -1;
    FrmRegistration form(state);
    form.folder = dir.path();
    form.load();
    form.TextSurname->setText("Сидоров");
    form.TextGroup->setText("РТ-12");
    bool benchShown = false;
    form.onNewWork = [&] { benchShown = true; };
    form.CmdNewWork_Click();
    EXPECT_TRUE(benchShown);
    EXPECT_EQ(state.ReviewMode, 0);
    EXPECT_EQ(state.MismatchFound, 0);
    EXPECT_EQ(state.TableFilled[4], 0);
    EXPECT_EQ(state.ReportRecord.Kg_forward_E, 0);
    EXPECT_EQ(state.ReportRecord.Surname.trimmed(), "Сидоров");
    EXPECT_FALSE(state.ReportFileName.empty());
}

TEST_F(Review, AFileTheReaderRefusesGetsItsMessageAndLeavesTheRecord)
{
    struct Refused {
        const char* name;
        QByteArray bytes;  // empty name: no file at all
        const char* message;
    };
    QByteArray foreign(2246, '\0');  // no saved flag at 70
    const Refused cases[] = {
        {"missing.pes", {}, "Файл отчёта не найден:"},
        {"short.pes", QByteArray(2245, 'x'), "Файл короче записи отчёта этой программы:"},
        {"foreign.pes", foreign, "Файл не является сохранённым отчётом:"},
    };
    state.ReportRecord.Surname = "Иванов";
    state.ReportRecord.Kg_forward_E = 7;
    state.ReportFileName = "work.pes";
    for (const Refused& c : cases) {
        const QString file = c.bytes.isEmpty() ? dir.filePath(c.name) : fileWith(c.name, c.bytes);
        const std::string before = state.recordBytes();
        boxes.clear();
        EXPECT_FALSE(report->beginReview(file.toStdString())) << c.name;
        ASSERT_EQ(boxes.count(), 1) << c.name;
        EXPECT_TRUE(boxes.last().text.startsWith(QString::fromUtf8(c.message))) << c.name;
        EXPECT_EQ(boxes.last().icon, MsgIcon::Critical);
        EXPECT_EQ(state.recordBytes(), before) << c.name;
        EXPECT_EQ(state.ReviewMode, 0);
        EXPECT_EQ(state.ReportFileName, "work.pes");
    }
    // A good one is taken.
    boxes.clear();
    EXPECT_TRUE(report->beginReview(savedReport("good.pes").toStdString()));
    EXPECT_EQ(boxes.count(), 0);
    EXPECT_EQ(state.ReviewMode, 1);
    EXPECT_EQ(state.ReportRecord.Kg_forward_E, 3.6f);
}

TEST_F(Review, TheSaveWritesThe2246ByteRecordAndKeepsALongerFilesTail)
{
    state.ReportRecord.Uout_att_SA1_2_E = 42;
    state.ReportFileName = dir.filePath("new.pes").toStdString();
    report->openPart(1);
    report->part(1)->MnuСохр->trigger();
    QFile fresh(dir.filePath("new.pes"));
    ASSERT_TRUE(fresh.open(QIODevice::ReadOnly));
    EXPECT_EQ(fresh.size(), 2246);
    EXPECT_EQ(fresh.readAll().toStdString(), state.recordBytes());

    const QByteArray tail(300, 'T');
    fileWith("long.pes", QByteArray(2246, 'x') + tail);
    state.ReportFileName = dir.filePath("long.pes").toStdString();
    report->part(1)->MnuСохр->trigger();
    QFile longer(dir.filePath("long.pes"));
    ASSERT_TRUE(longer.open(QIODevice::ReadOnly));
    const QByteArray bytes = longer.readAll();
    ASSERT_EQ(bytes.size(), 2246 + 300);
    EXPECT_EQ(bytes.left(2246).toStdString(), state.recordBytes());
    EXPECT_EQ(bytes.mid(2246), tail);
}

}  // namespace
