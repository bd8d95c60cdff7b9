// The data-entry form on the made-up two-table report: opening tables from
// the bench's buttons, the boxes' validation and storing, "Финализация" and
// "Вернуться", and the trainers' variants of them.
#include "reports2/DataEntryForm.h"
#include "TwoTableReport.h"

#include "platform/testsupport/InputEvents.h"
#include "platform/ui/LabFrame.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/TextCell.h"
#include "platform/ui/Twips.h"

#include <QAction>
#include <QApplication>
#include <QMenuBar>
#include <gtest/gtest.h>

#include <cstring>
#include <random>

namespace {

using namespace lab;
using namespace lab::reports2;
using fixture::Session;
using fixture::StandInBench;

// Builds the form's owner anew for each test on a fresh session and bench. A test that changes
// config calls make() again to get a DataEntry built from the new values. TearDown destroys entry
// while the message recorder, declared after it, still stands.
struct Entry : ::testing::Test {
    Session session{2};
    StandInBench bench;
    DataEntryConfig config;
    std::unique_ptr<DataEntry> entry;
    MessageBoxRecorder boxes;

    void make() { entry = std::make_unique<DataEntry>(config, fixture::entryFrames(), session, bench); }
    void SetUp() override { make(); }
    void TearDown() override { entry.reset(); }
    DataEntryForm* form() const { return entry->form(); }
    TextCell* box(const char* name) const { return form()->box(name); }
    // Reads a member from the record's serialised bytes and not from the struct, so it also checks
    // that the layout puts the value where the file will have it. Elements count from 1: element 3
    // of U_E lies 8 bytes past the member's offset. The member must exist in the layout, since the
    // result of offsetOf is dereferenced unchecked by the caller.
    float storedAt(const char* member, int element = 1) const
    {
        const std::string bytes = session.recordBytes();
        float v;
        std::memcpy(&v, bytes.data() + *session.layout().offsetOf(member) + 4 * (element - 1), 4);
        return v;
    }
};

// A trainer whose frames stand at places of their own (the detector
// trainer's 30, 30 and 150, 60) shows each there.
TEST_F(Entry, AFrameStandsAtItsOwnPlace)
{
    auto frames = fixture::entryFrames();
    frames[0].left = 30, frames[0].top = 30;
    frames[1].left = 150, frames[1].top = 60;
    entry = std::make_unique<DataEntry>(config, frames, session, bench);
    entry->Command_Click(1);
    EXPECT_EQ(twipsGeometry(form()->frame(1)).topLeft(), QPoint(30, 30));
    EXPECT_EQ(twipsGeometry(form()->frame(2)).topLeft(), QPoint(150, 60));
}

TEST_F(Entry, ATableButtonOpensItsFrameAloneAtTheFramesSizePlusTheMargins)
{
    // Table 1 comes twice, so that going back to a frame already shown once is covered as well as
    // the first opening.
    for (int t : {1, 2, 1}) {
        entry->Command_Click(t);
        ASSERT_NE(form(), nullptr);
        EXPECT_EQ(entry->SelectedTable, t);
        EXPECT_TRUE(form()->isVisible());
        for (int other : {1, 2}) EXPECT_EQ(form()->frame(other)->isVisible(), other == t);
        EXPECT_TRUE(form()->frame(t)->isInputEnabled());
        // frames() counts from 0 and tables from 1. For table 1, 6000 by 1605, the client area
        // below comes to 5880 by 1840 twips.
        const auto& f = entry->frames()[static_cast<std::size_t>(t - 1)];
        // The outer size the old form had: frame width x frame height + 1000.
        EXPECT_EQ(form()->client()->size(), QSize(twips(f.width - 120), twips(f.height + 1000 - 465 - 300)));
        EXPECT_EQ(twipsGeometry(form()->frame(t)).topLeft(), QPoint(0, 0));
    }
    EXPECT_EQ(form()->objectName(), QStringLiteral("FrmОтчет"));
    EXPECT_EQ(form()->windowTitle(), QStringLiteral("Form1"));
    EXPECT_NE(form()->findChild<LabFrame*>(QStringLiteral("FrameТаблица(2)")), nullptr);
    EXPECT_NE(form()->findChild<TextCell*>(QStringLiteral("Text_U_E(3)")), nullptr);
    EXPECT_FALSE(form()->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_TRUE(bench.calls.empty());  // the bench stays as it is
}

TEST_F(Entry, BoxesKeepTheirTextAcrossTablesAndVernutsya)
{
    entry->Command_Click(1);
    box("Text_U_E(2)")->setText("12");
    entry->Command_Click(2);
    EXPECT_EQ(box("Text_U_E(2)")->text(), "12");
    // Hides the form without unloading it, which is why the text is still there at the next
    // opening; unload() is what discards it.
    form()->MnuВерн->trigger();
    EXPECT_FALSE(form()->isVisible());
    EXPECT_TRUE(bench.shown);
    entry->Command_Click(1);
    EXPECT_EQ(box("Text_U_E(2)")->text(), "12");
}

// One entry and its outcome: what is put into the box, what the box shows afterwards, the number
// in the record and the count of message boxes.
struct Typed {
    const char* box;
    const char* text;
    const char* shows;
    float stored;
    int messages;
};

TEST_F(Entry, EveryChangeValidatesAndStoresIntoTheRecord)
{
    // A comma turns into a point, a leading blank stays, and an empty box stores 0 silently. A
    // refused text, such as 15001 over the limit of 15000 or 12a, leaves "0" in the box, 0 in the
    // record and one message.
    const Typed cases[] = {
        {"Text_U_E(1)", "1,5", "1.5", 1.5f, 0},
        {"Text_U_E(2)", "1.2.3", "1.230", 1.23f, 0},
        {"Text_U_E(3)", "15000", "15000", 15000, 0},
        {"Text_U_E(3)", "15001", "0", 0, 1},
        {"Text_F_E", "5-3", "5-3", 5, 0},  // the minus passes; the number stops at it
        {"Text_F_E", "-", "-", 0, 0},
        {"Text_F_E", "5001", "0", 0, 1},
        {"Text_F_E", "-5", "0", 0, 1},
        {"Text_U_E(1)", "12a", "0", 0, 1},
        {"Text_U_E(1)", " 5", " 5", 5, 0},
        {"Text_U_E(1)", "", "", 0, 0},
    };
    entry->Command_Click(1);
    for (const Typed& c : cases) {
        boxes.clear();
        box("Text_U_E(1)")->setText("77");  // a known start
        // Leaves 9 in the box and in the record, so that a 0 found afterwards comes from the
        // case's own text and not from an earlier state. The second clear drops whatever these
        // preparations raised.
        box(c.box)->setText("9");
        boxes.clear();
        box(c.box)->setText(QString::fromUtf8(c.text));
        EXPECT_EQ(box(c.box)->text(), QString::fromUtf8(c.shows)) << c.box << " " << c.text;
        const std::string name = c.box;
        // The digit of "Text_U_E(3)" stands at position 9 of the name and gives the element to
        // read; the frequency box has no index.
        const bool u = name.rfind("Text_U_E", 0) == 0;
        EXPECT_EQ(u ? storedAt("U_E", name[9] - '0') : storedAt("F_E"), c.stored) << c.box << " " << c.text;
        EXPECT_EQ(boxes.count(), c.messages) << c.box << " " << c.text;
    }
    boxes.clear();
    box("Text_F_E")->setText("");
    // Each key is a change of its own, so the record passes through 1 and 12 before it holds 123.
    lab::testinput::typeKeys(box("Text_F_E"), "123");
    EXPECT_EQ(storedAt("F_E"), 123);
    EXPECT_EQ(session.recordBytes().size(), std::size_t(fixture::kRecordLength));
}

TEST_F(Entry, ASignedBoxStoresANegativeEntry)
{
    entry->Command_Click(2);
    // The box's rules run from -1000 to 1000, so the minus counts as part of the number; the same
    // "-5" in the frequency box ends as 0 with a message.
    box("Text_Off_E")->setText("-5");
    EXPECT_EQ(session.ReportRecord.Off_E, -5);
    EXPECT_EQ(boxes.count(), 0);
}

TEST_F(Entry, FinalisationLocksLightsTheLampAndShowsTheViewButtons)
{
    std::vector<std::string>& calls = bench.calls;
    // Writes the message into the bench's own log, so that one list shows where the message falls
    // among the bench calls. Kept apart, the two logs could not show that the lamp comes before
    // the message and the view buttons after it.
    MessageBoxHandler prev = setMessageBoxHandler([&](const MessageBoxRequest& r) {
        calls.push_back("msg:" + r.text.toStdString() + "|" + r.title.toStdString() +
                        (r.icon == MsgIcon::Information ? "|i" : ""));
        return MsgResult::OK;
    });
    entry->Command_Click(1);
    box("Text_U_E(1)")->setText("4");
    form()->MnuФин->trigger();
    EXPECT_EQ(session.TableFilled[1], 1);
    EXPECT_EQ(session.TableFilled[2], 0);
    EXPECT_FALSE(form()->frame(1)->isInputEnabled());
    EXPECT_TRUE(form()->isVisible());  // left by "Вернуться"
    const std::vector<std::string> once = {
        "Command(1)-", "Check1(1)=10",
        "msg:Результаты измерений успешно сохранены в отчёте!|Запись данных|i", "view"};
    EXPECT_EQ(calls, once);
    // A locked box takes no keys.
    lab::testinput::typeKeys(box("Text_U_E(1)"), "9");
    EXPECT_EQ(box("Text_U_E(1)")->text(), "4");
    EXPECT_EQ(session.ReportRecord.U_E[1], 4);
    // Again: the same steps, the message again.
    calls.clear();
    form()->MnuФин->trigger();
    EXPECT_EQ(calls, once);
    // An empty table is finalised like any other; a reopened finalised table stays locked.
    entry->Command_Click(2);
    EXPECT_TRUE(form()->frame(2)->isInputEnabled());
    form()->MnuФин->trigger();
    EXPECT_EQ(session.TableFilled[2], 1);
    entry->Command_Click(1);
    EXPECT_FALSE(form()->frame(1)->isInputEnabled());
    // Put back before the fixture goes, because the handler above writes into this fixture's log.
    setMessageBoxHandler(prev);
}

TEST_F(Entry, UnloadDiscardsTheTextsButNotTheRecord)
{
    entry->Command_Click(1);
    box("Text_U_E(3)")->setText("250");
    form()->MnuФин->trigger();
    entry->unload();
    // The form is gone only after the events have run; form() is checked for null after that.
    QApplication::processEvents();
    EXPECT_EQ(form(), nullptr);
    // Without this the reopened table 1 would still count as finalised and its frame would stay
    // locked. The record is not touched, so U_E[3] keeps its 250 although the new box is empty.
    session.TableFilled.clear();  // the bench's power-off
    entry->Command_Click(1);
    EXPECT_EQ(box("Text_U_E(3)")->text(), "");
    EXPECT_TRUE(form()->frame(1)->isInputEnabled());
    EXPECT_EQ(session.ReportRecord.U_E[3], 250);
}

TEST_F(Entry, TrainersVariants)
{
    // Detector and converter: the view buttons before the message, every box
    // stored again; the converter's form hides after the last table.
    config.viewButtonsBeforeMessage = true;
    config.storeBoxesOnFinalise = true;
    config.hideWhenAllFinalised = true;
    config.widthMargin = 200;
    config.lightLamp = false;
    // The options take effect in the DataEntry built here, not in the one SetUp made.
    make();
    entry->Command_Click(1);
    const auto& f = entry->frames()[0];
    EXPECT_EQ(form()->client()->size(), QSize(twips(f.width + 200 - 120), twips(f.height + 1000 - 465 - 300)));
    box("Text_U_E(1)")->setText("3");
    // Written past the boxes, so that only a second store at the finalisation can put the numbers
    // right: element 1 goes back to the 3 in its box, and element 2 becomes 0 because its box is
    // empty.
    session.ReportRecord.U_E[1] = 99;  // stale
    session.ReportRecord.U_E[2] = 98;  // a box never typed
    form()->MnuФин->trigger();
    EXPECT_EQ(session.ReportRecord.U_E[1], 3);
    EXPECT_EQ(session.ReportRecord.U_E[2], 0);
    EXPECT_EQ(session.ReportRecord.U_E[4], 0);  // no box, untouched
    // No lamp entry, since lightLamp is off. The message goes to the recorder and so does not
    // appear in this list.
    EXPECT_EQ(bench.calls, (std::vector<std::string>{"Command(1)-", "view"}));
    EXPECT_TRUE(form()->isVisible());
    entry->Command_Click(2);
    form()->MnuФин->trigger();
    // Hidden now because both tables are finalised; after table 1 alone the form stayed.
    EXPECT_FALSE(form()->isVisible());
}

// Checks two rules after each random step: the text left in a box is one its own rules accept
// unchanged and without a message, and the record member equals the number of that text. The fixed
// seed makes the 300 rounds the same at each run, so a failure can be repeated.
TEST_F(Entry, KeystrokeAndPasteSequencesEndValidOrZeroWithTheMemberAsTheText)
{
    const QString alphabet = QStringLiteral("0123456789.,- a+эE");
    std::mt19937 rng(22);
    entry->Command_Click(1);
    // Must match the rules entryFrames() gives the voltage boxes, as the text is judged again with
    // these.
    const NumericFieldRules volts = rulesMinusEverywhere(0, 15000);
    for (int round = 0; round < 300; ++round) {
        TextCell* b = box(round % 2 ? "Text_U_E(2)" : "Text_U_E(3)");
        const int element = round % 2 ? 2 : 3;
        QString piece;
        const int n = 1 + int(rng() % 7);
        for (int k = 0; k < n; ++k) piece += alphabet[int(rng() % alphabet.size())];
        if (rng() % 2) {
            b->setText(b->text() + piece);  // a paste at the end
        } else {
            // Any place from before the first character to after the last, hence the size plus
            // one.
            b->setCursorPosition(int(rng() % (b->text().size() + 1)));
            lab::testinput::typeKeys(b, piece);
        }
        const std::string text = b->text().toStdString();
        // What stands passes the box's own rules unchanged, and the member holds its number.
        const EntryOutcome again = enterText(text, volts);
        EXPECT_TRUE(again.messages.empty()) << text;
        EXPECT_EQ(again.text, text);
        EXPECT_EQ(session.ReportRecord.U_E[element], entryValue(text)) << text;
        // Emptied past 12 characters, so that the text does not pile up over the rounds and short
        // entries keep coming.
        if (text.size() > 12) b->setText("");
    }
}

TEST_F(Entry, TheTrainersOwnOpeningStepRunsBeforeTheFormIsShown)
{
    std::vector<std::string> seen;
    config.onOpen = [&](DataEntryForm& f, int t) {
        // isVisibleTo tells whether the frame would show if the form did. At the first opening the
        // form is still hidden, so isVisible() on the frame would be false there and prove
        // nothing.
        seen.push_back(std::to_string(t) + (f.isVisible() ? " shown" : " hidden") +
                       (f.frame(t)->isVisibleTo(&f) ? " frame" : ""));
        f.box("Text_U_E(1)")->setEnabled(t == 1);
    };
    make();
    entry->Command_Click(2);
    entry->Command_Click(1);
    // The second opening finds the form still on the screen from the first, hence "shown".
    EXPECT_EQ(seen, (std::vector<std::string>{"2 hidden frame", "1 shown frame"}));
    EXPECT_TRUE(box("Text_U_E(1)")->isEnabled());
}

// One box names a member that does not exist, the other element 5 of an array of four. Each is
// tried alone, so that neither refusal hides the other. The bad box of the second round belongs to
// table 2, yet opening table 1 throws: the boxes of both frames are bound when the form is first
// needed, not in the constructor.
TEST_F(Entry, FramesThatNameAMemberTheRecordLacksAreRefused)
{
    auto frames = fixture::entryFrames();
    frames[0].boxes.push_back({.name = "Text_Nothing_E"});
    frames[1].boxes.push_back({.name = "Text_U_E", .index = 5});
    for (std::size_t k = 0; k < 2; ++k) {
        auto one = fixture::entryFrames();
        one[k].boxes.push_back(frames[k].boxes.back());
        DataEntry bad(config, one, session, bench);
        EXPECT_THROW(bad.Command_Click(1), std::invalid_argument);
    }
}

}  // namespace
