// What the student reads on the report parts: every caption whole in its
// label, the buttons' captions whole in their own font, table captions clear
// of their first row, a title bar that does not show the program's name.
#include "platform/testsupport/LabelFit.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/LabFrame.h"
#include "platform/ui/Label.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/PrintService.h"
#include "trainers/frontend/forms/FrmОтчет.h"
#include "trainers/frontend/model/ReportRecord.h"
#include "trainers/frontend/tests/forms_support.h"

#include <QApplication>
#include <QPushButton>
#include <QWindow>
#include <QGroupBox>
#include <QStyleOptionGroupBox>
#include <gtest/gtest.h>

namespace frontend {
namespace {

// Measures the two report parts on screen: captions against their labels, button texts against
// their buttons, table titles against the first row of cells, and the name line against its
// neighbours. SetUp builds the forms around one ReportState and starts a work before a part is
// asked for, because a part takes the student's names from the state when it loads. Tests that
// need other names therefore change the state before their first call of p(). There is no bench
// behind the forms, and no test here saves, so the report path need not exist.
class ReportLayoutTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Must come before the forms, since all the measurements below depend on the fonts in use.
        lab::installFontSubstitutions();
        printer = std::make_unique<lab::PrintService>(std::make_unique<formtest::CancelledPrintDialogs>());
        services = {&state, printer.get(), [] {}, [] {}};
        forms = std::make_unique<ReportForms>(state, services, BenchLink{[] { return nullptr; }, [] {}});
        state.startNewWork({"Иванов", "Пётр", "Сергеевич", "РТ-31"}, "/nonexistent/work.pes");
    }
    ReportPartBase* p(int n) { return forms->part(n); }

    ReportState state;
    std::unique_ptr<lab::PrintService> printer;
    lab::ReportPartServices services;
    // Declared after the state, printer and services it works with, so it is destroyed before
    // them.
    std::unique_ptr<ReportForms> forms;
    lab::MessageBoxRecorder boxes;
};

// Label36 is left out of both checks: it holds the model parameters, is hidden after an ordinary
// load and gets its text only later.
TEST_F(ReportLayoutTest, EveryCaptionOfBothPartsIsWhole)
{
    for (int n : {1, 2}) {
        p(n)->show();
        for (const QString& bad : lab::testfit::labelsThatDoNotFit(p(n), {"Label36"}))
            ADD_FAILURE() << "part " << n << ": " << bad.toStdString();
        // In the window: clear of the grid lines, buttons and edges.
        for (const QString& bad : lab::testfit::wholeTextProblems(p(n), {}, {"Label36"}))
            ADD_FAILURE() << "part " << n << ": " << bad.toStdString();
    }
}

TEST_F(ReportLayoutTest, ButtonsShowTheirWholeCaptionInTheirOwnFont)
{
    for (int n : {1, 2})
        for (QPushButton* b : p(n)->findChildren<QPushButton*>()) {
            if (b->text().isEmpty()) continue;
            // The caption wrapped inside the button, clear of its frame.
            const QRect room = b->rect().adjusted(3, 1, -3, -1);
            // The rectangle returned by boundingRect grows beyond the room when the wrapped text
            // does not fit, so the containment test catches text that is too tall as well as too
            // wide.
            const QRect need = QFontMetrics(b->font()).boundingRect(room, Qt::AlignCenter | Qt::TextWordWrap, b->text());
            EXPECT_TRUE(room.contains(need)) << "part " << n << " " << b->objectName().toStdString() << " "
                                             << b->text().toStdString();
            // A button does not take the bold caption font of its frame.
            EXPECT_FALSE(b->font().bold()) << b->objectName().toStdString();
        }
}

// A title centred in its label ends at top + (label height + font height) / 2. With a top of 0, a
// label 20 high and a font 16 high that is 18, and no cell may start above it.
TEST_F(ReportLayoutTest, TableCaptionsStandClearOfTheirFirstRow)
{
    for (int table = 1; table <= 7; ++table) {
        auto* frame = p(table <= 4 ? 1 : 2)->findChild<QGroupBox*>(QStringLiteral("Frame(%1)").arg(table));
        ASSERT_NE(frame, nullptr) << table;
        frame->window()->show();
        QStyleOptionGroupBox opt;
        // The style works out the title's rectangle from the option alone, so state, text and the
        // requested sub-controls have to be filled in before the query.
        opt.initFrom(frame);
        opt.text = frame->title();
        opt.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
        const QRect label = frame->style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, frame);
        // The caption's glyphs, descenders included, end above every cell.
        const int textBottom = label.top() + (label.height() + QFontMetrics(frame->font()).height()) / 2;
        // Starts at the frame's height, the largest sensible value, and shrinks to the topmost
        // child. Only direct children count, because y() is relative to a widget's own parent.
        int firstRow = frame->height();
        for (QWidget* w : frame->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) firstRow = std::min(firstRow, w->y());
        EXPECT_LE(textBottom, firstRow) << "table " << table;
    }
}

TEST_F(ReportLayoutTest, TitleBarDoesNotShowTheProgramName)
{
    // Gives the application a known name, so that a fallback to it would show up in the titles.
    QCoreApplication::setApplicationName(QStringLiteral("frontend"));
    for (int n : {1, 2}) {
        p(n)->show();
        // The native window handle exists only once the part has been shown.
        ASSERT_NE(p(n)->windowHandle(), nullptr);
        // The caption is empty: the title shows no text at all.
        EXPECT_EQ(p(n)->windowTitle().trimmed(), QString());
        // The title has to be blank yet not empty, which is why the trimmed and the raw text are
        // checked separately.
        EXPECT_FALSE(p(n)->windowTitle().isEmpty()) << "an empty title is replaced by the program's name";
        EXPECT_EQ(p(n)->windowHandle()->title().trimmed(), QString());
    }
}

// Starting a second work before the first p() call makes the parts load with these names. Long
// names may be set in a smaller font, but not below 8 points, and must still fit without touching
// any other label of the line.
TEST_F(ReportLayoutTest, TwentyCharacterNamesStayClearOfTheNextCaption)
{
    // The longest names registration takes, in wide letters.
    const std::string surname = "ЩЩЩЩЩЩЩЩЩЩЩЩЩЩЩЩЩЩЩЩ", first = "ШШШШШШШШШШШШШШШШШШШШ";
    state.startNewWork({surname, first, "ЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖ", "ММММММММММ"}, "/nonexistent/work.pes");
    for (int n : {1, 2}) {
        p(n)->show();
        const auto at = [&](const char* name) { return p(n)->findChild<lab::LabLabel*>(QString::fromUtf8(name)); };
        const struct {
            const char* name;
        } line[] = {{"Label_FIO(1)"}, {"Label_FIO(2)"}, {"Label_FIO(3)"}, {"Label_FIO(4)"}};
        QList<lab::LabLabel*> header;
        for (const char* name : {"Label2", "Label3", "Label4", "Label5"}) header << at(name);
        for (const auto& c : line) {
            lab::LabLabel* l = at(c.name);
            ASSERT_NE(l, nullptr);
            header << l;
            EXPECT_EQ(lab::testfit::overflow(l, l->caption()).toStdString(), "") << c.name;
            EXPECT_GE(l->font().pointSizeF(), 8) << c.name;  // still readable
        }
        // Apart from one another and inside the part.
        for (lab::LabLabel* a : header) {
            EXPECT_GE(a->x(), 0) << a->objectName().toStdString();
            // The right edge is converted to the part's coordinates, because the label's own x is
            // relative to the container it sits in.
            EXPECT_LE(a->mapTo(p(n), QPoint(a->width(), 0)).x(), p(n)->width()) << a->objectName().toStdString();
            for (lab::LabLabel* b : header)
                if (a != b) {
                    EXPECT_FALSE(a->geometry().intersects(b->geometry()))
                        << a->objectName().toStdString() << " " << b->objectName().toStdString();
                }
        }
        // No trimming is needed: the name fills all twenty places, so the caption carries no
        // padding. It also shows that nothing was cut off.
        EXPECT_EQ(at("Label_FIO(1)")->caption().toStdString(), surname);
    }
}

// The counterpart of the long names: shrinking must not touch a name that already fits, so its
// font equals that of the fixed caption beside it.
TEST_F(ReportLayoutTest, ShortNamesKeepTheirFullSize)
{
    p(1)->show();
    auto* surname = p(1)->findChild<lab::LabLabel*>("Label_FIO(1)");
    EXPECT_EQ(surname->caption().trimmed(), QStringLiteral("Иванов"));
    EXPECT_EQ(surname->font().pointSizeF(), 12);
    EXPECT_EQ(surname->font(), p(1)->findChild<lab::LabLabel*>("Label2")->font());
}

TEST_F(ReportLayoutTest, ControlCharactersOfARecordShowAsBlanks)
{
    // The explicit length keeps the final zero byte in the string. Both it and the control byte
    // must turn into blanks: the inner one stays visible between the letters, the last one is
    // trimmed away with the padding.
    state.ReportRecord.Surname.setCp1251(std::string("\xc8\x07\xe2\0", 4));
    p(1)->show();
    EXPECT_EQ(p(1)->findChild<lab::LabLabel*>("Label_FIO(1)")->caption().trimmed(), QStringLiteral("И в"));
}

}  // namespace
}  // namespace frontend
