// The registration form: required names, new work that starts afresh,
// report file names made safe and never taken twice, review of a saved file;
// and the validator on an entry box typed key by key.
#include "platform/testsupport/InputEvents.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/TextCell.h"
#include "platform/ui/UserFolders.h"
#include "shell/core/ReportSession.h"
#include "shell/ui/Registration.h"
#include "shell/ui/ReportPart.h"
#include "shell/ui/ReportPartEntry.h"

#include <QApplication>
#include <QKeyEvent>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/fsuid.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <functional>

namespace {

// Drives the registration form, the report file commands and the numeric entry chain against real
// files in temporary folders, while a recorder counts the message boxes and keeps their texts.
// Mini is a small record, a head and one float array, so a session can be written and read back
// without a bench. The fixture gives one session to a form and counts the form's callbacks; its
// tests fill the boxes, call the click handlers directly, then look at session, counters and
// messages. The tests of the commands and of the entry box need no form. The parameterised test at
// the end changes environment variables and the thread's file identity, and puts them back.
struct Mini : lab::RecordHead {
    // The 2 is the highest index in use: the tests write E[1] and E[2].
    lab::VbArray<float, 2> E{};
    // The layout is built on the first call and kept for later ones. The head goes in first and E
    // after it; a field added to Mini needs its own entry here to become part of the layout.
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

// Members are destroyed in reverse order of declaration, so the form goes before the session it
// was given and before the temporary folder.
class Registration : public ::testing::Test {
protected:
    // The folder is set before load(), because load() puts it into the label. It also keeps the
    // report files of these tests inside the temporary folder.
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

// Surname and first name are filled but the group is empty, which is enough to refuse. The file
// name stays empty too, so the refused attempt leaves no target for a save.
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
    // Leftovers of earlier work are planted in each part of the session that is checked for zero
    // below. On a new session those checks would pass even if the click reset nothing.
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
    // The blanks typed around the name are dropped, then the field is padded to its fixed width: 7
    // letters and 13 spaces make 20, the same 20 the entry box accepts. utf8() shows the padding,
    // trimmed() leaves it out.
    EXPECT_EQ(session.ReportRecord.Surname.utf8(), "Петрова             ");
    EXPECT_EQ(session.ReportRecord.Patronymic.trimmed(), "Ивановна");
    // The group comes first in the file name, then an underscore and the trimmed surname.
    EXPECT_EQ(QString::fromStdString(session.ReportFileName), QDir(tmp.path()).filePath(QStringLiteral("РТ-21_Петрова.pes")));
}

TEST_F(Registration, FileNamesAreSafeAndNeverOverwriteASavedReport)
{
    const QDir d(tmp.path());
    // Group, surname and the file name expected from them. A slash, a colon or a pair of dots
    // becomes one underscore, and a tab is dropped. For "../.." and "x" that gives three
    // underscores for the group, a fourth as the joint, then x. In the last row the leading dot
    // and the direction override vanish, so the name starts with the joining underscore.
    struct Row {
        QString group, surname, file;
    } rows[] = {{QStringLiteral("РТ/21"), QStringLiteral("Ив..анов"), QStringLiteral("РТ_21_Ив_анов.pes")},
                {QStringLiteral("../.."), QStringLiteral("x"), QStringLiteral("____x.pes")},
                {QStringLiteral("a\tb"), QStringLiteral("c:d"), QStringLiteral("ab_c_d.pes")},
                // Neither hidden nor shown reversed in the review's file dialog.
                {QStringLiteral("."), QStringLiteral("\u202Eвонави"), QStringLiteral("_вонави.pes")}};
    for (const auto& r : rows) {
        const QString name = lab::reportFileNameFor(tmp.path(), r.group, r.surname);
        // The folder of the result is compared as well as its name, so a group such as "../.." is
        // shown not to lead out of the reports folder.
        EXPECT_EQ(QFileInfo(name).dir().absolutePath(), d.absolutePath()) << name.toStdString();
        EXPECT_FALSE(QFileInfo(name).fileName().contains(QLatin1Char('/')));
        EXPECT_FALSE(QFileInfo(name).fileName().contains(QStringLiteral("..")));
        EXPECT_EQ(QFileInfo(name).fileName(), r.file);
    }
    // An empty file is enough to take the name: what counts is that it exists, not what it holds.
    // The next report for the same group and surname gets _2 before the extension.
    QFile f(d.filePath(QStringLiteral("Г1_Сидоров.pes")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    EXPECT_EQ(lab::reportFileNameFor(tmp.path(), QStringLiteral("Г1"), QStringLiteral("Сидоров")),
              d.filePath(QStringLiteral("Г1_Сидоров_2.pes")));
}

TEST_F(Registration, ReviewTakesTheChosenFileAndCancelChangesNothing)
{
    // An empty path stands for a cancelled file dialog; neither the callback nor the review mode
    // may change.
    form->chooseSavedReport = [] { return QString(); };
    form->CmdReview_Click();
    EXPECT_EQ(reviews, 0);
    EXPECT_EQ(session.ReviewMode, 0);
    // A second session writes the file, so the 4.5 found later in the form's session can only have
    // come from reading it.
    MiniSession saved(3);
    saved.ReportRecord.SavedFlag = -1;
    saved.ReportRecord.E[2] = 4.5f;
    saved.ReportFileName = QDir(tmp.path()).filePath(QStringLiteral("a.pes")).toStdString();
    ASSERT_EQ(saved.writeReport(), lab::RecordFileStatus::Ok);
    const QString file = QString::fromStdString(saved.ReportFileName);
    form->chooseSavedReport = [file] { return file; };
    // A table mark from earlier work, which taking a report for review has to clear.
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
    // Two bad files are derived from the good record. One lacks the last byte; the other has
    // exactly the right length but foreign content, so it cannot be refused for its size and must
    // be recognised by what it holds.
    std::string bytes = saved.recordBytes();
    QFile shortFile(d.filePath(QStringLiteral("short.pes")));
    ASSERT_TRUE(shortFile.open(QIODevice::WriteOnly));
    shortFile.write(bytes.data(), static_cast<qint64>(bytes.size() - 1));
    shortFile.close();
    QFile foreign(d.filePath(QStringLiteral("foreign.pes")));
    ASSERT_TRUE(foreign.open(QIODevice::WriteOnly));
    foreign.write(QByteArray(static_cast<int>(bytes.size()), 'z'));
    foreign.close();
    // A plain blocking open of a fifo for reading waits for a writer, and there is none here. This
    // row therefore also shows that the command comes back with a message and does not hang.
    ASSERT_EQ(::mkfifo(d.filePath(QStringLiteral("fifo.pes")).toLocal8Bit().constData(), 0600), 0);

    // The texts end with a line break because the check below appends the full path to them. A
    // wrong kind of file and wrong content share one message; a short file and a missing one have
    // their own.
    const struct {
        const char* file;
        const char* message;
    } refused[] = {{"short.pes", "Файл короче записи отчёта этой программы:\n"},
                   {"foreign.pes", "Файл не является сохранённым отчётом:\n"},
                   {"fifo.pes", "Файл не является сохранённым отчётом:\n"},
                   {"none.pes", "Файл отчёта не найден:\n"}};
    for (const auto& r : refused) {
        // Each round reviews the good report first, so the record holds a surname and a value.
        // Without that, the checks for a cleared record would pass on one that was never filled.
        form->chooseSavedReport = [&] { return d.filePath(QStringLiteral("good.pes")); };
        form->show();
        form->CmdReview_Click();
        ASSERT_EQ(reviews, 1);
        ASSERT_EQ(session.ReportRecord.Surname.trimmed(), "Первая");
        // Back to zero, so that the count checked below belongs to the refused file alone.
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
    // The fixture's form was loaded with a folder, and load() is where the folder takes effect, so
    // a new form is made and given an empty one before it is loaded.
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
    // A relative name looks in the working directory, which is where a file name joined to an
    // empty folder would have ended up.
    EXPECT_FALSE(QFileInfo::exists(QStringLiteral("РТ-21_Петрова.pes")));
}

// Loading is refused in two ways: with no file chosen, a note without an icon; with a path that
// does not exist, a critical message. Unlike a refused review on the form, which clears the
// record, the bare command leaves it alone, so E[2] is still 8.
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
    // The directory gets exactly the name of the report file, so the path exists but cannot be
    // written as a file. The second attempt below fails differently, because its parent folder is
    // missing, and gets the general message.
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
    // The limits 0 and 5000 come back in the text of the range message. The callback collects the
    // values the chain hands on, so the tests can see what was stored as well as what the box
    // shows.
    lab::attachNumericEntry(&cell, lab::rulesForBox("Text_Fmax_E", 0, 5000), [&](float v) { stored.push_back(v); });
    lab::testinput::typeKeys(&cell, QStringLiteral("1,2"));
    EXPECT_EQ(cell.text(), QStringLiteral("1.2"));
    ASSERT_FALSE(stored.empty());
    EXPECT_FLOAT_EQ(stored.back(), 1.2f);
    // The first comma was turned into a point. A second separator cannot stand in the number and
    // ends up as 0, so "1.2" becomes "1.20" without a message.
    lab::testinput::typeKeys(&cell, QStringLiteral(","));
    EXPECT_EQ(cell.text(), QStringLiteral("1.20"));
    // A letter costs the whole entry, not just itself: the box goes to "0", 0 is stored and one
    // message appears.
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


// A paste is judged once: one message, the box keeps its last good value;
// a paste the chain accepts, a program write and a typed key are judged as
// before.
TEST(NumericEntry, APasteIsJudgedOnce)
{
    // Each case starts from a box holding "12". The field ends is the text expected after the
    // paste: "12" again when it is refused, the pasted number with a point for a comma when it is
    // accepted. "34x" shows that the good digits before a letter are not kept.
    struct Case {
        const char* name;
        QString pasted;
        const char* ends;
        int messages;
        const char* first;  // the message, when there is one
    } cases[] = {
        {"TenThousandLetters", QString(10000, QLatin1Char('a')), "12", 1, "   ERROR: Это цифровое поле!"},
        {"Cyrillic", QStringLiteral("абв"), "12", 1, "   ERROR: Это цифровое поле!"},
        {"OutOfRange", QStringLiteral("6000"), "12", 1, "   ERROR: Out of Range 0- 5000"},
        {"DigitsThenLetter", QStringLiteral("34x"), "12", 1, "   ERROR: Это цифровое поле!"},
        {"Number", QStringLiteral("4500"), "4500", 0, ""},
        {"CommaNumber", QStringLiteral("1,5"), "1.5", 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        lab::MessageBoxRecorder boxes;
        lab::TextCell cell;
        std::vector<float> stored;
        lab::attachNumericEntry(&cell, lab::rulesForBox("Text_Fmax_E", 0, 5000), [&](float v) { stored.push_back(v); });
        lab::testinput::typeKeys(&cell, QStringLiteral("12"));
        // Typing "12" has already run the chain and stored values; both records are emptied so
        // that what follows belongs to the paste.
        boxes.clear();
        stored.clear();
        // With the text selected, insert() replaces it in one edit, so "12" becomes "4500" and not
        // "124500".
        cell.selectAll();
        cell.insert(c.pasted);  // what a paste does
        EXPECT_EQ(cell.text(), QString::fromUtf8(c.ends));
        ASSERT_EQ(boxes.count(), c.messages);
        if (c.messages) {
            EXPECT_EQ(boxes.last().text, QString::fromUtf8(c.first));
            // A refused paste stores nothing, not even the old value a second time.
            EXPECT_TRUE(stored.empty());
        } else {
            ASSERT_FALSE(stored.empty());
            EXPECT_FLOAT_EQ(stored.back(), lab::entryValue(c.ends));
        }
    }
    // A key typed over a selection is one character: the chain as before.
    lab::MessageBoxRecorder boxes;
    lab::TextCell cell;
    lab::attachNumericEntry(&cell, lab::rulesReceiver(10, 2000, "100"), [](float) {});
    cell.setText(QStringLiteral("100"));
    cell.selectAll();
    lab::testinput::typeKeys(&cell, QStringLiteral("а"));
    // One typed letter runs two checks in this order, number first and range second, and each
    // reports. The box ends at 100.
    ASSERT_EQ(boxes.count(), 2);
    EXPECT_EQ(boxes.messages()[0].text, QStringLiteral("   ERROR: Это цифровое поле!"));
    EXPECT_EQ(boxes.messages()[1].text, QStringLiteral("   ERROR: Out of Range 10- 2000"));
    EXPECT_EQ(cell.text(), QStringLiteral("100"));
    // A burst of characters in one key event (an input method, compressed
    // keys) is judged once too.
    boxes.clear();
    cell.setText(QStringLiteral("150"));
    // The cursor stands behind "150", so the burst would be appended to a good value. sendEvent()
    // delivers the event before it returns, and the results can be read at once.
    cell.setCursorPosition(3);
    QKeyEvent burst(QEvent::KeyPress, 0, Qt::NoModifier, QStringLiteral("абв"));
    QApplication::sendEvent(&cell, &burst);
    EXPECT_EQ(boxes.count(), 1);
    EXPECT_EQ(cell.text(), QStringLiteral("150"));
    // A program write of a bad text is judged as before, character by character.
    boxes.clear();
    cell.setText(QStringLiteral("abc"));
    // Here the box falls back to 100, although it held 150 before the write. The burst above kept
    // the 150, which is how the two ways of judging can be told apart.
    EXPECT_EQ(boxes.count(), 4);
    EXPECT_EQ(cell.text(), QStringLiteral("100"));
}

// New work where the files cannot be written: the folder and the reason are
// named before the bench opens, and the work starts all the same.
namespace unwritable {

// The permission checks of an ordinary user for the file calls of this
// thread (root would write through a read-only folder).
struct AsOrdinaryUser {
    // On Linux setfsuid() changes the identity for file access of the calling thread only; going
    // from 0 to another id also drops the capabilities that pass over file permissions. The
    // effective id stays 0, so the destructor's test still holds and access is restored. For an
    // ordinary user both do nothing.
    AsOrdinaryUser() { if (::geteuid() == 0) ::setfsuid(65534); }
    ~AsOrdinaryUser() { if (::geteuid() == 0) ::setfsuid(0); }
};

// Holds a variable's value for the length of a scope and restores it at the end. qgetenv() returns
// an empty value for an unset variable as well as for an empty one, so had keeps the two apart and
// an unset variable is unset again.
struct Environment {
    const char* name;
    QByteArray saved;
    bool had;
    explicit Environment(const char* n) : name(n), saved(qgetenv(n)), had(qEnvironmentVariableIsSet(n)) {}
    ~Environment() { had ? qputenv(name, saved) : qunsetenv(name); }
};

// A home of the ordinary user's own.
void ownHome(const QString& root)
{
    // ASSERT_TRUE leaves the function on failure, so it has to return void. The folder is opened
    // to everyone because it may be created by root and then used under the ordinary user's
    // identity.
    ASSERT_TRUE(QDir().mkpath(root + QStringLiteral("/home")));
    ::chmod(QFile::encodeName(root + QStringLiteral("/home")).constData(), 0777);
    qputenv("HOME", QFile::encodeName(root + QStringLiteral("/home")));
}

// One reason why saving may fail, with the words the message must contain. The name becomes part
// of the test's name, so it has to be unique and made of letters and digits. A full disk is not
// arranged in the folder; fullDisk makes the test replace the form's check.
struct Cause {
    const char* name;
    // Sets HOME and XDG_DATA_HOME inside the folder given.
    std::function<void(const QString& root)> arrange;
    bool fullDisk;
    const char* reason;  // empty: saving works
};

class UnwritableFolder : public ::testing::TestWithParam<Cause> {};

TEST_P(UnwritableFolder, RegistrationSaysSoBeforeTheBenchOpens)
{
    const Cause& c = GetParam();
    QTemporaryDir tmp;
    // QTemporaryDir creates a folder for its owner alone. The wider mode lets the ordinary user
    // pass through it to the folders below.
    ASSERT_TRUE(tmp.isValid());
    ::chmod(QFile::encodeName(tmp.path()).constData(), 0755);
    // Both values are saved before anything is changed, and restored on any way out of the test, a
    // failed ASSERT included.
    Environment home("HOME"), xdg("XDG_DATA_HOME");
    // XDG_DATA_HOME takes precedence over the data folder derived from HOME, so a value from
    // outside would hide the arranged home. A cause that needs the variable sets it itself.
    qunsetenv("XDG_DATA_HOME");
    c.arrange(tmp.path());
    lab::MessageBoxRecorder boxes;
    MiniSession session{3};
    std::unique_ptr<lab::FrmRegistration> form;
    // Stays -1 if the bench never opens; otherwise it holds the number of messages shown by that
    // moment.
    int boxesAtBench = -1;
    {
        // The form is created, loaded and clicked under the ordinary user's identity. It ends with
        // this block, because the chmod below needs the owner's rights again.
        AsOrdinaryUser user;
        form = std::make_unique<lab::FrmRegistration>(session);
        // The same check runs, but its injected step answers ENOSPC, so the case needs no disk
        // that is really full.
        if (c.fullDisk)
            form->folderProblem = [](const QString& f) { return lab::folderWriteProblem(f, [](int) { return ENOSPC; }); };
        form->onNewWork = [&] { boxesAtBench = boxes.count(); };
        form->load();
        form->TextSurname->setText(QStringLiteral("Иванов"));
        form->TextGroup->setText(QStringLiteral("РТ-11"));
        form->CmdNewWork_Click();
    }
    // Chmod back so that the folder can be removed.
    for (const char* ro : {"/ro", "/xdg"}) ::chmod(QFile::encodeName(tmp.path() + QLatin1String(ro)).constData(), 0755);
    ASSERT_NE(boxesAtBench, -1) << "the bench did not open";
    if (!*c.reason) {
        EXPECT_EQ(boxes.count(), 0);
        return;
    }
    // One message when the bench opened and one in total: it came before the bench, and nothing
    // followed it.
    ASSERT_EQ(boxesAtBench, 1);
    ASSERT_EQ(boxes.count(), 1);
    const QString text = boxes.last().text;
    EXPECT_TRUE(text.contains(QDir::toNativeSeparators(form->folder))) << text.toStdString();
    EXPECT_TRUE(text.contains(QString::fromUtf8(c.reason))) << text.toStdString();
    EXPECT_TRUE(text.startsWith(QStringLiteral("Сохранить отчёт в папке"))) << text.toStdString();
    EXPECT_TRUE(text.endsWith(QStringLiteral("Работать с программой и печатать можно, но сохранить отчёт там нельзя.")))
        << text.toStdString();
    EXPECT_EQ(boxes.last().icon, lab::MsgIcon::Exclamation);
    // The file name is set even though the folder cannot be written, unlike the case without any
    // folder, where it stays empty.
    EXPECT_FALSE(session.ReportFileName.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Causes, UnwritableFolder,
    ::testing::Values(
        Cause{"HomeIsAFile",
              [](const QString& root) {
                  // HOME names a plain file, so no folder can be created beneath it.
                  QFile f(root + QStringLiteral("/home"));
                  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
                  qputenv("HOME", QFile::encodeName(f.fileName()));
              },
              false, "находится файл"},
        Cause{"HomeUnderReadOnlyFolder",
              [](const QString& root) {
                  // The home does not exist yet, and its parent, with mode 0555, does not let the
                  // ordinary user create it.
                  ASSERT_TRUE(QDir().mkpath(root + QStringLiteral("/ro")));
                  ::chmod(QFile::encodeName(root + QStringLiteral("/ro")).constData(), 0555);
                  qputenv("HOME", QFile::encodeName(root + QStringLiteral("/ro/home")));
              },
              false, "нет прав на запись в папку"},
        Cause{"DataHomeReadOnly",
              [](const QString& root) {
                  // The read-only data folder is what decides here: XDG_DATA_HOME points to it,
                  // while HOME names a place that is not even created.
                  ASSERT_TRUE(QDir().mkpath(root + QStringLiteral("/xdg")));
                  ::chmod(QFile::encodeName(root + QStringLiteral("/xdg")).constData(), 0555);
                  qputenv("HOME", QFile::encodeName(root + QStringLiteral("/home")));
                  qputenv("XDG_DATA_HOME", QFile::encodeName(root + QStringLiteral("/xdg")));
              },
              false, "нет прав на запись в папку"},
        Cause{"DiskFull",
              ownHome, true,
              "на диске нет места"},
        Cause{"Writable",
              ownHome, false,
              ""}),
    [](const ::testing::TestParamInfo<Cause>& i) { return std::string(i.param.name); });

}  // namespace unwritable

}  // namespace
