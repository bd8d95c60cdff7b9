// The two report parts on a stand-in bench: the view buttons, the fill in
// "0.0" ("0.00" in table 4.6's Кд), the check in its order with its colours,
// the deviation warning at a part's load, the menus, the part switch, the
// close box, printing and saving through the shared services, and review.
#include "report_support.h"

#include "platform/ui/LabFrame.h"
#include "platform/ui/Twips.h"
#include "shell/ui/ReportPart.h"
#include "trainers/envdetectors/forms/report/PartTables.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QScreen>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>

namespace {

using envdetectorstest::Rig;
using envdetectorstest::verdict;

struct Parts : ::testing::Test {
    Rig rig;
    lab::MessageBoxRecorder boxes;
    envdetectors::ReportRecord& r() { return rig.state.ReportRecord; }
    QString caption(int part, const char* name) const
    {
        auto* l = rig.label(part, QString::fromUtf8(name));
        EXPECT_NE(l, nullptr) << name;
        return l ? l->caption() : QString();
    }
    int colour(int part, const char* name) const { return verdict(rig.label(part, QString::fromUtf8(name))); }
};

TEST_F(Parts, ViewButtonsShowTheirPartAndHideTheBench)
{
    rig.report->Command4_Click();
    ASSERT_NE(rig.report->part(1), nullptr);
    EXPECT_EQ(rig.report->part(1)->objectName(), QStringLiteral("FrmОтчет2"));
    EXPECT_TRUE(rig.report->part(1)->isVisible());
    EXPECT_FALSE(rig.bench.window.isVisible());
    EXPECT_EQ(rig.report->part(2), nullptr);
    // Centred on the screen.
    const QRect screen = rig.report->part(1)->screen()->availableGeometry();
    const QRect frame = rig.report->part(1)->frameGeometry();
    EXPECT_LE(std::abs(frame.center().x() - screen.center().x()), 2);
    EXPECT_LE(std::abs(frame.center().y() - screen.center().y()), 2);
    rig.report->Command3_Click();
    EXPECT_EQ(rig.report->part(2)->objectName(), QStringLiteral("FrmОтчет1"));
    EXPECT_EQ(caption(2, "Label1"), QStringLiteral("Отчёт по лабораторной работе \"Детекторы АМ сигналов\". Часть 2"));
    EXPECT_EQ(caption(1, "Label1"), QStringLiteral("Отчёт по лабораторной работе \"Детекторы АМ сигналов\". Часть 1"));
}

TEST_F(Parts, MenusLeftToRightAndTheSwitch)
{
    rig.report->openPart(1);
    auto names = [](QWidget* part) {
        QStringList out;
        for (QAction* a : static_cast<lab::LabForm*>(part)->menuBar()->actions()) out << a->text();
        return out;
    };
    const QStringList bar{"Печать", "Выход", "К эксперименту", "На регистрационную форму", "Отчёт"};
    EXPECT_EQ(names(rig.report->part(1)), bar);
    auto* menu = rig.report->part(1)->findChild<QMenu*>(QStringLiteral("MnuОтчет"));
    ASSERT_NE(menu, nullptr);
    QStringList items;
    for (QAction* a : menu->actions()) items << a->text();
    EXPECT_EQ(items, (QStringList{"2 Часть", "Сохранить"}));
    // The switch hides this part and shows the other, neither filled nor checked.
    rig.state.TableFilled[6] = 1;
    r().Low_Uin_SA5_1_E[1] = 5;
    rig.report->part(1)->switches.front()->trigger();
    EXPECT_FALSE(rig.report->part(1)->isVisible());
    ASSERT_NE(rig.report->part(2), nullptr);
    EXPECT_TRUE(rig.report->part(2)->isVisible());
    EXPECT_EQ(caption(2, "Label_Low_Uin_SA5_1_E(1)"), QString());
    EXPECT_EQ(rig.report->part(2)->switches.front()->text(), QStringLiteral("1 Часть"));
    EXPECT_EQ(names(rig.report->part(2)), bar);
}

TEST_F(Parts, APartOpenedBeforeAnyFinalisationShowsOnlyTheHeader)
{
    r().Surname = "Сидоров";
    r().Group = "РТ-41";
    r().High_Io_SA6_2_P[1] = 5;
    rig.report->openPart(1);
    EXPECT_EQ(caption(1, "Label_FIO(1)"), QStringLiteral("Сидоров") + QString(13, ' '));
    EXPECT_EQ(caption(1, "Label_FIO(4)"), QStringLiteral("РТ-41") + QString(5, ' '));
    EXPECT_EQ(caption(1, "Label_High_Io_SA6_2_P(1)"), QString());
    EXPECT_EQ(colour(1, "Label_High_Io_SA6_2_E(1)"), -1);
    EXPECT_EQ(boxes.count(), 0);
}

// Fill and check: formats, exactly 10 % passes, 11.1 against 10 fails and
// raises the flag, P ≤ 0 is red without it; a table that is not finalised
// is left alone.
TEST_F(Parts, FillAndCheckWithTheirFormatsAndColours)
{
    for (int t : {1, 4, 5, 6, 9}) rig.state.TableFilled[t] = 1;
    r().High_Io_SA6_2_P[1] = 10, r().High_Io_SA6_2_E[1] = 11;      // exactly 10 %
    r().High_Io_SA6_2_P[2] = 10, r().High_Io_SA6_2_E[2] = 11.1f;   // beyond
    r().High_Io_SA6_3_P[3] = 0, r().High_Io_SA6_3_E[3] = 0;        // no expected value
    r().High_Mkrit1_P = 22.8f, r().High_Mkrit1_E = 23;
    r().High_Kg_m_20_SA6_2_P = 4, r().High_Kg_m_20_SA6_2_E = 4;     // stored before row 1
    r().High_Kg_m_20_SA6_1_P = 2, r().High_Kg_m_20_SA6_1_E = 9;
    r().High_Mkrit2_SA6_3_P = 99, r().High_Mkrit2_SA6_3_E = 99;
    r().High_UoutF_exp_P = 50, r().High_UoutF_exp_E = 500;         // table 4.2 not finalised
    rig.report->openPart(1);
    EXPECT_EQ(caption(1, "Label_High_Io_SA6_2_P(1)"), QStringLiteral("10.0"));
    EXPECT_EQ(caption(1, "Label_High_Io_SA6_2_E(2)"), QStringLiteral("11.1"));
    EXPECT_EQ(colour(1, "Label_High_Io_SA6_2_E(1)"), 10);
    EXPECT_EQ(colour(1, "Label_High_Io_SA6_2_E(2)"), 12);
    EXPECT_EQ(colour(1, "Label_High_Io_SA6_3_E(3)"), 12);
    EXPECT_EQ(colour(1, "Label_High_Mkrit1_E"), 10);
    EXPECT_EQ(caption(1, "Label_High_Kg_m_20_SA6_1_E"), QStringLiteral("9.0"));
    EXPECT_EQ(colour(1, "Label_High_Kg_m_20_SA6_1_E"), 12);
    EXPECT_EQ(colour(1, "Label_High_Kg_m_20_SA6_2_E"), 10);
    EXPECT_EQ(colour(1, "label_High_Mkrit2_SA6_3_E"), 10);
    EXPECT_EQ(caption(1, "label_High_Mkrit2_SA6_3_P"), QStringLiteral("99.0"));
    EXPECT_EQ(caption(1, "Label_High_UoutF_exp_E"), QString());
    EXPECT_EQ(colour(1, "Label_High_UoutF_exp_E"), -1);
    EXPECT_EQ(rig.state.MismatchFound, -1);
    EXPECT_EQ(boxes.count(), 0);  // part 1's load came before its check
    // Part 2: Кд of table 4.6 with two decimals, of table 4.9 with one; its
    // load warns of part 1's mismatch.
    r().Low_Kd_SA5_1_P[1] = 0.456f, r().Low_Kd_SA5_1_E[1] = 0.456f;
    r().Kd_Uin_tranzistor_P[1] = 0.456f, r().Kd_Uin_tranzistor_E[1] = 0.456f;
    rig.report->openPart(2);
    EXPECT_EQ(caption(2, "Label_Low_Kd_SA5_1_P(1)"), QStringLiteral("0.46"));
    EXPECT_EQ(caption(2, "label_Kd_Uin_tranzistor_E(1)"), QStringLiteral("0.5"));
    EXPECT_EQ(colour(2, "Label_Low_Kd_SA5_1_E(1)"), 10);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, lab::reportparttext::deviation);
    // The flag is never reset: all green now, still -1.
    r().High_Io_SA6_2_E[2] = 10;
    rig.report->openPart(1);
    EXPECT_EQ(colour(1, "Label_High_Io_SA6_2_E(2)"), 10);
    EXPECT_EQ(rig.state.MismatchFound, -1);
}

// The check's visiting order: a value too large for it ends the check with
// its message; what it reached before is coloured, the rest is not.
TEST_F(Parts, ACheckErrorEndsTheCheckInItsOrder)
{
    for (int t = 1; t <= 5; ++t) rig.state.TableFilled[t] = 1;
    for (int i = 1; i <= 8; ++i) r().High_Uout_F_SA4_1_P[i] = r().High_Uout_F_SA4_2_P[i] = 1, r().High_Uout_F_SA4_1_E[i] = r().High_Uout_F_SA4_2_E[i] = 1;
    for (int i = 1; i <= 4; ++i) r().High_Io_SA6_2_P[i] = r().High_Io_SA6_3_P[i] = 1;
    r().High_Uout_F_SA4_2_P[3] = 1e-30f;
    r().High_Uout_F_SA4_2_E[3] = 3e38f;  // the deviation overflows a single
    r().High_UoutF_exp_P = 1, r().High_UoutF_exp_E = 1;
    rig.report->openPart(1);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, QStringLiteral("Ошибка при проверке данных!"));
    EXPECT_EQ(boxes.last().title, QStringLiteral("Ошибка!"));
    EXPECT_EQ(boxes.last().icon, lab::MsgIcon::Critical);
    EXPECT_EQ(colour(1, "Label_High_Io_SA6_3_E(4)"), 12);          // table 4.1 first
    EXPECT_EQ(colour(1, "Label_High_Uout_F_SA4_1_E(3)"), 10);      // row 3, SA4 "1" before "2"
    EXPECT_EQ(colour(1, "Label_High_Uout_F_SA4_2_E(3)"), -1);      // the failure
    EXPECT_EQ(colour(1, "Label_High_Uout_F_SA4_1_E(4)"), -1);      // never reached
    EXPECT_EQ(colour(1, "Label_High_UoutF_exp_E"), -1);            // table 4.2 after 4.3
}

// The close box acts as "К эксперименту": the part hidden, the bench shown,
// no invisible program left behind.
TEST_F(Parts, TheCloseBoxGoesBackToTheBench)
{
    rig.report->openPart(2);
    ASSERT_FALSE(rig.bench.window.isVisible());
    rig.report->part(2)->close();
    EXPECT_TRUE(rig.bench.window.isVisible());
    ASSERT_NE(rig.report->part(2), nullptr);  // hidden, still loaded
    EXPECT_FALSE(rig.report->part(2)->isVisible());
    rig.report->openPart(1);
    rig.report->part(1)->MnuExp->trigger();
    EXPECT_TRUE(rig.bench.window.isVisible());
    EXPECT_FALSE(rig.report->part(1)->isVisible());
}

TEST_F(Parts, SaveWritesTheRecordOnlyThroughTheSharedWriter)
{
    QTemporaryDir dir;
    r().Surname = "Сидоров";
    r().High_Kg_m_20_SA6_1_E = 12.5f;
    rig.state.ReportFileName = dir.filePath("r.pes").toStdString();
    rig.report->openPart(1);
    rig.report->part(1)->MnuСохр->trigger();
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().title, QStringLiteral("Запись файла"));
    QFile f(dir.filePath("r.pes"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    ASSERT_EQ(bytes.size(), 824);
    EXPECT_EQ(bytes.mid(70, 2), QByteArray("\xff\xff", 2));
    float v = 0;
    std::memcpy(&v, bytes.constData() + 308, 4);
    EXPECT_EQ(v, 12.5f);
    f.close();
    // A missing folder and a read-only file: the message, no confirmation,
    // the old file kept.
    for (int k = 0; k < 2; ++k) {
        SCOPED_TRACE(k);
        boxes.clear();
        if (k == 0) {
            rig.state.ReportFileName = dir.filePath("missing/r.pes").toStdString();
        } else {
            rig.state.ReportFileName = dir.filePath("r.pes").toStdString();
            ::chmod(rig.state.ReportFileName.c_str(), 0444);
            ::chmod(dir.path().toLocal8Bit().constData(), 0555);
            r().High_Kg_m_20_SA6_1_E = 1;
        }
        rig.report->part(1)->MnuСохр->trigger();
        ASSERT_EQ(boxes.count(), 1);
        EXPECT_EQ(boxes.last().text, QStringLiteral("Невозможно создать файл!"));
        EXPECT_EQ(boxes.last().title, QStringLiteral("Ошибка!"));
    }
    ::chmod(dir.path().toLocal8Bit().constData(), 0755);
    QFile again(dir.filePath("r.pes"));
    ASSERT_TRUE(again.open(QIODevice::ReadOnly));
    EXPECT_EQ(again.readAll(), bytes);
}

TEST_F(Parts, PrintingCancelledPrintsNothingAndThePdfIsOnePage)
{
    {
        auto* dialogs = new envdetectorstest::CancelledDialogs;
        Rig cancelled{std::unique_ptr<lab::PrintDialogs>(dialogs)};
        cancelled.report->openPart(1);
        boxes.answer(lab::MsgResult::Yes);
        cancelled.report->part(1)->mnuПеч->trigger();
        EXPECT_EQ(dialogs->asked, 1);
        EXPECT_EQ(boxes.count(), 1);  // the question only: no failure, no print
        EXPECT_EQ(boxes.last().text, QStringLiteral("Готовы печатать?"));
        EXPECT_EQ(boxes.last().title, QStringLiteral("  "));
    }
    QTemporaryDir dir;
    auto* pdf = new envdetectorstest::PdfDialogs;
    pdf->file = dir.filePath("part.pdf");
    pdf->pageSetUp = false;  // a cancelled page set-up prints with 20/20/10/20 mm
    Rig printing{std::unique_ptr<lab::PrintDialogs>(pdf)};
    QApplication::clipboard()->setText(QStringLiteral("the student's clipboard"));
    printing.report->openPart(2);
    boxes.clear();
    boxes.answer(lab::MsgResult::Yes);
    printing.report->part(2)->mnuПеч->trigger();
    QFile f(dir.filePath("part.pdf"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF"));
    EXPECT_EQ(QString::fromLatin1(bytes).count(QRegularExpression("/Type\\s*/Page[^s]")), 1);
    EXPECT_EQ(printing.printer->margins(), (lab::PrintMargins{20, 20, 10, 20}));
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("the student's clipboard"));
    EXPECT_EQ(printing.report->part(1), nullptr);  // printing part 2 touches nothing of part 1
}

// Review: every table filled and checked whatever TableFilled holds, the
// same colours; "Сохранить" disabled; the exit and registration commands ask
// nothing.
TEST_F(Parts, ReviewFillsAndChecksEveryTable)
{
    rig.state.ReviewMode = 1;
    r().Low_Uin_SA3_1_P = 2.0f, r().Low_Uin_SA3_1_E = 2.1f;
    r().Kg_Uin_tranzistor_P[5] = 3, r().Kg_Uin_tranzistor_E[5] = 0;  // never typed
    r().Low_Kg_SA3_2_P = 0;                                             // no expected value
    rig.report->openPart(2);
    EXPECT_EQ(caption(2, "label_Low_Uin_SA3_1_E"), QStringLiteral("2.1"));
    EXPECT_EQ(colour(2, "label_Low_Uin_SA3_1_E"), 10);
    EXPECT_EQ(caption(2, "label_Kg_Uin_tranzistor_E(5)"), QStringLiteral("0.0"));
    EXPECT_EQ(colour(2, "label_Kg_Uin_tranzistor_E(5)"), 12);
    EXPECT_EQ(colour(2, "Label_Low_Kg_SA3_2_E"), 12);
    EXPECT_EQ(rig.state.MismatchFound, -1);
    EXPECT_FALSE(rig.report->part(2)->MnuСохр->isEnabled());
    boxes.clear();
    rig.report->part(2)->mnuOK->trigger();
    EXPECT_EQ(rig.ended, 1);
    rig.report->part(2)->MnuRet->trigger();
    EXPECT_EQ(rig.registrations, 1);
    EXPECT_EQ(boxes.count(), 0);
    EXPECT_EQ(rig.report->part(2), nullptr);
}

// The frames of both parts at their places and sizes, every label's text
// fitting at its widest.
TEST_F(Parts, FramesAtTheirPlaces)
{
    struct Place {
        int part, n, left, top, width, height;
        const char* caption;
    } places[] = {
        {1, 1, 810, 1260, 5565, 3750, "Таблица 4.1. Детекторная характеристика"},
        {1, 2, 7770, 1260, 5685, 2295, "Таблица 4.2. Коэффициент передачи детектора"},
        {1, 3, 570, 5010, 5925, 5695, "Таблица 4.3. Частотная характеристика детектора"},
        {1, 4, 7950, 3600, 5295, 2265, "Таблица 4.4.  Инерционность нагрузки"},
        {1, 5, 6720, 5970, 7695, 3825, "Таблица 4.5. Влияние нагрузки по переменному току"},
        {2, 6, 270, 1080, 14025, 4395, "Таблица 4.6. Зависимость Кд(Uвх)"},
        {2, 7, 270, 5550, 5595, 2805, "Таблица 4.7  НИ в режиме слабого сигнала"},
        {2, 8, 240, 8460, 6315, 2295, "Таблица 4.8  Влияние степени связи АД с УСПЧ на НИ"},
        {2, 9, 6750, 5670, 7665, 3885, "Таблица 4.9.  Транзисторный детектор"},
    };
    rig.report->openPart(1);
    rig.report->openPart(2);
    for (const Place& p : places) {
        SCOPED_TRACE(p.n);
        lab::LabFrame* f = rig.report->part(p.part)->frame(QStringLiteral("FrameТаблица(%1)").arg(p.n));
        ASSERT_NE(f, nullptr);
        // To the pixel: 5695 twips are 380 pixels, shown as 5700.
        const QRect g = lab::twipsGeometry(f);
        EXPECT_NEAR(g.left(), p.left, 15);
        EXPECT_NEAR(g.top(), p.top, 15);
        EXPECT_NEAR(g.width(), p.width, 15);
        EXPECT_NEAR(g.height(), p.height, 15);
        EXPECT_EQ(f->title(), QString::fromUtf8(p.caption));
        // Every cell inside its frame.
        for (auto* l : f->findChildren<lab::LabLabel*>())
            EXPECT_TRUE(QRect(QPoint(0, 0), f->size()).contains(l->geometry())) << l->objectName().toStdString();
    }
}

}  // namespace

namespace {

// A crafted record under review: a value too large for the check ends it
// with its message at the first cell of part 2's order; nothing else is
// coloured, and the fill still shows every cell.
TEST_F(Parts, ReviewOfACraftedRecordEndsTheCheckWithItsMessage)
{
    rig.state.ReviewMode = 1;
    r().Low_Uin_SA5_1_P[1] = 1e-30f;
    r().Low_Uin_SA5_1_E[1] = 3e38f;
    r().Low_Uin_SA5_2_P[1] = 1, r().Low_Uin_SA5_2_E[1] = 1;
    rig.report->openPart(2);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, QStringLiteral("Ошибка при проверке данных!"));
    EXPECT_EQ(colour(2, "Label_Low_Uin_SA5_1_E(1)"), -1);
    EXPECT_EQ(colour(2, "Label_Low_Uin_SA5_2_E(1)"), -1);
    EXPECT_EQ(rig.state.MismatchFound, 0);
    EXPECT_EQ(caption(2, "Label_Low_Uin_SA5_2_E(1)"), QStringLiteral("1.0"));
    EXPECT_FALSE(caption(2, "Label_Low_Uin_SA5_1_E(1)").isEmpty());
}

}  // namespace
