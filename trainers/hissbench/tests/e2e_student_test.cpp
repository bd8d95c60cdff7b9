// A student's whole work: registration, the measurements read off the
// instrument, the results worked out by the formulas of the help page, the
// check, and the pictures saved for the teacher.  Nothing is read from the
// model's internals: only the form's displays.
#include "trainers/hissbench/tests/forms_fixture.h"

#include "platform/ui/LabFrame.h"
#include "platform/ui/UserFolders.h"
#include "platform/ui/VbColor.h"
#include "shell/ui/Registration.h"
#include "trainers/hissbench/forms/StudentRegistration.h"

#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <cmath>

namespace hissbench::formtest {
namespace {

// 4·k·T0 with T0 = 293 K, about 1.617e-20. Multiplied by ohms and hertz it gives a mean square
// noise voltage, multiplied by siemens and hertz a mean square current, so dividing by it turns a
// measured noise square back into rsh or gsh.
constexpr double kFourkT0 = 4 * 1.38e-23 * 293;

// What the student writes into the table, in the units of its headers.
struct Results {
    std::array<double, ResultColumns> v{};
};

// Each seed is another two-port and another measuring frequency.
class StudentTest : public ::testing::TestWithParam<std::uint64_t>, protected BenchHands {
protected:
    StudentTest() : BenchHands(GetParam()) {}
    void SetUp() override {
        QCoreApplication::setApplicationName(QStringLiteral("hissbench"));
        // Pictures left by an earlier run would shift the numbering of the file names and spoil
        // the count of files.
        QDir(lab::picturesDir()).removeRecursively();
        registration = std::make_unique<lab::FormHolder<lab::FrmRegistration>>([this] {
            return makeRegistration(session, [this] {
                takeStudent(session, bench);
                form = std::make_unique<FormResearch>(bench, random, shell);
                form->load();
            });
        });
        // Valid only until the click on CmdNewWork, when the holder drops the form; nothing after
        // that click may use it.
        lab::FrmRegistration* reg = registration->get();
        reg->show();
        typeKeys(reg->TextSurname, QStringLiteral("Иванов"));
        typeKeys(reg->TextFirstName, QStringLiteral("Иван"));
        typeKeys(reg->TextPatronymic, QStringLiteral("Иванович"));
        typeKeys(reg->TextGroup, QStringLiteral("РТ-11"));
        EXPECT_FALSE(reg->CmdReview->isVisible());
        EXPECT_TRUE(reg->LabelFolder->text().contains(QDir::toNativeSeparators(lab::picturesDir())));
        reg->CmdNewWork->click();
        ASSERT_NE(form, nullptr);
        EXPECT_FALSE(registration->isLoaded());  // the holder lets it go
    }
    std::unique_ptr<lab::FormHolder<lab::FrmRegistration>> registration;

    void TearDown() override {
        form.reset();
        QDir(lab::picturesDir()).removeRecursively();
    }

    void setResistor(const char* value, const char* entry, const char* ohms) {
        click(QString::fromLatin1(value));
        auto* b = child<lab::TextCell>(QString::fromLatin1(entry));
        b->selectAll();
        typeKeys(b, QString::fromLatin1(ohms));
        click(QStringLiteral("Picture7"));
        EXPECT_EQ(caption(QString::fromLatin1(value)), QString::fromLatin1(ohms));
    }
    // The number is in µV only while the range LabelDigVoltmeter(1) is on, which measure() selects
    // before its first reading.
    double microvolts() { return number(caption(QStringLiteral("Label22"))); }

    // The measurement as the help page describes it, at the frequency the bench names.
    Results measure() {
        const auto m = QRegularExpression(QStringLiteral("Fс = (\\d+) кГц")).match(caption(QStringLiteral("Label88")));
        // ASSERT_TRUE cannot stand here, as it needs a function returning void. With no match fc
        // becomes 0 and the test goes on, already marked as failed.
        EXPECT_TRUE(m.hasMatch());
        const int fc = m.captured(1).toInt();

        menu(QStringLiteral("MnuЦифровой"));
        click(QStringLiteral("LabelDigVoltmeter(1)"));  // µV
        child<lab::LabScrollBar>(QStringLiteral("HScrF"))->dragTo(fc);
        child<lab::Knob>(QStringLiteral("Knob3"))->turnTo(fc);
        EXPECT_EQ(caption(QStringLiteral("LblF")), QString::number(fc));
        EXPECT_EQ(caption(QStringLiteral("Label39")), QString::number(fc));
        const double df = 1000 * number(child<lab::LabLabel>(QStringLiteral("LabelRPUCaption(3)"))->caption());
        EXPECT_TRUE(lab::ButtonRow::looksPressed(child<lab::LabLabel>(QStringLiteral("LabelRPU(3)"))));

        // Generator at its strongest: 0 dB, the level bar at its end.
        click(QStringLiteral("LabelAtt(5)"));
        child<lab::LabScrollBar>(QStringLiteral("HScrU"))->dragTo(10000);
        EXPECT_EQ(number(caption(QStringLiteral("LblU"))), 100.0);
        EXPECT_EQ(caption(QStringLiteral("LblUU")), QStringLiteral("мВ"));

        setResistor("Label9", "Text17", "10000");
        setResistor("Label8", "Text18", "10000");
        setResistor("Label75", "Text19", "0");
        const double r1 = number(caption(QStringLiteral("Label9")));
        const double r2 = number(caption(QStringLiteral("Label8")));
        const double r3 = number(caption(QStringLiteral("Label75")));
        const double rp = r1 * r2 / (r1 + r2);

        // Rвх: node A with the stage off, then on.
        setSwitch(1, 1);
        setSwitch(3, 2);
        setSwitch(2, 1);
        const double uA = microvolts();
        setSwitch(2, 3);
        const double uA2 = microvolts();
        // Connecting the stage lowers the node voltage in the ratio of the resistances, so rp in
        // parallel with rin is rp·uA2/uA. Here rp = 5000; for uA2/uA = 0.2 the loaded value is
        // 1000 and rin = 5000·1000/4000 = 1250. Equal readings would divide by zero.
        const double rpLoaded = rp * uA2 / uA;
        const double rin = rp * rpLoaded / (rp - rpLoaded);
        // К: the output for the same input.
        setSwitch(3, 1);
        const double k = microvolts() / uA2;
        // The generator off: the output noise with the source network, shorted, open.
        setSwitch(1, 2);
        const double uCor = microvolts();
        setSwitch(2, 1);
        const double uEsh = microvolts();
        setSwitch(2, 2);
        const double uIsh = microvolts();

        const double esh = uEsh * 1e-6 / k;           // V
        const double rsh = esh * esh / (kFourkT0 * df);
        // With the input open the noise current flows through rin, so dividing by k alone would
        // give the input voltage ish·rin.
        const double ish = uIsh * 1e-6 / (k * rin);   // A
        const double gsh = ish * ish / (kFourkT0 * df);
        const double rg = r3 + rp;
        const double rpar = rg * rin / (rg + rin);
        // From the squared noise at the input come off the thermal noise of the source network,
        // reduced by the divider rpar/rg, and the separate voltage and current parts. What remains
        // is the cross term 2·esh²·gcor·rpar, which the next step solves for gcor.
        const double cor = std::pow(uCor * 1e-6 / k, 2) - std::pow(rpar / rg, 2) * kFourkT0 * rg * df - esh * esh -
                           std::pow(ish * rpar, 2);
        const double gcor = cor / (2 * esh * esh * rpar);
        const double rgOpt = 1 / std::sqrt(1 / (rin * rin) + gsh / rsh + 2 * gcor / rin);
        const double y = 1 / rg + 1 / rin;
        const double ksh = 1 + rg * (y * y * rsh + gsh + 2 * rsh * gcor * y);
        // This is the expression for ksh with rgOpt put in place of rg.
        const double kshMin = 1 + 2 * rsh * (1 / rgOpt + gcor + 1 / rin);
        const double tsh = (ksh - 1) * 293;

        Results r;
        // The order must match kResultColumns, since enter() pairs the two by index. The factors
        // matter because enter() types four decimals: a current of 2e-10 A would be typed as
        // 0.0000, but scaled to pA it is 200.0000.
        r.v = {rin, k, uEsh, rsh, esh * 1e9, uIsh, gsh * 1e6, ish * 1e12, uCor, gcor * 1e3, rgOpt, ksh, kshMin, tsh};
        return r;
    }

    void enter(const Results& r) {
        for (int c = 0; c < ResultColumns; ++c)
            typeKeys(child<lab::TextCell>(QString::fromUtf8(kResultColumns[size_t(c)].Entry)),
                     QString::number(r.v[size_t(c)], 'f', 4));
    }
    // Columns count from 1 here while Results::v counts from 0, so v[1] belongs to colour(2).
    QColor colour(int column) const {
        return child<lab::TextCell>(QString::fromUtf8(kResultColumns[size_t(column - 1)].Entry))->foreColor();
    }

    StudentSession session;
};

TEST_P(StudentTest, AFullMeasurementPassesTheCheckAndIsSavedTwice) {
    EXPECT_EQ(child<lab::LabFrame>(QStringLiteral("Frame3"))->title(),
              QStringLiteral("Результаты эксперимента. Иванов Иван Иванович группа РТ-11"));
    enter(measure());
    click(QStringLiteral("Command1"));
    // Colour 10 is light green, an accepted value; 12 is light red, a rejected one.
    for (int c = 1; c <= ResultColumns; ++c) {
        EXPECT_EQ(colour(c), lab::qbColor(10)) << kResultColumns[size_t(c - 1)].Header << " = "
                                               << caption(QString::fromUtf8(kResultColumns[size_t(c - 1)].Answer)).toStdString();
        EXPECT_TRUE(child<QWidget>(QString::fromUtf8(kResultColumns[size_t(c - 1)].Answer))->isVisible());
    }
    EXPECT_TRUE(child<QWidget>(QStringLiteral("Command2"))->isVisible());

    for (int n = 0; n < 2; ++n) {
        // The answers are queued before the menu opens, surname first, then group. The group names
        // the folder and the surname the file; the same surname again gets a number.
        boxes.answerInput(QStringLiteral("Иванов"));
        boxes.answerInput(QStringLiteral("РТ-11"));
        menu(QStringLiteral("Mnu3"));
    }
    const QString folder = QDir::homePath() + QStringLiteral("/.local/share/radio-trainers/hissbench/Рисунки/РТ-11");
    EXPECT_TRUE(QFileInfo(folder + QStringLiteral("/Иванов.bmp")).isFile());
    EXPECT_TRUE(QFileInfo(folder + QStringLiteral("/Иванов1.bmp")).isFile());
    EXPECT_EQ(boxes.count(), 2);

    boxes.answerInput(std::nullopt);  // the third save cancelled
    menu(QStringLiteral("Mnu3"));
    EXPECT_EQ(QDir(folder).entryList(QDir::Files).size(), 2);
    EXPECT_EQ(boxes.count(), 2);
}

TEST_P(StudentTest, AWrongResultTurnsRed) {
    Results r = measure();
    r.v[1] *= 1.25;  // К a quarter too high
    enter(r);
    click(QStringLiteral("Command1"));
    EXPECT_EQ(colour(2), lab::qbColor(12));
    // The other columns were worked out with the unaltered k, so these seven must stay green.
    // Columns 5, 7, 8, 10, 12 and 13 are left unchecked.
    for (int c : {1, 3, 4, 6, 9, 11, 14}) EXPECT_EQ(colour(c), lab::qbColor(10)) << c;
}

INSTANTIATE_TEST_SUITE_P(TwoPorts, StudentTest, ::testing::Values(7u, 1234u, 20261231u, 99u, 31337u));

}  // namespace
}  // namespace hissbench::formtest
