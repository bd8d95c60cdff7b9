// The RF amplifier trainer's report form driven as a student and a teacher
// drive it: registration, the bench's switches, generator and table buttons,
// typing into the boxes (table 3 over several presses, table 2 as pairs),
// finalisation of all five tables, "Посмотреть отчёт", the save with its
// bytes, printing to PDF, and a review of the saved file through the
// registration form; the form's layout in twips.
#include "platform/core/Cp1251.h"
#include "platform/core/RandomSource.h"
#include "platform/testsupport/BenchFormControls.h"
#include "platform/testsupport/InputEvents.h"
#include "platform/testsupport/LabelFit.h"
#include "platform/testsupport/PdfDialogs.h"
#include "platform/testsupport/PrintedText.h"
#include "platform/ui/CheckOption.h"
#include "platform/ui/LabFrame.h"
#include "platform/ui/Label.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ScrollBar.h"
#include "platform/ui/TextCell.h"
#include "platform/ui/Twips.h"
#include "platform/ui/VbColor.h"
#include "shell/core/Check.h"
#include "shell/ui/testsupport/ProgramEntry.h"
#include "trainers/rfamplifier/forms/Program.h"
#include "trainers/rfamplifier/forms/FormResearchTexts.h"
#include "trainers/rfamplifier/model/ReportForm.h"
#include "trainers/rfamplifier/tests/forms_support.h"

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <map>

namespace rfamplifier {
namespace {

using formtest::kSwitches;

using lab::testprint::PdfDialogs;

// A whole program on a fixed seed, with the chime heard.
struct LabRun : lab::benchtest::BenchFormControls<LabRun> {
    explicit LabRun(const QString& folder, std::uint64_t seed = 20261231, const QString& pdf = QString())
        : BenchFormControls(kSwitches),
          random(seed),
          shell{shellTexts(), [this] { ++ended; }},
          program(std::make_unique<Program>(shell, random, std::make_unique<PdfDialogs>(pdf))),
          bench(program->bench)
    {
        program->forms.playSound = [this](const QString& f) { chimes.push_back(f); };
        program->showRegistration();
        reg()->folder = folder;
    }
    ~LabRun()
    {
        program->forms.unloadAll();
        program->benchForm.unload();
        program->registration.unload();
    }
    lab::FrmRegistration* reg() { return program->registration.peek(); }
    void registerStudent()
    {
        lab::shelltest::enterStudent(reg(), QStringLiteral("Петров"), QStringLiteral("Пётр"), QStringLiteral("Петрович"),
                                     QStringLiteral("РТ-21"));
        form = program->benchForm.peek();
    }
    void power() { lab::testinput::clickMiddle(picture(program->bench.SwitchPower == 1 ? 51 : 36)); }
    void press(int table)
    {
        ASSERT_TRUE(form->tableButton(table)->isEnabled()) << "Таблица " << table;
        form->tableButton(table)->click();
    }
    FrmОтчет* report() { return program->forms.peek(); }
    lab::TextCell* box(const QString& name) const
    {
        auto* b = program->forms.peek()->findChild<lab::TextCell*>(name);
        if (!b) throw std::runtime_error("no box " + name.toStdString());
        return b;
    }
    lab::LabLabel* label(const QString& name) const
    {
        auto* l = program->forms.peek()->findChild<lab::LabLabel*>(name);
        if (!l) throw std::runtime_error("no label " + name.toStdString());
        return l;
    }
    lab::LabCheckBox* check(int table) const { return program->forms.peek()->check1(table); }
    lab::LabFrame* frame(int table) const { return program->forms.peek()->frame(table); }
    // A box emptied, then the text typed key by key.
    void type(const QString& name, const QString& text)
    {
        lab::TextCell* b = box(name);
        b->setText(QString());
        lab::testinput::typeKeys(b, text);
    }
    // Back to the bench with "Вернуться к эксперименту".
    void back() { report()->Command1->click(); }
    ReportRecord& record() { return program->report.ReportRecord; }

    int ended = 0;
    std::vector<QString> chimes;
    lab::SeededRandom random;
    lab::Shell shell;
    std::unique_ptr<Program> program;
    Rfamp& bench;
    FormResearch* form = nullptr;
};

QString whole(double v) { return QString::number(static_cast<long long>(std::nearbyint(v))); }
QString fixed(double v, int decimals) { return QString::number(v, 'f', decimals); }
QString indexed(const char* stem, int i) { return QStringLiteral("Text_%1_E(%2)").arg(QString::fromUtf8(stem)).arg(i); }

float floatAt(const QByteArray& bytes, int offset)
{
    float v;
    std::memcpy(&v, bytes.constData() + offset, sizeof v);
    return v;
}

const QColor kGreen = lab::qbColor(lab::kColorLightGreen);
const QColor kRed = lab::qbColor(lab::kColorLightRed);

// Every entry box of the form by name with its text colour.
std::map<QString, QString> colours(const FrmОтчет* f)
{
    std::map<QString, QString> m;
    for (const lab::TextCell* b : f->findChildren<lab::TextCell*>()) m[b->objectName()] = b->foreColor().name();
    return m;
}

// The student's whole run, then the teacher's review of the saved file.
TEST(RfampReport, WholeLaboratoryRunSaveprintAndReview)
{
    QTemporaryDir folder;
    lab::MessageBoxRecorder boxes;
    const QString pdf = folder.filePath(QStringLiteral("report.pdf"));
    QString file;
    QByteArray saved;
    std::map<QString, QString> verdicts;
    std::map<QString, QString> shownP;
    ModelParameters model;
    {
        LabRun run(folder.path(), 20261231, pdf);
        run.registerStudent();
        ASSERT_NE(run.form, nullptr);
        run.power();
        ASSERT_EQ(run.bench.SwitchPower, 1);
        ReportRecord& r = run.record();
        model = r.Model;

        // ---- table 1: 10 mV, SA5 "4", rows SA2 "1" and "2".
        run.pressRow("LabelAtt", 5);
        run.setSwitch(5, 4);
        for (int row = 1; row <= 2; ++row) {
            run.setSwitch(2, row);
            run.press(1);
            ASSERT_NE(run.report(), nullptr);
            EXPECT_TRUE(run.report()->isVisible());
            EXPECT_FALSE(run.form->isVisible());
            EXPECT_TRUE(run.frame(1)->isInputEnabled());
            EXPECT_TRUE(run.check(1)->isEnabled());
            for (int t = 2; t <= 5; ++t) EXPECT_FALSE(run.frame(t)->isInputEnabled()) << t;
            EXPECT_TRUE(run.box(indexed("Ik", row))->isEnabled());
            EXPECT_FALSE(run.box(indexed("Ik", 3 - row))->isEnabled());
            const auto& ikP = r.Ik_P;
            run.type(indexed("Ik", row), fixed(ikP[row] * 1000.0, 3));
            const auto& fo = row == 1 ? r.Fo_B2_1_P : r.Fo_B2_2_P;
            const auto& ko = row == 1 ? r.Ko_B2_1_P : r.Ko_B2_2_P;
            for (int k = 1; k <= 3; ++k) {
                run.type(indexed(row == 1 ? "Fo_B2_1" : "Fo_B2_2", k), whole(fo[k] / 1000.0));
                run.type(indexed(row == 1 ? "Ko_B2_1" : "Ko_B2_2", k), fixed(ko[k], 2));
            }
            run.back();
            EXPECT_TRUE(run.form->isVisible());
            EXPECT_FALSE(run.report()->isVisible());
        }
        // The entered current also reaches the bench.
        EXPECT_EQ(run.bench.EnteredIk[1], r.Ik_E[2]);
        EXPECT_NEAR(r.Ik_E[1], r.Ik_P[1] * 1000, 1e-3);
        EXPECT_FALSE(run.form->viewReportButton()->isEnabled());
        run.press(1);
        const int messagesBefore = boxes.count();
        run.check(1)->click();
        EXPECT_EQ(run.chimes, std::vector<QString>{QStringLiteral("tada.WAV")});
        EXPECT_FALSE(run.frame(1)->isInputEnabled());
        EXPECT_FALSE(run.check(1)->isEnabled());
        EXPECT_TRUE(run.form->viewReportButton()->isEnabled());
        EXPECT_EQ(run.label(QStringLiteral("Label_Fo_B2_1_P(1)"))->caption(), whole(r.Fo_B2_1_P[1] / 1000.0));
        EXPECT_EQ(run.label(QStringLiteral("Label_Ik_P(2)"))->caption(),
                  QString::fromStdString(lab::displayValue(r.Ik_P[2] * 1000, lab::DisplayForm::Fixed2)));
        EXPECT_EQ(run.box(indexed("Ik", 1))->foreColor(), kGreen);
        EXPECT_EQ(run.box(indexed("Fo_B2_2", 3))->foreColor(), kGreen);
        // Every box of the five tables is enabled, each still locked by its frame.
        for (const lab::TextCell* b : run.report()->findChildren<lab::TextCell*>())
            EXPECT_TRUE(b->isEnabled()) << b->objectName().toStdString();
        run.back();

        // ---- table 2: SA2 "1", a level other than 10 mV, C11 at 0°; the
        // columns SA5 "4" to "1", each a press.
        run.setSwitch(2, 1);
        run.pressRow("LabelAtt", 4);
        ASSERT_NE(run.bench.GeneratorLevel, 0.01f);
        bool typedAbove5000 = false;
        for (int k = 4; k >= 1; --k) {
            run.setSwitch(5, k);
            run.press(2);
            for (int other = 1; other <= 4; ++other)
                EXPECT_EQ(run.box(QStringLiteral("Text_F_B5_%1_E(1)").arg(other))->isEnabled(), other == k);
            const auto* lower = std::array{&r.F_B5_1_Lower_P, &r.F_B5_2_Lower_P, &r.F_B5_3_Lower_P, &r.F_B5_4_Lower_P}[k - 1];
            const auto* upper = std::array{&r.F_B5_1_Upper_P, &r.F_B5_2_Upper_P, &r.F_B5_3_Upper_P, &r.F_B5_4_Upper_P}[k - 1];
            for (int i = 1; i <= 7; ++i) {
                const QString name = QStringLiteral("Text_F_B5_%1_E(%2)").arg(k).arg(i);
                const double lo = (*lower)[i] / 1000.0, up = (*upper)[i] / 1000.0;
                typedAbove5000 = typedAbove5000 || std::nearbyint(up) > 5000;
                if (k == 1 && i == 2) {
                    // Two numbers with a point each: the separator counts per edge.
                    run.type(name, whole(lo) + QStringLiteral(".5-") + whole(up) + QStringLiteral(".5"));
                    EXPECT_EQ(run.box(name)->text(), whole(lo) + QStringLiteral(".5-") + whole(up) + QStringLiteral(".5"));
                } else if (k == 4 && i == 1) {
                    // A wrong lower edge with a right upper one.
                    run.type(name, whole(lo / 2) + QStringLiteral("-") + whole(up));
                } else {
                    run.type(name, whole(lo) + QStringLiteral("-") + whole(up));
                }
            }
            run.back();
        }
        EXPECT_TRUE(typedAbove5000) << "no upper band edge beyond 5000 kHz in this instance";
        EXPECT_EQ(r.F_B5_1_Lower_E[2], float(std::nearbyint(r.F_B5_1_Lower_P[2] / 1000.0) + 0.5));
        EXPECT_EQ(r.F_B5_1_Upper_E[2], -float(std::nearbyint(r.F_B5_1_Upper_P[2] / 1000.0) + 0.5));
        EXPECT_EQ(r.F_B5_3_Upper_E[7], -float(std::nearbyint(r.F_B5_3_Upper_P[7] / 1000.0)));
        run.press(2);
        run.check(2)->click();
        EXPECT_EQ(run.label(QStringLiteral("Label_F_B5_3_P(7)"))->caption(),
                  whole(r.F_B5_3_Lower_P[7] / 1000.0) + QStringLiteral("-") + whole(r.F_B5_3_Upper_P[7] / 1000.0));
        EXPECT_EQ(run.box(QStringLiteral("Text_F_B5_3_E(7)"))->foreColor(), kGreen);
        EXPECT_EQ(run.box(QStringLiteral("Text_F_B5_1_E(2)"))->foreColor(), kGreen);
        // The wrong lower edge shows, and raises the flag.
        EXPECT_EQ(run.box(QStringLiteral("Text_F_B5_4_E(1)"))->foreColor(), kRed);
        EXPECT_EQ(run.program->report.MismatchFound, -1);
        run.back();

        // ---- table 3: SA4 "1" and "2", each over the SA5 positions 1 to 4.
        for (int sa4 = 1; sa4 <= 2; ++sa4) {
            run.setSwitch(4, sa4);
            for (int s = 1; s <= 4; ++s) {
                run.setSwitch(5, s);
                run.press(3);
                const char* ko = sa4 == 1 ? "Ko_B4_1_B5" : "Ko_B4_2_B5";
                const char* ck = sa4 == 1 ? "Ck_B4_1_B5" : "Ck_B4_2_B5";
                // The columns entered before stay open.
                for (int before = 1; before <= s; ++before) EXPECT_TRUE(run.box(indexed(ko, before))->isEnabled());
                const auto& koP = sa4 == 1 ? r.Ko_B4_1_B5_P : r.Ko_B4_2_B5_P;
                const auto& ckP = sa4 == 1 ? r.Ck_B4_1_B5_P : r.Ck_B4_2_B5_P;
                run.type(indexed(ko, s), fixed(koP[s], 2));
                run.type(indexed(ck, s), whole(ckP[s]));
                if (s == 1) run.type(indexed("Fo_B4", sa4), whole(r.Fo_B4_P[sa4] / 1000.0));
                run.back();
            }
        }
        run.press(3);
        run.check(3)->click();
        EXPECT_EQ(run.box(indexed("Ko_B4_2_B5", 3))->foreColor(), kGreen);
        EXPECT_EQ(run.label(QStringLiteral("Label_Fo_B4_P(2)"))->caption(), whole(r.Fo_B4_P[2] / 1000.0));
        run.back();

        // ---- table 4: 20 mV at 1000 kHz, SA5 "4", SA4 "2"; rows SA1 "1" and "2".
        run.setSwitch(5, 4);
        run.setSwitch(4, 2);
        run.pressRow("LabelAtt", 5);
        run.form->generator().HScrU->setValue(2000);
        run.pressRow("LabelF", 3);
        for (int sa1 = 1; sa1 <= 2; ++sa1) {
            run.setSwitch(1, sa1);
            run.press(4);
            const bool prc = sa1 == 2;
            EXPECT_EQ(run.box(QStringLiteral("Text_U_fo_PRC_E"))->isEnabled(), prc);
            EXPECT_EQ(run.box(QStringLiteral("Text_U_fo_Rfamp_E"))->isEnabled(), !prc);
            run.type(prc ? QStringLiteral("Text_U_fo_PRC_E") : QStringLiteral("Text_U_fo_Rfamp_E"),
                     fixed((prc ? r.U_fo_PRC_P : r.U_fo_Rfamp_P) * 1000.0, 3));
            run.type(prc ? QStringLiteral("Text_U_fзк_PRC_E") : QStringLiteral("Text_U_fзк_Rfamp_E"),
                     fixed((prc ? r.U_fзк_PRC_P : r.U_fзк_Rfamp_P) * 1000.0, 4));
            run.type(prc ? QStringLiteral("Text_PRC_Sзк_E") : QStringLiteral("Text_Rfamp_Sзк_E"),
                     fixed(prc ? r.PRC_Sзк_P : r.Rfamp_Sзк_P, 2));
            run.back();
        }
        run.press(4);
        run.check(4)->click();
        EXPECT_EQ(run.box(QStringLiteral("Text_PRC_Sзк_E"))->foreColor(), kGreen);
        EXPECT_EQ(run.box(QStringLiteral("Text_U_fo_Rfamp_E"))->foreColor(), kGreen);
        run.back();

        // ---- table 5: 10 mV, SA1 "1", the aperiodic loads SA3 "1" to "4".
        run.setSwitch(1, 1);
        run.pressRow("LabelAtt", 5);
        for (int k = 1; k <= 4; ++k) {
            run.setSwitch(3, k);
            run.press(5);
            const auto* kP = std::array{&r.K_B3_1_P, &r.K_B3_2_P, &r.K_B3_3_P, &r.K_B3_4_P}[k - 1];
            for (int j = 1; j <= 3; ++j) {
                const QString name = QStringLiteral("Text_K_B3_%1_E(%2)").arg(k).arg(j);
                // One gain far off.
                run.type(name, fixed((*kP)[j] * (k == 2 && j == 3 ? 2.0 : 1.0), 2));
            }
            run.back();
        }
        run.press(5);
        run.check(5)->click();
        EXPECT_EQ(run.box(QStringLiteral("Text_K_B3_2_E(3)"))->foreColor(), kRed);
        EXPECT_EQ(run.box(QStringLiteral("Text_K_B3_4_E(1)"))->foreColor(), kGreen);
        EXPECT_EQ(run.chimes.size(), 5u);
        EXPECT_FALSE(run.report()->Label36->isVisible());  // the model stays hidden from the student
        // No warning at finalisation, whatever the colours say.
        EXPECT_EQ(boxes.count(), messagesBefore);
        run.back();

        // ---- "Посмотреть отчёт" from the bench: the same colours.
        const std::map<QString, QString> atFinalisation = colours(run.report());
        run.form->viewReportButton()->click();
        EXPECT_TRUE(run.report()->isVisible());
        EXPECT_FALSE(run.form->isVisible());
        verdicts = colours(run.report());
        EXPECT_EQ(verdicts, atFinalisation);
        for (const auto& [name, colour] : verdicts)
            if (name != QStringLiteral("Text_F_B5_4_E(1)") && name != QStringLiteral("Text_K_B3_2_E(3)")) {
                EXPECT_EQ(colour, kGreen.name()) << name.toStdString();
            }
        for (const lab::LabLabel* l : run.report()->findChildren<lab::LabLabel*>())
            if (l->objectName().startsWith(QStringLiteral("Label_"))) shownP[l->objectName()] = l->caption();
        if (const QByteArray shots = qgetenv("LAB_SCREENSHOTS"); !shots.isEmpty())
            run.report()->grab().save(QString::fromLocal8Bit(shots) + QStringLiteral("/rfamplifier-report-finalised.png"));

        // ---- save and print.
        run.report()->MnuСохр->trigger();
        EXPECT_EQ(boxes.last().text, QStringLiteral("Файл отчёта '*.pes' успешно сохранён!"));
        file = QString::fromStdString(run.program->report.ReportFileName);
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << file.toStdString();
        saved = f.readAll();
        boxes.answer(lab::MsgResult::Yes);
        run.report()->mnuПеч->trigger();
        EXPECT_GT(QFile(pdf).size(), 1000);
        lab::testprint::expectPrintedAsText(pdf, run.report());
    }

    // The saved bytes: 952, the names in code page 1251, the saved flag, the
    // negated upper edges, the instance at 920.
    ASSERT_EQ(saved.size(), kRecordLength);
    EXPECT_EQ(saved.left(6).toStdString(), lab::utf8ToCp1251("Петров"));
    EXPECT_EQ(saved.mid(20, 4).toStdString(), lab::utf8ToCp1251("Пётр"));
    EXPECT_EQ(saved.mid(60, 5).toStdString(), lab::utf8ToCp1251("РТ-21"));
    EXPECT_EQ(saved[65], ' ');
    EXPECT_EQ(quint8(saved[70]), 0xFF);
    EXPECT_EQ(quint8(saved[71]), 0xFF);
    for (int col = 0; col < 4; ++col)
        for (int i = 0; i < 7; ++i) {
            EXPECT_LT(floatAt(saved, 408 + col * 56 + 4 * i), 0) << col << i;  // upper, negated
            EXPECT_GT(floatAt(saved, 436 + col * 56 + 4 * i), 0) << col << i;  // lower
        }
    ReportRecord only;
    only.Model = model;
    EXPECT_EQ(saved.mid(920).toStdString(), ReportRecord::layout().write(&only).substr(920));
    std::int16_t ek;
    std::memcpy(&ek, saved.constData() + 920, 2);
    EXPECT_EQ(ek, model.SupplyVoltageSetting);
    EXPECT_GE(ek, 10);

    // ---- the teacher: the same verdicts and expected values, the instance shown.
    boxes.clear();
    LabRun review(folder.path(), 7);
    review.reg()->chooseSavedReport = [&] { return file; };
    review.reg()->CmdReview->click();
    ASSERT_NE(review.report(), nullptr);
    EXPECT_EQ(review.program->benchForm.isLoaded(), false);
    EXPECT_TRUE(review.report()->isVisible());
    EXPECT_EQ(colours(review.report()), verdicts);
    if (const QByteArray shots = qgetenv("LAB_SCREENSHOTS"); !shots.isEmpty())
        review.report()->grab().save(QString::fromLocal8Bit(shots) + QStringLiteral("/rfamplifier-report-review.png"));
    for (const auto& [name, caption] : shownP) {
        const QString got = review.label(name)->caption();
        // The review writes whole numbers with their blank.
        if (name.startsWith(QStringLiteral("Label_Fo")) || name.startsWith(QStringLiteral("Label_Ck")))
            EXPECT_EQ(got, QStringLiteral(" ") + caption) << name.toStdString();
        else
            EXPECT_EQ(got, caption) << name.toStdString();
    }
    EXPECT_EQ(review.box(QStringLiteral("Text_F_B5_1_E(2)"))->text(),
              whole(review.record().F_B5_1_Lower_E[2]) + QStringLiteral("-") +
                  whole(-review.record().F_B5_1_Upper_E[2]));
    EXPECT_EQ(review.record().F_B5_1_Lower_E[2], floatAt(saved, 436 + 4));  // nothing stored back
    EXPECT_EQ(review.box(QStringLiteral("Text_Fo_B2_1_E(1)"))->text().front(), QLatin1Char(' '));
    EXPECT_EQ(review.label(QStringLiteral("Label_FIO(1)"))->caption().trimmed(), QStringLiteral("Петров"));
    const QStringList cut = lab::testfit::labelsThatDoNotFit(review.report());
    EXPECT_TRUE(cut.isEmpty()) << cut.join(QStringLiteral("\n")).toStdString();
    ASSERT_TRUE(review.report()->Label36->isVisible());
    EXPECT_EQ(review.report()->Label36->caption(), QString::fromStdString(modelParameterText(model)));
    EXPECT_FALSE(review.report()->Command1->isEnabled());
    EXPECT_FALSE(review.report()->MnuСохр->isEnabled());
    for (int t = 1; t <= 5; ++t) EXPECT_FALSE(review.frame(t)->isInputEnabled()) << t;
    // The warning once, after the form is visible.
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_TRUE(boxes.last().text.contains(QStringLiteral("Замечено существенное отличие")));
    const std::string held = ReportRecord::layout().write(&review.record());
    EXPECT_EQ(QByteArray::fromStdString(held), saved);
    // "Выход" in review ends without a question.
    review.report()->mnuOK->trigger();
    EXPECT_EQ(review.ended, 1);
    EXPECT_EQ(boxes.count(), 1);
}

// A normal opening: every table locked and empty, the two designed "180"
// labels, Label36 hidden; a press of a finalised table's button opens nothing.
TEST(RfampReport, OpeningLocksEverythingAndAFinalisedTableStaysLocked)
{
    QTemporaryDir folder;
    lab::MessageBoxRecorder boxes;
    LabRun run(folder.path());
    run.registerStudent();
    run.power();
    run.press(3);  // start set-up: SA5 "5", table 3 with no column
    FrmОтчет* f = run.report();
    EXPECT_FALSE(f->Label36->isVisible());
    EXPECT_TRUE(f->MnuRet->isVisible());
    for (const lab::LabLabel* l : f->findChildren<lab::LabLabel*>()) {
        const QString n = l->objectName();
        if (!n.startsWith(QStringLiteral("Label_")) || n.startsWith(QStringLiteral("Label_FIO"))) continue;
        if (n == QStringLiteral("Label_Ck_B4_1_B5_P(4)") || n == QStringLiteral("Label_Ck_B4_2_B5_P(4)"))
            EXPECT_EQ(l->caption(), QStringLiteral("180"));
        else
            EXPECT_TRUE(l->caption().isEmpty()) << n.toStdString();
    }
    EXPECT_EQ(f->findChildren<lab::TextCell*>().size(), 78);
    EXPECT_TRUE(run.frame(3)->isInputEnabled());
    EXPECT_TRUE(run.box(indexed("Fo_B4", 2))->isEnabled());  // SA4 "2" at the start
    EXPECT_FALSE(run.box(indexed("Ko_B4_2_B5", 1))->isEnabled());
    run.check(3)->click();  // an empty table finalised: all red
    EXPECT_EQ(run.box(indexed("Ko_B4_1_B5", 1))->foreColor(), kRed);
    EXPECT_EQ(run.program->report.TableFilled[3], 1);
    // No warning at finalisation; the flag stays.
    EXPECT_EQ(boxes.count(), 0);
    EXPECT_EQ(run.program->report.MismatchFound, -1);
    run.back();
    run.press(3);
    for (int t = 1; t <= 5; ++t) {
        EXPECT_FALSE(run.frame(t)->isInputEnabled()) << t;
        EXPECT_FALSE(run.check(t)->isEnabled()) << t;
    }
    // A press of another table locks the one open before.
    run.back();
    run.press(2);
    EXPECT_TRUE(run.frame(2)->isInputEnabled());
    EXPECT_FALSE(run.frame(3)->isInputEnabled());
    // The close box goes back to the bench.
    run.report()->close();
    EXPECT_TRUE(run.program->forms.peek() != nullptr);
    EXPECT_FALSE(run.report()->isVisible());
    EXPECT_TRUE(run.form->isVisible());

    // Power off unloads the form; TableFilled survives, so the next
    // finalisation rechecks table 3, whose cleared entries are red again.
    run.power();
    EXPECT_EQ(run.program->forms.peek(), nullptr);
    run.power();
    run.press(2);
    EXPECT_TRUE(run.box(indexed("Ko_B4_1_B5", 1))->foreColor() != kRed);
    run.check(2)->click();
    EXPECT_EQ(run.box(indexed("Ko_B4_1_B5", 1))->foreColor(), kRed);
}

// Keystrokes and pastes in a band-edge box of the real form: each edge its
// own range, a rejected text "0" with both edges 0, the members as the text reads.
TEST(RfampReport, BandEdgeBoxTakesEachEdgeInItsRange)
{
    QTemporaryDir folder;
    lab::MessageBoxRecorder boxes;
    LabRun run(folder.path());
    run.registerStudent();
    run.power();
    run.setSwitch(5, 1);
    run.press(2);
    const QString name = QStringLiteral("Text_F_B5_1_E(3)");
    ReportRecord& r = run.record();
    struct Case {
        const char* text;
        const char* shown;
        float lower, upper;
        const char* message;
    };
    const Case cases[] = {
        {"1000-1050", "1000-1050", 1000, -1050, nullptr},
        {"1200", "1200", 1200, 0, nullptr},
        {"1200-", "1200-", 1200, 0, nullptr},
        {"1200-1400-5", "1200-1400-5", 1200, -1400, nullptr},
        {"1200,5-1300,5", "1200.5-1300.5", 1200.5f, -1300.5f, nullptr},
        {"4800-6870", "4800-6870", 4800, -6870, nullptr},
        {"1200-99999", "0", 0, 0, "   ERROR: Out of Range 0- 10000"},
        {"5001-5100", "0", 0, 0, "   ERROR: Out of Range 0- 5000"},
        {"-1400", "0", 0, 0, "   ERROR: Out of Range 0- 5000"},
        {"1200 -1400", "0", 0, 0, "   ERROR: Это цифровое поле!"},
    };
    for (const Case& c : cases) {
        // Typed, a rejected start turns the box to "0" before the rest comes.
        for (bool paste : {c.message != nullptr, true}) {
            boxes.clear();
            if (paste) run.box(name)->setText(QString::fromUtf8(c.text));
            else run.type(name, QString::fromUtf8(c.text));
            EXPECT_EQ(run.box(name)->text(), QString::fromUtf8(c.shown)) << c.text;
            EXPECT_EQ(r.F_B5_1_Lower_E[3], c.lower) << c.text;
            EXPECT_EQ(r.F_B5_1_Upper_E[3], c.upper) << c.text;
            if (c.message) {
                ASSERT_GE(boxes.count(), 1) << c.text;
                EXPECT_EQ(boxes.last().text, QString::fromUtf8(c.message)) << c.text;
            } else {
                EXPECT_EQ(boxes.count(), 0) << c.text;
            }
        }
    }
    // Outside table 2 the hyphen is no digit.
    run.back();
    run.pressRow("LabelAtt", 5);
    run.setSwitch(5, 4);
    run.press(1);
    boxes.clear();
    run.box(indexed("Ko_B2_1", 1))->setText(QStringLiteral("1-2"));
    EXPECT_EQ(run.box(indexed("Ko_B2_1", 1))->text(), QStringLiteral("0"));
    EXPECT_EQ(boxes.last().text, QStringLiteral("   ERROR: Это цифровое поле!"));
}

// A saved file holding values no box could have taken (beyond 16 bits,
// beyond a range, not a number): shown in the general number form, judged
// failed, nothing stored back, one message for them in place of the warning.
TEST(RfampReport, ReviewShowsUntypeableValuesAsFailures)
{
    QTemporaryDir folder;
    lab::MessageBoxRecorder boxes;
    ReportRecord r;
    r.Surname = "Сидоров";
    r.Group = "РТ-31";
    r.SavedFlag = -1;
    r.Fo_B2_1_P[1] = 1000000.0f; r.Fo_B2_1_P[2] = 1100000.0f; r.Fo_B2_1_P[3] = 1200000.0f;
    r.Fo_B2_1_E[1] = 1000.0f; r.Fo_B2_1_E[2] = 40000.0f; r.Fo_B2_1_E[3] = 1200.0f;
    r.Ko_B2_1_P[1] = 10.0f; r.Ko_B2_1_P[2] = 10.0f; r.Ko_B2_1_P[3] = 10.0f;
    r.Ko_B2_1_E[1] = 10.0f; r.Ko_B2_1_E[2] = std::numeric_limits<float>::quiet_NaN(); r.Ko_B2_1_E[3] = 10.0f;
    r.F_B5_1_Lower_P[1] = 1000000.0f;
    r.F_B5_1_Upper_P[1] = 1100000.0f;
    r.F_B5_1_Lower_E[1] = 1000.0f;
    r.F_B5_1_Upper_E[1] = -99999.0f;
    r.F_B5_1_Lower_P[2] = 1000000.0f;
    r.F_B5_1_Upper_P[2] = 7100000.0f;
    r.F_B5_1_Lower_E[2] = 1000.0f;
    r.F_B5_1_Upper_E[2] = -7100.0f;
    r.Model.SupplyVoltageSetting = 12;
    const std::string bytes = ReportRecord::layout().write(&r);
    const QString file = folder.filePath(QStringLiteral("crafted.pes"));
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes.data(), qint64(bytes.size()));
    }
    LabRun review(folder.path());
    review.reg()->chooseSavedReport = [&] { return file; };
    review.reg()->CmdReview->click();
    ASSERT_NE(review.report(), nullptr);
    EXPECT_EQ(review.label(QStringLiteral("Label_FIO(1)"))->caption().trimmed(), QStringLiteral("Сидоров"));
    EXPECT_EQ(review.box(indexed("Fo_B2_1", 1))->text(), QStringLiteral(" 1000"));
    EXPECT_EQ(review.box(indexed("Fo_B2_1", 1))->foreColor(), kGreen);
    EXPECT_EQ(review.box(indexed("Fo_B2_1", 2))->text(), QStringLiteral(" 40000"));
    EXPECT_EQ(review.box(indexed("Fo_B2_1", 2))->foreColor(), kRed);
    EXPECT_EQ(review.box(indexed("Ko_B2_1", 2))->foreColor(), kRed);
    EXPECT_EQ(review.box(indexed("Ko_B2_1", 3))->text(), QStringLiteral("10.0"));
    // The general forms, cut to the box; the whole text in its tip.
    EXPECT_EQ(review.box(QStringLiteral("Text_F_B5_1_E(1)"))->toolTip(), QStringLiteral(" 1000- 99999"));
    EXPECT_EQ(review.box(QStringLiteral("Text_F_B5_1_E(1)"))->foreColor(), kRed);
    EXPECT_EQ(review.box(QStringLiteral("Text_F_B5_1_E(2)"))->text(), QStringLiteral("1000-7100"));
    EXPECT_EQ(review.box(QStringLiteral("Text_F_B5_1_E(2)"))->foreColor(), kGreen);
    EXPECT_EQ(review.label(QStringLiteral("Label_F_B5_1_P(2)"))->caption(), QStringLiteral("1000-7100"));
    EXPECT_EQ(review.label(QStringLiteral("Label_Fo_B2_1_P(2)"))->caption(), QStringLiteral(" 1100"));
    // An expected value of 0: red without the flag (table 5 was never measured).
    EXPECT_EQ(review.box(QStringLiteral("Text_K_B3_1_E(1)"))->foreColor(), kRed);
    EXPECT_EQ(QByteArray::fromStdString(ReportRecord::layout().write(&review.record())), QByteArray::fromStdString(bytes));
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, QString::fromStdString(lab::damagedRecordMessage(file.toStdString())));
    EXPECT_EQ(review.ended, 0);
}

// A review of a file the reader refuses: its message, the record as it was,
// the registration form still there.
TEST(RfampReport, ReviewOfAShortFileIsRefused)
{
    QTemporaryDir folder;
    lab::MessageBoxRecorder boxes;
    const QString file = folder.filePath(QStringLiteral("short.pes"));
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(100, 'x'));
    }
    LabRun run(folder.path());
    run.reg()->chooseSavedReport = [&] { return file; };
    run.reg()->CmdReview->click();
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(run.report(), nullptr);
    EXPECT_TRUE(run.reg()->isVisible());
    EXPECT_EQ(run.ended, 0);
    EXPECT_EQ(run.program->report.ReviewMode, 0);
}

// A save that cannot be written says so and never claims success.
TEST(RfampReport, AFailedSaveIsNoSuccess)
{
    QTemporaryDir folder;
    lab::MessageBoxRecorder boxes;
    LabRun run(folder.path());
    run.registerStudent();
    run.power();
    run.press(3);
    run.program->report.ReportFileName = folder.filePath(QStringLiteral("no/such/folder/x.pes")).toStdString();
    boxes.clear();
    run.report()->MnuСохр->trigger();
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, QStringLiteral("Невозможно создать файл!"));
}

// The form as Part of the layout gives it: frames and Label36 at their
// twips, every cell inside its frame and clear of the others, every caption
// whole; pictures of the normal and review openings when asked for
// (LAB_SCREENSHOTS=folder).
TEST(RfampReport, LayoutFollowsTheTwips)
{
    QTemporaryDir folder;
    lab::MessageBoxRecorder boxes;
    LabRun run(folder.path());
    run.registerStudent();
    run.power();
    run.press(3);
    FrmОтчет* f = run.report();
    using namespace reportlayout;
    for (int t = 1; t <= 6; ++t) {
        const QWidget* fr = t == 6 ? f->findChild<QWidget*>(QStringLiteral("Frame6")) : run.frame(t);
        ASSERT_NE(fr, nullptr);
        const Box& b = kFrames[t];
        EXPECT_EQ(fr->geometry(), QRect(lab::twips(b.left), lab::twips(b.top), lab::twips(b.width), lab::twips(b.height)))
            << t;
        // Cells inside their frame, clear of each other.
        std::vector<QRect> cells;
        for (const QWidget* w : fr->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (!qobject_cast<const lab::TextCell*>(w) && !qobject_cast<const lab::LabLabel*>(w)) continue;
            EXPECT_TRUE(fr->rect().contains(w->geometry())) << w->objectName().toStdString() << " in " << t;
            for (const QRect& c : cells) EXPECT_FALSE(c.intersects(w->geometry().adjusted(1, 1, -1, -1))) << t;
            cells.push_back(w->geometry());
        }
    }
    EXPECT_EQ(f->Label36->geometry(), QRect(lab::twips(kLabel36.left), lab::twips(kLabel36.top), lab::twips(kLabel36.width),
                                            lab::twips(kLabel36.height)));
    // No two frames overlap, and none lies under Label36.
    for (int a = 1; a <= 6; ++a)
        for (int b = a + 1; b <= 6; ++b) {
            const auto r = [](const Box& x) { return QRect(x.left, x.top, x.width, x.height); };
            EXPECT_FALSE(r(kFrames[a]).intersects(r(kFrames[b]))) << a << " " << b;
            EXPECT_FALSE(r(kFrames[a]).intersects(r(kLabel36)));
        }
    const QStringList cut = lab::testfit::labelsThatDoNotFit(f);
    EXPECT_TRUE(cut.isEmpty()) << cut.join(QStringLiteral("\n")).toStdString();
    // In the window, at the widest texts below: clear of the grid lines.
    const std::vector<lab::testfit::Widest> widestInWindow = {
        {"Text_F_B5_*_E(*)", "5000-10000"}, {"Label_F_B5_*_P(*)", "4999-9999"}, {"Text_Ik_E(*)", "99.99"},
        {"Text_Fo_B2_*_E(*)", " 5000"},     {"Text_Ko_B2_*_E(*)", "5000.0"},   {"Text_K_B3_*_E(*)", "999.9"},
        {"Text_Ck_B4_*_B5_E(*)", " 180"},   {"Text_Fo_B4_E(*)", " 5000"}};
    const QStringList whole = lab::testfit::wholeTextProblems(f, widestInWindow);
    EXPECT_TRUE(whole.isEmpty()) << whole.join(QStringLiteral("\n")).toStdString();

    // The widest values: "4999-9999" in a band-edge box and label, 4999.99 mA.
    run.setSwitch(5, 4);
    run.back();
    run.press(2);
    lab::TextCell* widest = run.box(QStringLiteral("Text_F_B5_4_E(7)"));
    widest->setText(QStringLiteral("5000-10000"));
    EXPECT_EQ(widest->text(), QStringLiteral("5000-10000"));
    EXPECT_TRUE(lab::testfit::lineEditOverflow(widest).isEmpty()) << lab::testfit::lineEditOverflow(widest).toStdString();
    // The widest review texts: a current of 99.99 mA, the range's top in the
    // other 825-twip boxes, a gain of 999.9 and an angle of 180 in the
    // 720-twip boxes of tables 3 and 5.
    const std::pair<const char*, const char*> widestTexts[] = {
        {"Text_Ik_E(1)", "99.99"},    {"Text_Fo_B2_1_E(1)", " 5000"}, {"Text_Ko_B2_2_E(3)", "5000.0"},
        {"Text_U_fo_PRC_E", "5000.0"}, {"Text_PRC_Sзк_E", "5000.0"},   {"Text_K_B3_1_E(1)", "999.9"},
        {"Text_Ko_B4_1_B5_E(4)", "999.9"}, {"Text_Ck_B4_2_B5_E(1)", " 180"}, {"Text_Fo_B4_E(1)", " 5000"}};
    for (const auto& [wide, text] : widestTexts) {
        lab::TextCell* b = run.box(QString::fromUtf8(wide));
        b->blockSignals(true);
        b->QLineEdit::setText(QString::fromUtf8(text));
        EXPECT_TRUE(lab::testfit::lineEditOverflow(b).isEmpty()) << lab::testfit::lineEditOverflow(b).toStdString();
        b->QLineEdit::setText(QString());
        b->blockSignals(false);
    }
    lab::LabLabel* l = run.label(QStringLiteral("Label_F_B5_4_P(7)"));
    l->setCaption(QStringLiteral("4999-9999"));
    EXPECT_TRUE(lab::testfit::overflow(l, l->caption()).isEmpty()) << lab::testfit::overflow(l, l->caption()).toStdString();

    const QByteArray shots = qgetenv("LAB_SCREENSHOTS");
    if (!shots.isEmpty()) f->grab().save(QString::fromLocal8Bit(shots) + QStringLiteral("/rfamplifier-report.png"));
}

}  // namespace
}  // namespace rfamplifier
