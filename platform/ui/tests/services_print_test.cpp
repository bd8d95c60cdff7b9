/*
 * Checks printing a window from the arithmetic of the page up to the finished PDF. The fit and
 * margin rules are tested with plain numbers first. The service is then driven through scripted
 * dialogs, which choose the output file and type the margins, so no real dialog opens. For the
 * placement test the PDF is turned back into pixels and the window's solid colour is measured in
 * millimetres. The last tests check the window capture by itself, without a printer.
 */
#include "platform/ui/PrintService.h"
#include "platform/ui/WindowCapture.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMainWindow>
#include <QMenuBar>
#include <QPageLayout>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QWidget>
#include <gtest/gtest.h>

#include <cmath>

#include <optional>

namespace {

using lab::PrintMargins;
using lab::PrintOutcome;

struct FitCase {
    const char* label;
    QSizeF source;
    QRectF area;
    QRectF expected;
};

// The scale is the smaller of the two ratios, and the result starts at the area's top-left corner
// without being centred. For 900 x 600 in 180 x 257 the ratios are 0.2 and about 0.43, giving 180
// x 120; for 100 x 400 they are 1.8 and 0.6425, giving 64.25 x 257. An empty picture or area gives
// a rectangle of no size at that corner, with no division by zero reaching the result.
TEST(FitInsideTest, PictureKeepsItsAspectInsideTheArea) {
    // A4 portrait inside 20/20/10/20 mm: 180 x 257 mm from (20, 20).
    const QRectF a4(20, 20, 180, 257);
    const FitCase cases[] = {
        {"wider than the area: full width", {900, 600}, a4, {20, 20, 180, 120}},
        {"taller than the area: full height", {100, 400}, a4, {20, 20, 64.25, 257}},
        {"same aspect: full width and height", {360, 514}, a4, {20, 20, 180, 257}},
        {"small picture is enlarged", {9, 6}, a4, {20, 20, 180, 120}},
        {"square in a landscape area", {50, 50}, {10, 5, 200, 100}, {10, 5, 100, 100}},
        {"empty picture", {0, 600}, a4, {20, 20, 0, 0}},
        {"empty area", {900, 600}, {20, 20, 0, 257}, {20, 20, 0, 0}},
    };
    for (const auto& c : cases) {
        const QRectF r = lab::fitInside(c.source, c.area);
        EXPECT_NEAR(r.x(), c.expected.x(), 1e-9) << c.label;
        EXPECT_NEAR(r.y(), c.expected.y(), 1e-9) << c.label;
        EXPECT_NEAR(r.width(), c.expected.width(), 1e-9) << c.label;
        EXPECT_NEAR(r.height(), c.expected.height(), 1e-9) << c.label;
        if (!c.area.isEmpty()) {
            EXPECT_LE(r.right(), c.area.right() + 1e-9) << c.label;
            EXPECT_LE(r.bottom(), c.area.bottom() + 1e-9) << c.label;
        }
    }
}

// A half goes to the even neighbour, so 25.5 becomes 26 but 24.5 becomes 24, and 0.5 becomes 0.
// These halves are exact in binary, so the rows test the rule itself and not a rounding error.
TEST(PrintMarginsTest, DialogMarginsBecomeWholeMillimetresHalvesToEven) {
    struct Case {
        QMarginsF mm;
        PrintMargins expected;
    };
    const Case cases[] = {
        {{20, 20, 10, 20}, {20, 20, 10, 20}},
        {{25.5, 24.5, 10.4, 10.6}, {26, 24, 10, 11}},
        {{0.5, 1.5, 2.5, 3.5}, {0, 2, 2, 4}},
        {{0, 0, 0, 0}, {0, 0, 0, 0}},
    };
    for (const auto& c : cases) EXPECT_EQ(lab::wholeMillimetres(c.mm), c.expected) << c.mm.left() << " " << c.mm.top();
    // The outer parentheses are needed: without them the preprocessor would split the braces at
    // their commas into further macro arguments.
    EXPECT_EQ(lab::defaultPrintMargins(), (PrintMargins{20, 20, 10, 20}));
}

// Answers the dialogs as a test says, and records what the page set-up
// dialog opened with.
class ScriptedDialogs : public lab::PrintDialogs {
public:
    struct Script {
        bool printerAccepted = true;
        QString outputFile;  // chosen in the printer dialog
        bool pageAccepted = true;
        std::optional<QMarginsF> typedMargins;  // typed into the set-up dialog
    };
    // Both pointers are borrowed while the service owns this object, so the script and the list
    // must outlive the service. Sharing the script also lets a test change the answers between two
    // prints.
    explicit ScriptedDialogs(Script* script, std::vector<QMarginsF>* openedAt) : script_(script), openedAt_(openedAt) {}
    bool choosePrinter(QPrinter& printer, QWidget*) override {
        // The file name is set even when the dialog is then refused, so a service that printed all
        // the same would leave a file for the test to find. A name ending in .pdf makes QPrinter
        // write PDF.
        printer.setOutputFileName(script_->outputFile);
        return script_->printerAccepted;
    }
    bool setUpPage(QPrinter& printer, QWidget*) override {
        // Recorded before anything is typed, so the list holds what the service offered.
        openedAt_->push_back(printer.pageLayout().margins(QPageLayout::Millimeter));
        // Typed margins reach the printer on a cancelled dialog too, which shows whether the
        // service ignores them.
        if (script_->typedMargins) printer.setPageMargins(*script_->typedMargins, QPageLayout::Millimeter);
        return script_->pageAccepted;
    }

private:
    Script* script_;
    std::vector<QMarginsF>* openedAt_;
};

// A window whose picture is easy to find on the page: a solid colour.
std::unique_ptr<QWidget> solidWindow(QSize size) {
    auto w = std::make_unique<QWidget>();
    w->setAutoFillBackground(true);
    QPalette p = w->palette();
    p.setColor(QPalette::Window, QColor(0, 0, 200));
    w->setPalette(p);
    w->resize(size);
    return w;
}

// Looks for the signature at the start of the file, so an empty file left by a failed print does
// not pass.
bool isPdf(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) && f.read(5) == "%PDF-";
}

class PrintServiceTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(tmp_.isValid()); }
    QString pdf(const char* name) const { return tmp_.filePath(QString::fromUtf8(name)); }
    QTemporaryDir tmp_;
    std::vector<QMarginsF> openedAt_;
};

TEST_F(PrintServiceTest, CancelledPrinterDialogPrintsNothing) {
    ScriptedDialogs::Script script;
    script.printerAccepted = false;
    script.outputFile = pdf("cancelled.pdf");
    lab::PrintService printing(std::make_unique<ScriptedDialogs>(&script, &openedAt_));
    auto window = solidWindow({300, 200});
    EXPECT_EQ(printing.printWindow(window.get()), PrintOutcome::Cancelled);
    EXPECT_FALSE(QFileInfo::exists(pdf("cancelled.pdf")));
    EXPECT_TRUE(openedAt_.empty());  // the page set-up was not even shown
}

TEST_F(PrintServiceTest, PageSetUpOpensAtDefaultsEveryTimeAndCancelKeepsThem) {
    struct Step {
        const char* file;
        bool pageAccepted;
        std::optional<QMarginsF> typed;
        PrintMargins used;
    };
    const Step steps[] = {
        {"typed.pdf", true, QMarginsF(25.5, 24.5, 15, 30), {26, 24, 15, 30}},
        {"cancelled-setup.pdf", false, QMarginsF(5, 5, 5, 5), {20, 20, 10, 20}},
        {"accepted-as-opened.pdf", true, std::nullopt, {20, 20, 10, 20}},
    };
    ScriptedDialogs::Script script;
    // One service does all three prints, so margins carried over would show. After 26, 24, 15, 30
    // in the first step the second dialog must open at the defaults again, and its typed 5 mm must
    // not be used because it is cancelled.
    lab::PrintService printing(std::make_unique<ScriptedDialogs>(&script, &openedAt_));
    auto window = solidWindow({300, 200});
    for (const auto& s : steps) {
        script.outputFile = pdf(s.file);
        script.pageAccepted = s.pageAccepted;
        script.typedMargins = s.typed;
        EXPECT_EQ(printing.printWindow(window.get()), PrintOutcome::Printed) << s.file;
        EXPECT_EQ(printing.margins(), s.used) << s.file;
        EXPECT_TRUE(isPdf(pdf(s.file))) << s.file;
    }
    ASSERT_EQ(openedAt_.size(), 3u);
    // Compared as whole millimetres, since margins read back from the printer's layout need not be
    // exact.
    for (const auto& m : openedAt_) EXPECT_EQ(lab::wholeMillimetres(m), lab::defaultPrintMargins());
}

TEST_F(PrintServiceTest, UnwritablePrinterIsAFailure) {
    ScriptedDialogs::Script script;
    // The parent folders do not exist and the print is not expected to create them.
    script.outputFile = tmp_.filePath("no/such/folder/out.pdf");
    lab::PrintService printing(std::make_unique<ScriptedDialogs>(&script, &openedAt_));
    auto window = solidWindow({300, 200});
    EXPECT_EQ(printing.printWindow(window.get()), PrintOutcome::Failed);
    EXPECT_FALSE(lab::printWindowToPdf(window.get(), tmp_.filePath("no/such/folder/direct.pdf")));
    EXPECT_FALSE(lab::printWindowToPdf(nullptr, pdf("null.pdf")));
    EXPECT_FALSE(QFileInfo::exists(pdf("null.pdf")));
}

// The page rasterised at 100 dpi by pdftoppm: where the window's colour lies.
std::optional<QRectF> paintedRectMm(const QString& pdfPath, const QString& stem) {
    const QString tool = QStandardPaths::findExecutable("pdftoppm");
    // No value means that the tool is missing; an empty rectangle means that it failed or that the
    // colour is nowhere on the page.
    if (tool.isEmpty()) return std::nullopt;
    QProcess p;
    // With -singlefile the tool writes stem.png without a page number, the name read below.
    p.start(tool, {"-r", "100", "-png", "-singlefile", pdfPath, stem});
    if (!p.waitForFinished(60000) || p.exitCode() != 0) return QRectF();
    const QImage page(stem + ".png");
    if (page.isNull()) return QRectF();
    // The limits start inside out, so the first matching pixel sets all four and right stays at -1
    // if none matches.
    int left = page.width(), top = page.height(), right = -1, bottom = -1;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x) {
            const QColor c = page.pixelColor(x, y);
            // The limits leave room around solidWindow's colour (0, 0, 200) for slight changes in
            // rendering and still leave out white paper.
            if (c.blue() > 150 && c.red() < 60 && c.green() < 60) {
                left = std::min(left, x), right = std::max(right, x);
                top = std::min(top, y), bottom = std::max(bottom, y);
            }
        }
    if (right < 0) return QRectF();
    // One pixel is 0.254 mm at 100 dpi. Both end pixels belong to the picture, hence the + 1
    // below: 709 pixels make about 180 mm.
    const double mmPerPixel = 25.4 / 100;
    return QRectF(left * mmPerPixel, top * mmPerPixel, (right - left + 1) * mmPerPixel,
                  (bottom - top + 1) * mmPerPixel);
}

struct PageCase {
    const char* label;
    QSize window;
    PrintMargins margins;
    QRectF expectedMm;  // from the paper's top-left corner, A4 portrait
};

TEST_F(PrintServiceTest, WindowIsFittedInsideTheMarginsOnThePage) {
    if (QStandardPaths::findExecutable("pdftoppm").isEmpty())
        GTEST_SKIP() << "pdftoppm (poppler-utils) is needed to look at the page";
    // On A4 the printable area is the paper less the margins: 210 - 20 - 10 = 180 by 297 - 20 - 20
    // = 257 mm. The window of 600 x 300 fills the width and gets 90 mm of height, the one of 200 x
    // 600 fills the height and gets 257 / 3 of width. With 30 and 15 mm margins the area is 150 x
    // 267, so the square is 150 wide.
    const PageCase cases[] = {
        {"wide window: printable width", {600, 300}, {20, 20, 10, 20}, {20, 20, 180, 90}},
        {"tall window: printable height", {200, 600}, {20, 20, 10, 20}, {20, 20, 257.0 / 3, 257}},
        {"other margins", {400, 400}, {30, 15, 30, 15}, {30, 15, 150, 150}},
    };
    int i = 0;
    for (const auto& c : cases) {
        auto window = solidWindow(c.window);
        const QString path = tmp_.filePath(QString("page%1.pdf").arg(++i));
        ASSERT_TRUE(lab::printWindowToPdf(window.get(), path, c.margins)) << c.label;
        const auto painted = paintedRectMm(path, tmp_.filePath(QString("page%1").arg(i)));
        ASSERT_TRUE(painted && !painted->isEmpty()) << c.label;
        // A little over two pixels, for edges that fall between pixels.
        const double tol = 0.6;  // rasterising at 100 dpi
        EXPECT_NEAR(painted->x(), c.expectedMm.x(), tol) << c.label;
        EXPECT_NEAR(painted->y(), c.expectedMm.y(), tol) << c.label;
        EXPECT_NEAR(painted->width(), c.expectedMm.width(), tol) << c.label;
        EXPECT_NEAR(painted->height(), c.expectedMm.height(), tol) << c.label;
    }
}

TEST(WindowCaptureTest, CaptureIsTheWindowAtTheAskedScale) {
    auto window = solidWindow({120, 80});
    auto* child = new QWidget(window.get());
    child->setAutoFillBackground(true);
    QPalette p = child->palette();
    p.setColor(QPalette::Window, QColor(200, 0, 0));
    child->setPalette(p);
    child->setGeometry(10, 20, 30, 40);

    // The child covers x 10 to 40 and y 20 to 60. The samples lie in the window's corner, in the
    // middle of the child and 5 to its right, so a child drawn at the wrong place or scale is
    // noticed. At scale 2 the middle is at (50, 80) of a 240 x 160 image.
    for (double scale : {1.0, 2.0, 4.0}) {
        const QImage image = lab::captureWindow(window.get(), scale);
        ASSERT_EQ(image.size(), QSize(int(120 * scale), int(80 * scale))) << scale;
        EXPECT_EQ(image.pixelColor(int(5 * scale), int(5 * scale)), QColor(0, 0, 200)) << scale;
        EXPECT_EQ(image.pixelColor(int(25 * scale), int(40 * scale)), QColor(200, 0, 0)) << scale;
        EXPECT_EQ(image.pixelColor(int(45 * scale), int(40 * scale)), QColor(0, 0, 200)) << scale;
    }
    EXPECT_TRUE(lab::captureWindow(nullptr).isNull());
    // A scale that is zero, negative, not a number or infinite gives a null image, as no size can
    // be made from it.
    for (double bad : {0.0, -1.0, std::nan(""), HUGE_VAL, -HUGE_VAL})
        EXPECT_TRUE(lab::captureWindow(window.get(), bad).isNull()) << bad;
}

TEST(WindowCaptureTest, MenuBarIsPartOfThePicture) {
    QMainWindow window;
    window.menuBar()->addMenu(QStringLiteral("Печать"));
    auto central = solidWindow({200, 100});
    // release() hands the widget over, because the main window deletes its central widget itself.
    window.setCentralWidget(central.release());
    window.resize(200, 140);
    const int menuHeight = window.menuBar()->sizeHint().height();
    ASSERT_GT(menuHeight, 5);

    // The window has not been shown, so the menu bar and the central widget must get their places
    // during the capture. The first sample is at half the menu's height, the second 5 pixels above
    // the bottom edge.
    const QImage image = lab::captureWindow(&window);
    ASSERT_EQ(image.size(), QSize(200, 140));
    EXPECT_NE(image.pixelColor(100, menuHeight / 2), QColor(0, 0, 200));
    EXPECT_EQ(image.pixelColor(100, 135), QColor(0, 0, 200));
}

}  // namespace
