// The registration form: required names, new work that starts afresh,
// report file names made safe and never taken twice, review of a saved file;
// and the validator on an entry box typed key by key.
#include "platform/testsupport/InputEvents.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/TextCell.h"
#include "shell/core/ReportSession.h"
#include "shell/ui/Registration.h"
#include "shell/ui/ReportPart.h"
#include "shell/ui/ReportPartEntry.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

struct Mini : lab::RecordHead {
    lab::VbArray<float, 2> E{};
    static const lab::RecordLayout& layout()
    {
        static const lab::RecordLayout l = [] {
            lab::RecordLayoutOf<Mini> b;
            lab::addRecordHead(b).array("E", &Mini::E);
            return b.build();
        }();
        return l;
    }
};
using MiniSession = lab::ReportSessionOf<Mini>;

class Registration : public ::testing::Test {
protected:
    void SetUp() override
    {
        form = std::make_unique<lab::FrmRegistration>(session);
        form->folder = tmp.path();
        form->onNewWork = [this] { ++newWork; };
        form->onReview = [this] { ++reviews; };
        form->load();
    }
    void fill(const QString& surname, const QString& first, const QString& patronymic, const QString& group)
    {
        form->TextSurname->setText(surname);
        form->TextFirstName->setText(first);
        form->TextPatronymic->setText(patronymic);
        form->TextGroup->setText(group);
    }
    QTemporaryDir tmp;
    MiniSession session{3};
    std::unique_ptr<lab::FrmRegistration> form;
    lab::MessageBoxRecorder boxes;
    int newWork = 0, reviews = 0;
};

TEST_F(Registration, ShowsTheReportsFolderAndLimitsTheFields)
{
    EXPECT_TRUE(form->LabelFolder->text().contains(QDir::toNativeSeparators(tmp.path())));
    EXPECT_EQ(form->TextSurname->maxLength(), 20);
    EXPECT_EQ(form->TextFirstName->maxLength(), 20);
    EXPECT_EQ(form->TextPatronymic->maxLength(), 20);
    EXPECT_EQ(form->TextGroup->maxLength(), 10);
}

TEST_F(Registration, NewWorkNeedsSurnameAndGroup)
{
    fill(QStringLiteral("Иванов"), QStringLiteral("Пётр"), QString(), QString());
    form->CmdNewWork_Click();
    EXPECT_EQ(newWork, 0);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, lab::registrationtext::needName);
    EXPECT_TRUE(session.ReportFileName.empty());
}

TEST_F(Registration, NewWorkStartsAFreshRecord)
{
    session.ReportRecord.E[1] = 5;
    session.ReportRecord.SavedFlag = -1;
    session.TableFilled[3] = 1;
    session.MismatchFound = -1;
    session.ReviewMode = 1;
    fill(QStringLiteral(" Петрова "), QStringLiteral("Анна"), QStringLiteral("Ивановна"), QStringLiteral("РТ-21"));
    form->CmdNewWork_Click();
    EXPECT_EQ(newWork, 1);
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(session.ReportRecord.E[1], 0);
    EXPECT_EQ(session.ReportRecord.SavedFlag, 0);
    EXPECT_EQ(session.TableFilled[3], 0);
    EXPECT_EQ(session.MismatchFound, 0);
    EXPECT_EQ(session.ReviewMode, 0);
    EXPECT_EQ(session.ReportRecord.Surname.utf8(), "Петрова             ");
    EXPECT_EQ(session.ReportRecord.Patronymic.trimmed(), "Ивановна");
    EXPECT_EQ(QString::fromStdString(session.ReportFileName), QDir(tmp.path()).filePath(QStringLiteral("РТ-21_Петрова.pes")));
}

TEST_F(Registration, FileNamesAreSafeAndNeverOverwriteASavedReport)
{
    const QDir d(tmp.path());
    struct Row {
        QString group, surname, file;
    } rows[] = {{QStringLiteral("РТ/21"), QStringLiteral("Ив..анов"), QStringLiteral("РТ_21_Ив_анов.pes")},
                {QStringLiteral("../.."), QStringLiteral("x"), QStringLiteral("____x.pes")},
                {QStringLiteral("a\tb"), QStringLiteral("c:d"), QStringLiteral("ab_c_d.pes")},
                // Neither hidden nor shown reversed in the review's file dialog.
                {QStringLiteral("."), QStringLiteral("\u202Eвонави"), QStringLiteral("_вонави.pes")}};
    for (const auto& r : rows) {
        const QString name = lab::reportFileNameFor(tmp.path(), r.group, r.surname);
        EXPECT_EQ(QFileInfo(name).dir().absolutePath(), d.absolutePath()) << name.toStdString();
        EXPECT_FALSE(QFileInfo(name).fileName().contains(QLatin1Char('/')));
        EXPECT_FALSE(QFileInfo(name).fileName().contains(QStringLiteral("..")));
        EXPECT_EQ(QFileInfo(name).fileName(), r.file);
    }
    QFile f(d.filePath(QStringLiteral("Г1_Сидоров.pes")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    EXPECT_EQ(lab::reportFileNameFor(tmp.path(), QStringLiteral("Г1"), QStringLiteral("Сидоров")),
              d.filePath(QStringLiteral("Г1_Сидоров_2.pes")));
}

TEST_F(Registration, ReviewTakesTheChosenFileAndCancelChangesNothing)
{
    form->chooseSavedReport = [] { return QString(); };
    form->CmdReview_Click();
    EXPECT_EQ(reviews, 0);
    EXPECT_EQ(session.ReviewMode, 0);
    MiniSession saved(3);
    saved.ReportRecord.SavedFlag = -1;
    saved.ReportRecord.E[2] = 4.5f;
    saved.ReportFileName = QDir(tmp.path()).filePath(QStringLiteral("a.pes")).toStdString();
    ASSERT_EQ(saved.writeReport(), lab::RecordFileStatus::Ok);
    const QString file = QString::fromStdString(saved.ReportFileName);
    form->chooseSavedReport = [file] { return file; };
    session.TableFilled[1] = 1;
    form->CmdReview_Click();
    EXPECT_EQ(reviews, 1);
    EXPECT_EQ(session.ReviewMode, 1);
    EXPECT_EQ(session.SavedReportFileName, file.toStdString());
    EXPECT_EQ(session.TableFilled[1], 0);
    EXPECT_EQ(session.ReportRecord.E[2], 4.5f);
    EXPECT_EQ(boxes.count(), 0);
}

// A good report reviewed, then a refused one chosen: its message, the form
// stays, and nothing of the first report is left to be shown.
TEST_F(Registration, RefusedFileStaysOnTheFormWithTheRecordCleared)
{
    const QDir d(tmp.path());
    MiniSession saved(3);
    saved.ReportRecord.Surname = "Первая";
    saved.ReportRecord.SavedFlag = -1;
    saved.ReportRecord.E[1] = 7;
    saved.ReportFileName = d.filePath(QStringLiteral("good.pes")).toStdString();
    ASSERT_EQ(saved.writeReport(), lab::RecordFileStatus::Ok);
    std::string bytes = saved.recordBytes();
    QFile shortFile(d.filePath(QStringLiteral("short.pes")));
    ASSERT_TRUE(shortFile.open(QIODevice::WriteOnly));
    shortFile.write(bytes.data(), static_cast<qint64>(bytes.size() - 1));
    shortFile.close();
    QFile foreign(d.filePath(QStringLiteral("foreign.pes")));
    ASSERT_TRUE(foreign.open(QIODevice::WriteOnly));
    foreign.write(QByteArray(static_cast<int>(bytes.size()), 'z'));
    foreign.close();
    ASSERT_EQ(::mkfifo(d.filePath(QStringLiteral("fifo.pes")).toLocal8Bit().constData(), 0600), 0);

    const struct {
        const char* file;
        const char* message;
    } refused[] = {{"short.pes", "Файл короче записи отчёта этой программы:\n"},
                   {"foreign.pes", "Файл не является сохранённым отчётом:\n"},
                   {"fifo.pes", "Файл не является сохранённым отчётом:\n"},
                   {"none.pes", "Файл отчёта не найден:\n"}};
    for (const auto& r : refused) {
        form->chooseSavedReport = [&] { return d.filePath(QStringLiteral("good.pes")); };
        form->show();
        form->CmdReview_Click();
        ASSERT_EQ(reviews, 1);
        ASSERT_EQ(session.ReportRecord.Surname.trimmed(), "Первая");
        reviews = 0;
        form->show();  // back on the registration form
        boxes.clear();
        const QString path = d.filePath(QString::fromUtf8(r.file));
        form->chooseSavedReport = [&] { return path; };
        form->CmdReview_Click();
        EXPECT_EQ(reviews, 0) << r.file;
        EXPECT_TRUE(form->isVisible()) << r.file;
        ASSERT_EQ(boxes.count(), 1) << r.file;
        EXPECT_EQ(boxes.last().text, QString::fromUtf8(r.message) + path);
        EXPECT_EQ(boxes.last().icon, lab::MsgIcon::Critical);
        EXPECT_EQ(session.ReportRecord.Surname.trimmed(), "") << r.file;
        EXPECT_EQ(session.ReportRecord.E[1], 0) << r.file;
        EXPECT_EQ(session.ReportRecord.SavedFlag, 0) << r.file;
        EXPECT_EQ(session.ReviewMode, 0) << r.file;
        EXPECT_TRUE(session.SavedReportFileName.empty()) << r.file;
    }
}

// A user without a home folder is told so, can work, and the save is
// refused with its message instead of writing beside the working folder.
TEST_F(Registration, WithoutAFolderTheFormSaysSoAndNothingIsSaved)
{
    form->unload();
    form = std::make_unique<lab::FrmRegistration>(session);
    form->folder = QString();
    form->onNewWork = [this] { ++newWork; };
    form->load();
    EXPECT_EQ(form->LabelFolder->text(), lab::registrationtext::noFolder);
    fill(QStringLiteral("Петрова"), QStringLiteral("Анна"), QString(), QStringLiteral("РТ-21"));
    form->CmdNewWork_Click();
    EXPECT_EQ(newWork, 1);
    EXPECT_TRUE(session.ReportFileName.empty());
    EXPECT_TRUE(lab::reportFileNameFor(QString(), QStringLiteral("РТ-21"), QStringLiteral("Петрова")).isEmpty());
    EXPECT_FALSE(lab::SaveReportFile(session));
    EXPECT_EQ(boxes.last().text, QStringLiteral("Невозможно создать файл!"));
    EXPECT_FALSE(QFileInfo::exists(QStringLiteral("РТ-21_Петрова.pes")));
}

TEST(RecordFileCommands, LoadRefusesWithAMessageAndKeepsTheRecord)
{
    lab::MessageBoxRecorder boxes;
    MiniSession s(1);
    s.ReportRecord.E[2] = 8;
    EXPECT_FALSE(lab::LoadReportFile(s));
    EXPECT_EQ(boxes.last().text, QStringLiteral("Файл результатов еще не сформирован!"));
    EXPECT_EQ(boxes.last().icon, lab::MsgIcon::None);
    s.SavedReportFileName = "/no/such/file.pes";
    EXPECT_FALSE(lab::LoadReportFile(s));
    EXPECT_EQ(boxes.last().icon, lab::MsgIcon::Critical);
    EXPECT_EQ(boxes.last().title, QStringLiteral("Ошибка!"));
    EXPECT_EQ(s.ReportRecord.E[2], 8);
}

// A folder where the report file should be is named as such; any other
// failure keeps the one message of a failed save.
TEST(RecordFileCommands, SaveOverSomethingThatIsNoFileSaysSo)
{
    lab::MessageBoxRecorder boxes;
    QTemporaryDir tmp;
    MiniSession s(1);
    s.ReportFileName = QDir(tmp.path()).filePath(QStringLiteral("folder.pes")).toStdString();
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(s.ReportFileName)));
    EXPECT_FALSE(lab::SaveReportFile(s));
    EXPECT_EQ(boxes.last().text, QStringLiteral("Файл не является сохранённым отчётом:\n") +
                                     QString::fromStdString(s.ReportFileName));
    EXPECT_EQ(boxes.last().icon, lab::MsgIcon::Critical);
    s.ReportFileName = QDir(tmp.path()).filePath(QStringLiteral("no/such/a.pes")).toStdString();
    EXPECT_FALSE(lab::SaveReportFile(s));
    EXPECT_EQ(boxes.last().text, QStringLiteral("Невозможно создать файл!"));
}

TEST(NumericEntry, KeystrokesRunTheHandlerChain)
{
    lab::MessageBoxRecorder boxes;
    lab::TextCell cell;
    std::vector<float> stored;
    lab::attachNumericEntry(&cell, lab::rulesForBox("Text_Fmax_E", 0, 5000), [&](float v) { stored.push_back(v); });
    lab::testinput::typeKeys(&cell, QStringLiteral("1,2"));
    EXPECT_EQ(cell.text(), QStringLiteral("1.2"));
    ASSERT_FALSE(stored.empty());
    EXPECT_FLOAT_EQ(stored.back(), 1.2f);
    lab::testinput::typeKeys(&cell, QStringLiteral(","));
    EXPECT_EQ(cell.text(), QStringLiteral("1.20"));
    lab::testinput::typeKeys(&cell, QStringLiteral("q"));
    EXPECT_EQ(cell.text(), QStringLiteral("0"));
    EXPECT_FLOAT_EQ(stored.back(), 0.0f);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, QStringLiteral("   ERROR: Это цифровое поле!"));
    EXPECT_EQ(boxes.last().icon, lab::MsgIcon::None);
    // A write by the program is validated the same way.
    cell.setText(QStringLiteral("6000,5"));
    EXPECT_EQ(cell.text(), QStringLiteral("0"));
    EXPECT_EQ(boxes.last().text, QStringLiteral("   ERROR: Out of Range 0- 5000"));
    EXPECT_EQ(cell.maxLength(), lab::kMaxEntryLength);
}

}  // namespace
