// A report window printed from its controls: searchable text, lines and
// fills, pictures alone as images, at the place the page rule gives, looking
// as the window does; the page set-up for a PDF printer without Qt's
// "non-native printer" complaint.
#include "platform/testsupport/PrintedText.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CheckOption.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/LabForm.h"
#include "platform/ui/LabFrame.h"
#include "platform/ui/Label.h"
#include "platform/ui/PageSetupDialog.h"
#include "platform/ui/PrintService.h"
#include "platform/ui/Shape.h"
#include "platform/ui/TextCell.h"
#include "platform/ui/Twips.h"
#include "platform/ui/VbColor.h"
#include "platform/ui/WindowCapture.h"
#include "platform/ui/WindowPainter.h"
#include "platform/ui/WrappingButton.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QMenuBar>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>

namespace {

using lab::PrintMargins;

QFont tnr(double points, bool bold = false) { return lab::vbFont(QStringLiteral("Times New Roman"), points, bold); }

lab::LabLabel* cell(QWidget* parent, const QString& name, const QString& text, int left, int top, int width,
                    int height, const QColor& fore = Qt::black)
{
    // The parent deletes the label, so callers may drop the returned pointer.
    auto* l = new lab::LabLabel(name, parent);
    l->setFont(tnr(12));
    l->setBorderStyle(1);
    // Alignment 2 centres the text, as in a table cell. Border, white ground and centred text
    // together give the print lines, fills and text to reproduce in one control.
    l->setAlignmentVb(2);
    l->setBackColor(Qt::white);
    l->setForeColor(fore);
    l->setCaption(text);
    // Twips are 1/1440 inch, so a cell 1200 wide takes 5/6 inch whatever the screen's resolution.
    lab::setTwipsGeometry(l, left, top, width, height);
    return l;
}

// A report part as the programs build theirs: a menu bar, a red title, a
// frame with heading and value cells, a text box, check and option buttons,
// command buttons, a shape, a line, a rich-text caption and a picture box.
class ReportWindow : public lab::LabForm {
public:
    ReportWindow()
    {
        // Object names matter here: tests find the title by "Label18", expect "Picture2" in the
        // paint report and show names in failure messages.
        setObjectName(QStringLiteral("FrmTest"));
        // The menu texts belong to the window's picture, and the bar adds to the window's height.
        // The placement test therefore fits window.size() and not the client size.
        menuBar()->addAction(QStringLiteral("Печать"));
        menuBar()->addAction(QStringLiteral("Выход"));
        menuBar()->addMenu(QStringLiteral("Отчёт"));
        setClientSizeTwips(9600, 6300);
        setBackColor(lab::vbColor(0x00E0E0E0));
        QWidget* c = client();

        auto* title = new lab::LabLabel(QStringLiteral("Label18"), c);
        title->setFont(tnr(13.5, true));
        // The lowest byte is red and the third one blue, the reverse of the usual web order:
        // 0x000000FF is red here and 0x00FF0000, used for the shape, is blue.
        title->setForeColor(lab::vbColor(0x000000FF));
        // A transparent label: the form's ground shows through, and the print has to put the text
        // over it without a box of its own.
        title->setBackStyle(0);
        title->setAlignmentVb(2);
        title->setCaption(QStringLiteral("Результаты измерений"));
        lab::setTwipsGeometry(title, 300, 60, 9000, 360);

        name = lab::captionLabel(c, QStringLiteral("Фамилия: Иванов"), 150, 450, 4000, 300);
        name->setObjectName(QStringLiteral("Label26"));
        name->setFont(tnr(10));

        frame = new lab::LabFrame(QStringLiteral("Frame1"), QStringLiteral("Таблица 1. Частотная характеристика"), c);
        frame->setFont(tnr(12, true));
        frame->setForeColor(lab::vbColor(0x000000FF));
        lab::setTwipsGeometry(frame, 150, 800, 6000, 2700);
        cell(frame, QStringLiteral("LabelHead(0)"), QStringLiteral("F, кГц"), 120, 420, 1200, 400);
        cell(frame, QStringLiteral("LabelHead(1)"), QStringLiteral("K, дБ"), 1320, 420, 1200, 400);
        cell(frame, QStringLiteral("Label_F_P(1)"), QStringLiteral("465,0"), 120, 820, 1200, 400);
        cell(frame, QStringLiteral("Label_K_P(1)"), QStringLiteral("12,345"), 1320, 820, 1200, 400,
             lab::qbColor(10));
        cell(frame, QStringLiteral("Label_K_E(1)"), QStringLiteral("-3,01"), 2520, 820, 1200, 400,
             lab::qbColor(12));
        rich = lab::captionLabel(frame, QStringLiteral("              Частота"), 3900, 420, 1500, 600);
        rich->setObjectName(QStringLiteral("LabelRich"));
        rich->setFont(tnr(8.25));
        // Set after the caption, so the same text is now laid out as HTML, where the leading
        // blanks fold away. The print must still yield "Частота" as a searchable word.
        rich->setTextFormat(Qt::RichText);

        box = new lab::TextCell(QStringLiteral("Text_K_E(2)"), frame);
        box->setFont(tnr(12));
        lab::setTwipsGeometry(box, 120, 1320, 1200, 400);
        box->setText(QStringLiteral("0,707"));
        box->setForeColor(lab::qbColor(12));

        check = new lab::LabCheckBox(QStringLiteral("Check1(1)"), QStringLiteral("Таблица 1"), frame);
        check->setFont(tnr(8.25));
        lab::setTwipsGeometry(check, 120, 1900, 1500, 300);
        // Checked, and the option below is switched on, so the comparison with the window covers
        // the marks as well as the captions.
        check->setValue(lab::vbChecked);
        option = new lab::LabOptionButton(QStringLiteral("Option1(0)"), QStringLiteral("Вариант 2"), frame);
        lab::setTwipsGeometry(option, 1800, 1900, 1500, 300);
        option->setValue(true);

        auto* button = new QPushButton(QStringLiteral("К эксперименту"), c);
        button->setObjectName(QStringLiteral("Command1"));
        lab::setTwipsGeometry(button, 6600, 900, 2700, 450);
        auto* wrapping = new lab::WrappingButton(QStringLiteral("Посмотреть часть 2 отчёта"), c);
        wrapping->setObjectName(QStringLiteral("Command3"));
        lab::setTwipsGeometry(wrapping, 6600, 1500, 1500, 600);

        auto* shape = new lab::LabShape(QStringLiteral("Shape1"), c);
        shape->setBorderColor(lab::vbColor(0x00FF0000));
        shape->setBorderWidth(2);
        lab::setTwipsGeometry(shape, 6600, 2400, 2700, 900);
        auto* line = new lab::LabLine(QStringLiteral("Line1"), c);
        line->setBorderColor(lab::vbColor(0x00008000));
        line->setLineTwips(150, 3700, 9300, 3700);

        picture = new lab::Canvas(QStringLiteral("Picture2"), c);
        lab::setTwipsGeometry(picture, 150, 3900, 4500, 2100);
        picture->setBackColor(Qt::white);
        // Drawn content cannot be had from a control's properties, which is why this box is the
        // one part of the window expected as an image.
        picture->line(0, 1000, 4500, 200, lab::qbColor(9));
        // A child of the picture box: its caption has to appear as text over the image and not be
        // baked into it.
        auto* onPicture = new lab::LabLabel(QStringLiteral("Label5"), picture);
        onPicture->setBackStyle(0);
        onPicture->setCaption(QStringLiteral("Uвых, мВ"));
        lab::setTwipsGeometry(onPicture, 3000, 1500, 1400, 300);

        auto* hidden = lab::captionLabel(c, QStringLiteral("Скрытая подпись"), 4800, 4500, 3000, 300);
        hidden->setObjectName(QStringLiteral("Label36"));
        // Hidden explicitly before the window is shown, so showing the window does not bring it
        // back. It lies inside the form and clear of the picture, where its text would reach the
        // page if hidden controls were printed.
        hidden->hide();

        // Ends at 9500 x 6150 twips, just inside the 9600 x 6300 form, so that a wrong scale shows
        // most clearly at this label. The placement test moves it along with the form's size.
        corner = lab::captionLabel(c, QStringLiteral("Угол"), 8400, 5850, 1100, 300);
        corner->setObjectName(QStringLiteral("LabelCorner"));
        corner->setFont(tnr(10));
    }

    // The window's Qt tree owns these controls; the pointers stay usable while the window lives.
    // They are set in the constructor, which gives them their places and texts first.
    lab::LabLabel* name = nullptr;
    lab::LabLabel* rich = nullptr;
    lab::LabLabel* corner = nullptr;
    lab::LabFrame* frame = nullptr;
    lab::TextCell* box = nullptr;
    lab::LabCheckBox* check = nullptr;
    lab::LabOptionButton* option = nullptr;
    lab::Canvas* picture = nullptr;
};

class PrintedReport : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(tmp.isValid());
        // Showing the window and handling the pending events settles the layout, so positions read
        // by the tests are final.
        window.show();
        QApplication::processEvents();
    }
    QString pdf(const QString& name) const { return tmp.filePath(name); }

    QTemporaryDir tmp;
    ReportWindow window;
};

// The image objects of a PDF, as pdfimages lists them.
int imageCount(const QString& pdf)
{
    const QString list = lab::testprint::popplerOutput(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf});
    int images = 0;
    for (const QString& line : list.split(QLatin1Char('\n'))) {
        const QStringList cols = line.simplified().split(QLatin1Char(' '));
        if (cols.size() > 3 && cols[0].toInt() >= 1 && cols[2] == QStringLiteral("image")) ++images;
    }
    return images;
}

TEST_F(PrintedReport, PageHoldsTheTextsAndOnlyThePictureAsAnImage)
{
    // The same window is checked in two ways: the PDF is read with outside tools, and the painter
    // is asked for its own list of what it had to paint as a picture.
    const QString file = pdf(QStringLiteral("report.pdf"));
    ASSERT_TRUE(lab::printWindowToPdf(&window, file));
    lab::testprint::expectPrintedAsText(file, &window, {QStringLiteral("12,345"), QStringLiteral("Частота")});
    EXPECT_EQ(lab::testprint::pdfPages(file), 1);
    EXPECT_FALSE(lab::testprint::pdfText(file).contains(QStringLiteral("Скрытая"))) << "a hidden label is not printed";
    // Only the picture box is an image; its caption is text over it.
    if (!QStandardPaths::findExecutable(QStringLiteral("pdfimages")).isEmpty()) {
        EXPECT_EQ(imageCount(file), 1);
    }

    lab::WindowPaintReport report;
    // What lands in this image is not looked at; the painter needs a device, and the report is
    // what counts.
    QImage sink(window.size(), QImage::Format_RGB32);
    QPainter p(&sink);
    lab::paintWindow(p, &window, QRectF(QPointF(0, 0), QSizeF(window.size())), &report);
    EXPECT_EQ(report.pictures, QStringList{QStringLiteral("Picture2")});
}

// The share of pixels where two pictures differ visibly, inside area.
double differingShare(const QImage& a, const QImage& b, const QRect& area, int tolerance)
{
    int differing = 0;
    // QRect's bottom() and right() are the last row and column inside it, hence <= in both loops.
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor ca = a.pixelColor(x, y), cb = b.pixelColor(x, y);
            if (std::abs(ca.red() - cb.red()) > tolerance || std::abs(ca.green() - cb.green()) > tolerance ||
                std::abs(ca.blue() - cb.blue()) > tolerance)
                ++differing;
        }
    return double(differing) / (area.width() * area.height());
}

TEST_F(PrintedReport, DrawingFromTheControlsLooksLikeTheWindow)
{
    // No text cursor on either picture.
    window.box->clearFocus();
    // Brought to the format of the drawn image, so that both pictures hold their colours in the
    // same way.
    const QImage shown = lab::captureWindow(&window).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(shown.isNull());
    QImage drawn(window.size(), QImage::Format_RGB32);
    // A new QImage has undefined contents, and a spot the painter left out has to show as a
    // difference each time.
    drawn.fill(Qt::white);
    {
        // The braces end the painter before the image is read.
        QPainter p(&drawn);
        lab::paintWindow(p, &window, QRectF(QPointF(0, 0), QSizeF(window.size())));
    }
    // The whole window: only the frame's and the buttons' shading may differ.
    EXPECT_LT(differingShare(shown, drawn, drawn.rect(), 24), 0.01);
    // Every label, text box, check and option button pixel for pixel but
    // for a faint shade.
    for (QWidget* w : window.findChildren<QWidget*>()) {
        // The casts accept subclasses, so the suite's own labels and boxes are included, at any
        // depth. A hidden label is compared too: at its place both pictures must show what lies
        // behind it.
        if (!qobject_cast<QLabel*>(w) && !qobject_cast<QLineEdit*>(w) && !qobject_cast<QCheckBox*>(w) &&
            !qobject_cast<QRadioButton*>(w))
            continue;
        // Controls may sit inside a frame, so their position is taken relative to the window. The
        // cut keeps the pixel loop inside the images.
        const QRect area = QRect(w->mapTo(&window, QPoint(0, 0)), w->size()).intersected(drawn.rect());
        // Much stricter than the 1 % for the whole window: in an area of 2000 pixels at most 3 may
        // differ, so a missing letter cannot hide in a large matching ground.
        EXPECT_LT(differingShare(shown, drawn, area, 24), 0.002) << w->objectName().toStdString();
    }
    // A different window is told apart.
    window.box->setText(QStringLiteral("9,999"));
    const QImage changed = lab::captureWindow(&window).convertToFormat(QImage::Format_RGB32);
    const QRect boxArea(window.box->mapTo(&window, QPoint(0, 0)), window.box->size());
    // The old drawing still shows "0,707". If this share were small as well, the low shares above
    // would prove nothing.
    EXPECT_GT(differingShare(changed, drawn, boxArea, 24), 0.02);
}

struct Word {
    QString text;
    QRectF mm;  // from the paper's top-left corner
};

// pdftotext -bbox: every word with its box, converted to millimetres.
std::vector<Word> wordsOnPage(const QString& pdf)
{
    // The tool gives the corners in points of 1/72 inch from the top-left of the page, so 72
    // points become 25.4 mm. If the output has no words the result is empty, and the callers fail
    // when they look a word up.
    const QString html = lab::testprint::pdfText(pdf, {QStringLiteral("-bbox")});
    static const QRegularExpression word(QStringLiteral(
        "<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)</word>"));
    // The words keep the order of the tool's output, and a text that occurs twice on the page is
    // listed twice.
    std::vector<Word> words;
    const double mm = 25.4 / 72;
    for (auto it = word.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        const QRectF pt(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                        QPointF(m.captured(3).toDouble(), m.captured(4).toDouble()));
        words.push_back({m.captured(5), QRectF(pt.topLeft() * mm, pt.bottomRight() * mm)});
    }
    return words;
}

struct PlaceCase {
    const char* label;
    // Together with the menu bar this decides whether the printable width or the height limits the
    // scale.
    QSize clientTwips;  // the window's shape decides the fit
    PrintMargins margins;
};

TEST_F(PrintedReport, TextsStandWhereThePageRuleAndTheWindowPutThem)
{
    const PlaceCase cases[] = {
        {"wide window, default margins", {9600, 6300}, {20, 20, 10, 20}},
        {"wide window, other margins", {9600, 6300}, {35, 10, 5, 40}},
        {"tall window: fitted to the height", {9600, 16000}, {20, 20, 10, 20}},
    };
    const QSizeF a4(210, 297);
    int n = 0;
    for (const auto& c : cases) {
        // The same window is reshaped for each row. The corner label goes to 1200 twips from the
        // right and 450 from the bottom, which for 9600 x 6300 is its original place (8400, 5850)
        // and for the tall window (8400, 15550).
        window.setClientSizeTwips(c.clientTwips.width(), c.clientTwips.height());
        lab::moveTwips(window.corner, c.clientTwips.width() - 1200, c.clientTwips.height() - 450);
        // The resize and the move have to be carried out before the print, and before positions
        // are read below.
        QApplication::processEvents();
        const QString file = pdf(QStringLiteral("place%1.pdf").arg(++n));
        ASSERT_TRUE(lab::printWindowToPdf(&window, file, c.margins)) << c.label;

        // Today's rule: inside the margins, from their top-left corner, as
        // wide as the printable width or as high as the printable height.
        const QRectF area(c.margins.left, c.margins.top, a4.width() - c.margins.left - c.margins.right,
                          a4.height() - c.margins.top - c.margins.bottom);
        // With margins 35, 10, 5, 40 the area is 210 - 35 - 5 = 170 by 297 - 10 - 40 = 247 mm,
        // starting at (35, 10).
        const QRectF placed = lab::fitInside(QSizeF(window.size()), area);
        // One factor turns window pixels into paper millimetres: a window 640 pixels wide on 180
        // mm gives 0.28125. The next check makes sure that it holds for the height too, so that
        // the picture is not stretched.
        const double mmPerPixel = placed.width() / window.width();
        EXPECT_NEAR(placed.height() / window.height(), mmPerPixel, 1e-9) << c.label;

        std::map<QString, QRectF> at;
        // emplace keeps the first box of a repeated word, such as "Таблица". The words looked up
        // below each stand in one control, so this does not affect them.
        for (const Word& w : wordsOnPage(file)) at.emplace(w.text, w.mm);
        // Left-aligned captions begin at their label's left edge.
        for (lab::LabLabel* l : {window.name, window.corner}) {
            // The tool splits text at blanks, so the caption "Фамилия: Иванов" is looked up by its
            // first word, "Фамилия:".
            const QString first = l->text().section(QLatin1Char(' '), 0, 0);
            ASSERT_TRUE(at.count(first)) << c.label << ": " << first.toStdString();
            const QPointF px = l->mapTo(&window, QPoint(0, 0));
            // Measured for the label as paint device, so the height is in the same pixels as px.
            // The vertical tolerance below grows with this height, because a word's box need not
            // match the font's height exactly.
            const QFontMetricsF fm(l->font(), l);
            EXPECT_NEAR(at[first].left(), placed.left() + px.x() * mmPerPixel, 0.15) << c.label;
            // The word's box spans the font's height from the label's top.
            EXPECT_NEAR(at[first].center().y(), placed.top() + (px.y() + fm.height() / 2) * mmPerPixel,
                        0.6 * fm.height() / 2 * mmPerPixel + 0.2)
                << c.label;
        }
        // A centred title is centred over its label.
        auto* title = window.findChild<lab::LabLabel*>(QStringLiteral("Label18"));
        // Checked before the lookups below, since operator[] on a missing word would quietly add
        // an empty box at the page's corner.
        ASSERT_TRUE(at.count(QStringLiteral("Результаты")) && at.count(QStringLiteral("измерений"))) << c.label;
        // The line runs from the left edge of its first word to the right edge of its last, and
        // the middle of that span must be the middle of the label.
        const double titleMid = (at[QStringLiteral("Результаты")].left() + at[QStringLiteral("измерений")].right()) / 2;
        EXPECT_NEAR(titleMid,
                    placed.left() + (title->mapTo(&window, QPoint(0, 0)).x() + title->width() / 2.0) * mmPerPixel,
                    0.5)
            << c.label;
        // Nothing lies outside the fitted window.
        for (const auto& [text, box] : at) {
            // Sideways the boxes must fit almost exactly. Up and down half a millimetre is
            // allowed, as a box follows the font's height and can reach past the visible letters.
            EXPECT_GE(box.left(), placed.left() - 0.01) << c.label << ": " << text.toStdString();
            EXPECT_LE(box.right(), placed.right() + 0.01) << c.label << ": " << text.toStdString();
            EXPECT_GE(box.top(), placed.top() - 0.5) << c.label << ": " << text.toStdString();
            EXPECT_LE(box.bottom(), placed.bottom() + 0.5) << c.label << ": " << text.toStdString();
        }
    }
}

// Qt's complaints while a test runs.
class QtMessages {
public:
    // The handler applies to the whole program, so the previous one is kept and put back by the
    // destructor. While an object of this class lives, messages are collected and not passed on.
    QtMessages() { previous_ = qInstallMessageHandler(&QtMessages::record); }
    ~QtMessages() { qInstallMessageHandler(previous_); }
    // Qt takes a plain function as handler, with no object to go with it, so the list is static.
    // It outlives each QtMessages object, and a test has to clear it before it starts to listen.
    static QStringList& seen()
    {
        static QStringList s;
        return s;
    }

private:
    static void record(QtMsgType, const QMessageLogContext&, const QString& text) { seen() << text; }
    QtMessageHandler previous_ = nullptr;
};

// Answers the next modal dialog: fill in, then accept or reject.
void answerNextDialog(std::function<void(QDialog*)> answer)
{
    // Must be called before the dialog is opened: opening it blocks the caller, and the timer
    // fires from the dialog's own event loop. The answer has to close the dialog, or the blocked
    // call does not return. It may refer to the caller's local variables, because the caller is
    // still waiting then.
    QTimer::singleShot(0, [answer = std::move(answer)] {
        auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        // The assertion leaves this lambda alone; the test goes on with the failure recorded.
        ASSERT_TRUE(d) << "no dialog open";
        answer(d);
    });
}

// The caller owns the printer; the tests put it into a unique_ptr at once. The margins are the
// suite's defaults in the order left, top, right, bottom.
QPrinter* pdfPrinter(const QString& file)
{
    auto* printer = new QPrinter(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(file);
    printer->setPageMargins(QMarginsF(20, 20, 10, 20), QPageLayout::Millimeter);
    return printer;
}

TEST(PageSetUpForAFile, OpensAtThePrintersMarginsAndTakesWhatIsTyped)
{
    QTemporaryDir tmp;
    std::unique_ptr<QPrinter> printer(pdfPrinter(tmp.filePath(QStringLiteral("x.pdf"))));
    QtMessages messages;
    // Messages caught by an earlier test would otherwise be blamed on this one.
    QtMessages::seen().clear();
    std::map<QString, double> opened;
    // The boxes are read before two of them are changed, so opened holds what the dialog took from
    // the printer. Top and right stay untouched, to show that they are kept.
    answerNextDialog([&](QDialog* d) {
        for (const char* n : {"marginLeft", "marginTop", "marginRight", "marginBottom"})
            opened[QString::fromLatin1(n)] = d->findChild<QDoubleSpinBox*>(QString::fromLatin1(n))->value();
        d->findChild<QDoubleSpinBox*>(QStringLiteral("marginLeft"))->setValue(25.5);
        d->findChild<QDoubleSpinBox*>(QStringLiteral("marginBottom"))->setValue(30);
        d->findChild<QRadioButton*>(QStringLiteral("landscape"))->setChecked(true);
        d->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    });
    // Blocks until the answer above has pressed OK, after which opened is filled.
    EXPECT_TRUE(lab::standardPrintDialogs()->setUpPage(*printer, nullptr));
    EXPECT_EQ(opened, (std::map<QString, double>{
                          {"marginLeft", 20}, {"marginTop", 20}, {"marginRight", 10}, {"marginBottom", 20}}));
    const QMarginsF m = printer->pageLayout().margins(QPageLayout::Millimeter);
    // The typed 25.5 becomes 26 by the rule of halves to even. Turning the page to landscape
    // leaves each margin on its own side.
    EXPECT_EQ(lab::wholeMillimetres(m), (PrintMargins{26, 20, 10, 30}));
    EXPECT_EQ(printer->pageLayout().orientation(), QPageLayout::Landscape);
    EXPECT_EQ(printer->outputFormat(), QPrinter::PdfFormat);
    // Qt's own page dialog names itself in its complaint about a printer that writes to a file, so
    // no message may contain that name.
    for (const QString& m : QtMessages::seen()) EXPECT_FALSE(m.contains(QStringLiteral("QPageSetupDialog"))) << m.toStdString();

    // Cancel leaves the printer as it was.
    answerNextDialog([](QDialog* d) {
        // A changed value followed by a refusal: 50 must not reach the printer, which keeps the
        // 26, 20, 10, 30 accepted before.
        d->findChild<QDoubleSpinBox*>(QStringLiteral("marginTop"))->setValue(50);
        d->reject();
    });
    EXPECT_FALSE(lab::standardPrintDialogs()->setUpPage(*printer, nullptr));
    EXPECT_EQ(lab::wholeMillimetres(printer->pageLayout().margins(QPageLayout::Millimeter)),
              (PrintMargins{26, 20, 10, 30}));
}

TEST(PageSetUpForAFile, MarginsLeaveRoomOnThePaper)
{
    std::unique_ptr<QPrinter> printer(pdfPrinter(QString()));
    lab::PageSetupDialog dialog(*printer);
    auto* left = dialog.findChild<QDoubleSpinBox*>(QStringLiteral("marginLeft"));
    auto* right = dialog.findChild<QDoubleSpinBox*>(QStringLiteral("marginRight"));
    // Far more than the paper has, so the box must cut the value down. On A4, 210 mm wide, left
    // and right together may take 200; with 10 on the right at most 190 remains for the left.
    left->setValue(500);
    EXPECT_LE(left->value() + right->value(), 210 - 10 + 1e-9);
    // At least 10 mm stay printable; 9.9 allows for rounding in the page layout.
    EXPECT_GT(dialog.pageLayout().paintRect(QPageLayout::Millimeter).width(), 9.9);
}

// The whole print through the service with the page set-up of the suite:
// no complaint from Qt, the margins typed are the margins printed.
TEST(PageSetUpForAFile, PrintingToAFileRaisesNoQtWarning)
{
    // The printer choice is answered without a dialog, so the page set-up is the first modal
    // dialog to open and the one that answerNextDialog meets. That one is the real dialog, since
    // its behaviour is under test.
    struct FileThenStandardSetUp : lab::PrintDialogs {
        QString file;
        bool choosePrinter(QPrinter& printer, QWidget*) override
        {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(file);
            return true;
        }
        bool setUpPage(QPrinter& printer, QWidget* parent) override { return lab::runPageSetUp(printer, parent); }
    };
    QTemporaryDir tmp;
    auto dialogs = std::make_unique<FileThenStandardSetUp>();
    // Set before the move below, after which this pointer is empty.
    dialogs->file = tmp.filePath(QStringLiteral("report.pdf"));
    lab::PrintService service(std::move(dialogs));
    ReportWindow window;
    window.show();
    // Listening starts once the window is shown, so messages from building it are not counted.
    QtMessages messages;
    QtMessages::seen().clear();
    answerNextDialog([](QDialog* d) {
        // One side is changed. The other three come back from the service as 20, 10 and 20, which
        // also shows that the dialog opened at the defaults.
        d->findChild<QDoubleSpinBox*>(QStringLiteral("marginTop"))->setValue(15);
        d->accept();
    });
    EXPECT_EQ(service.printWindow(&window), lab::PrintOutcome::Printed);
    EXPECT_EQ(service.margins(), (PrintMargins{20, 15, 10, 20}));
    for (const QString& m : QtMessages::seen()) EXPECT_FALSE(m.contains(QStringLiteral("QPageSetupDialog"))) << m.toStdString();
    // The PDF is read back, so a print reported as done but not written would be noticed.
    EXPECT_EQ(lab::testprint::pdfPages(tmp.filePath(QStringLiteral("report.pdf"))), 1);
}

}  // namespace
