// The whole program as a student and then a teacher use it: register, set
// the bench for each table, read table 1 off the generator and the digital
// voltmeter, press the table's button, type the readings, finalise,
// see the verdicts, hear the chime, save; register again, review the saved
// report and see the same verdicts.
#include "platform/core/RandomSource.h"
#include "platform/core/VbRuntime.h"
#include "platform/ui/CheckOption.h"
#include "platform/ui/Knob.h"
#include "platform/ui/LabFrame.h"
#include "platform/ui/Label.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ScrollBar.h"
#include "platform/ui/TextCell.h"
#include "platform/ui/VbColor.h"
#include "trainers/frontend/forms/FormResearchTexts.h"
#include "trainers/frontend/forms/Program.h"
#include "trainers/frontend/tests/forms_support.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <map>

namespace frontend {
namespace {

using formtest::typeKeys;

void click(QWidget* w) { formtest::clickWidget(w); }

struct SetUp {
    int table;
    std::vector<std::pair<int, int>> switches;  // (SA, position) in order
    bool oneVolt;
};
const SetUp kSetUps[] = {
    {1, {{2, 2}, {7, 3}}, false},
    {2, {{1, 1}, {5, 1}}, false},
    {3, {}, true},
    {4, {{4, 3}, {6, 1}}, false},
    {5, {{1, 1}, {3, 1}, {4, 3}, {6, 1}}, true},
    {6, {{4, 2}}, false},
    {7, {{4, 3}, {6, 2}}, false},
};

enum class Verdict { Pass, Fail };

class StudentAndTeacher : public ::testing::Test {
protected:
    void SetUp() override
    {
        shell.texts = shellTexts();
        shell.endProgram = [this] { ++ended; };
        program = std::make_unique<Program>(shell, random, std::make_unique<formtest::CancelledPrintDialogs>());
        program->parts.playSound = [this](const QString& f) { sounds.push_back(f); };
    }

    FormResearch* bench() { return program->benchForm.peek(); }
    template <class T>
    T* benchChild(const QString& name)
    {
        T* w = bench()->findChild<T*>(name);
        EXPECT_NE(w, nullptr) << name.toStdString();
        return w;
    }
    void setSwitch(int sw, int position) { formtest::setSwitch(bench(), program->bench, sw, position); }
    void levelOneVolt()
    {
        click(benchChild<QWidget>(QStringLiteral("LabelAtt(6)")));
        benchChild<lab::LabScrollBar>(QStringLiteral("HScrU"))->setValue(10000);
        ASSERT_EQ(program->bench.GeneratorLevel, 1.0f);
    }
    // The student's resonance search on the digital voltmeter: from the
    // lowest band upwards, kHz by kHz, until the reading first falls; the
    // generator is left at the top.  Gives the frequency as the generator
    // shows it and the reading at that frequency.
    struct Peak {
        QString frequency;  // LblF, plain digits
        double reading = 0; // Label22, volts
    };
    Peak tuneToFirstMaximum()
    {
        QAction* digital = bench()->findChild<QAction*>(QStringLiteral("MnuЦифровой"));
        EXPECT_NE(digital, nullptr);
        if (digital) digital->trigger();
        auto* f = benchChild<lab::LabScrollBar>(QStringLiteral("HScrF"));
        auto* shown = benchChild<lab::LabLabel>(QStringLiteral("LblF"));
        auto* display = benchChild<lab::LabLabel>(QStringLiteral("Label22"));
        Peak top;
        double previous = -1;
        for (int band = 1; band <= 4; ++band) {
            click(benchChild<QWidget>(QStringLiteral("LabelF(%1)").arg(band)));
            for (int v = f->value(); v <= f->max(); ++v) {
                f->setValue(v);
                const double reading = lab::vbVal(display->caption().toStdString());
                if (reading < previous) return top;
                if (reading > previous) top = {shown->caption(), reading};
                previous = reading;
            }
        }
        return top;
    }
    // The generator's output in volts, from its display in µV.
    double generatorVolts() { return lab::vbVal(benchChild<lab::LabLabel>(QStringLiteral("Label9"))->caption().toStdString()) * 1e-6; }
    // Every compared cell of a part with its colour now.
    std::map<std::string, int> colours(ReportPartBase* part)
    {
        std::map<std::string, int> out;
        for (const auto& f : cellFamilies()) {
            if (f.part != part->part() || std::string(f.stem) == "3_Foa") continue;
            for (int i = f.count == 0 ? 0 : 1; i <= f.count; ++i) {
                const QColor c = part->entryBox(f.stem, i)->foreColor();
                out[entryBoxName(f, i)] = c == lab::qbColor(10) ? 10 : c == lab::qbColor(12) ? 12 : c == lab::qbColor(0) ? 0 : -1;
            }
        }
        return out;
    }
    int count(const QString& text) const
    {
        int n = 0;
        for (const auto& m : boxes.messages()) n += m.text == text;
        return n;
    }

    QTemporaryDir tmp;
    lab::Shell shell;
    lab::SeededRandom random{4242};
    std::unique_ptr<Program> program;
    lab::MessageBoxRecorder boxes;
    std::vector<QString> sounds;
    int ended = 0;
};

TEST_F(StudentAndTeacher, MeasureFinaliseSaveAndReview)
{
    // Registration as a student.
    program->showRegistration();
    lab::FrmRegistration* reg = program->registration.peek();
    reg->folder = tmp.path();
    reg->TextSurname->setText(QStringLiteral("Смирнова"));
    reg->TextFirstName->setText(QStringLiteral("Ольга"));
    reg->TextPatronymic->setText(QStringLiteral("Игоревна"));
    reg->TextGroup->setText(QStringLiteral("РТ-41"));
    reg->CmdNewWork->click();
    ASSERT_NE(bench(), nullptr);
    ASSERT_TRUE(bench()->isVisible());
    const std::string file = program->report.ReportFileName;

    bool sawGreen = false, sawRed = false;
    for (const auto& s : kSetUps) {
        for (auto [sw, pos] : s.switches) setSwitch(sw, pos);
        if (s.oneVolt) levelOneVolt();
        // Table 1 is measured on the bench before its button is pressed: the
        // resonance of row SA1-1, SA5-1 at C15 = 0 degrees, read off the
        // generator and the digital voltmeter at 1 V.
        Peak peak;
        if (s.table == 1) {
            levelOneVolt();
            ASSERT_EQ(program->bench.C15Angle, 0.0f);
            peak = tuneToFirstMaximum();
            ASSERT_GT(peak.reading, 0.0);
        }
        QPushButton* button = bench()->tableButton(s.table);
        ASSERT_TRUE(button->isEnabled()) << "table " << s.table;
        button->click();
        const int partNo = s.table <= 4 ? 1 : 2;
        ReportPartBase* part = program->parts.peek(partNo);
        ASSERT_NE(part, nullptr);
        ASSERT_TRUE(part->isVisible());
        EXPECT_FALSE(bench()->isVisible());
        ASSERT_TRUE(part->frame(s.table)->isInputEnabled());

        ReportRecord& rec = program->report.ReportRecord;
        int typed = 0;
        if (s.table == 1) {
            // What the bench showed: the frequency, and the gain as the
            // voltmeter's reading over the generator's level.
            lab::TextCell* fo = part->entryBox("1_Fo_B1_1_B5_1", 3);
            lab::TextCell* ko = part->entryBox("1_Ko_B1_1_B5_1", 3);
            ASSERT_TRUE(fo->isEnabled());
            ASSERT_TRUE(ko->isEnabled());
            typeKeys(fo, peak.frequency);
            typeKeys(ko, QString::number(peak.reading / generatorVolts(), 'f', 3).replace('.', ','));
            typed = 2;
        } else {
            // The other tables take the expected values themselves: exact,
            // but one a quarter off in table 2.
            for (const auto& f : cellFamilies()) {
                if (f.table != s.table) continue;
                for (int i = f.count == 0 ? 0 : 1; i <= f.count; ++i) {
                    lab::TextCell* box = part->entryBox(f.stem, i);
                    if (!box->isEnabled()) continue;
                    const float p = expectedValue(rec, f, i);
                    const double reading = (s.table == 2 && typed == 1) ? p * 1.25 : p;
                    box->selectAll();
                    typeKeys(box, QString::number(reading, 'f', 4));
                    ++typed;
                }
            }
        }
        ASSERT_GT(typed, 0) << "table " << s.table;

        part->check1(s.table)->click();
        if (s.table == 1) {
            // The bench's own readings pass.
            EXPECT_EQ(part->entryBox("1_Fo_B1_1_B5_1", 3)->foreColor(), lab::qbColor(10));
            EXPECT_EQ(part->entryBox("1_Ko_B1_1_B5_1", 3)->foreColor(), lab::qbColor(10));
            EXPECT_EQ(count(lab::reportparttext::deviation), 0);
        }
        EXPECT_EQ(program->report.TableFilled[s.table], 1);
        EXPECT_FALSE(button->isEnabled());
        for (const auto& [name, c] : colours(part)) {
            sawGreen = sawGreen || c == 10;
            sawRed = sawRed || c == 12;
        }
        if (s.table == 2) { EXPECT_EQ(count(lab::reportparttext::deviation), 1); }
        if (s.table == 4) { EXPECT_EQ(sounds.size(), 1u); }
        part->Command1->click();
        EXPECT_TRUE(bench()->isVisible());
    }
    EXPECT_TRUE(sawGreen);
    EXPECT_TRUE(sawRed);
    EXPECT_EQ(sounds, (std::vector<QString>{QStringLiteral("tada.WAV"), QStringLiteral("tada.WAV")}));

    std::map<std::string, Verdict> verdicts;
    for (int partNo : {1, 2})
        for (const auto& [name, c] : colours(program->parts.peek(partNo))) {
            ASSERT_TRUE(c == 10 || c == 12) << name;
            verdicts[name] = c == 10 ? Verdict::Pass : Verdict::Fail;
        }
    ASSERT_EQ(verdicts.size(), 130u);

    // Save from part 2 and check the bytes.
    program->parts.peek(2)->MnuСохр_Click();
    const ReportRecord saved = program->report.ReportRecord;
    EXPECT_EQ(saved.SavedFlag, -1);
    EXPECT_EQ(boxes.last().text, QStringLiteral("Файл отчёта '*.pes' успешно сохранён!"));
    std::ifstream in(file, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), {});
    ASSERT_EQ(bytes.size(), 1200u);
    EXPECT_EQ(bytes.substr(0, 20), std::string("\xD1\xEC\xE8\xF0\xED\xEE\xE2\xE0") + std::string(12, ' '));
    EXPECT_EQ(bytes.substr(60, 10), std::string("\xD0\xD2-41") + std::string(5, ' '));
    EXPECT_EQ(bytes.substr(70, 2), "\xFF\xFF");
    float e1;
    std::memcpy(&e1, bytes.data() + 120, 4);  // E_1_Fo_B1_1_B5_1(1)
    EXPECT_EQ(e1, saved.E_1_Fo_B1_1_B5_1[1]);
    float c18;
    std::memcpy(&c18, bytes.data() + 1176, 4);
    EXPECT_EQ(c18, saved.ModelParameters.C18);
    EXPECT_GT(c18, 0.0f);

    // Back to registration, as a teacher reviewing the file.
    boxes.answer(lab::MsgResult::Yes);
    program->parts.peek(2)->MnuRet_Click();
    EXPECT_FALSE(program->benchForm.isLoaded());
    EXPECT_EQ(program->parts.peek(1), nullptr);
    EXPECT_EQ(program->parts.peek(2), nullptr);
    reg = program->registration.peek();
    ASSERT_TRUE(reg->isVisible());
    program->report.ReportRecord = ReportRecord{};  // nothing left in memory
    reg->chooseSavedReport = [&] { return QString::fromStdString(file); };
    boxes.clear();
    reg->CmdReview->click();
    ReportPartBase* one = program->parts.peek(1);
    ASSERT_NE(one, nullptr);
    EXPECT_TRUE(one->isVisible());
    EXPECT_EQ(count(lab::reportparttext::deviation), 1);
    EXPECT_EQ(one->Label_FIO[1]->caption(), QStringLiteral("Смирнова            "));
    one->Command3->click();
    ReportPartBase* two = program->parts.peek(2);
    ASSERT_NE(two, nullptr);
    std::map<std::string, Verdict> reviewed;
    for (ReportPartBase* part : {one, two})
        for (const auto& [name, c] : colours(part)) {
            ASSERT_TRUE(c == 0 || c == 12) << name;
            reviewed[name] = c == 0 ? Verdict::Pass : Verdict::Fail;
        }
    EXPECT_EQ(reviewed, verdicts);
    EXPECT_EQ(program->report.ReportRecord, saved);
    EXPECT_FALSE(one->MnuСохр->isEnabled());
    EXPECT_FALSE(two->Command1->isEnabled());
    one->grab().save(QStringLiteral("/tmp/shots/review_part1.png"));
}

}  // namespace
}  // namespace frontend
