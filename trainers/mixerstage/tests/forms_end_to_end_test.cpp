// A student's whole work through the real forms, then the teacher's review
// of the saved file: register, power on, set each stage, type the readings
// key by key, finalise all eleven tables until the form hides itself, see
// the three parts in green and red, print, save; review in black and red.
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "platform/core/RandomSource.h"
#include "platform/core/VbRuntime.h"
#include "platform/testsupport/InputEvents.h"
#include "platform/testsupport/PdfDialogs.h"
#include "platform/testsupport/PrintedText.h"
#include "platform/ui/ButtonRow.h"
#include "platform/ui/Knob.h"
#include "platform/ui/LabFrame.h"
#include "platform/ui/Label.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/PictureStack.h"
#include "platform/ui/ScrollBar.h"
#include "platform/ui/TextCell.h"
#include "platform/ui/VbColor.h"
#include "shell/ui/testsupport/ProgramEntry.h"
#include "trainers/mixerstage/forms/Program.h"
#include "trainers/mixerstage/forms/MixerTexts.h"
#include "trainers/mixerstage/model/ReportCells.h"

namespace mixerstage {
namespace {

using lab::testprint::PdfDialogs;

// The text a careful student types for a cell: the expected value in the
// entry's unit, one decimal; the wrong one is 30 % off.
std::string reading(const lab::ReportCell& c, float expected, bool wrong)
{
    double v = c.scale.toEntryUnit(expected) * (wrong ? 1.3 : 1.0);
    std::string s = lab::vbFormat(v, "0.000", '.');
    return s;
}

TEST(EndToEnd, AStudentsWorkAndTheTeachersReview)
{
    QTemporaryDir dir;
    lab::MessageBoxRecorder boxes;
    lab::Shell shell{shellTexts(), [] {}};
    lab::SeededRandom random{4242};
    auto dialogs = std::make_unique<PdfDialogs>();
    dialogs->file = dir.filePath("part1.pdf");
    Program program(shell, random, std::move(dialogs));
    ASSERT_NO_FATAL_FAILURE(lab::shelltest::startNewWork(program, dir.path()));
    FormResearch* bench = program.benchForm.peek();
    ASSERT_NE(bench, nullptr);
    bench->sound = [](const QString&) {};

    // Power on: the tables are computed for this instance.
    lab::testinput::clickMiddle(bench->switchStack(3)->visiblePicture());
    const ReportRecord& r = program.report.ReportRecord;
    ASSERT_NE(r.Table1_Fo_P, 0);

    // Stage 1: SA1 1, SA4 2, ГСВ1 near the IF, R5 for 0.4 mA.
    bench->row("LabelF")->click(2);
    bench->scroll("HScrF")->setValue(static_cast<int>(std::lround(r.Table1_Fo_P / 100)));
    const double Ub = std::sqrt(0.0004 / 0.04) + 0.4 + 470 * 0.0004;
    short zero = 0;
    bench->Knob2_Event9(zero);
    bench->knob(2)->turnTo(std::round((program.model.SupplyVoltage * 1600 / Ub - 2600) / 10));
    EXPECT_NEAR(program.model.EmitterCurrent1, 0.0004, 0.00001);

    // Every table in its mode, every cell typed key by key; two wrong ones.
    const int modeOf[12] = {0, 1, 1, 1, 2, 2, 2, 2, 2, 3, 3, 3};
    for (int t = 1; t <= 11; ++t) {
        while (program.model.SA1Position != modeOf[t]) lab::testinput::clickMiddle(bench->switchStack(1)->visiblePicture());
        ASSERT_TRUE(bench->tableButton(t)->isEnabled()) << t;
        bench->tableButton(t)->click();
        auto* entry = program.entry->form();
        ASSERT_NE(entry, nullptr);
        ASSERT_TRUE(entry->isVisible());
        for (int part = 1; part <= 3; ++part) {
            for (const lab::ReportCell& c : partCells(part).cells) {
                if (c.table != t) continue;
                const auto* p = static_cast<const float*>(
                    ReportRecord::layout().find(c.expectedMember())->locate(const_cast<ReportRecord*>(&r)));
                for (int i = c.indexed() ? c.first : 0; i <= (c.indexed() ? c.last : 0); ++i) {
                    const std::string name = "Text_" + c.stem + "_E" + (i ? "(" + std::to_string(i) + ")" : "");
                    lab::TextCell* box = entry->box(name);
                    ASSERT_NE(box, nullptr) << name;
                    const bool wrong = (t == 1 && c.stem == "Table1_Kus") || (t == 7 && i == 4);
                    box->setText(QString());
                    lab::testinput::typeKeys(box, QString::fromStdString(reading(c, p[i > 0 ? i - 1 : 0], wrong)));
                }
            }
        }
        entry->MnuФин_Click();
        EXPECT_EQ(program.report.TableFilled[t], 1);
        EXPECT_EQ(entry->isVisible(), t < 11) << t;
        if (entry->isVisible()) entry->MnuВерн_Click();
    }
    for (int p = 1; p <= 3; ++p) EXPECT_TRUE(bench->viewButton(p)->isEnabled());

    // The three parts in green and red.
    int red = 0, green = 0;
    for (int part = 1; part <= 3; ++part) {
        bench->viewButton(part)->click();
        auto* f = program.parts->form(part);
        ASSERT_NE(f, nullptr);
        for (const auto& v : partCells(part).check.order) {
            const QColor c = f->enteredLabel(v)->palette().color(QPalette::WindowText);
            if (c == lab::qbColor(lab::kColorLightRed)) ++red;
            else if (c == lab::qbColor(lab::kColorLightGreen)) ++green;
        }
        f->grab().save(QStringLiteral("/tmp/mixerstage_e2e_part%1.png").arg(part));
        f->MnuExp_Click();
    }
    EXPECT_EQ(red, 2);
    EXPECT_EQ(green, 181 - 2);

    // Print part 1, then save.
    bench->viewButton(1)->click();
    boxes.answer(lab::MsgResult::Yes);
    program.parts->form(1)->mnuПеч->trigger();
    QFile pdf(dir.filePath("part1.pdf"));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.readAll().startsWith("%PDF"));
    lab::testprint::expectPrintedAsText(dir.filePath("part1.pdf"), program.parts->form(1));
    program.parts->form(1)->MnuСохр->trigger();
    const QString file = QString::fromStdString(program.report.ReportFileName);
    QFile saved(file);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const QByteArray bytes = saved.readAll();
    ASSERT_EQ(bytes.size(), 1520);
    EXPECT_TRUE(bytes.startsWith(QByteArray("\xc8\xe2\xe0\xed\xee\xe2")));  // "Иванов" in code page 1251
    std::int16_t flag;
    std::memcpy(&flag, bytes.constData() + 70, 2);
    EXPECT_EQ(flag, -1);
    float fo;
    std::memcpy(&fo, bytes.constData() + 76, 4);
    EXPECT_EQ(fo, r.Table1_Fo_E);
    saved.close();

    // The teacher's review of the file: black and red.
    boxes.answer(lab::MsgResult::Yes);
    program.parts->form(1)->MnuRet->trigger();
    EXPECT_EQ(program.benchForm.peek(), nullptr);
    auto* reg = program.registration.peek();
    reg->chooseSavedReport = [file] { return file; };
    reg->CmdReview_Click();
    EXPECT_EQ(program.report.ReviewMode, 1);
    bench = program.benchForm.peek();
    ASSERT_NE(bench, nullptr);
    EXPECT_FALSE(bench->switchStack(3)->isEnabled());
    EXPECT_TRUE(bench->viewButton(2)->isEnabled());
    bench->viewButton(2)->click();
    auto* part2 = program.parts->form(2);
    int black = 0, redReview = 0;
    for (const auto& v : partCells(2).reviewCheck.order) {
        const QColor c = part2->enteredLabel(v)->palette().color(QPalette::WindowText);
        black += c == lab::qbColor(lab::kColorBlack);
        redReview += c == lab::qbColor(lab::kColorLightRed);
    }
    EXPECT_EQ(redReview, 1);
    EXPECT_EQ(black, static_cast<int>(partCells(2).reviewCheck.order.size()) - 1);
    EXPECT_FALSE(part2->MnuСохр->isEnabled());
    program.returnToRegistration();
    program.registration.unload();
}

}  // namespace
}  // namespace mixerstage
