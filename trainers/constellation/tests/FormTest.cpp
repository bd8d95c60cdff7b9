/*
 * Runs the real window and checks its layout, captions, button states, list selection, blinking
 * and colours. Each test builds a FormFixture, which owns a seeded random source and a shown
 * Form1, and reaches the controls by object name. Actions go through the widgets' own signals
 * where possible; a few handlers are called directly, such as the timer's, so that a test decides
 * when a blink happens. Geometry is compared in twips and drawing by reading pixels from grabbed
 * images.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QFontMetrics>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

#include "platform/ui/Canvas.h"
#include "platform/ui/Label.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ScrollBar.h"
#include "platform/ui/TextCell.h"
#include "platform/ui/Twips.h"
#include "trainers/constellation/forms/Form1.h"

namespace {

using constellation::Form1;

// Each test gets its own window with the same seed, so no state passes from one test to another.
struct FormFixture {
    FormFixture() : random(1), form(random) { form.show(); }
    template <class T = QWidget>
    T* child(const char* name) {
        // A wrong name or type is reported but not stopped here, since ASSERT cannot be used in a
        // function that returns a value. Callers that go on to use the pointer would then
        // dereference null.
        T* w = form.findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    QString caption(const char* name) { return child<lab::LabLabel>(name)->caption(); }
    void chooseBits(int k) {
        auto* combo = child<QComboBox>("Combo1");
        combo->setCurrentText(QString::number(k));
        // Qt emits activated only for a choice made by the user, not for setCurrentText, so the
        // signal is sent by hand to reach the form as a real choice would.
        emit combo->activated(combo->currentIndex());
    }
    // QPushButton::click does nothing on a disabled button, so a test that relies on the effect
    // should check that the button is enabled first.
    void click(const char* name) { child<QPushButton>(name)->click(); }

    // Must stay declared before form: members are constructed in this order and destroyed in
    // reverse, so the source exists before the form is built from it and outlives it.
    lab::SeededRandom random;
    Form1 form;
};

TEST(Form1, ControlsAtTheirTwipsPlaces) {
    FormFixture f;
    EXPECT_EQ(f.form.windowTitle(), QString::fromUtf8("Квадратурная амплитудная модуляция N-QAM"));
    struct Place {
        const char* name;
        int left, top, width, height;
    };
    const Place places[] = {
        {"Command1", 150, 120, 1665, 1005}, {"Command2", 1860, 120, 2145, 1005},
        {"Command3", 150, 1230, 1665, 735}, {"Command4", 2280, 2130, 1665, 795},
        {"Frame1", 1920, 1170, 2055, 765},  {"Text2", 1560, 2580, 615, 345},
        {"Text3", 4020, 510, 6975, 1425},   {"List1", 300, 3990, 1545, 4935},
        {"List2", 2010, 3990, 1815, 4935},  {"Picture1", 3990, 2730, 7005, 6195},
        {"Frame6", 11100, 510, 2805, 945},  {"Frame5", 11100, 1590, 2775, 945},
        {"Frame2", 11130, 2880, 2745, 2385}, {"Frame7", 11130, 5340, 1320, 1455},
        {"Frame8", 12570, 5340, 1320, 1455}, {"Frame3", 11130, 6900, 2745, 945},
        {"Frame4", 11130, 7980, 2745, 945},
    };
    for (const auto& p : places) {
        QWidget* w = f.child(p.name);
        ASSERT_NE(w, nullptr);
        // A pixel is 15 twips at 96 dpi, so the tolerance of 15 allows one pixel of rounding on
        // each value.
        const QRect r = lab::twipsGeometry(w);
        EXPECT_NEAR(r.left(), p.left, 15) << p.name;
        EXPECT_NEAR(r.top(), p.top, 15) << p.name;
        EXPECT_NEAR(r.width(), p.width, 15) << p.name;
        EXPECT_NEAR(r.height(), p.height, 15) << p.name;
    }
    EXPECT_EQ(f.child<QPushButton>("Command1")->text(), QString::fromUtf8("Формировать случайные двоичные данные"));
    EXPECT_EQ(f.child<QPushButton>("Command3")->text(), QString::fromUtf8("Рассчитать среднюю энергию"));
    // Before any data exists, neither the energy nor the noise step can be started.
    EXPECT_FALSE(f.child("Command3")->isEnabled());
    EXPECT_FALSE(f.child("Command4")->isEnabled());
    EXPECT_EQ(f.child<lab::TextCell>("Text2")->text(), "24");
    EXPECT_EQ(f.caption("Label7"), " 2QAM");
    EXPECT_EQ(f.caption("Label13"), "Sym Error");
    EXPECT_EQ(f.caption("Label14"), "Bit Error");
    EXPECT_EQ(f.child<QComboBox>("Combo1")->count(), 6);
    EXPECT_EQ(f.form.findChild<QTimer*>("Timer1")->interval(), 250);
}

TEST(Form1, LabelsAndComboAtTheirPlacesAndNothingCutOffByTheWindow) {
    FormFixture f;
    struct Corner {
        const char* name;
        int left, top;
    };
    const Corner corners[] = {
        {"Label1", 150, 2160}, {"Combo1", 1530, 2130}, {"Label2", 30, 2610}, {"Label3", 6510, 240},
        {"Label4", 300, 3120}, {"Label5", 2010, 3120}, {"Label6", 5460, 2130}, {"Label7", 8640, 2130},
    };
    for (const auto& c : corners) {
        const QRect r = lab::twipsGeometry(f.child(c.name));
        EXPECT_NEAR(r.left(), c.left, 15) << c.name;
        EXPECT_NEAR(r.top(), c.top, 15) << c.name;
    }
    EXPECT_NEAR(lab::twipsGeometry(f.child("Combo1")).width(), 705, 15);
    // The lists, the picture and the SER frame end 8925 twips down: the
    // client area holds them whole.
    QWidget* client = f.child("Picture1")->parentWidget();
    // Only direct children are compared, because geometry() is relative to the parent and the
    // client's rect is in that same coordinate system.
    for (QWidget* w : client->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // Separate windows have screen coordinates, and hidden controls cannot be cut off.
        if (w->isWindow() || !w->isVisibleTo(client)) continue;
        EXPECT_TRUE(client->rect().contains(w->geometry())) << w->objectName().toStdString();
    }
    // Every caption, wrapped at its blanks where its label wraps, stays
    // inside its label.
    for (lab::LabLabel* l : f.form.findChildren<lab::LabLabel*>()) {
        if (l->caption().isEmpty() || l->autoSize()) continue;
        const int flags = l->wordWrap() ? Qt::TextWordWrap : 0;
        // The rectangle has the label's width but ample height, so text wraps where the label
        // would wrap it and the height needed is reported in full. A single word too long to wrap
        // still shows up as excess width.
        const QRect used =
            QFontMetrics(l->font()).boundingRect(QRect(0, 0, l->width(), 10000), flags, l->caption());
        EXPECT_LE(used.width(), l->width()) << l->objectName().toStdString();
        EXPECT_LE(used.height(), l->height()) << l->objectName().toStdString();
    }
}

TEST(Form1, OrderedDataEnergyAndNormalisedRun) {
    FormFixture f;
    f.chooseBits(4);
    EXPECT_EQ(f.caption("Label7"), " 16QAM");
    f.click("Command2");
    EXPECT_EQ(f.child<QListWidget>("List1")->count(), 16);
    // Ordered data lists the numbers in counting order, so row 6 holds 6 in four binary digits.
    EXPECT_EQ(f.child<QListWidget>("List1")->item(6)->text(), "0110");
    EXPECT_FALSE(f.child("Text2")->isEnabled());
    EXPECT_TRUE(f.child("Command3")->isEnabled());
    f.click("Command3");
    EXPECT_EQ(f.caption("Label8"), " 10");
    // Stops here if the button is locked, as the click below would then have no effect and the
    // later checks would mislead.
    ASSERT_TRUE(f.child("Command4")->isEnabled());
    f.click("Command4");
    EXPECT_EQ(f.child<QListWidget>("List2")->count(), 16);
    EXPECT_FALSE(f.caption("label15").isEmpty());
    EXPECT_NE(f.caption("Label13"), "Sym Error");
    EXPECT_TRUE(f.child("Command4")->isEnabled()) << "another noise run on the same points";
}

TEST(Form1, RefusedDataLengthShowsAMessageAndKeepsTheData) {
    FormFixture f;
    f.click("Command1");
    const QString stream = f.child<QPlainTextEdit>("Text3")->toPlainText();
    // The preset length of 24 bits shows as 48 characters, a blank before each digit. At one bit
    // per symbol it also gives the 24 rows checked at the end.
    ASSERT_EQ(stream.size(), 48);
    // Created before the refused click so that the message is recorded and can be counted and
    // read.
    lab::MessageBoxRecorder boxes;
    f.child<lab::TextCell>("Text2")->setText("abc");
    f.click("Command1");
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_TRUE(boxes.last().text.contains("32767"));
    EXPECT_EQ(f.child<QPlainTextEdit>("Text3")->toPlainText(), stream);
    EXPECT_EQ(f.child<QListWidget>("List1")->count(), 24);
}

TEST(Form1, AListSelectionBlinksAndLocksTheDataButtons) {
    FormFixture f;
    f.chooseBits(2);
    f.click("Command1");
    auto* list2 = f.child<QListWidget>("List2");
    // Selecting in one list must carry over to the other list, the stream and the timer; the
    // checks below follow that chain.
    list2->setCurrentRow(3);
    auto* timer = f.form.findChild<QTimer*>("Timer1");
    EXPECT_TRUE(timer->isActive());
    EXPECT_FALSE(f.child("Command1")->isEnabled());
    EXPECT_FALSE(f.child("Command2")->isEnabled());
    EXPECT_EQ(f.child<QListWidget>("List1")->currentRow(), 3);
    auto* text3 = f.child<QPlainTextEdit>("Text3");
    const QTextCursor cursor = text3->textCursor();
    // Row 3 at two bits per symbol starts at bit 6, and each bit takes two characters: the
    // selection runs from 3 * 2 * 2 = 12 to 16.
    EXPECT_EQ(cursor.selectionStart(), 12);
    EXPECT_EQ(cursor.selectionEnd(), 16);
    // A click elsewhere in the stream moves the cursor; the same row chosen
    // again selects its bits again.
    QTextCursor moved = text3->textCursor();
    moved.setPosition(2);
    text3->setTextCursor(moved);
    // Called directly because setting the row that is already current changes nothing and would
    // emit no row change signal.
    f.form.List1_Click();
    EXPECT_EQ(text3->textCursor().selectionStart(), 12);
    EXPECT_EQ(text3->textCursor().selectionEnd(), 16);

    // Taken before the first tick, while the selected point is still drawn black; it is the
    // reference for the rim check.
    const QImage black = f.child<lab::Canvas>("Picture1")->image();
    f.form.Timer1_Timer();  // white
    const auto& p = f.form.program();
    const QImage white = f.child<lab::Canvas>("Picture1")->image();
    const QPointF at = f.child<lab::Canvas>("Picture1")->toPixels(p.pixelX(p.NormPoints[3].Re),
                                                                  p.pixelY(p.NormPoints[3].Im));
    EXPECT_EQ(white.pixelColor(at.toPoint()), QColor(Qt::white));
    // The point vanishes whole: no dark rim is left where it was.
    const QPoint c = at.toPoint() * black.devicePixelRatio();
    for (int dy = -6; dy <= 6; ++dy) {
        for (int dx = -6; dx <= 6; ++dx) {
            const QPoint q = c + QPoint(dx, dy);
            const QColor before = black.pixelColor(q);
            // Equal red, green and blue below white means black or a grey of the smoothed edge,
            // which belongs to the point. Coloured pixels are other drawing and may stay.
            if (before != QColor(Qt::white) && before.red() == before.green() && before.green() == before.blue()) {
                EXPECT_EQ(white.pixelColor(q), QColor(Qt::white)) << dx << "," << dy;
            }
        }
    }
    f.form.Timer1_Timer();  // black again
    EXPECT_EQ(f.child<lab::Canvas>("Picture1")->image().pixelColor(at.toPoint()), QColor(Qt::black));
}

TEST(Form1, OnlyTheSliderFrameCaptionsAreBlue) {
    FormFixture f;
    // Counts clearly blue pixels. Black, white and greys have equal channels and can never pass,
    // whatever the smoothing of the text.
    const auto bluePixels = [](QWidget* w) {
        const QImage image = w->grab().toImage();
        int count = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                count += c.blue() > 150 && c.red() < 100 && c.green() < 100;
            }
        }
        return count;
    };
    // Grabbing a frame includes its children, so blue found here could come from a label inside;
    // the second loop rules that out for the labels it names.
    for (const char* frame : {"Frame2", "Frame7", "Frame8"}) {
        EXPECT_GT(bluePixels(f.child(frame)), 0) << frame;
    }
    // The texts inside those frames keep the plain colour.
    for (const char* label : {"LabelDb2", "Label12", "LabelDb7", "LabelDb8"}) {
        EXPECT_EQ(bluePixels(f.child(label)), 0) << label;
    }
}

// Pictures of the window for a look by eye: /tmp/constellation-*.png.
TEST(Form1, ScreenshotsOfTheConstellations) {
    struct Shot {
        int k, slider;
        const char* text2;
    };
    const Shot shots[] = {{2, 60, "400"}, {2, 160, "400"}, {4, 100, "800"},
                          {4, 200, "800"}, {6, 180, "1800"}, {6, 300, "1800"}};
    for (const auto& s : shots) {
        FormFixture f;
        f.chooseBits(s.k);
        // The slider is set before the data is made, so the noise of the saved picture belongs to
        // the value in its file name.
        f.child<lab::LabScrollBar>("HScroll1")->setValue(s.slider);
        f.child<lab::TextCell>("Text2")->setText(s.text2);
        f.click("Command1");
        // Four bits at slider 100 give constellation-16qam-100.png, as 1 << 4 is 16. Only the
        // saving is checked, not the look.
        const QString name = QString("/tmp/constellation-%1qam-%2.png").arg(1 << s.k).arg(s.slider);
        EXPECT_TRUE(f.form.grab().save(name)) << name.toStdString();
    }
    FormFixture ordered;
    ordered.chooseBits(4);
    ordered.click("Command2");
    EXPECT_TRUE(ordered.form.grab().save("/tmp/constellation-16qam-ordered.png"));
}

}  // namespace

#include "platform/testsupport/LabelFit.h"
#include "platform/ui/Fonts.h"

namespace {

// Every caption whole in its label, and the readouts whole at the ends of
// the noise slider for every symbol size.
TEST(Form1, CaptionsAndReadoutsAreWhole) {
    // Done before the fixture builds the form, so that the labels are measured with the
    // substituted fonts.
    lab::installFontSubstitutions();
    FormFixture f;
    // ADD_FAILURE does not end the test, so one run reports every label that does not fit.
    for (const QString& bad : lab::testfit::labelsThatDoNotFit(&f.form)) ADD_FAILURE() << bad.toStdString();
    for (const QString& bad : lab::testfit::wholeTextProblems(&f.form)) ADD_FAILURE() << bad.toStdString();
    auto* combo = f.child<QComboBox>("Combo1");
    for (int i = 0; i < combo->count(); ++i) {
        f.chooseBits(combo->itemText(i).toInt());
        // Each size leaves the slider at 600, so returning to 0 for the next size is a real change
        // that updates the readouts.
        for (int v : {0, 1, 300, 599, 600}) {
            f.child<lab::LabScrollBar>("HScroll1")->setValue(v);
            for (const QString& bad : lab::testfit::labelsThatDoNotFit(&f.form))
                ADD_FAILURE() << combo->itemText(i).toStdString() << " bits, noise " << v << ": " << bad.toStdString();
        }
    }
}

}  // namespace
