// The whole program as a student and then a teacher use it: register,
// power the bench, read the limiter off the digital voltmeter for table 1,
// set the discriminator and the ratio detector at 10 mV for tables 2 to 5,
// type the readings key by key, finalise each table, see the verdicts in
// both report parts (black and red, a red cell's expected value as its
// tooltip), print a part to PDF, save, register again (a zeroed record),
// review the saved file and see the same verdicts.
#include <gtest/gtest.h>

#include <QAction>
#include <QFileInfo>
#include <QPageSize>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>

#include <cstring>
#include <fstream>
#include <map>

#include "platform/core/VbRuntime.h"
#include "platform/testsupport/InputEvents.h"
#include "platform/testsupport/LabelFit.h"
#include "platform/testsupport/PdfDialogs.h"
#include "platform/testsupport/PrintedText.h"
#include "platform/ui/LabFrame.h"
#include "platform/ui/Label.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/PictureStack.h"
#include "platform/ui/ScrollBar.h"
#include "platform/ui/TextCell.h"
#include "platform/ui/VbColor.h"
#include "shell/ui/testsupport/ProgramEntry.h"
#include "trainers/anglemodunits/forms/Program.h"
#include "trainers/anglemodunits/forms/FormResearchTexts.h"
#include "trainers/anglemodunits/model/ReportCells.h"

namespace {

using namespace anglemodunits;

using lab::testprint::PdfDialogs;

class StudentAndTeacher : public ::testing::Test {
protected:
    void SetUp() override
    {
        shell = lab::Shell{shellTexts(), [this] { ++ended; }};
        program = std::make_unique<Program>(shell, std::make_unique<PdfDialogs>(tmp.filePath("part1.pdf")));
    }
    FormResearch* bench() { return program->benchForm.peek(); }
    template <class T = QWidget>
    T* child(QWidget* root, const QString& name)
    {
        T* w = root->findChild<T*>(name);
        EXPECT_NE(w, nullptr) << name.toStdString();
        return w;
    }
    void clickHandle(int sw) { lab::testinput::clickMiddle(bench()->handles(sw)->visiblePicture()); }
    void tenMillivolts()
    {
        bench()->generator().LabelAtt_Click(5);  // 0 дБ: 10 mV at the bottom of its decade
        ASSERT_EQ(program->bench.GeneratorLevel, 0.01f);
    }
    // The value typed key by key into a data-entry box.
    void type(const std::string& box, double value, int decimals = 4)
    {
        lab::TextCell* b = program->entry.form()->box(box);
        ASSERT_NE(b, nullptr) << box;
        ASSERT_TRUE(b->isEnabled()) << box;
        b->selectAll();
        lab::testinput::typeKeys(b, QString::number(value, 'f', decimals));
    }
    // Each cell of a part's label family: the colour of its text.
    std::map<std::string, int> colours(int part)
    {
        std::map<std::string, int> out;
        const ReportPartCells cells = part == 1 ? part1Cells() : part2Cells();
        QWidget* form = program->parts.form(part);
        for (const lab::ReportCell& c : cells.cells)
            for (int i = c.indexed() ? c.first : 0; i <= (c.indexed() ? c.last : 0); ++i) {
                auto* l = child<lab::LabLabel>(form, QString::fromStdString(c.enteredLabel(i)));
                if (!l) continue;
                const QColor col = l->foreColor();
                out[c.enteredLabel(i)] = col == lab::qbColor(0) ? 0 : col == lab::qbColor(12) ? 12 : -1;
            }
        return out;
    }

    QTemporaryDir tmp;
    lab::Shell shell;
    std::unique_ptr<Program> program;
    lab::MessageBoxRecorder boxes;
    int ended = 0;
};

TEST_F(StudentAndTeacher, MeasureFinalisePrintSaveAndReview)
{
    program->showRegistration();
    lab::FrmRegistration* reg = program->registration.peek();
    reg->folder = tmp.path();
    lab::shelltest::enterStudent(reg, QStringLiteral("Петров"), QStringLiteral("Илья"), QStringLiteral("Сергеевич"),
                                 QStringLiteral("РТ-31"));
    ASSERT_NE(bench(), nullptr);
    ASSERT_TRUE(bench()->isVisible());
    const std::string file = program->report.ReportFileName;
    ReportRecord& rec = program->report.ReportRecord;

    // Power on: the expected values are computed; the lamp is green.
    clickHandle(3);
    ASSERT_GT(program->bench.SupplyVoltage, 0);
    EXPECT_TRUE(bench()->lamp().isOn());
    ASSERT_GT(rec.Uout_Uin_SA2_1_P[1], 0);

    // Table 1, row SA2-1: the limiter at its resonance, 10 mV, read off the
    // digital voltmeter in mV.
    tenMillivolts();
    bench()->generator().LabelF_Click(5);  // 3 … 10 MHz
    bench()->generator().HScrF->setValue(int(std::lround(program->bench.ResonanceLimiter / 1000)));
    child<QAction>(bench(), QStringLiteral("MnuЦифровой"))->trigger();
    bench()->voltmeters().LabelDigVoltmeter_Click(1);
    const double reading = lab::vbVal(child<lab::LabLabel>(bench(), QStringLiteral("Label22"))->caption().toStdString());
    ASSERT_GT(reading, 0);
    ASSERT_TRUE(bench()->tableButton(1)->isEnabled());
    bench()->tableButton(1)->click();
    ASSERT_NE(program->entry.form(), nullptr);
    EXPECT_TRUE(program->entry.form()->isVisible());
    EXPECT_FALSE(program->entry.form()->box("Text_Uout_Uin_SA2_2_E(1)")->isEnabled());
    type("Text_Uout_Uin_SA2_1_E(1)", reading, 3);
    for (int i = 2; i <= 10; ++i)
        type("Text_Uout_Uin_SA2_1_E(" + std::to_string(i) + ")", rec.Uout_Uin_SA2_1_P[i]);
    // Row SA2-2 after SA2 is turned and the table opened again; one value a quarter off.
    clickHandle(2);
    bench()->tableButton(1)->click();
    EXPECT_FALSE(program->entry.form()->box("Text_Uout_Uin_SA2_1_E(1)")->isEnabled());
    for (int i = 1; i <= 10; ++i)
        type("Text_Uout_Uin_SA2_2_E(" + std::to_string(i) + ")", rec.Uout_Uin_SA2_2_P[i] * (i == 4 ? 1.25 : 1.0));
    program->entry.form()->MnuФин_Click();
    EXPECT_EQ(boxes.last().text, QStringLiteral("Результаты измерений внесены в электронный отчёт!"));
    EXPECT_EQ(program->report.TableFilled[1], 1);
    EXPECT_TRUE(child<QPushButton>(bench(), QStringLiteral("Command1"))->isEnabled());

    // Tables 2 and 3: the discriminator at 10 mV.
    clickHandle(1);
    ASSERT_EQ(program->bench.UnitUnderStudy, 2);
    child<QAction>(bench(), QStringLiteral("MnuАналоговый"))->trigger();
    ASSERT_TRUE(bench()->tableButton(2)->isEnabled());
    ASSERT_TRUE(bench()->tableButton(3)->isEnabled());
    struct Row {
        const char* box;
        const lab::VbArray<float, 11>* values;
    };
    const auto typeRows = [&](std::initializer_list<Row> rows) {
        for (const Row& r : rows)
            for (int i = 1; i <= 11; ++i)
                type(std::string(r.box) + "(" + std::to_string(i) + ")", (*r.values)[i]);
    };
    bench()->tableButton(2)->click();
    typeRows({{"Text_F_SA1_2_E", &rec.F_SA1_2_P}, {"Text_Uout_F_SA1_2_E", &rec.Uout_F_SA1_2_P}});
    type("Text_dF_SA1_2_E", rec.dF_SA1_2_P);
    type("Text_S_SA1_2_E", rec.S_SA1_2_P * 2);  // twice the slope: red
    program->entry.form()->MnuФин_Click();
    bench()->tableButton(3)->click();
    typeRows({{"Text_Uout_SA1_2_E", &rec.Uout_SA1_2_P}, {"Text_Kg_SA1_2_E", &rec.Kg_SA1_2_P}});
    program->entry.form()->MnuФин_Click();

    // Tables 4 and 5: the ratio detector.
    clickHandle(1);
    clickHandle(1);
    ASSERT_EQ(program->bench.UnitUnderStudy, 4);
    ASSERT_TRUE(bench()->tableButton(4)->isEnabled());
    bench()->tableButton(4)->click();
    typeRows({{"Text_F_SA1_4_E", &rec.F_SA1_4_P}, {"Text_Uout_F_SA1_4_E", &rec.Uout_F_SA1_4_P}});
    type("Text_dF_SA1_4_E", rec.dF_SA1_4_P);
    type("Text_S_SA1_4_E", rec.S_SA1_4_P);
    program->entry.form()->MnuФин_Click();
    bench()->tableButton(5)->click();
    typeRows({{"Text_Uout_SA1_4_E", &rec.Uout_SA1_4_P}, {"Text_Kg_SA1_4_E", &rec.Kg_SA1_4_P}});
    program->entry.form()->MnuФин_Click();
    for (int t = 1; t <= 5; ++t)
        EXPECT_EQ(program->report.TableFilled[t], 1) << t;

    // Part 1: the bench and the entry form hidden, black and red cells.
    child<QPushButton>(bench(), QStringLiteral("Command1"))->click();
    QWidget* one = program->parts.form(1);
    ASSERT_NE(one, nullptr);
    EXPECT_TRUE(one->isVisible());
    EXPECT_FALSE(bench()->isVisible());
    EXPECT_FALSE(program->entry.form()->isVisible());
    const auto c1 = colours(1);
    ASSERT_EQ(c1.size(), 86u);
    EXPECT_EQ(c1.at("Label_Uout_Uin_SA2_1_E(1)"), 0);  // the bench's own reading passes
    EXPECT_EQ(c1.at("Label_Uout_Uin_SA2_2_E(4)"), 12);
    EXPECT_EQ(c1.at("Label_Uout_Uin_SA2_3_E(1)"), 12);  // never typed
    EXPECT_EQ(c1.at("Label_S_SA1_2_E"), 12);
    EXPECT_EQ(c1.at("Label_Kg_SA1_2_E(1)"), 0);  // P = 0: black whatever was typed
    auto* red = child<lab::LabLabel>(one, QStringLiteral("Label_S_SA1_2_E"));
    EXPECT_EQ(red->toolTip().toStdString(), lab::vbStr(rec.S_SA1_2_P));
    EXPECT_EQ(child<lab::LabLabel>(one, QStringLiteral("Label_dF_SA1_2_E"))->toolTip(), QString());
    EXPECT_EQ(child<lab::LabLabel>(one, QStringLiteral("Label_F_SA1_2_E(3)"))->caption().toStdString(),
              lab::vbFormat(rec.F_SA1_2_E[3], "0.000"));
    int black = 0, reds = 0;
    for (const auto& [name, c] : c1) {
        ASSERT_TRUE(c == 0 || c == 12) << name;
        (c == 0 ? black : reds)++;
    }
    EXPECT_EQ(reds, 1 + 10 + 10 + 1);

    // Print part 1 to PDF: "Печать" presets A4 first.
    program->printer.printer().setPageSize(QPageSize(QPageSize::A5));
    boxes.answer(lab::MsgResult::Yes);
    child<QAction>(one, QStringLiteral("mnuПеч"))->trigger();
    EXPECT_GT(QFileInfo(tmp.filePath("part1.pdf")).size(), 1000);
    lab::testprint::expectPrintedAsText(tmp.filePath("part1.pdf"), one);
    EXPECT_EQ(program->printer.printer().pageLayout().pageSize().id(), QPageSize::A4);

    // "Открыть отчет 2" refills and rechecks part 2.
    child<QAction>(one, QStringLiteral("MnuОтчет2"))->trigger();
    QWidget* two = program->parts.form(2);
    ASSERT_NE(two, nullptr);
    EXPECT_TRUE(two->isVisible());
    EXPECT_FALSE(one->isVisible());
    const auto c2 = colours(2);
    ASSERT_EQ(c2.size(), 46u);
    for (const auto& [name, c] : c2)
        EXPECT_EQ(c, 0) << name;

    // Save: 1132 bytes, every member at its offset.
    static_cast<lab::ReportPartForm*>(two)->MnuСохр_Click();
    const ReportRecord saved = rec;
    EXPECT_EQ(saved.SavedFlag, -1);
    std::ifstream in(file, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), {});
    ASSERT_EQ(bytes.size(), 1132u);
    EXPECT_EQ(bytes.substr(0, 6), std::string("\xCF\xE5\xF2\xF0\xEE\xE2"));
    EXPECT_EQ(bytes.substr(70, 2), "\xFF\xFF");
    float v;
    std::memcpy(&v, bytes.data() + 92 + 8, 4);
    EXPECT_EQ(v, saved.F_SA1_2_E[3]);
    std::memcpy(&v, bytes.data() + 92 + 8 + 528, 4);
    EXPECT_EQ(v, saved.F_SA1_2_P[3]);
    std::memcpy(&v, bytes.data() + 1088 + 40, 4);
    EXPECT_EQ(v, saved.Kg_SA1_2_P[11]);

    // New work from the registration form starts from a zeroed record.
    boxes.answer(lab::MsgResult::Yes);
    static_cast<lab::ReportPartForm*>(two)->MnuRet_Click();
    EXPECT_FALSE(program->benchForm.isLoaded());
    reg = program->registration.peek();
    ASSERT_TRUE(reg->isVisible());
    reg->TextSurname->setText(QStringLiteral("Орлова"));
    reg->TextGroup->setText(QStringLiteral("РТ-32"));
    reg->CmdNewWork->click();
    EXPECT_EQ(program->report.ReportRecord.F_SA1_2_E[3], 0);
    EXPECT_EQ(program->report.ReportRecord.Uout_Uin_SA2_1_E[1], 0);
    EXPECT_EQ(program->report.TableFilled[1], 0);

    // The teacher reviews the saved file: the same verdicts.
    boxes.answer(lab::MsgResult::Yes);
    bench()->mnuВыход_Click();
    EXPECT_EQ(boxes.last().text, lab::shelltext::benchExitUnsavedQuestion);
    EXPECT_EQ(boxes.last().title, lab::shelltext::exitTitle);
    ended = 0;
    program->returnToRegistration();
    reg = program->registration.peek();
    reg->chooseSavedReport = [&] { return QString::fromStdString(file); };
    reg->CmdReview->click();
    ASSERT_EQ(program->report.ReviewMode, 1);
    ASSERT_NE(bench(), nullptr);
    EXPECT_TRUE(child<QPushButton>(bench(), QStringLiteral("Command1"))->isEnabled());
    child<QPushButton>(bench(), QStringLiteral("Command1"))->click();
    ASSERT_NE(program->parts.form(1), nullptr);
    EXPECT_EQ(colours(1), c1);
    child<QAction>(program->parts.form(1), QStringLiteral("MnuОтчет2"))->trigger();
    EXPECT_EQ(colours(2), c2);
    EXPECT_EQ(program->report.ReportRecord, saved);
}

}  // namespace

namespace {

// Crafted 1132-byte records under review: a missing, short or foreign file
// is refused at registration; values too large to judge end the check with
// its message, the cells before them coloured.
TEST_F(StudentAndTeacher, ReviewOfCraftedRecords)
{
    const auto write = [&](const std::string& name, const std::string& bytes) {
        const std::string path = tmp.filePath(QString::fromStdString(name)).toStdString();
        std::ofstream(path, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
        return path;
    };
    ReportRecord good;
    good.Surname = "Тестов";
    good.SavedFlag = -1;
    std::string bytes = ReportRecord::layout().write(&good);
    const std::string missing = tmp.filePath(QStringLiteral("none.pes")).toStdString();
    const std::string shortFile = write("short.pes", bytes.substr(0, 1000));
    ReportRecord foreign = good;
    foreign.SavedFlag = 0;
    const std::string foreignFile = write("foreign.pes", ReportRecord::layout().write(&foreign));
    program->showRegistration();
    for (const std::string& f : {missing, shortFile, foreignFile}) {
        lab::FrmRegistration* reg = program->registration.peek();
        reg->chooseSavedReport = [&] { return QString::fromStdString(f); };
        boxes.clear();
        reg->CmdReview->click();
        EXPECT_EQ(boxes.count(), 1) << f;
        EXPECT_FALSE(program->benchForm.isLoaded()) << f;
        EXPECT_NE(program->report.ReviewMode, 1) << f;
    }
    // Values too large: E = 3e38 against P = 1e-30 overflows the deviation.
    ReportRecord huge = good;
    huge.dF_SA1_2_P = 1;
    huge.dF_SA1_2_E = 1;
    huge.S_SA1_2_P = 1e-30f;
    huge.S_SA1_2_E = 3e38f;
    const std::string hugeFile = write("huge.pes", ReportRecord::layout().write(&huge));
    lab::FrmRegistration* reg = program->registration.peek();
    reg->chooseSavedReport = [&] { return QString::fromStdString(hugeFile); };
    reg->CmdReview->click();
    ASSERT_EQ(program->report.ReviewMode, 1);
    boxes.clear();
    child<QPushButton>(bench(), QStringLiteral("Command1"))->click();
    ASSERT_NE(program->parts.form(1), nullptr);
    ASSERT_GE(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, QStringLiteral("Ошибка при проверке данных!"));
    EXPECT_EQ(child<lab::LabLabel>(program->parts.form(1), QStringLiteral("Label_dF_SA1_2_E"))->foreColor(),
              lab::qbColor(0));
}

// The data-entry form on each of its five tables and both report parts,
// every caption and box whole in its window at the widest entry the
// validators let through (table 1's "Uвых, мВ" on its lines, unbroken).
TEST_F(StudentAndTeacher, EveryCaptionBoxAndCellIsWhole)
{
    lab::MessageBoxRecorder boxes;
    const std::vector<lab::testfit::Widest> widest = {{"Text_*", "-5000"}};
    for (int t = 1; t <= 5; ++t) {
        program->entry.Command_Click(t);
        ASSERT_NE(program->entry.form(), nullptr) << t;
        // The form's width is the window rules' business (its frames are the
        // design widths, a few pixels wider than its client area).
        QStringList bad = lab::testfit::wholeTextProblems(program->entry.form(), widest);
        bad.removeIf([](const QString& why) { return why.contains(QStringLiteral(": outside client (")); });
        EXPECT_EQ(bad.join("\n").toStdString(), "") << t;
        if (const QString shots = qEnvironmentVariable("LAB_SHOTS"); !shots.isEmpty())
            program->entry.form()->grab().save(QStringLiteral("%1/entry%2.png").arg(shots).arg(t));
    }
    for (int t = 1; t <= 5; ++t) program->report.TableFilled[t] = 1;
    for (int part : {1, 2}) {
        program->parts.open(part);
        ASSERT_NE(program->parts.form(part), nullptr);
        EXPECT_EQ(lab::testfit::wholeTextProblems(program->parts.form(part), {{"Label_*_E*", "-5000,0"}})
                      .join("\n")
                      .toStdString(),
                  "")
            << part;
    }
}

}  // namespace
