// A damaged report file under review, the same in every report program: a
// saved record made damaged (every entered value NaN, every one +Inf, or one
// of them NaN) is reviewed through the registration with every report part
// opened, and the first again.  Every cell that shows a damaged value is red,
// every other cell keeps the colour the saved record's review gives it, and
// the whole file raises exactly one message, which names it.
#include "platform/core/RandomSource.h"
#include "platform/ui/Label.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/TextCell.h"
#include "platform/ui/VbColor.h"
#include "shell/core/RecordLayout.h"
#include "shell/core/ReviewValue.h"
#include "shell/ui/Registration.h"
#include "shell/ui/ReportPart.h"

#include "trainers/anglemodunits/forms/FormResearchTexts.h"
#include "trainers/anglemodunits/forms/Program.h"
#include "trainers/anglemodunits/model/ReportRecord.h"
#include "trainers/bandpassamps/forms/FormResearchTexts.h"
#include "trainers/bandpassamps/forms/Program.h"
#include "trainers/bandpassamps/model/ReportRecord.h"
#include "trainers/envdetectors/forms/FormResearchTexts.h"
#include "trainers/envdetectors/forms/Program.h"
#include "trainers/envdetectors/model/ReportRecord.h"
#include "trainers/frontend/forms/FormResearchTexts.h"
#include "trainers/frontend/forms/Program.h"
#include "trainers/frontend/model/ReportRecord.h"
#include "trainers/gaincontrol/forms/FormResearchTexts.h"
#include "trainers/gaincontrol/forms/Program.h"
#include "trainers/gaincontrol/model/ReportRecord.h"
#include "trainers/mixerstage/forms/MixerTexts.h"
#include "trainers/mixerstage/forms/Program.h"
#include "trainers/mixerstage/model/ReportRecord.h"
#include "trainers/receivertests/forms/FrmОтчет.h"
#include "trainers/receivertests/forms/Program.h"
#include "trainers/receivertests/forms/ReceiverTexts.h"
#include "trainers/receivertests/model/ReceiverRecord.h"
#include "trainers/rfamplifier/forms/FormResearchTexts.h"
#include "trainers/rfamplifier/forms/FrmОтчет.h"
#include "trainers/rfamplifier/forms/Program.h"
#include "trainers/rfamplifier/model/ReportRecord.h"

#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <map>
#include <memory>
#include <set>
#include <sstream>

namespace {

// One program as the review drives it.
class Reviewed {
public:
    // The programs are held and destroyed through unique_ptr<Reviewed>, so the destructor has to
    // be virtual.
    virtual ~Reviewed() = default;
    virtual lab::FrmRegistration* registration() = 0;
    // After the review's registration: every report part opened as the
    // bench's buttons and the parts' switches open them, then the first again.
    virtual void openEveryPart() = 0;
    // The report windows loaded now.
    virtual std::vector<QWidget*> parts() = 0;
};

// Shows the registration first and then takes the form from its holder. The result can be null,
// and review() stops there.
template <class P>
lab::FrmRegistration* shownRegistration(P& program)
{
    program.showRegistration();
    return program.registration.peek();
}

// The members stand in the order in which they must be built: program is given shell and random,
// so both come before it and are destroyed after it. The other wrappers keep the same order.
struct FrontendReview : Reviewed {
    lab::SeededRandom random{5};
    lab::Shell shell{frontend::shellTexts(), [] {}};
    frontend::Program program{shell, random};
    lab::FrmRegistration* registration() override { return shownRegistration(program); }
    void openEveryPart() override
    {
        // The review has already loaded part 1, or peek(1) would give nothing to click. Its button
        // leads to part 2, and the button there back to part 1.
        program.parts.peek(1)->Command3->click();
        program.parts.peek(2)->Command3->click();
    }
    std::vector<QWidget*> parts() override { return {program.parts.peek(1), program.parts.peek(2)}; }
};

struct BandpassReview : Reviewed {
    lab::SeededRandom random{5};
    lab::Shell shell{bandpassamps::shellTexts(), [] {}};
    bandpassamps::Program program{shell, random};
    lab::FrmRegistration* registration() override { return shownRegistration(program); }
    void openEveryPart() override
    {
        // Unlike the front-end trainer, this one has part 1 opened explicitly before the switches
        // are used.
        program.parts.viewPart(1);
        program.parts.peek(1)->Command3->click();
        program.parts.peek(2)->Command3->click();
    }
    std::vector<QWidget*> parts() override { return {program.parts.peek(1), program.parts.peek(2)}; }
};

struct RfamplifierReview : Reviewed {
    lab::SeededRandom random{5};
    lab::Shell shell{rfamplifier::shellTexts(), [] {}};
    rfamplifier::Program program{shell, random};
    lab::FrmRegistration* registration() override { return shownRegistration(program); }
    void openEveryPart() override {}  // the one part opens with the review
    std::vector<QWidget*> parts() override { return {program.forms.peek()}; }
};

struct GaincontrolReview : Reviewed {
    lab::SeededRandom random{5};
    lab::Shell shell{gaincontrol::shellTexts(), [] {}};
    gaincontrol::Program program{shell, random};
    lab::FrmRegistration* registration() override { return shownRegistration(program); }
    void openEveryPart() override
    {
        // Part 1 comes again at the end, so that a part opened twice on a damaged record is
        // covered as well.
        for (int p : {1, 2, 1}) program.reportForms.openPart(p);
    }
    std::vector<QWidget*> parts() override { return {program.reportForms.part(1), program.reportForms.part(2)}; }
};

struct EnvdetectorsReview : Reviewed {
    lab::SeededRandom random{5};
    lab::Shell shell{envdetectors::shellTexts(), [] {}};
    envdetectors::Program program{shell, random};
    lab::FrmRegistration* registration() override { return shownRegistration(program); }
    void openEveryPart() override
    {
        for (int p : {1, 2, 1}) program.parts.openPart(p);
    }
    std::vector<QWidget*> parts() override { return {program.parts.part(1), program.parts.part(2)}; }
};

struct MixerstageReview : Reviewed {
    lab::SeededRandom random{5};
    lab::Shell shell{mixerstage::shellTexts(), [] {}};
    mixerstage::Program program{shell, random};
    lab::FrmRegistration* registration() override { return shownRegistration(program); }
    void openEveryPart() override
    {
        // Three parts here, so the repeated opening of the first follows the third.
        for (int p : {1, 2, 3, 1}) program.parts->open(p);
    }
    std::vector<QWidget*> parts() override
    {
        return {program.parts->form(1), program.parts->form(2), program.parts->form(3)};
    }
};

// This program takes the shell alone, so there is no random source to supply.
struct AnglemodunitsReview : Reviewed {
    lab::Shell shell{anglemodunits::shellTexts(), [] {}};
    anglemodunits::Program program{shell};
    lab::FrmRegistration* registration() override { return shownRegistration(program); }
    void openEveryPart() override
    {
        for (int p : {1, 2, 1}) program.parts.open(p);
    }
    std::vector<QWidget*> parts() override { return {program.parts.form(1), program.parts.form(2)}; }
};

// Takes the place of the sound output the program asks for, so that the review runs without a
// sound device.
class SilentTone final : public receivertests::ToneOutput {
public:
    void SN(double, double, double, double) override {}
    void PlayEnd() override {}
};

struct ReceivertestsReview : Reviewed {
    lab::SeededRandom random{5};
    // Handed to program below and therefore declared before it.
    SilentTone tone;
    lab::Shell shell{receivertests::shellTexts(), [] {}};
    receivertests::Program program{shell, random, tone};
    lab::FrmRegistration* registration() override { return shownRegistration(program); }
    void openEveryPart() override {}  // the report opens with the review
    std::vector<QWidget*> parts() override { return {program.reportForm.peek()}; }
};

// caseName turns the value into an index, so the order here must match its list of names.
enum class Damage { EveryEntryNaN, EveryEntryInf, OneEntryNaN };

// An entered member: "X_E" (or the input-circuit trainer's "E_X"), single.
bool isEntered(const lab::RecordField& f)
{
    // Only singles can hold NaN or infinity. U_E is taken, U_P is not, which leaves the expected
    // values as saved.
    return f.type == lab::FieldType::Single && (f.name.ends_with("_E") || f.name.starts_with("E_"));
}

// The file's bytes with the damage, through the program's record (its
// members where the layout puts them); nullopt where the record has no
// entered value to damage.
template <class R>
std::optional<std::string> damagedAs(const std::string& bytes, Damage d)
{
    const lab::RecordLayout& layout = R::layout();
    R r;
    // The damage is done on the members and the record written again by its own layout, so the
    // file keeps its form and its length and only the chosen numbers differ.
    layout.read(bytes, &r);
    const float bad = d == Damage::EveryEntryInf ? std::numeric_limits<float>::infinity()
                                                 : std::numeric_limits<float>::quiet_NaN();
    bool any = false;
    for (const lab::RecordField& f : layout.fields()) {
        if (!isEntered(f)) continue;
        // Points at the first element; a member that is an array has f.count of them in a row.
        auto* v = static_cast<float*>(f.locate(&r));
        for (int i = 0; i < f.count; ++i) {
            // One damaged value: the first entered value the student typed.
            if (d == Damage::OneEntryNaN && (v[i] == 0 || any)) continue;
            v[i] = bad;
            any = true;
        }
    }
    if (!any) return std::nullopt;
    return layout.write(&r);
}

// One row of the table that drives the test: how to damage the record, where the saved one lies,
// how to build the program and how to recognise its entered cells.
struct Program {
    const char* name;
    // A plain function pointer to damagedAs for the program's record type, so the test itself
    // needs no knowledge of the type.
    std::optional<std::string> (*damage)(const std::string&, Damage);
    const char* seed;  // the saved record in the seed corpus
    std::function<std::unique_ptr<Reviewed>()> make;
    // The entered cells of a part: boxes (first-generation parts) or labels.
    QRegularExpression cell;
};

// Hides the concrete wrapper type; each call builds a new program, so no state passes from the
// review of the saved file to that of the damaged one.
template <class T>
std::function<std::unique_ptr<Reviewed>()> maker()
{
    return [] { return std::make_unique<T>(); };
}

const QRegularExpression kBoxes(QStringLiteral("^Text_"));
// Takes a label such as Label_U_E(2) or label_Kg_E, with or without an index, and leaves out one
// that ends in _P.
const QRegularExpression kEnteredLabels(QStringLiteral("^[Ll]abel_.+_E(\\(\\d+\\))?$"));

// Built once at the first call. A Case refers to a row by its index, so a new program needs
// nothing but a new row to get its three cases.
const std::vector<Program>& programs()
{
    static const std::vector<Program> all = {
        {"frontend", &damagedAs<frontend::ReportRecord>, "frontend_record_fuzz/filled.pes", maker<FrontendReview>(), kBoxes},
        {"bandpassamps", &damagedAs<bandpassamps::ReportRecord>, "bandpassamps_record_fuzz/filled.pes",
         maker<BandpassReview>(), kBoxes},
        {"rfamplifier", &damagedAs<rfamplifier::ReportRecord>, "rfamplifier_record_fuzz/filled.pes",
         maker<RfamplifierReview>(), kBoxes},
        {"gaincontrol", &damagedAs<gaincontrol::ReportRecord>, "gaincontrol_record_fuzz/filled.pes",
         maker<GaincontrolReview>(), kEnteredLabels},
        {"envdetectors", &damagedAs<envdetectors::ReportRecord>, "envdetectors_record_fuzz/filled.pes",
         maker<EnvdetectorsReview>(), kEnteredLabels},
        {"mixerstage", &damagedAs<mixerstage::ReportRecord>, "mixerstage_record_fuzz/filled.pes",
         maker<MixerstageReview>(), kEnteredLabels},
        {"anglemodunits", &damagedAs<anglemodunits::ReportRecord>, "anglemodunits_record_fuzz/filled.pes",
         maker<AnglemodunitsReview>(), kEnteredLabels},
        // The "Э" cells of the eleven columns, bands 1 to 7.
        {"receivertests", &damagedAs<receivertests::ReceiverRecord>, "receivertests_record_fuzz/seven.pes",
         maker<ReceivertestsReview>(),
         QRegularExpression(QStringLiteral("^Label(20|4|6|8|10|12|32|36|40|47|49)\\([1-7]\\)$"))},
    };
    return all;
}

struct Case {
    std::size_t program;
    Damage damage;
};

// Also serves as the test name, where googletest allows letters, digits and underscores only and
// wants each name unique, for instance mixerstage_OneEntryNaN.
std::string caseName(const Case& c)
{
    static const char* names[] = {"EveryEntryNaN", "EveryEntryInf", "OneEntryNaN"};
    return std::string(programs()[c.program].name) + "_" + names[int(c.damage)];
}

// googletest finds this by the argument's type and prints the readable name in a failure instead
// of the raw bytes of the struct.
void PrintTo(const Case& c, std::ostream* os) { *os << caseName(c); }

struct Cell {
    QString text;
    QColor color;
};

// What a user would meet in one review. The part number belongs to the key because two parts may
// use the same control name; messages keeps repeats and their order, which the count of the damage
// message depends on.
struct Seen {
    std::map<QString, Cell> cells;  // by part number and name
    std::vector<QString> messages;
};

// Binary mode keeps the bytes unchanged on Windows too. A file that cannot be opened gives an
// empty string, which the test refuses.
std::string readAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The review of `file` in a fresh program: registration, every part, the
// entered cells' texts and colours and every message box.
Seen review(const Program& p, const QString& file)
{
    // Created before the program and read after its destruction, so that messages raised while
    // starting or closing are caught as well.
    lab::MessageBoxRecorder boxes;
    Seen seen;
    {
        std::unique_ptr<Reviewed> r = p.make();
        lab::FrmRegistration* reg = r->registration();
        EXPECT_NE(reg, nullptr);
        // ASSERT_NE cannot be used in a function that returns a value, hence the check and the
        // early return.
        if (!reg) return seen;
        // Answers the choice of a file in place of the dialog. It has to be set before the click,
        // which starts the review.
        reg->chooseSavedReport = [file] { return file; };
        reg->CmdReview->click();
        r->openEveryPart();
        // Lets queued work finish before texts and colours are read.
        QApplication::processEvents();
        int n = 0;
        for (QWidget* part : r->parts()) {
            // Counted before the null check, so a missing part does not shift the numbers of those
            // after it.
            ++n;
            EXPECT_NE(part, nullptr) << p.name << " part " << n;
            if (!part) continue;
            for (QWidget* w : part->findChildren<QWidget*>()) {
                if (!p.cell.match(w->objectName()).hasMatch()) continue;
                const QString key = QString::number(n) + QLatin1Char(':') + w->objectName();
                // A matching widget that is neither a box nor a label is passed over.
                if (auto* b = qobject_cast<lab::TextCell*>(w))
                    seen.cells[key] = {b->text(), b->foreColor()};
                else if (auto* l = qobject_cast<lab::LabLabel*>(w))
                    seen.cells[key] = {l->caption(), l->foreColor()};
            }
        }
    }
    // The program is gone by now; this runs what its closing left in the queue before the messages
    // are taken.
    QApplication::processEvents();
    for (const lab::MessageBoxRequest& m : boxes.messages()) seen.messages.push_back(m.text);
    return seen;
}

class DamagedReview : public ::testing::TestWithParam<Case> {};

// Compares two reviews of one program, the saved record's and the damaged one's. The first gives
// the colour each cell should keep and the messages that are normal for it, so the test needs no
// list of expected values per trainer.
TEST_P(DamagedReview, ShowsTheDamagedValuesRedAndRaisesOneMessageNamingTheFile)
{
    const Case c = GetParam();
    const Program& p = programs()[c.program];
    const std::string saved = readAll(std::string(LAB_SEED_CORPUS) + "/" + p.seed);
    ASSERT_FALSE(saved.empty()) << p.seed;
    const std::optional<std::string> bytes = p.damage(saved, c.damage);
    ASSERT_TRUE(bytes.has_value()) << "no entered value in " << p.seed;

    QTemporaryDir dir;
    const QString good = dir.filePath(QStringLiteral("saved.pes"));
    const QString bad = dir.filePath(QStringLiteral("damaged.pes"));
    // The temporary stream closes at the end of the statement, so each file is complete on disk
    // before a review reads it.
    std::ofstream(good.toStdString(), std::ios::binary) << saved;
    std::ofstream(bad.toStdString(), std::ios::binary) << *bytes;

    // The text contains the file's name, so a message about another file does not count.
    const QString message = QString::fromStdString(lab::damagedRecordMessage(bad.toStdString()));
    const Seen before = review(p, good);
    ASSERT_FALSE(before.cells.empty());
    // If the saved record already counted as damaged, the comparison would prove nothing.
    for (const QString& m : before.messages)
        EXPECT_FALSE(m.contains(QStringLiteral("повреждён"))) << "the saved record: " << m.toStdString();

    const Seen after = review(p, bad);
    // Has to stop the test when it fails: the lookup by name below throws for a cell the first
    // review did not show.
    ASSERT_EQ(after.cells.size(), before.cells.size());
    int changed = 0;
    for (const auto& [name, cell] : after.cells) {
        const Cell& was = before.cells.at(name);
        // A changed text is how a damaged value is recognised. A cell with the same text must also
        // keep its colour, so damage in one cell may not spill over to its neighbours.
        if (cell.text != was.text) {
            // A damaged value: red, never green or black.
            ++changed;
            EXPECT_EQ(cell.color, lab::qbColor(lab::kColorLightRed))
                << name.toStdString() << " shows " << cell.text.toStdString();
        } else {
            EXPECT_EQ(cell.color, was.color) << name.toStdString() << " " << cell.text.toStdString();
        }
    }
    // One NaN in the record has to show in exactly one cell; the other kinds hit every entered
    // member and must change several.
    if (c.damage == Damage::OneEntryNaN)
        EXPECT_EQ(changed, 1);
    else
        EXPECT_GT(changed, 1);

    // One message for the whole file, naming it; nothing the saved record's
    // review does not say besides.
    int damagedMessages = 0;
    // Messages the saved record's review gives are accepted, however often they come, since only
    // their texts are compared.
    const std::set<QString> known(before.messages.begin(), before.messages.end());
    for (const QString& m : after.messages) {
        if (m == message) {
            ++damagedMessages;
            continue;
        }
        EXPECT_TRUE(known.count(m)) << "unexpected message: " << m.toStdString();
    }
    // Exactly one, although the parts are opened one after another and the first twice: an opening
    // after the first report must not repeat it.
    EXPECT_EQ(damagedMessages, 1) << after.messages.size() << " messages";
}

// Eight programs with three kinds of damage each give 24 cases, grouped by program.
std::vector<Case> everyCase()
{
    std::vector<Case> out;
    for (std::size_t i = 0; i < programs().size(); ++i)
        for (Damage d : {Damage::EveryEntryNaN, Damage::EveryEntryInf, Damage::OneEntryNaN}) out.push_back({i, d});
    return out;
}

// The last argument replaces the running numbers by caseName, so a single program and damage can
// be picked with a test filter.
INSTANTIATE_TEST_SUITE_P(EveryReportProgram, DamagedReview, ::testing::ValuesIn(everyCase()),
                         [](const auto& info) { return caseName(info.param); });

}  // namespace
