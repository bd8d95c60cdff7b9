// A whole laboratory run as a student does it, on the real forms: register,
// wire, measure and fix three bands (a comma and an out-of-range value
// typed), the report checked against the model, saved and read back byte by
// byte, printed to PDF, back to the bench and again, then the review of the
// saved file with the deviation warning.
#include <gtest/gtest.h>

#include <QFile>
#include <QLineEdit>
#include <QPrinter>
#include <QTemporaryDir>
#include <cstring>

#include "platform/testsupport/PdfDialogs.h"
#include "platform/testsupport/PrintedText.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CheckOption.h"
#include "platform/ui/LabFrame.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextCell.h"
#include "platform/ui/VbColor.h"
#include "trainers/receivertests/model/ReportTable.h"
#include "trainers/receivertests/tests/forms_fixture.h"

using namespace receivertests;
using namespace receivertests::test;

namespace {

using lab::testprint::PdfDialogs;

// memcpy, because a packed record puts numbers at offsets that need not be aligned. The caller
// keeps offset plus size inside the array.
template <class T>
T at(const QByteArray& b, int offset)
{
    T v;
    std::memcpy(&v, b.constData() + offset, sizeof v);
    return v;
}

// Keys go through the focused box as typed ones do, which is how the comma below becomes a point.
void type(lab::TextCell* box, const QString& keys)
{
    box->setFocus();
    lab::testinput::typeKeys(box, keys);
}

}  // namespace

// Every stage feeds the next, so they cannot be reordered: the bands fixed on the bench fill the
// record, the report form is checked against that record, the saved bytes against its layout, and
// the review against the verdicts taken before saving.
TEST(Student, WholeRunFromRegistrationToReview)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString pdf = dir.filePath(QStringLiteral("report.pdf"));
    ProgramFixture fx;
    // Replaces the fixture's program before a form is open, with print dialogs that write to a PDF
    // in the temporary directory.
    fx.program = std::make_unique<Program>(fx.shell, fx.random, fx.tone, std::make_unique<PdfDialogs>(pdf));
    lab::MessageBoxRecorder boxes;

    // Registration.
    fx.program->showRegistration();
    auto* reg = fx.program->registration.peek();
    reg->folder = dir.path();
    reg->TextSurname->setText(QStringLiteral("Иванов"));
    reg->TextFirstName->setText(QStringLiteral("Иван"));
    reg->TextPatronymic->setText(QStringLiteral("Иванович"));
    reg->TextGroup->setText(QStringLiteral("РТ-11"));
    reg->CmdNewWork->click();
    ASSERT_TRUE(fx.program->setupForm.isLoaded());
    const QString file = QString::fromStdString(fx.program->report.ReportFileName);
    EXPECT_TRUE(file.endsWith(QStringLiteral("РТ-11_Иванов.pes")));

    // Set-up and bench.
    FrmMain* setup = fx.program->setupForm.peek();
    setup->move(0, 0);
    setup->playSound = [](const QString&) {};
    ProgramFixture::placeAll(setup);
    ProgramFixture::wireDiagram(setup);
    // The answer is laid ready beforehand, since a box raised inside click() must be answered
    // before click() returns.
    boxes.answer(lab::MsgResult::Yes);
    setup->findChild<QPushButton*>(QStringLiteral("CmdNext"))->click();
    FrmExp* b = fx.bench();
    ASSERT_NE(b, nullptr);
    b->showNormal();
    b->move(0, 0);
    b->playSound = [](const QString&) {};
    ReceiverBench& m = b->bench();
    auto click = [&](const QString& name) { lab::testinput::clickMiddle(b->findChild<QWidget*>(name)); };
    auto text = [&](int i) { return b->findChild<lab::TextCell*>(QStringLiteral("Text%1").arg(i)); };

    click(QStringLiteral("Picture6"));
    // The receiver has to be on: UpdateBench does nothing without power, and fixing would copy
    // expected values that were never formed.
    click(QStringLiteral("LblTurn3"));
    struct Reading {
        int band;
        std::vector<std::pair<int, QString>> keys;
    };
    // Box numbers index EntryTexts: 9 and 8 are the band edges, 1 the tuning, 2 the sensitivity, 3
    // Ssk, 6 Band, 7 Kreg. The lower edge of band 1 is drawn between 145 and 152, so 150 is at
    // most 5 · 100 / 145 = 3.4 % off. Bands 3, 4, 6 and 7 stay unfixed, which gives the report and
    // the file both kinds.
    const Reading readings[] = {
        {1, {{9, QStringLiteral("150")}, {8, QStringLiteral("285")}, {1, QStringLiteral("200")},
             {2, QStringLiteral("3,5")}, {3, QStringLiteral("2500")}, {6, QStringLiteral("4000")}}},
        {2, {{1, QStringLiteral("1000")}, {7, QStringLiteral("34")}}},
        {5, {{1, QStringLiteral("7150")}}},
    };
    for (const Reading& r : readings) {
        // The band is chosen first, because fixing copies whatever tuning, edges and results the
        // bench holds at that moment.
        click(QStringLiteral("LabelReceiver(%1)").arg(r.band));
        for (const auto& [box, keys] : r.keys)
            type(text(box), keys);
        if (r.band == 1) {
            EXPECT_EQ(text(2)->text(), QStringLiteral("3.5"));  // the comma became a point
            EXPECT_EQ(text(3)->text(), QStringLiteral("0"));    // out of range, reset
            EXPECT_TRUE(boxes.last().text.startsWith(QStringLiteral("   ERROR: Out of Range")));
        }
        click(QStringLiteral("Check1(%1)").arg(r.band));
        EXPECT_EQ(m.BandFixed[size_t(r.band)], 1);
        EXPECT_FALSE(b->findChild<lab::LabCheckBox*>(QStringLiteral("Check1(%1)").arg(r.band))->isEnabled());
    }
    const ReceiverRecord& rec = fx.program->report.ReportRecord;
    EXPECT_EQ(rec.Ep_E[1], 3.5f);
    EXPECT_EQ(rec.Fmin_E[1], 150);
    EXPECT_EQ(rec.Fo_P[2], m.BandFixed[2] ? rec.Fo_P[2] : 0);
    auto* next = b->findChild<QPushButton*>(QStringLiteral("CmdNext"));
    ASSERT_TRUE(next->isEnabled());

    // The report.
    fx.tone.calls.clear();
    next->click();
    ASSERT_FALSE(fx.tone.calls.empty());
    // The calls were cleared before the click, so the first one is the button's: the tone stops on
    // leaving the bench.
    EXPECT_TRUE(fx.tone.calls[0].playEnd);
    EXPECT_FALSE(b->isVisible());
    FrmОтчет* rep = fx.program->reportForm.peek();
    ASSERT_NE(rep, nullptr);
    EXPECT_TRUE(rep->isVisible());
    // Fixing does not set Band_P; drawing the curves for the opened report stores it, and for
    // fixed bands alone.
    for (int k : {1, 2, 5})
        EXPECT_GT(rec.Band_P[k], 0.0f) << k;
    EXPECT_EQ(rec.Band_P[3], 0.0f);
    const ReportFill expected = FillReportTable(rec, m.BandFixed);
    const auto& specs = columnSpecs();
    for (int ci = 0; ci < kColumns; ++ci)
        for (int k = 1; k <= 7; ++k) {
            const CellPair& c = expected.cells[size_t(ci)][size_t(k)];
            lab::LabLabel* p = rep->cell(specs[size_t(ci)].pName, k);
            lab::LabLabel* e = rep->cell(specs[size_t(ci)].eName, k);
            ASSERT_TRUE(p && e);
            EXPECT_EQ(p->caption().toStdString(), c.p);
            EXPECT_EQ(e->caption().toStdString(), c.e);
            EXPECT_EQ(e->foreColor(), lab::qbColor(c.eColor));
            // In a fixed band all eleven columns must show, so this also demands a positive P
            // value in each; the other bands show none.
            EXPECT_EQ(c.shown, k == 1 || k == 2 || k == 5) << ci << " " << k;
        }
    EXPECT_EQ(rep->cell("Label41", 1)->caption(), QString::number(rec.Fmin_P[1]));
    // 15 frequency labels and 11 level labels of the fidelity grid.
    EXPECT_EQ(rep->labelsPrinted(), 26);

    // Save and read the bytes against the layout.
    boxes.clear();
    rep->findChild<QAction*>(QStringLiteral("MnuСохр"))->trigger();
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().title, QStringLiteral("Запись файла"));
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    ASSERT_EQ(bytes.size(), 816);
    // The head takes 240 − 6 · 28 = 72 bytes, so this is its last 16-bit word.
    EXPECT_EQ(at<std::int16_t>(bytes, 70), -1);
    EXPECT_EQ(bytes.mid(0, 6), QByteArray("\xC8\xE2\xE0\xED\xEE\xE2"));
    int pos = 240;
    for (int arr = 0; arr < 2; ++arr)
        for (int k = 1; k <= 7; ++k) {
            // A self-typed element is a 16-bit code and its value: 5 with a double takes 10 bytes,
            // 4 with a single 6, 2 with an int16 4. Entered values are stored as doubles, expected
            // ones as singles, and unfixed bands keep the int16 zero, so the walk has to read each
            // code to find the next element.
            const auto code = at<std::int16_t>(bytes, pos);
            const bool fixed = k == 1 || k == 2 || k == 5;
            EXPECT_EQ(code, fixed ? (arr == 0 ? 5 : 4) : 2) << arr << " " << k;
            pos += code == 5 ? 10 : code == 4 ? 6 : 4;
        }
    const int T = pos;
    // 240 + 30 + 16 + 18 + 16 = 320 for three fixed and four unfixed bands in two arrays. What
    // follows moves when the number of fixed bands changes, hence the offsets relative to T.
    EXPECT_EQ(T, 240 + 3 * 10 + 4 * 4 + 3 * 6 + 4 * 4);
    // Seven singles make 28 bytes, so Band_P starts at T + 28 and Fo_P at T + 84. Ten such arrays
    // make 280, and Fmin_E adds 14 to reach Fmin_P at 294. The four int16 arrays end at 336, where
    // the receiver's parameters begin.
    EXPECT_EQ(at<float>(bytes, T + 28), rec.Band_P[1]);
    EXPECT_EQ(at<float>(bytes, T + 84 + 4), rec.Fo_P[2]);
    EXPECT_EQ(at<std::int16_t>(bytes, T + 294), rec.Fmin_P[1]);
    EXPECT_EQ(at<std::int16_t>(bytes, T + 336), rec.Npr);
    EXPECT_EQ(at<std::int32_t>(bytes, T + 344), rec.IfHz);
    // Qpch is not drawn at random and keeps the bench's initial 50.
    EXPECT_EQ(at<std::int16_t>(bytes, T + 350), 50);

    // Print to PDF.
    boxes.answer(lab::MsgResult::Yes);
    rep->findChild<QAction*>(QStringLiteral("mnuПеч"))->trigger();
    EXPECT_TRUE(QFile::exists(pdf));
    EXPECT_GT(QFile(pdf).size(), 1000);
    lab::testprint::expectPrintedAsText(pdf, rep);
    if (const QByteArray shots = qgetenv("LAB_SHOTS"); !shots.isEmpty())
        QFile::copy(pdf, QString::fromLocal8Bit(shots) + QStringLiteral("/report.pdf"));

    // To the bench and back: the labels appear once.
    rep->findChild<QAction*>(QStringLiteral("MnuExp"))->trigger();
    EXPECT_FALSE(rep->isVisible());
    EXPECT_TRUE(b->isVisible());
    // Leaving the report resets the count, so the second opening gives 26 again and not 52.
    EXPECT_EQ(rep->labelsPrinted(), 0);
    next->click();
    EXPECT_EQ(rep->labelsPrinted(), 26);

    // Review of the saved file: the same verdicts, and the warning (Sск of
    // band 1 was reset to 0, so it fails).
    boxes.answer(lab::MsgResult::Yes);
    rep->findChild<QAction*>(QStringLiteral("MnuRet"))->trigger();
    EXPECT_FALSE(fx.program->benchForm.isLoaded());
    reg = fx.program->registration.peek();
    ASSERT_NE(reg, nullptr);
    // Takes the place of the file dialog and has to be set before the click that asks for a file.
    reg->chooseSavedReport = [file] { return file; };
    boxes.clear();
    reg->CmdReview->click();
    EXPECT_EQ(fx.program->report.ReviewMode, 1);
    rep = fx.program->reportForm.peek();
    ASSERT_NE(rep, nullptr);
    ASSERT_GE(boxes.count(), 1);
    // The 0 entered for Ssk in band 1 gives |0 − P| · 100 / P = 100 %, which sets MismatchFound.
    EXPECT_EQ(boxes.last().text, lab::reportparttext::deviation);
    // Equal colours show that the verdicts survive saving and reading, including the one on
    // Band_P, which review takes from the file and does not compute again.
    const ReportFill review = FillReportTableReview(fx.program->report.ReportRecord);
    for (int ci = 0; ci < kColumns; ++ci)
        for (int k : {1, 2, 5})
            EXPECT_EQ(review.cells[size_t(ci)][size_t(k)].eColor, expected.cells[size_t(ci)][size_t(k)].eColor);
    EXPECT_FALSE(rep->findChild<QAction*>(QStringLiteral("MnuExp"))->isEnabled());
    EXPECT_FALSE(rep->findChild<QAction*>(QStringLiteral("MnuСохр"))->isEnabled());
    // "Выход" in review ends at once.
    rep->findChild<QAction*>(QStringLiteral("mnuOK"))->trigger();
    EXPECT_TRUE(fx.ended);
}

TEST(Student, RefusedReviewStaysOnRegistration)
{
    QTemporaryDir dir;
    ProgramFixture fx;
    lab::MessageBoxRecorder boxes;
    fx.program->showRegistration();
    auto* reg = fx.program->registration.peek();
    reg->folder = dir.path();
    const QString bad = dir.filePath(QStringLiteral("bad.pes"));
    QFile f(bad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    QByteArray bytes(700, '\0');
    // The same −1 at offset 70 as in the report saved above; the code at 240, in the first element
    // of Spk_E, is none of 2, 4 or 5.
    bytes[70] = char(0xFF), bytes[71] = char(0xFF);
    bytes[240] = 9;  // no such type code
    f.write(bytes);
    f.close();
    reg->chooseSavedReport = [bad] { return bad; };
    reg->CmdReview->click();
    EXPECT_FALSE(fx.program->reportForm.isLoaded());
    ASSERT_GE(boxes.count(), 1);
    EXPECT_TRUE(boxes.last().text.startsWith(QStringLiteral("Файл не является")));
}

TEST(Student, SaveIntoAReadOnlyFileKeepsIt)
{
    QTemporaryDir dir;
    ProgramFixture fx;
    lab::MessageBoxRecorder boxes;
    const QString path = dir.filePath(QStringLiteral("ro.pes"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("old");
    f.close();
    // The permission is taken away after the content is written, so the save below meets an
    // existing file it cannot open for writing.
    QFile::setPermissions(path, QFileDevice::ReadOwner);
    fx.program->report.ReportFileName = path.toStdString();
    fx.program->showReport();
    fx.program->reportForm.peek()->findChild<QAction*>(QStringLiteral("MnuСохр"))->trigger();
    EXPECT_EQ(boxes.last().text, QStringLiteral("Невозможно создать файл!"));
    QFile back(path);
    ASSERT_TRUE(back.open(QIODevice::ReadOnly));
    EXPECT_EQ(back.readAll(), QByteArray("old"));
}

TEST(Student, ReportWithOneAndWithSevenBands)
{
    ProgramFixture fx;
    FrmExp* b = fx.toBench();
    ASSERT_NE(b, nullptr);
    lab::MessageBoxRecorder boxes;
    auto click = [&](const QString& name) { lab::testinput::clickMiddle(b->findChild<QWidget*>(name)); };
    click(QStringLiteral("LblTurn3"));
    for (int band = 1; band <= 7; ++band) {
        click(QStringLiteral("LabelReceiver(%1)").arg(band));
        auto* fo = b->findChild<lab::TextCell*>(QStringLiteral("Text1"));
        // The model's own tuning in kHz, so the entry deviates by practically nothing and its cell
        // is green (10).
        fo->setText(QString::number(b->bench().TuningFrequency / 1000));
        click(QStringLiteral("Check1(%1)").arg(band));
        // The report is opened once with a single band, then the bench goes on to the other six;
        // the second opening must take them in.
        if (band == 1) {
            b->findChild<QPushButton*>(QStringLiteral("CmdNext"))->click();
            FrmОтчет* rep = fx.program->reportForm.peek();
            rep->move(0, 0);
            const QByteArray dir = qgetenv("LAB_SHOTS");
            if (!dir.isEmpty())
                rep->grab().save(QString::fromLocal8Bit(dir) + QStringLiteral("/report_one_band.png"));
            EXPECT_EQ(rep->cell("Label20", 1)->foreColor(), lab::qbColor(10));
            rep->findChild<QAction*>(QStringLiteral("MnuExp"))->trigger();
        }
    }
    b->findChild<QPushButton*>(QStringLiteral("CmdNext"))->click();
    FrmОтчет* rep = fx.program->reportForm.peek();
    const QByteArray dir = qgetenv("LAB_SHOTS");
    if (!dir.isEmpty())
        rep->grab().save(QString::fromLocal8Bit(dir) + QStringLiteral("/report_seven_bands.png"));
    for (int k = 1; k <= 7; ++k) {
        EXPECT_FALSE(rep->cell("Label2", k)->caption().isEmpty()) << k;
        EXPECT_EQ(rep->cell("Label20", k)->foreColor(), lab::qbColor(10)) << k;
        EXPECT_GT(fx.program->report.ReportRecord.Band_P[k], 0.0f) << k;
    }
}

// Every "Дальше..." shows the names and the receiver's line of the record now
// (after a power cycle another receiver), and a band no longer fixed gets
// empty cells instead of an earlier receiver's numbers.
TEST(Student, EveryOpeningRefreshesTheReceiverAndEmptiesUnfixedBands)
{
    ProgramFixture fx;
    FrmExp* b = fx.toBench();
    ASSERT_NE(b, nullptr);
    ReceiverBench& m = b->bench();
    ReportState& report = fx.program->report;
    b->LblTurn3_Click();
    // Set by hand, so the numbers expected in the receiver's line do not depend on the draw.
    m.PreselectorCircuits = 1, m.IfFilterSections = 3;
    FixBand(m, report.ReportRecord, 2, EntryTexts{});
    fx.program->showReport();
    FrmОтчет* rep = fx.program->reportForm.peek();
    auto label = [&](const char* name) { return rep->findChild<lab::LabLabel*>(QString::fromUtf8(name))->caption(); };
    EXPECT_EQ(label("Label21"), QStringLiteral("Nпр= 1"));
    EXPECT_FALSE(rep->cell("Label2", 2)->caption().isEmpty());
    // A power cycle: another receiver, band 4 fixed instead.
    b->LblTurn3_Click();
    b->LblTurn3_Click();
    m.PreselectorCircuits = 3, m.IfFilterSections = 9;
    FixBand(m, report.ReportRecord, 4, EntryTexts{});
    report.ReportRecord.Surname = "Сидоров";
    fx.program->showReport();
    EXPECT_EQ(label("Label21"), QStringLiteral("Nпр= 3"));
    EXPECT_EQ(label("Label22"), QStringLiteral("Nфсс= 9"));
    EXPECT_TRUE(label("Label26").contains(QStringLiteral("Сидоров")));
    // Band 2 is no longer marked fixed, and that alone hides it, whatever the record still holds.
    EXPECT_TRUE(rep->cell("Label2", 2)->caption().isEmpty());
    EXPECT_TRUE(rep->cell("Label20", 2)->caption().isEmpty());
    // Empty cells keep the default light red, since green needs a judged pass.
    EXPECT_EQ(rep->cell("Label20", 2)->foreColor(), lab::qbColor(12));
    EXPECT_FALSE(rep->cell("Label2", 4)->caption().isEmpty());
}

// The report's close box: back to the bench in ordinary work, the program's
// end in review.
TEST(Student, ReportCloseBox)
{
    ProgramFixture fx;
    FrmExp* b = fx.toBench();
    ASSERT_NE(b, nullptr);
    lab::MessageBoxRecorder boxes;
    fx.program->showReport();
    FrmОтчет* rep = fx.program->reportForm.peek();
    // Hidden by hand, so that seeing it afterwards proves the close box brought it back.
    b->hide();
    rep->close();
    EXPECT_FALSE(rep->isVisible());
    EXPECT_TRUE(b->isVisible());
    EXPECT_FALSE(fx.ended);
    EXPECT_EQ(boxes.count(), 0);
    // Only the mode changes; the same close box then ends the program, with no question asked.
    fx.program->report.ReviewMode = 1;
    fx.program->showReport();
    rep->close();
    EXPECT_TRUE(fx.ended);
    EXPECT_EQ(boxes.count(), 0);
}
