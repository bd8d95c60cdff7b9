// The gain-control data-entry form through the real form: each table button
// opens its frame alone at its size, the 207 boxes stand at their grid
// places and validate and store into the record (read back from the saved
// file's bytes), "Финализация" locks the table, and typed or pasted
// sequences end valid or "0" with the member as the text says.
#include "report_fixture.h"

#include "platform/testsupport/InputEvents.h"
#include "platform/ui/LabFrame.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextCell.h"
#include "platform/ui/Twips.h"
#include "shell/core/Validation.h"
#include <QApplication>
#include "trainers/gaincontrol/forms/report/EntryCells.h"

#include <QAction>
#include <QFile>
#include <QTemporaryDir>

#include <cstring>
#include <map>
#include <random>
#include <set>

namespace {

using namespace lab;
using namespace lab::reports2;
using gcfixture::ReportFixture;

struct EntryForm : ReportFixture {
    // The form is asked for anew on each call, because the pointer becomes null after unloadAll
    // and a kept one would outlive its form.
    DataEntryForm* form() const { return report->entryForm(); }
    TextCell* box(const std::string& name) const { return form()->box(name); }
    // The record as the save writes it.
    std::string savedBytes()
    {
        // The directory is deleted with this object at the end of the function, so the file is
        // read whole before returning. ReportFileName keeps the path of the deleted file, and each
        // call sets a new one.
        QTemporaryDir dir;
        state.ReportFileName = dir.filePath("r.pes").toStdString();
        EXPECT_EQ(state.writeReport(), RecordFileStatus::Ok);
        QFile f(QString::fromStdString(state.ReportFileName));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return f.readAll().toStdString();
    }
    // Reads a box's number straight from the record's bytes, independent of the struct in memory.
    // Elements count from 1 and take 4 bytes each: element 3 lies 8 bytes after the member's
    // offset, while element 0, a member without an index, is read at the offset itself.
    static float at(const std::string& bytes, const EntryBox& b)
    {
        const int offset = *gaincontrol::ReportRecord::layout().offsetOf(b.recordMember());
        const int e = b.recordElement();
        float v;
        // Copied rather than cast, as a position in a byte string need not be aligned for a float.
        std::memcpy(&v, bytes.data() + offset + 4 * (e > 0 ? e - 1 : 0), 4);
        return v;
    }
};

TEST_F(EntryForm, EachTableButtonOpensItsFrameAloneAtItsSizePlus1000)
{
    struct Size {
        int table, width, height;
    };
    // Sizes are in twips. Table 1, 13575 by 1605, leads to a client area of 13455 by 1840 twips:
    // 120 less in width, and 1000 - 465 - 300 = 235 more in height.
    const Size sizes[] = {{1, 13575, 1605}, {2, 8595, 1905},   {3, 7485, 1485},   {4, 12255, 4035},
                          {5, 12285, 4035}, {6, 7515, 2985},   {7, 12285, 2025},  {8, 12285, 2025},
                          {9, 12375, 2025}, {10, 12375, 2955}, {11, 12285, 2955}};
    for (const Size& s : sizes) {
        report->openTable(s.table);
        ASSERT_NE(form(), nullptr);
        EXPECT_EQ(report->entry().SelectedTable, s.table);
        EXPECT_TRUE(form()->isVisible());
        // All eleven frames are checked after each opening, so a frame left visible from the
        // previous table fails too.
        for (int t = 1; t <= 11; ++t) EXPECT_EQ(form()->frame(t)->isVisible(), t == s.table) << s.table << " " << t;
        // The expected size goes through whole pixels and back at 15 twips each: 13575 twips are
        // 905 pixels.
        EXPECT_EQ(twipsGeometry(form()->frame(s.table)), QRect(0, 0, twips(s.width) * 15, twips(s.height) * 15));
        // The outer size frame width x frame height + 1000 (caption bar and menu bar inside).
        EXPECT_EQ(form()->client()->size(), QSize(twips(s.width - 120), twips(s.height + 1000 - 465 - 300)))
            << s.table;
        EXPECT_EQ(form()->frame(s.table)->title(), gaincontrol::frameCaption(s.table));
    }
    EXPECT_EQ(form()->windowTitle(), "Form1");
    EXPECT_TRUE(bench.visible);  // modeless; the bench stays usable
    EXPECT_EQ(gaincontrol::frameCaption(9),
              "Таблица 4.5  Исследование АРУ с  регулировкой в двух каскадах. Зависимость Uвых (Uвх).");
    // The index that opens a table is not its printed number: 9 is table 4.5, 10 is 4.6 and 6 is
    // 5.
    EXPECT_EQ(gaincontrol::tableCaption(10), "Таблица 4.6");
    EXPECT_EQ(gaincontrol::tableButtonTooltip(10), "Перейти к заполнению таблицы 4.6");
    EXPECT_EQ(gaincontrol::tableButtonTooltip(6), "Перейти к заполнению таблицы 5");
}

TEST_F(EntryForm, TheElevenFramesHold207BoxesAtTheirGridPlaces)
{
    // Opening one table builds the boxes of every frame, so those of the ten hidden frames can be
    // looked up as well.
    report->openTable(1);
    int total = 0;
    std::set<std::string> names;
    for (const EntryFrame& f : report->entry().frames()) {
        for (const EntryBox& b : f.boxes) {
            TextCell* c = form()->findChild<TextCell*>(QString::fromStdString(b.objectName()));
            ASSERT_NE(c, nullptr) << b.objectName();
            // The lookup by name searches the whole form, so a box placed in the wrong frame would
            // be found all the same; only the parent shows it.
            EXPECT_EQ(c->parentWidget(), form()->frame(f.table));
            EXPECT_TRUE(c->text().isEmpty());
            names.insert(b.objectName());
            ++total;
        }
    }
    EXPECT_EQ(total, 207);
    // Two boxes sharing a name would still give a total of 207, but a smaller set.
    EXPECT_EQ(names.size(), 207u);
    struct Place {
        const char* box;
        int table, left, top, width;
    };
    // Columns are 1200 apart: box 10 of table 1 stands at 1320 + 9 × 1200 = 12120. The wide single
    // boxes end where column 9 ends: 2520 + 9600, 3720 + 8400 and 10920 + 1200 all make 12120.
    const Place places[] = {
        {"Text_Uhf_reg_Ie_E(1)", 1, 1320, 855, 1200},     {"Text_Uhf_reg_Ie_E(10)", 1, 12120, 855, 1200},
        {"Text_Iemin_reg_E", 2, 2520, 855, 1200},         {"Text_Kg_reg_500_Iemax_E", 2, 7320, 1350, 1200},
        {"Text_Ie_forward_E", 3, 1320, 855, 1200},        {"Text_Kg_forward_E", 3, 6120, 855, 1200},
        {"Text_Kg_reg_Uin_E(9)", 4, 10920, 1845, 1200},   {"Text_Ie_state_E", 4, 2520, 2340, 9600},
        {"Text_Kg_reg_120_E", 4, 2520, 3330, 9600},       {"Text_Ie_simple_E(1)", 5, 1320, 2340, 1200},
        {"Text_Kg_simple_120_E", 5, 2520, 3330, 9600},    {"Text_Ulf_simple_SA4_1_E(1)", 6, 2520, 855, 1200},
        {"Text_Kg_simple_SA4_2_E(3)", 6, 4920, 2340, 1200}, {"Text_Ie_ampl_E(9)", 7, 10920, 1350, 1200},
        {"Text_Ulf_estafet_E(1)", 8, 1320, 855, 1200},    {"Text_Ie_ampl_2_E(5)", 9, 6120, 1350, 1200},
        {"Text_Uout_att_SA1_2_E", 10, 2520, 2340, 9600},  {"Text_Kreg_komb_E", 11, 3720, 2325, 8400},
    };
    for (const Place& p : places) {
        TextCell* c = box(p.box);
        ASSERT_NE(c, nullptr) << p.box;
        EXPECT_EQ(c->parentWidget(), form()->frame(p.table)) << p.box;
        const QRect g = twipsGeometry(c);
        EXPECT_EQ(g.topLeft(), QPoint(twips(p.left) * 15, twips(p.top) * 15)) << p.box;
        EXPECT_EQ(g.width(), twips(p.width) * 15) << p.box;
    }
    // The named captions.
    EXPECT_EQ(form()->findChild<LabLabel*>("LabelIreg(10)")->caption(), "4,5 ");
    EXPECT_EQ(form()->findChild<LabLabel*>("LabelUoutReg")->caption(), "Uвых, мВ");
    EXPECT_EQ(form()->findChild<LabLabel*>("LabelUin(5)")->caption(), "5,0");
}

TEST_F(EntryForm, EveryBoxStoresItsNumberInItsMemberAndRefusesBeyondItsRange)
{
    // A distinct value per box, read back from the saved file's bytes.
    std::map<std::string, float> typed;
    // The counter runs on across the frames, so the values go from 1.25 to 207.25 and a box
    // storing into another's member is noticed. Quarters are exact in binary and in two decimals,
    // which lets the later comparison be exact.
    int k = 0;
    for (const EntryFrame& f : report->entry().frames()) {
        report->openTable(f.table);
        for (const EntryBox& b : f.boxes) {
            const float v = 1.25f + float(k++);
            // The number is typed with a decimal comma, which the box has to accept as well as the
            // point.
            box(b.objectName())->setText(QString::number(double(v), 'f', 2).replace('.', ','));
            typed[b.objectName()] = v;
        }
    }
    EXPECT_EQ(boxes.count(), 0);
    const std::string bytes = savedBytes();
    // The offsets used by at() count from the first byte of the file, so the file must be the bare
    // record with nothing before it.
    ASSERT_EQ(bytes.size(), 2246u);
    for (const EntryFrame& f : report->entry().frames())
        for (const EntryBox& b : f.boxes) EXPECT_EQ(at(bytes, b), typed[b.objectName()]) << b.objectName();
    // Elements 10 and 11 of the per-level rows stay as they were.
    EXPECT_EQ(state.ReportRecord.Uhf_reg_Uin_E[10], 0);
    EXPECT_EQ(state.ReportRecord.Kg_komb_E[11], 0);

    // The ranges: 15000 for the voltages, 5000 for the rest.
    for (const EntryFrame& f : report->entry().frames()) {
        report->openTable(f.table);
        for (const EntryBox& b : f.boxes) {
            // The name's beginning decides the range: Text_Uhf, Text_Ulf, Text_Uin and Text_Uout
            // boxes are voltages, Text_Ie and Text_Kg boxes are not.
            const bool voltage = b.name.rfind("Text_U", 0) == 0;
            TextCell* c = box(b.objectName());
            const QString max = voltage ? "15000" : "5000";
            c->setText(max);
            EXPECT_EQ(c->text(), max) << b.objectName();
            // Cleared after the limit itself has been entered, so that the count below belongs to
            // the refused number alone.
            boxes.clear();
            c->setText(voltage ? "15001" : "5001");
            EXPECT_EQ(c->text(), "0") << b.objectName();
            ASSERT_EQ(boxes.count(), 1) << b.objectName();
            EXPECT_EQ(boxes.last().text,
                      voltage ? "   ERROR: Out of Range 0- 15000" : "   ERROR: Out of Range 0- 5000");
        }
    }
    // Each member held its maximum just before the refusal, so a 0 in the file proves that
    // refusing also stores, and does not merely change the text shown.
    const std::string refused = savedBytes();
    for (const EntryFrame& f : report->entry().frames())
        for (const EntryBox& b : f.boxes) EXPECT_EQ(at(refused, b), 0) << b.objectName();
}

struct Typed {
    const char* text;
    const char* shows;
    float stored;
    int messages;
};

TEST_F(EntryForm, TheValidatorsRulesInABox)
{
    // The text shown and the number stored may differ: "5-3" stays as typed but stores 5, and a
    // lone "-" stays and stores 0. A refused text shows "0", with one message for "12a" and three
    // for "a;b".
    const Typed cases[] = {
        {"1,5", "1.5", 1.5f, 0},   {"1.2.3", "1.230", 1.23f, 0}, {" 5", " 5", 5, 0},  {"5 5", "0", 0, 1},
        {"-5", "0", 0, 1},         {"5-3", "5-3", 5, 0},         {"-", "-", 0, 0},    {"12a", "0", 0, 1},
        {"a;b", "0", 0, 3},        {"", "", 0, 0},               {"5000", "5000", 5000, 0},
    };
    report->openTable(4);
    TextCell* b = box("Text_Ie_state_E");
    for (const Typed& c : cases) {
        // Starting from 9 makes the expected zeros meaningful: without it, a text that stored
        // nothing would pass on the 0 left by the case before.
        b->setText("9");
        boxes.clear();
        b->setText(QString::fromUtf8(c.text));
        EXPECT_EQ(b->text(), QString::fromUtf8(c.shows)) << c.text;
        EXPECT_EQ(state.ReportRecord.Ie_state_E, c.stored) << c.text;
        EXPECT_EQ(boxes.count(), c.messages) << c.text;
    }
    // Typing 123 stores 1, then 12, then 123.
    b->setText("");
    std::vector<float> seen;
    // The member is sampled inside textChanged, so the list comes out as 1, 12, 123 only if each
    // key's number is already stored when this slot runs. The slot holds a reference to the local
    // list, so the text must not change once the list is gone.
    QObject::connect(b, &QLineEdit::textChanged, [&] { seen.push_back(state.ReportRecord.Ie_state_E); });
    lab::testinput::typeKeys(b, "123");
    EXPECT_EQ(seen, (std::vector<float>{1, 12, 123}));
}

TEST_F(EntryForm, FinalisationLocksTheTableLightsItsLampAndShowsTheViewButtons)
{
    report->openTable(5);
    box("Text_Uhf_simple_E(2)")->setText("12");
    form()->MnuФин->trigger();
    EXPECT_FALSE(form()->frame(5)->isInputEnabled());
    EXPECT_EQ(state.TableFilled[5], 1);
    // The whole list is compared, so the order of the bench calls counts and an extra call fails.
    EXPECT_EQ(bench.calls, (std::vector<std::string>{"Command(5)-", "Check1(5)=10", "view"}));
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, "Результаты измерений успешно сохранены в отчёте!");
    EXPECT_EQ(boxes.last().title, "Запись данных");
    EXPECT_EQ(boxes.last().icon, MsgIcon::Information);
    EXPECT_TRUE(form()->isVisible());  // left only by "Вернуться"
    // Again: the same steps, the message again, the flag stays 1.
    form()->MnuФин->trigger();
    // The boxes were not cleared in between, so 2 means one further message for the second
    // trigger.
    EXPECT_EQ(boxes.count(), 2);
    EXPECT_EQ(state.TableFilled[5], 1);
    // An empty table is finalised like any other.
    report->openTable(7);
    // Nothing has been typed into table 7; its flag and lamp must still be set as for table 5.
    form()->MnuФин->trigger();
    EXPECT_EQ(state.TableFilled[7], 1);
    EXPECT_EQ(bench.lamp[7], 10);
    // Returning only hides the form: it is still there to be asked on the next line, unlike after
    // unloadAll.
    form()->MnuВерн->trigger();
    EXPECT_FALSE(form()->isVisible());
    EXPECT_EQ(bench.calls.back(), "bench");
}

TEST_F(EntryForm, APowerCycleEmptiesTheBoxesButKeepsTheRecord)
{
    report->openTable(11);
    box("Text_Kreg_komb_E")->setText("24");
    report->unloadAll();
    // Pending events are handled first, before the form is expected to be gone.
    QApplication::processEvents();
    EXPECT_EQ(form(), nullptr);
    EXPECT_EQ(state.ReportRecord.Kreg_komb_E, 24);
    report->openTable(11);
    // The rebuilt boxes are not filled from the record, which still held 24 just before the table
    // was opened again.
    EXPECT_TRUE(box("Text_Kreg_komb_E")->text().isEmpty());
    EXPECT_TRUE(form()->frame(11)->isInputEnabled());
}

TEST_F(EntryForm, KeystrokeAndPasteSequencesEndValidOrZeroWithTheMemberAsTheText)
{
    // Besides the digits there are both decimal signs, a minus, a space, a plus, and letters, one
    // of them Cyrillic and so two bytes long in UTF-8.
    const QString alphabet = QStringLiteral("0123456789.,- a+эE");
    // A fixed seed, used through plain remainders and no library distribution, repeats the same
    // rounds on every run, so a failing one can be reproduced.
    std::mt19937 rng(2246);
    // These point into the report's own boxes; the search below finds a box's frame by comparing
    // addresses, so the frames must stay in place throughout the test.
    std::vector<const EntryBox*> all;
    for (const EntryFrame& f : report->entry().frames())
        for (const EntryBox& b : f.boxes) all.push_back(&b);
    for (int round = 0; round < 400; ++round) {
        const EntryBox& eb = *all[rng() % all.size()];
        const EntryFrame* frame = nullptr;
        for (const EntryFrame& f : report->entry().frames())
            for (const EntryBox& b : f.boxes)
                if (&b == &eb) frame = &f;
        report->openTable(frame->table);
        TextCell* b = box(eb.objectName());
        QString piece;
        const int n = 1 + int(rng() % 7);
        for (int k = 0; k < n; ++k) piece += alphabet[int(rng() % alphabet.size())];
        // About half the rounds change the text in one step; the others type at a random cursor
        // place, so the validator also meets every unfinished text. The + 1 allows the place after
        // the last character and keeps the divisor above 0 for an empty box.
        if (rng() % 2) {
            b->setText(b->text() + piece);  // a paste at the end
        } else {
            b->setCursorPosition(int(rng() % (b->text().size() + 1)));
            lab::testinput::typeKeys(b, piece);
        }
        const std::string text = b->text().toStdString();
        // Whatever the sequence was, the text left in the box must be a resting state: validating
        // it once more changes nothing and gives no message.
        const EntryOutcome again = enterText(text, gaincontrol::entryRules(eb.name));
        EXPECT_TRUE(again.messages.empty()) << eb.objectName() << " " << text;
        EXPECT_EQ(again.text, text);
        const std::string bytes = state.recordBytes();
        // The number is worked out from the text on display, so the box and the record cannot
        // drift apart unnoticed, even after a refusal halfway through a sequence.
        EXPECT_EQ(at(bytes, eb), entryValue(text)) << eb.objectName() << " " << text;
        // Boxes keep their text from round to round, which gives later rounds varied starting
        // texts; emptying the long ones keeps them from growing without end.
        if (text.size() > 12) b->setText("");
    }
}

}  // namespace
