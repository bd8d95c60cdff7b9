// The band-pass trainer's report parts driven as a student and a teacher
// drive them: registration, the bench's switches, generator level and table
// buttons, typing into the boxes, finalisation, the save, power-off, and a
// review of the saved file through the registration form.
#include "platform/core/RandomSource.h"
#include "platform/testsupport/InputEvents.h"
#include "platform/testsupport/PdfDialogs.h"
#include "platform/testsupport/LabelFit.h"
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
#include "trainers/bandpassamps/forms/Program.h"
#include "trainers/bandpassamps/forms/FormResearchTexts.h"
#include "trainers/bandpassamps/tests/forms_support.h"

#include <QAction>
#include <QFile>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace bandpassamps {
namespace {

using formtest::kSwitches;

using lab::testprint::PdfDialogs;

// A whole program on a fixed seed, with the chime and the message boxes heard.
struct LabRun {
    explicit LabRun(const QString& folder, std::uint64_t seed = 20261231,
                    std::unique_ptr<lab::PrintDialogs> dialogs = std::make_unique<PdfDialogs>(QString()))
        : random(seed)
    {
        shell = lab::Shell{shellTexts(), [this] { ++ended; }};
        program = std::make_unique<Program>(shell, random, std::move(dialogs));
        program->parts.playSound = [this](const QString& f) { chimes.push_back(f); };
        program->showRegistration();
        reg()->folder = folder;
    }
    ~LabRun()
    {
        program->parts.unloadAll();
        program->benchForm.unload();
        program->registration.unload();
    }
    lab::FrmRegistration* reg() { return program->registration.peek(); }
    FormResearch* bench() { return program->benchForm.peek(); }
    void registerStudent()
    {
        lab::shelltest::enterStudent(reg(), QStringLiteral("Петров"), QStringLiteral("Пётр"), QStringLiteral("Петрович"),
                                     QStringLiteral("РТ-21"));
    }
    QWidget* picture(int n) { return bench()->findChild<QWidget*>(QStringLiteral("Picture%1").arg(n)); }
    void setSwitch(int sw, int p)
    {
        const auto& s = kSwitches[size_t(sw - 1)];
        for (int guard = 0; guard < 5 && program->bench.Position(sw) != p; ++guard)
            lab::testinput::clickMiddle(picture(s.pictures[size_t(program->bench.Position(sw) - 1)]));
        ASSERT_EQ(program->bench.Position(sw), p) << "SA" << sw;
    }
    // 1: 1 V … 5: 10 mV, as the bench's attenuator row has them.
    void attenuator(int index)
    {
        lab::testinput::clickMiddle(bench()->findChild<QWidget*>(QStringLiteral("LabelAtt(%1)").arg(index)));
    }
    // The generator level `v` exactly, by the attenuator row and the level scrollbar.
    void level(float v)
    {
        for (int a = 1; a <= 6; ++a) {
            attenuator(a);
            auto* bar = bench()->findChild<lab::LabScrollBar*>(QStringLiteral("HScrU"));
            for (int x = bar->min(); x <= bar->max(); ++x) {
                bar->setValue(x);
                if (program->bench.GeneratorLevel == v) return;
            }
        }
        FAIL() << "no level " << v;
    }
    void press(int table) { bench()->tableButton(table)->click(); }
    BandPassPart* part(int n) { return program->parts.peek(n); }
    lab::TextCell* box(int n, const QString& name) { return part(n)->findChild<lab::TextCell*>(name); }
    lab::LabLabel* label(int n, const QString& name) { return part(n)->findChild<lab::LabLabel*>(name); }
    lab::LabCheckBox* check(int n, int table)
    {
        return part(n)->findChild<lab::LabCheckBox*>(QStringLiteral("Check1(%1)").arg(table));
    }
    // Table 1 with SA5 "1": the single circuit, SA4 "2", SA10 "1".
    void setUpTable1()
    {
        setSwitch(3, 1);
        setSwitch(1, 1);
        setSwitch(8, 1);
        setSwitch(4, 2);
        setSwitch(10, 1);
        setSwitch(5, 1);
    }

    lab::SeededRandom random;
    lab::Shell shell;
    int ended = 0;
    std::vector<QString> chimes;
    std::unique_ptr<Program> program;
};

QString typed(float v) { return QString::number(std::lround(v)); }

TEST(BandPassParts, TableOnePressTypeFinaliseSaveAndReviewGiveTheSameVerdicts)
{
    QTemporaryDir folder;
    lab::MessageBoxRecorder boxes;
    QByteArray saved;
    QString file;
    std::vector<QString> verdicts;  // box text colours of table 1, SA5 "1" fмин
    std::vector<QString> shownP;
    {
        LabRun run(folder.path());
        run.registerStudent();
        run.setSwitch(9, 1);
        run.setUpTable1();
        run.press(1);
        ASSERT_NE(run.part(1), nullptr);
        EXPECT_EQ(run.part(2), nullptr);  // a part never used is not created
        EXPECT_TRUE(run.part(1)->isVisible());
        EXPECT_TRUE(run.bench()->isVisible());  // the bench stays
        EXPECT_TRUE(run.check(1, 1)->isEnabled());
        EXPECT_FALSE(run.check(1, 2)->isEnabled());
        EXPECT_TRUE(run.box(1, QStringLiteral("Text_1_F_SA5_1_min_E(1)"))->isEnabled());
        EXPECT_FALSE(run.box(1, QStringLiteral("Text_1_F_SA5_2_min_E(1)"))->isEnabled());
        ReportRecord& r = run.program->report.ReportRecord;
        ASSERT_GT(r.T1_F_SA5_1_min_P[1], 0);
        // The label stays empty until the table is finalised.
        EXPECT_TRUE(run.label(1, QStringLiteral("Label_1_F_SA5_1_min_P(1)"))->caption().isEmpty());

        // Row 1 within 10 %, row 2 beyond; the rest untyped.
        lab::TextCell* b1 = run.box(1, QStringLiteral("Text_1_F_SA5_1_min_E(1)"));
        lab::TextCell* b2 = run.box(1, QStringLiteral("Text_1_F_SA5_1_min_E(2)"));
        lab::testinput::typeKeys(b1, typed(r.T1_F_SA5_1_min_P[1] * 1.05f));
        lab::testinput::typeKeys(b2, typed(r.T1_F_SA5_1_min_P[2] * 1.3f));
        EXPECT_EQ(r.T1_F_SA5_1_min_E[1], float(std::lround(r.T1_F_SA5_1_min_P[1] * 1.05f)));
        // Beyond the box's range: the validator keeps it out of the record.
        lab::testinput::typeKeys(run.box(1, QStringLiteral("Text_1_F_SA5_1_max_E(1)")), QStringLiteral("-"));
        EXPECT_EQ(r.T1_F_SA5_1_max_E[1], 0);

        const int before = boxes.count();
        run.check(1, 1)->click();
        EXPECT_EQ(run.chimes, std::vector<QString>{QStringLiteral("tada.WAV")});
        ASSERT_GT(boxes.count(), before);  // entries off by more than 10 %: the warning
        EXPECT_TRUE(boxes.last().text.contains(QStringLiteral("Замечено существенное отличие")));
        EXPECT_FALSE(run.check(1, 1)->isEnabled());
        EXPECT_EQ(run.label(1, QStringLiteral("Label_1_F_SA5_1_min_P(1)"))->caption(),
                  QString::fromStdString(lab::displayValue(r.T1_F_SA5_1_min_P[1], lab::DisplayForm::Fixed1, '.')));
        EXPECT_EQ(b1->foreColor(), lab::qbColor(lab::kColorLightGreen));
        EXPECT_EQ(b2->foreColor(), lab::qbColor(lab::kColorLightRed));
        for (int i = 1; i <= 7; ++i) {
            verdicts.push_back(run.box(1, QStringLiteral("Text_1_F_SA5_1_min_E(%1)").arg(i))->foreColor().name());
            shownP.push_back(run.label(1, QStringLiteral("Label_1_F_SA5_1_min_P(%1)").arg(i))->caption());
        }

        run.part(1)->MnuСохр_Click();
        file = QString::fromStdString(run.program->report.ReportFileName);
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << file.toStdString();
        saved = f.readAll();
        ASSERT_EQ(saved.size(), kRecordLength);
        EXPECT_EQ(quint8(saved[70]), 0xFF);
        EXPECT_EQ(quint8(saved[71]), 0xFF);
        // Surname in code page 1251, padded with blanks.
        EXPECT_EQ(quint8(saved[0]), 0xCF);  // "П"
        EXPECT_EQ(saved[19], ' ');
        // The model block of the instance on the bench, at 1592.
        const std::string model = ModelParameters::layout().write(&r.Model);
        ASSERT_EQ(int(model.size()), kModelParametersLength);
        EXPECT_EQ(saved.mid(kModelOffset).toStdString(), model);
        EXPECT_GT(r.Model.ModelL2, 0);

        // Power-off unloads the part; the names stay in the record.
        run.setSwitch(9, 2);
        EXPECT_EQ(run.part(1), nullptr);
        EXPECT_EQ(run.part(2), nullptr);
        EXPECT_EQ(run.program->report.ReportRecord.Surname.trimmed(), "Петров");
        EXPECT_EQ(run.program->report.ReportRecord.T1_F_SA5_1_min_P[1], 0);
    }

    // The teacher reviews the file: the same expected values and verdicts,
    // the record as saved.
    LabRun review(folder.path(), 7);
    review.reg()->chooseSavedReport = [&] { return file; };
    review.reg()->CmdReview->click();
    ASSERT_NE(review.bench(), nullptr);
    EXPECT_EQ(review.program->report.ReviewMode, 1);
    review.bench()->Command1_Click();
    ASSERT_NE(review.part(1), nullptr);
    EXPECT_EQ(review.part(2), nullptr);
    EXPECT_FALSE(review.bench()->isVisible());
    for (int i = 1; i <= 7; ++i) {
        EXPECT_EQ(review.box(1, QStringLiteral("Text_1_F_SA5_1_min_E(%1)").arg(i))->foreColor().name(),
                  verdicts[size_t(i - 1)])
            << i;
        EXPECT_EQ(review.label(1, QStringLiteral("Label_1_F_SA5_1_min_P(%1)").arg(i))->caption(), shownP[size_t(i - 1)]);
    }
    EXPECT_EQ(review.label(1, QStringLiteral("Label_FIO(1)"))->caption().trimmed(), QStringLiteral("Петров"));
    EXPECT_TRUE(review.part(1)->Label36->caption().startsWith(QStringLiteral("Параметры модели:    L2= ")));
    EXPECT_FALSE(review.part(1)->Command1->isEnabled());
    // The fill stores nothing back.
    const std::string held = ReportRecord::layout().write(&review.program->report.ReportRecord);
    EXPECT_EQ(held, saved.toStdString());
}

TEST(BandPassParts, APressAtTheWrongSetUpStoresNothingButShowsThePart)
{
    QTemporaryDir folder;
    lab::MessageBoxRecorder boxes;
    LabRun run(folder.path());
    run.registerStudent();
    run.setSwitch(9, 1);
    run.setUpTable1();
    run.setSwitch(10, 2);  // table 3's switches
    run.attenuator(5);     // 10 mV: table 3 asks for 25 mV
    run.press(3);
    ASSERT_NE(run.part(1), nullptr);
    EXPECT_TRUE(run.part(1)->isVisible());
    EXPECT_FALSE(run.check(1, 3)->isEnabled());
    EXPECT_FALSE(run.box(1, QStringLiteral("Text_3_F_SA5_1_E(1)"))->isEnabled());
    for (int i = 1; i <= 5; ++i) EXPECT_EQ(run.program->report.ReportRecord.T3_U_SA5_1_P[i], 0) << i;
    // The part switch opens part 2 and rechecks it: every box red, no flag.
    run.part(1)->Command3->click();
    ASSERT_NE(run.part(2), nullptr);
    EXPECT_TRUE(run.part(2)->isVisible());
    EXPECT_FALSE(run.part(1)->isVisible());
    EXPECT_EQ(run.box(2, QStringLiteral("Text_6_U_E(9)"))->foreColor(), lab::qbColor(lab::kColorLightRed));
    EXPECT_EQ(run.program->report.MismatchFound, 0);
    // "Вернуться к эксперименту": the bench again.
    run.part(2)->Command1->click();
    EXPECT_FALSE(run.part(2)->isVisible());
    EXPECT_TRUE(run.bench()->isVisible());
}

TEST(BandPassParts, TheCloseBoxOfAPartReturnsToTheBench)
{
    QTemporaryDir folder;
    lab::MessageBoxRecorder boxes;
    LabRun run(folder.path());
    run.registerStudent();
    run.setSwitch(9, 1);
    run.setUpTable1();
    run.press(1);
    run.bench()->hide();
    run.part(1)->close();
    EXPECT_FALSE(run.part(1)->isVisible());
    EXPECT_TRUE(run.bench()->isVisible());
    // Locked like "Вернуться ".
    EXPECT_FALSE(run.check(1, 1)->isEnabled());
}

// A record the program did not write: values no box can show.
TEST(BandPassParts, ReviewShowsCraftedValuesAsTheyAreAndJudgesThemWithoutStoring)
{
    QTemporaryDir folder;
    lab::MessageBoxRecorder boxes;
    ReportRecord crafted;
    crafted.Surname = "Сидоров";
    crafted.Group = "РТ-31";
    crafted.SavedFlag = -1;
    crafted.T1_F_SA5_1_min_P[1] = 6000;
    crafted.T1_F_SA5_1_min_E[1] = 6000;  // above the boxes' 5000
    crafted.T1_F_SA5_1_min_P[2] = 400;
    crafted.T1_F_SA5_1_min_E[2] = std::numeric_limits<float>::quiet_NaN();
    crafted.T1_F_SA5_1_min_P[3] = 400;
    crafted.T1_F_SA5_1_min_E[3] = 412.34f;
    crafted.Model.ModelR5 = 1e9f;  // beyond CInt
    const QString file = folder.filePath(QStringLiteral("crafted.dat"));
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        const std::string bytes = ReportRecord::layout().write(&crafted);
        f.write(bytes.data(), qint64(bytes.size()));
    }
    LabRun review(folder.path());
    review.reg()->chooseSavedReport = [&] { return file; };
    review.reg()->CmdReview->click();
    ASSERT_NE(review.bench(), nullptr) << (boxes.count() ? boxes.last().text.toStdString() : "");
    review.bench()->Command1_Click();
    ASSERT_NE(review.part(1), nullptr);
    // Above what a box takes: shown in the general form and judged a failure.
    EXPECT_EQ(review.box(1, QStringLiteral("Text_1_F_SA5_1_min_E(1)"))->text(), QStringLiteral(" 6000"));
    EXPECT_EQ(review.box(1, QStringLiteral("Text_1_F_SA5_1_min_E(3)"))->text(), QStringLiteral("412.3"));
    EXPECT_EQ(review.box(1, QStringLiteral("Text_1_F_SA5_1_min_E(1)"))->foreColor(), lab::qbColor(lab::kColorLightRed));
    // A NaN never passes.
    EXPECT_EQ(review.box(1, QStringLiteral("Text_1_F_SA5_1_min_E(2)"))->foreColor(), lab::qbColor(lab::kColorLightRed));
    EXPECT_EQ(review.box(1, QStringLiteral("Text_1_F_SA5_1_min_E(3)"))->foreColor(), lab::qbColor(lab::kColorLightGreen));
    EXPECT_EQ(review.program->report.MismatchFound, -1);
    EXPECT_TRUE(review.part(1)->Label36->caption().contains(QStringLiteral("R5= 1000000000 Ом")))
        << review.part(1)->Label36->caption().toStdString();
    // Nothing typed back: the record holds the file's values.
    EXPECT_EQ(review.program->report.ReportRecord.T1_F_SA5_1_min_E[1], 6000.0f);
    EXPECT_EQ(review.program->report.ReportRecord.T1_F_SA5_1_min_E[3], 412.34f);
    EXPECT_TRUE(std::isnan(review.program->report.ReportRecord.T1_F_SA5_1_min_E[2]));
}

TEST(BandPassParts, AReviewOfAFileGoneMissingKeepsTheRecordAndShowsThePart)
{
    QTemporaryDir folder;
    lab::MessageBoxRecorder boxes;
    ReportRecord rec;
    rec.Surname = "Сидоров";
    rec.SavedFlag = -1;
    rec.T4_U_SA4_1_SA5_1_P[1] = 20;
    rec.T4_U_SA4_1_SA5_1_E[1] = 21;
    const QString file = folder.filePath(QStringLiteral("r.dat"));
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        const std::string bytes = ReportRecord::layout().write(&rec);
        f.write(bytes.data(), qint64(bytes.size()));
    }
    LabRun review(folder.path());
    review.reg()->chooseSavedReport = [&] { return file; };
    review.reg()->CmdReview->click();
    ASSERT_NE(review.bench(), nullptr);
    ASSERT_TRUE(QFile::remove(file));
    const int before = boxes.count();
    review.bench()->Command2_Click();
    ASSERT_NE(review.part(2), nullptr);
    EXPECT_TRUE(review.part(2)->isVisible());
    EXPECT_GT(boxes.count(), before);  // the reader's message
    EXPECT_EQ(review.program->report.ReportRecord.T4_U_SA4_1_SA5_1_E[1], 21.0f);
    EXPECT_EQ(review.label(2, QStringLiteral("Label_4_U_SA4_1_SA5_1_P(1)"))->caption(), QStringLiteral("20.00"));
    EXPECT_EQ(review.box(2, QStringLiteral("Text_4_U_SA4_1_SA5_1_E(1)"))->text(), QStringLiteral("21.00"));
    EXPECT_EQ(review.box(2, QStringLiteral("Text_4_U_SA4_1_SA5_1_E(1)"))->foreColor(), lab::qbColor(lab::kColorLightGreen));
}

TEST(BandPassParts, TableFourSA5TwoRowsFailAtTwelvePercentWhenFinalisedAndPassInTheRecheck)
{
    QTemporaryDir folder;
    lab::MessageBoxRecorder boxes;
    LabRun run(folder.path());
    run.registerStudent();
    run.setSwitch(9, 1);
    run.setSwitch(3, 1);
    run.setSwitch(1, 2);
    run.setSwitch(8, 1);
    run.setSwitch(10, 1);
    run.setSwitch(4, 1);
    run.setSwitch(5, 2);
    run.setSwitch(2, 1);
    run.level(1.0f);
    run.press(4);
    ASSERT_NE(run.part(2), nullptr);
    EXPECT_EQ(run.part(1), nullptr);
    ReportRecord& r = run.program->report.ReportRecord;
    const float p = r.T4_U_SA4_1_SA5_2_P[1];
    ASSERT_GT(p, 0);
    lab::TextCell* b = run.box(2, QStringLiteral("Text_4_U_SA4_1_SA5_2_E(1)"));
    ASSERT_TRUE(b->isEnabled());
    EXPECT_FALSE(run.box(2, QStringLiteral("Text_4_U_SA4_1_SA5_1_E(1)"))->isEnabled());
    // 12 % off; typed as the validator takes it.
    const float e = std::round(p * 1.12f * 100) / 100;
    lab::testinput::typeKeys(b, QString::number(double(e), 'f', 2));
    ASSERT_NEAR(r.T4_U_SA4_1_SA5_2_E[1], e, 1e-3);
    run.check(2, 4)->click();
    EXPECT_EQ(run.label(2, QStringLiteral("Label_4_U_SA4_1_SA5_2_P(1)"))->caption(),
              QString::fromStdString(lab::displayValue(p, lab::DisplayForm::Fixed2, '.')));
    EXPECT_EQ(b->foreColor(), lab::qbColor(lab::kColorLightRed));
    EXPECT_EQ(run.program->report.MismatchFound, -1);
    // Part 1 and back: the recheck of part 2 judges the row at 15 %.
    run.part(2)->Command3->click();
    ASSERT_NE(run.part(1), nullptr);
    run.part(1)->Command3->click();
    EXPECT_EQ(b->foreColor(), lab::qbColor(lab::kColorLightGreen));
    // (Part 1's first load cleared the flag; the pass at 15 % does not raise it.)
    EXPECT_EQ(run.program->report.MismatchFound, 0);
}

// Both parts at 15270 x 10740 twips: every table frame and the finalisation
// frame inside the form and clear of each other, every cell inside its
// frame and clear of the others.  With LAB_SCREENSHOT_DIR set the parts are
// also saved as pictures before and after finalising a table.
TEST(BandPassParts, LayoutFitsTheFormWithoutOverlaps)
{
    QTemporaryDir folder;
    lab::MessageBoxRecorder boxes;
    LabRun run(folder.path());
    run.registerStudent();
    run.program->parts.part(1);
    run.program->parts.part(2);
    const QString shots = qEnvironmentVariable("LAB_SCREENSHOT_DIR");
    for (int n : {1, 2}) {
        BandPassPart* p = run.part(n);
        p->show();
        EXPECT_EQ(p->client()->size(), QSize(lab::twips(15270), lab::twips(10740)));
        const QRect form(QPoint(0, 0), p->client()->size());
        std::vector<QWidget*> frames;
        for (auto* f : p->findChildren<lab::LabFrame*>()) frames.push_back(f);
        EXPECT_EQ(frames.size(), 4u);  // three tables and "Финализация"
        for (QWidget* f : frames) {
            const QRect g(f->mapTo(p->client(), QPoint(0, 0)), f->size());
            EXPECT_TRUE(form.contains(g)) << f->objectName().toStdString();
            for (QWidget* o : frames) {
                if (o == f) continue;
                EXPECT_FALSE(g.intersects(QRect(o->mapTo(p->client(), QPoint(0, 0)), o->size())))
                    << f->objectName().toStdString() << " " << o->objectName().toStdString();
            }
            std::vector<QRect> cells;
            for (QWidget* c : f->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                const QString name = c->objectName();
                if (!name.contains(QStringLiteral("_E(")) && !name.contains(QStringLiteral("_P("))) continue;
                EXPECT_TRUE(QRect(QPoint(0, 0), f->size()).contains(c->geometry())) << name.toStdString();
                // Twips round to whole pixels: neighbours may share one pixel.
                for (const QRect& r : cells)
                    EXPECT_FALSE(r.adjusted(1, 1, -1, -1).intersects(c->geometry().adjusted(1, 1, -1, -1))) << name.toStdString();
                cells.push_back(c->geometry());
            }
        }
        if (!shots.isEmpty()) p->grab().save(QStringLiteral("%1/part%2.png").arg(shots).arg(n));
    }
    EXPECT_EQ(run.part(1)->findChildren<lab::TextCell*>().size(), 68);
    EXPECT_EQ(run.part(2)->findChildren<lab::TextCell*>().size(), 122);
    if (!shots.isEmpty()) {
        run.setSwitch(9, 1);
        run.setUpTable1();
        run.press(1);
        run.check(1, 1)->click();
        run.part(1)->grab().save(shots + QStringLiteral("/part1-final.png"));
        run.setSwitch(3, 3);
        run.setSwitch(8, 1);
        run.level(0.01f);
        run.press(6);
        run.check(2, 6)->click();
        run.part(2)->grab().save(shots + QStringLiteral("/part2-final.png"));
    }
}

// Both parts: every caption, cell and frame caption whole in its window (the
// frame captions' descenders clear of the top grid line).
TEST(BandPassParts, EveryCaptionAndCellIsWhole)
{
    QTemporaryDir folder;
    lab::MessageBoxRecorder boxes;
    LabRun run(folder.path());
    run.registerStudent();
    run.program->parts.part(1);
    run.program->parts.part(2);
    for (int n : {1, 2}) {
        BandPassPart* p = run.part(n);
        p->show();
        EXPECT_EQ(lab::testfit::wholeTextProblems(p).join("\n").toStdString(), "") << n;
    }
}

TEST(BandPassParts, PrintToPdfAndBackToRegistration)
{
    QTemporaryDir folder;
    lab::MessageBoxRecorder boxes;
    const QString pdf = folder.filePath(QStringLiteral("part2.pdf"));
    LabRun run(folder.path(), 3, std::make_unique<PdfDialogs>(pdf));
    run.registerStudent();
    run.setSwitch(9, 1);
    run.setSwitch(3, 3);
    run.setSwitch(8, 1);
    run.level(0.01f);
    run.press(6);
    ASSERT_NE(run.part(2), nullptr);
    boxes.answer(lab::MsgResult::Yes);
    run.part(2)->mnuПеч_Click();
    QFile f(pdf);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.read(5) == "%PDF-");
    lab::testprint::expectPrintedAsText(pdf, run.part(2));
    // "На регистрационную форму" asks, then unloads the parts and the bench.
    boxes.answer(lab::MsgResult::Yes);
    run.part(2)->MnuRet_Click();
    EXPECT_EQ(run.part(2), nullptr);
    EXPECT_FALSE(run.program->benchForm.isLoaded());
    EXPECT_TRUE(run.reg()->isVisible());
}

// Keystrokes and a paste into the last box of every family of both parts:
// the validator of 0 … 5000 without a hyphen, storing into the family's member.
TEST(BandPassParts, EveryBoxFamilyTakesItsRangeAndRefusesTheRest)
{
    QTemporaryDir folder;
    lab::MessageBoxRecorder boxes;
    LabRun run(folder.path());
    run.registerStudent();
    int families = 0;
    for (int n : {1, 2}) {
        BandPassPart* part = run.program->parts.part(n);
        for (const lab::ReportCellFamily& f : part->spec().families) {
            ++families;
            const int i = f.lastIndex();
            part->frame(f.table)->setInputEnabled(true);
            lab::TextCell* box = part->entryBox(f.stem, i);
            ASSERT_NE(box, nullptr) << f.stem;
            box->setEnabled(true);
            float& stored = part->enteredValue(f, i);

            lab::testinput::typeKeys(box, QStringLiteral("123,5"));
            EXPECT_EQ(stored, 123.5f) << f.stem;
            box->setText(QStringLiteral("4999.5"));  // a paste
            EXPECT_EQ(stored, 4999.5f) << f.stem;
            box->setText(QString());
            const int before = boxes.count();
            lab::testinput::typeKeys(box, QStringLiteral("6000"));
            EXPECT_EQ(stored, 0) << f.stem;
            EXPECT_GT(boxes.count(), before) << f.stem;
            EXPECT_TRUE(boxes.last().text.contains(QStringLiteral("Out of Range"))) << f.stem;
            box->setText(QString());
            const int beforeMinus = boxes.count();
            lab::testinput::typeKeys(box, QStringLiteral("-7"));
            EXPECT_GT(boxes.count(), beforeMinus) << f.stem;  // no hyphen in these boxes
            EXPECT_GE(stored, 0) << f.stem;
            EXPECT_FALSE(box->text().contains(QLatin1Char('-'))) << f.stem;
        }
    }
    EXPECT_EQ(families, 30);
}

}  // namespace
}  // namespace bandpassamps
