// Check and option buttons, message boxes, schematic overlays, labels,
// fonts and twips.
#include "platform/ui/CheckOption.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/LabForm.h"
#include "platform/ui/Label.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/SchematicOverlay.h"
#include "platform/ui/Twips.h"
#include "platform/ui/VbColor.h"
#include "platform/ui/tests/controls_svg_support.h"
#include "platform/ui/tests/controls_test_support.h"

#include <gtest/gtest.h>

#include <QFontInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QTemporaryDir>
#include <memory>
#include <vector>

namespace lab {
namespace {

// --- check boxes and option buttons ----------------------------------------

TEST(CheckBox, ProgramValueChangeRaisesClickOnlyWhenItChanges) {
    // The box starts unchecked, so the first write changes it and raises a click, the repeated
    // vbChecked changes nothing and adds no entry, and the last write raises the second click.
    LabCheckBox box(QStringLiteral("Check1"), QStringLiteral("Финализация"), nullptr);
    std::vector<int> seen;
    // The handler reads the value back instead of counting calls, which shows that the new state
    // is already in place when onClick runs.
    box.onClick = [&] { seen.push_back(box.value()); };
    box.setValue(vbChecked);
    box.setValue(vbChecked);
    box.setValue(vbUnchecked);
    EXPECT_EQ(seen, (std::vector<int>{vbChecked, vbUnchecked}));
}

TEST(CheckBox, UserClickTogglesAndRaisesClick) {
    LabCheckBox box;
    box.resize(100, 20);
    std::vector<int> seen;
    box.onClick = [&] { seen.push_back(box.value()); };
    box.click();
    box.click();
    EXPECT_EQ(seen, (std::vector<int>{vbChecked, vbUnchecked}));
}

TEST(CheckBox, HandlerMayUndoTheTick) {
    LabCheckBox box;
    int clicks = 0;
    box.onClick = [&] {
        ++clicks;
        // The write from inside the handler is itself a change and raises a nested click. That
        // second run finds the box unchecked and stops, so the calls end at two: one for the
        // user's tick and one for taking it back. Without the test of the value the handler would
        // keep answering its own write.
        if (box.value() == vbChecked) box.setValue(vbUnchecked);  // refused
    };
    box.click();
    EXPECT_EQ(box.value(), vbUnchecked);
    EXPECT_EQ(clicks, 2);
}

TEST(OptionButton, GroupsArePerContainer) {
    QWidget form;
    auto* frameA = new QWidget(&form);
    auto* frameB = new QWidget(&form);
    // The buttons are owned by their frames and the frames by the form on the stack, so nothing is
    // deleted by hand. The parent passed here is also what decides the group.
    auto* a1 = new LabOptionButton(QStringLiteral("Option1(1)"), QStringLiteral("1"), frameA);
    auto* a2 = new LabOptionButton(QStringLiteral("Option1(2)"), QStringLiteral("2"), frameA);
    auto* b1 = new LabOptionButton(QStringLiteral("Option2(1)"), QStringLiteral("1"), frameB);
    std::vector<QString> clicks;
    // The button is captured by value because the loop variable is gone by the time a handler
    // runs.
    for (LabOptionButton* o : {a1, a2, b1}) o->onClick = [&clicks, o] { clicks.push_back(o->objectName()); };
    a1->setValue(true);
    b1->setValue(true);
    // Choosing a2 clears a1 in the same frame without a click from a1, so the list below has three
    // entries and not four.
    a2->click();
    EXPECT_FALSE(a1->value());
    EXPECT_TRUE(a2->value());
    EXPECT_TRUE(b1->value()) << "the other container's group is untouched";
    EXPECT_EQ(clicks, (std::vector<QString>{QStringLiteral("Option1(1)"), QStringLiteral("Option2(1)"),
                                            QStringLiteral("Option1(2)")}));
}

// A stage indicator keeps its colour while disabled: only its text greys.
TEST(OptionButton, BackColorShowsWhileDisabled) {
    QWidget host;
    host.resize(200, 60);
    lab::LabOptionButton o(QStringLiteral("Option1(0)"), QStringLiteral(" 1"), &host);
    o.setGeometry(0, 0, 120, 30);
    const QColor green = lab::vbColor(0x00C0FFC0);
    o.setBackColor(green);
    o.setEnabled(false);
    host.show();
    const QImage img = o.grab().toImage();
    // The sample lies three pixels in from the right edge at half height, away from the short
    // caption, so it shows the face and not greyed text. The image's own width is used because a
    // grab may have more pixels than the widget's 120 units.
    EXPECT_EQ(img.pixelColor(img.width() - 3, img.height() / 2), green);
    EXPECT_EQ(o.backColor(), green);
}

TEST(OptionButton, ClearingIsSilentAndSettingTheSameValueRaisesNothing) {
    QWidget frame;
    auto* o = new LabOptionButton(&frame);
    int clicks = 0;
    o->onClick = [&] { ++clicks; };
    // Of the three writes just the first counts: the second repeats the value, and clearing raises
    // nothing. A check box differs here, since clearing it by program does raise a click.
    o->setValue(true);
    o->setValue(true);
    o->setValue(false);
    EXPECT_FALSE(o->value());
    EXPECT_EQ(clicks, 1);
}

// --- labels ------------------------------------------------------------------

TEST(Label, CaptionWriteRaisesChangeOnlyWhenItDiffers) {
    LabLabel label(QStringLiteral("Label11"), nullptr);
    // The first caption is written before the handler is attached, so it is the starting value and
    // not an event.
    label.setCaption(QStringLiteral("0"));
    std::vector<QString> seen;
    label.onChange = [&] { seen.push_back(label.caption()); };
    label.setCaption(QStringLiteral("90"));
    label.setCaption(QStringLiteral("90"));
    label.setCaption(QStringLiteral("92"));
    EXPECT_EQ(seen, (std::vector<QString>{QStringLiteral("90"), QStringLiteral("92")}));
}

TEST(Label, CaptionLabelShowsItsParentsFaceAtATwipsPlace) {
    QWidget frame;
    QPalette pal = frame.palette();
    pal.setColor(QPalette::Window, QColor(0, 0, 128));
    frame.setPalette(pal);
    frame.setAutoFillBackground(true);
    frame.resize(300, 100);
    LabLabel* l = captionLabel(&frame, QStringLiteral("Резонансная частота контура fо, кГц"), 150, 300, 1500);
    EXPECT_EQ(l->parentWidget(), &frame);
    // At 15 twips a pixel the place 150, 300 becomes 10, 20 and the width 1500 becomes 100. No
    // height is passed, so the 17 pixels are the default one.
    EXPECT_EQ(l->geometry(), QRect(10, 20, 100, 17));
    EXPECT_EQ(l->caption(), QStringLiteral("Резонансная частота контура fо, кГц"));
    EXPECT_EQ(l->backStyle(), 0);
    // Sizes that are no multiple of 15 are rounded: 1940 / 15 = 129.3 gives 129, 350 / 15 = 23.3
    // gives 23 and 230 / 15 = 15.3 gives 15. The height passed here, 600, replaces the default
    // with 40.
    EXPECT_EQ(captionLabel(&frame, QStringLiteral("+j"), 1940, 350, 230, 600)->geometry(),
              QRect(129, 23, 15, 40));
    // Transparent: a pixel of the label without text is the frame's blue.
    const QImage img = frame.grab().toImage();
    // The label covers x 10 to 109 and y 20 to 36, so this point is inside it, near its upper
    // right corner. A label that filled its own background would show another colour here.
    EXPECT_EQ(QColor(img.pixel(108, 22)), QColor(0, 0, 128));
}

// A label given its colours at construction ends as one coloured after it:
// the same palette, its own (a later change of the parent's face leaves both
// as they are), and the same pixels.
TEST(Label, ColoursAtConstructionAsColoursAfterIt) {
    QWidget frame;
    frame.resize(120, 40);
    const QColor back(255, 255, 255), fore(0, 0, 255);
    LabLabel after(QStringLiteral("A"), &frame);
    after.setBackColor(back);
    after.setForeColor(fore);
    LabLabel given(QStringLiteral("B"), &frame, back, fore);
    EXPECT_EQ(given.objectName(), QStringLiteral("B"));
    // The parent changes after both labels have their colours. A role that a label had merely
    // inherited would now turn green or dark red, and the comparisons below would find it.
    QPalette face = frame.palette();
    face.setColor(QPalette::Window, QColor(0, 128, 0));
    face.setColor(QPalette::WindowText, QColor(128, 0, 0));
    frame.setPalette(face);
    for (LabLabel* l : {&after, &given}) {
        l->setCaption(QStringLiteral("12,5"));
        l->setBorderStyle(1);
        l->resize(60, 20);
    }
    EXPECT_EQ(given.palette(), after.palette());
    // The resolve mask records which roles a palette sets itself and which it takes from its
    // parent. Two palettes can hold equal colours and still differ here, and would then part at
    // the next change of the parent.
    EXPECT_EQ(given.palette().resolveMask(), after.palette().resolveMask());
    EXPECT_EQ(given.palette().color(QPalette::Window), back);
    // The disabled group holds the fore colour too, so the colour given is not limited to the
    // enabled state.
    EXPECT_EQ(given.palette().color(QPalette::Disabled, QPalette::WindowText), fore);
    EXPECT_EQ(given.grab().toImage(), after.grab().toImage());
}

TEST(Label, AutoSizeFollowsTheCaption) {
    LabLabel label;
    label.setAutoSize(true);
    // The label is moved before it gets a caption, so the check of its position shows that growing
    // leaves the upper left corner where it was.
    label.move(30, 40);
    label.setCaption(QStringLiteral("Расчет таблицы 1..."));
    const int shortWidth = label.width();
    label.setCaption(QStringLiteral("Расчет таблицы 1... и ещё длиннее"));
    EXPECT_GT(label.width(), shortWidth);
    EXPECT_EQ(label.pos(), QPoint(30, 40));
    // At least the text's own advance is asked for, not an exact width, which leaves room for
    // margins.
    EXPECT_GE(label.width(), label.fontMetrics().horizontalAdvance(label.caption()));
}

TEST(Label, ClickOnlyWhenReleasedInside) {
    LabLabel label;
    label.resize(60, 20);
    int clicks = 0;
    label.onClick = [&] { ++clicks; };
    testing::mouseClick(&label);
    // The press lands inside the label, but the release at x = 500 is far outside its 60 pixels.
    // The single click counted is therefore the one from the complete mouseClick above.
    testing::mousePress(&label, QPointF(5, 5));
    testing::mouseRelease(&label, QPointF(500, 5));
    EXPECT_EQ(clicks, 1);
}

// --- message boxes -------------------------------------------------------------

TEST(MessageBox, RecordsTextIconAndTheProgramTitle) {
    // The display name belongs to the whole process and other tests can read it, so the old one is
    // kept here and put back at the end.
    const QString old = QGuiApplication::applicationDisplayName();
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Входные цепи"));
    // While the recorder is in scope it takes the MsgBox calls, so no window opens and no modal
    // loop waits for a user.
    MessageBoxRecorder boxes;
    MsgBox(QStringLiteral("   ERROR: Это цифровое поле!"));
    MsgBox(QStringLiteral("Невозможно создать файл!"), MsgButtons::OK, MsgIcon::Critical, QStringLiteral("Ошибка!"));
    ASSERT_EQ(boxes.count(), 2);
    EXPECT_EQ(boxes.messages()[0].title, QStringLiteral("Входные цепи"));
    EXPECT_EQ(boxes.messages()[0].icon, MsgIcon::None);
    EXPECT_EQ(boxes.messages()[0].buttons, MsgButtons::OK);
    EXPECT_EQ(boxes.messages()[1].title, QStringLiteral("Ошибка!"));
    EXPECT_EQ(boxes.messages()[1].icon, MsgIcon::Critical);
    QGuiApplication::setApplicationDisplayName(old);
}

TEST(MessageBox, AnswersComeFromTheQueueThenTheSafeDefault) {
    MessageBoxRecorder boxes;
    boxes.answer(MsgResult::Yes);
    EXPECT_EQ(MsgBox(QStringLiteral("Выйти?"), MsgButtons::YesNo), MsgResult::Yes);
    // The queue held one answer and the call before used it up. From here the default depends on
    // the buttons offered: No for a Yes/No question, OK where that is the one button.
    EXPECT_EQ(MsgBox(QStringLiteral("Выйти?"), MsgButtons::YesNo), MsgResult::No);
    EXPECT_EQ(MsgBox(QStringLiteral("Готово")), MsgResult::OK);
}

TEST(MessageBox, RecorderRestoresThePreviousHandler) {
    MessageBoxRecorder outer;
    {
        // Recorders nest like scopes: the inner one takes the calls while it lives, and its end
        // gives them back to the outer one. The outer count of one shows that the inner message
        // was not recorded twice.
        MessageBoxRecorder inner;
        MsgBox(QStringLiteral("inner"));
        EXPECT_EQ(inner.count(), 1);
    }
    MsgBox(QStringLiteral("outer"));
    ASSERT_EQ(outer.count(), 1);
    EXPECT_EQ(outer.last().text, QStringLiteral("outer"));
}

TEST(InputBox, TypedTextOrEmptyOnCancel) {
    MessageBoxRecorder boxes;
    boxes.answerInput(QStringLiteral("Иванов"));
    // An empty optional stands for Cancel. The answers are handed out in the order they were
    // queued, so the first call gets the name and the second is cancelled.
    boxes.answerInput(std::nullopt);
    EXPECT_EQ(InputBox(QStringLiteral("Фамилия"), QString(), QStringLiteral("Петров")), QStringLiteral("Иванов"));
    // The title is the second argument and the default text the third. A cancelled box gives an
    // empty string, so a caller cannot tell it from an empty entry by the result alone.
    EXPECT_EQ(InputBox(QStringLiteral("Фамилия"), QStringLiteral("Рисунок")), QString());
    ASSERT_EQ(boxes.inputRequests().size(), 2u);
    EXPECT_EQ(boxes.inputRequests()[0].defaultText, QStringLiteral("Петров"));
    EXPECT_EQ(boxes.inputRequests()[1].title, QStringLiteral("Рисунок"));
}

// The real box, answered by pressing its No button.
TEST(MessageBox, RealBoxReturnsTheButtonPressed) {
    // MsgBox blocks until it is answered, so the press has to be queued before the call. The zero
    // timer fires once the box's own event loop is running.
    QTimer::singleShot(0, [] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* box = qobject_cast<QMessageBox*>(w)) {
                // The button is found by its caption, which also checks that the box has a Russian
                // No button. If no caption matched, nothing here would end the box's loop.
                for (QAbstractButton* b : box->buttons())
                    if (b->text() == QStringLiteral("Нет")) b->click();
            }
        }
    });
    EXPECT_EQ(MsgBox(QStringLiteral("Выйти из программы?"), MsgButtons::YesNo), MsgResult::No);
}

// A modal form unloaded from inside its own loop, then a message box: the
// form is deleted while the box runs its loop, which must not take the box
// with it.
TEST(MessageBox, BoxAfterAModalFormIsUnloaded) {
    FormHolder<LabForm> holder;
    LabForm* form = holder.get();
    // A QPointer turns null when its object is destroyed, so the last check can ask about the form
    // without touching it.
    QPointer<LabForm> alive(form);
    // This runs inside the loop of showModal, which returns once the form is unloaded. The form is
    // the timer's context, so the call would be dropped if the form were gone first.
    QTimer::singleShot(0, form, [&] { holder.unload(); });
    form->showModal();
    QTimer::singleShot(0, [] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* box = qobject_cast<QMessageBox*>(w))
                if (box->isVisible()) box->button(QMessageBox::Yes)->click();
    });
    EXPECT_EQ(MsgBox(QStringLiteral("Сохранить отчёт?"), MsgButtons::YesNo), MsgResult::Yes);
    EXPECT_TRUE(alive.isNull()) << "the unloaded form was deleted meanwhile";
}

// --- schematic overlays ------------------------------------------------------

using testing::squareSvg;

TEST(SchematicOverlay, FragmentsLineUpInTheSchematicsCoordinates) {
    QTemporaryDir dir;
    SchematicOverlay s;
    s.resize(200, 100);  // the 3000 x 1500 twips schematic at 15 twips per pixel
    ASSERT_TRUE(s.loadSchematic(squareSvg(dir, QStringLiteral("Picture1.svg"), 0, 0, "black")));
    // 1500, 750 twips is pixel 100, 50. The samples at 110, 60 and 98, 60 thus lie ten pixels
    // inside the fragment's left edge and two pixels before it.
    ASSERT_TRUE(s.addFragment(QStringLiteral("Picture2"), squareSvg(dir, QStringLiteral("Picture2.svg"), 1500, 750, "red"), true));
    // Without the last argument a fragment starts hidden. Its place, 2400 twips across, is pixel
    // 160, so the sample at 170, 10 stays white until the fragment is switched on.
    ASSERT_TRUE(s.addFragment(QStringLiteral("Picture3"), squareSvg(dir, QStringLiteral("Picture3.svg"), 2400, 0, "blue")));
    s.show();
    QImage img = s.grab().toImage();
    EXPECT_EQ(QColor(img.pixel(110, 60)), QColor(Qt::red)) << "twips (1650, 900)";
    EXPECT_EQ(QColor(img.pixel(98, 60)), QColor(Qt::white)) << "left of the fragment";
    EXPECT_EQ(QColor(img.pixel(10, 10)), QColor(Qt::black)) << "the schematic itself";
    EXPECT_EQ(QColor(img.pixel(170, 10)), QColor(Qt::white)) << "hidden fragment";

    s.setFragmentVisible(QStringLiteral("Picture2"), false);
    s.setFragmentVisible(QStringLiteral("Picture3"), true);
    img = s.grab().toImage();
    EXPECT_EQ(QColor(img.pixel(110, 60)), QColor(Qt::white));
    EXPECT_EQ(QColor(img.pixel(170, 10)), QColor(Qt::blue));
    EXPECT_TRUE(s.isFragmentVisible(QStringLiteral("Picture3")));
    EXPECT_NE(s.findChild<QWidget*>(QStringLiteral("Picture3")), nullptr);
}

TEST(SchematicOverlay, ControlsOnTheSchematicStayAboveAndClickable) {
    QTemporaryDir dir;
    SchematicOverlay s;
    s.resize(200, 100);
    // The button exists before the fragment. Qt stacks a newer child above its older siblings, so
    // addFragment has to place the fragment below for the button to stay on top.
    auto* button = new QPushButton(QStringLiteral("Таблица 1"), &s);
    button->setGeometry(100, 50, 60, 30);
    s.addFragment(QStringLiteral("Picture2"), squareSvg(dir, QStringLiteral("Picture2.svg"), 1500, 750, "red"), true);
    s.show();
    EXPECT_EQ(s.childAt(120, 60), button);
    // childAt passes over widgets that are transparent for the mouse, so null here means that
    // clicks reach the schematic itself.
    EXPECT_EQ(s.childAt(20, 20), nullptr) << "fragments let the mouse through";
}

TEST(SchematicOverlay, FragmentNamedAgainIsReplaced) {
    QTemporaryDir dir;
    SchematicOverlay s;
    s.resize(200, 100);
    s.addFragment(QStringLiteral("Picture2"), squareSvg(dir, QStringLiteral("a.svg"), 0, 0, "red"), true);
    s.addFragment(QStringLiteral("Picture2"), squareSvg(dir, QStringLiteral("b.svg"), 1500, 750, "blue"), true);
    // The count is taken without running the event loop, so the replaced widget must be out of the
    // children at once and not just waiting for a deferred delete.
    EXPECT_EQ(s.findChildren<QWidget*>(QStringLiteral("Picture2")).size(), 1);
    const QImage img = s.grab().toImage();
    EXPECT_EQ(QColor(img.pixel(5, 5)), QColor(Qt::white)) << "the first drawing is gone";
    EXPECT_EQ(QColor(img.pixel(110, 60)), QColor(Qt::blue));
}

TEST(SchematicOverlay, UnreadableFilesAreReported) {
    SchematicOverlay s;
    EXPECT_FALSE(s.loadSchematic(QStringLiteral("/nonexistent/Picture1.svg")));
    EXPECT_FALSE(s.addFragment(QStringLiteral("Picture2"), QStringLiteral("/nonexistent/Picture2.svg"), true));
    EXPECT_NE(s.fragment(QStringLiteral("Picture2")), nullptr) << "the fragment exists, drawing nothing";
}

// --- fonts and twips -----------------------------------------------------------

TEST(Fonts, OldFontNamesGetCyrillicFonts) {
    installFontSubstitutions();
    for (const char* name : {"MS Sans Serif", "Times New Roman", "Courier", "Arial"}) {
        QFont f(QString::fromLatin1(name), 10);
        // QFontInfo gives the family really used, after substitution, while the QFont would still
        // report the name it was asked for.
        const QString family = QFontInfo(f).family();
        EXPECT_TRUE(family.startsWith(QStringLiteral("Liberation")) || family.startsWith(QStringLiteral("DejaVu")))
            << name << " -> " << family.toStdString();
        EXPECT_TRUE(QFontMetrics(f).inFont(QChar(0x0416))) << name << " has Ж";
    }
}

struct TwipsCase {
    int twips, pixels;
};

class TwipsToPixels : public ::testing::TestWithParam<TwipsCase> {};

TEST_P(TwipsToPixels, FifteenTwipsPerPixel) { EXPECT_EQ(twips(GetParam().twips), GetParam().pixels); }

// The pairs 22 and 23 (1.47 and 1.53 pixels) and 7 and 8 (0.47 and 0.53) sit on either side of a
// half. An exact half cannot occur, since it would need 7.5 twips.
INSTANTIATE_TEST_SUITE_P(Rounding, TwipsToPixels,
                         ::testing::Values(TwipsCase{0, 0}, TwipsCase{15, 1}, TwipsCase{3495, 233},
                                           TwipsCase{14775, 985}, TwipsCase{22, 1}, TwipsCase{23, 2},
                                           TwipsCase{-15, -1}, TwipsCase{7, 0}, TwipsCase{8, 1}));

TEST(Twips, GeometryRoundTrip) {
    QWidget parent;
    auto* w = new QWidget(&parent);
    // All four numbers are multiples of 15, so they survive the way to pixels and back. Others
    // come back rounded: 1186 twips would become 79 pixels and then 1185.
    setTwipsGeometry(w, 5190, 6930, 1185, 1665);
    EXPECT_EQ(w->geometry(), QRect(346, 462, 79, 111));
    EXPECT_EQ(twipsGeometry(w), QRect(5190, 6930, 1185, 1665));
}

}  // namespace
}  // namespace lab
