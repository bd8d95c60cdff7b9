#pragma once
// Printing a report part: the printer dialog, the page set-up dialog opened
// at margins left 20, top 20, right 10, bottom 20 mm, then the window drawn
// from its controls (text, lines and fills; pictures as images, see
// WindowPainter.h), fitted inside the margins with its aspect kept, on one
// page.  Cancelling the printer dialog prints nothing; a cancelled page
// set-up prints with the default margins.  A file chosen in the printer
// dialog gets a PDF.
#include <QMarginsF>
#include <QRectF>
#include <QSize>
#include <QSizeF>
#include <QString>
#include <memory>

class QPrinter;
class QWidget;

namespace lab {

// Print margins in whole millimetres.
struct PrintMargins {
    int left = 20;
    int top = 20;
    int right = 10;
    int bottom = 20;
    friend bool operator==(const PrintMargins&, const PrintMargins&) = default;
};

// Left 20, top 20, right 10, bottom 20 mm: the margins every page set-up
// dialog opens at.
PrintMargins defaultPrintMargins();

// Margins from the dialog (millimetres, fractional) to whole millimetres,
// halves to even: 25.5 -> 26, 24.5 -> 24.
PrintMargins wholeMillimetres(const QMarginsF& mm);

// The place of a picture of sourceSize drawn inside area with its aspect
// kept: as wide as the area when the picture is relatively at least as wide
// (equal aspects included), else as high; always at the area's top-left.
// An empty source or area gives an empty rectangle at the area's top-left.
QRectF fitInside(const QSizeF& sourceSize, const QRectF& area);

// The two dialogs, replaceable so that tests can answer them.
class PrintDialogs {
public:
    virtual ~PrintDialogs() = default;
    // The printer dialog; false = cancelled.
    virtual bool choosePrinter(QPrinter& printer, QWidget* parent) = 0;
    // The page set-up dialog, opened with the printer's current margins;
    // false = cancelled.
    virtual bool setUpPage(QPrinter& printer, QWidget* parent) = 0;
};

// QPrintDialog, then the page set-up for the printer chosen (runPageSetUp:
// QPageSetupDialog for a printer of the print system, the suite's own
// dialog for a PDF file).
std::unique_ptr<PrintDialogs> standardPrintDialogs();

enum class PrintOutcome {
    Printed,    // one page went to the printer or file
    Cancelled,  // the printer dialog was cancelled: nothing printed
    Failed,     // the printer could not be started or written
};

// One per program (the report parts share it): keeps the printer chosen last
// and the margins of the last print.
class PrintService {
public:
    explicit PrintService(std::unique_ptr<PrintDialogs> dialogs = standardPrintDialogs());
    ~PrintService();
    PrintService(const PrintService&) = delete;
    PrintService& operator=(const PrintService&) = delete;

    // Both dialogs, then the page.  The caller asks "Готовы печатать?" first
    // and reports a failure.
    PrintOutcome printWindow(QWidget* window);

    // The margins used by the last print (the defaults before the first).
    PrintMargins margins() const { return margins_; }
    QPrinter& printer() { return *printer_; }

private:
    std::unique_ptr<PrintDialogs> dialogs_;
    std::unique_ptr<QPrinter> printer_;
    PrintMargins margins_;
};

// A one-off print with the standard dialogs.
PrintOutcome printWindow(QWidget* window);

// Where a window of windowSize lies on the printer's page, in the printer's
// pixels from the top-left corner inside its margins.
QRectF pagePlace(const QPrinter& printer, const QSize& windowSize);

// The page itself on a printer that is already set up: margins applied,
// the window fitted inside them.  False when the printer cannot be started.
bool printWindowPage(QPrinter& printer, QWidget* window, const PrintMargins& margins);

// No dialogs: the page as a PDF file at path (A4 portrait).
bool printWindowToPdf(QWidget* window, const QString& path,
                      const PrintMargins& margins = defaultPrintMargins());

}  // namespace lab
