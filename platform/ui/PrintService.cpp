/*
 * Prints one window on one page: a printer is chosen, margins are settled, and the window is drawn
 * scaled into the space inside them. PrintService runs the dialogs through the replaceable
 * PrintDialogs and keeps its QPrinter between calls, while printWindowToPdf sets up a printer of
 * its own and asks nothing. Both end in printWindowPage, which applies the margins before
 * pagePlace reads the page layout.
 */
#include "platform/ui/PrintService.h"

#include "platform/ui/PageSetupDialog.h"
#include "platform/ui/WindowPainter.h"

#include <QPageLayout>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QWidget>

#include <cmath>

namespace lab {

namespace {

// Halves go to even only under the default rounding mode, which nearbyint follows: 12.5 gives 12,
// 13.5 gives 14.
int roundHalfEvenMm(double mm) { return int(std::nearbyint(mm)); }  // FE_TONEAREST

QMarginsF asMargins(const PrintMargins& m) { return QMarginsF(m.left, m.top, m.right, m.bottom); }

// The margins count from the paper's edge, in millimetres whatever the locale.
void applyMargins(QPrinter& printer, const PrintMargins& m) {
    printer.setPageMargins(asMargins(m), QPageLayout::Millimeter);
}

class StandardDialogs final : public PrintDialogs {
public:
    bool choosePrinter(QPrinter& printer, QWidget* parent) override {
        QPrintDialog dialog(&printer, parent);
        dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
        dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
        dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
        return dialog.exec() == QDialog::Accepted;
    }
    bool setUpPage(QPrinter& printer, QWidget* parent) override { return runPageSetUp(printer, parent); }
};

}  // namespace

PrintMargins defaultPrintMargins() { return PrintMargins{}; }

PrintMargins wholeMillimetres(const QMarginsF& mm) {
    return PrintMargins{roundHalfEvenMm(mm.left()), roundHalfEvenMm(mm.top()), roundHalfEvenMm(mm.right()),
                        roundHalfEvenMm(mm.bottom())};
}

QRectF fitInside(const QSizeF& sourceSize, const QRectF& area) {
    if (sourceSize.isEmpty() || area.isEmpty()) return QRectF(area.topLeft(), QSizeF(0, 0));
    // A window of 800 × 600 in an area of 180 × 240 has aspect 1.33 against 0.75, so the width
    // rules: 180 × 135. One of 300 × 600 has 0.5, so the height rules: 120 × 240.
    const double pictureAspect = sourceSize.width() / sourceSize.height();
    const double areaAspect = area.width() / area.height();
    QSizeF size;
    if (pictureAspect >= areaAspect)
        size = QSizeF(area.width(), area.width() * sourceSize.height() / sourceSize.width());
    else
        size = QSizeF(area.height() * sourceSize.width() / sourceSize.height(), area.height());
    return QRectF(area.topLeft(), size);
}

// The result holds for the margins the printer has at the time of the call, so they must be
// applied first.
QRectF pagePlace(const QPrinter& printer, const QSize& windowSize) {
    // The painter's origin is the top-left corner inside the margins.
    const QRect inside = printer.pageLayout().paintRectPixels(printer.resolution());
    return fitInside(QSizeF(windowSize), QRectF(0, 0, inside.width(), inside.height()));
}

std::unique_ptr<PrintDialogs> standardPrintDialogs() { return std::make_unique<StandardDialogs>(); }

bool printWindowPage(QPrinter& printer, QWidget* window, const PrintMargins& margins) {
    if (!window) return false;
    applyMargins(printer, margins);
    // With full page off the painter's origin falls inside the margins, which pagePlace counts on
    // when it places the window at (0, 0).
    printer.setFullPage(false);
    QPainter painter;
    if (!painter.begin(&printer)) return false;
    paintWindow(painter, window, pagePlace(printer, window->size()));
    return painter.end();
}

PrintService::PrintService(std::unique_ptr<PrintDialogs> dialogs)
    : dialogs_(dialogs ? std::move(dialogs) : standardPrintDialogs()),
      printer_(std::make_unique<QPrinter>(QPrinter::HighResolution)) {}

// Defined here, where QPrinter is a complete type: the header only declares it, and unique_ptr
// needs the whole type to delete it.
PrintService::~PrintService() = default;

PrintOutcome PrintService::printWindow(QWidget* window) {
    if (!window) return PrintOutcome::Failed;
    QPrinter& printer = *printer_;
    if (!dialogs_->choosePrinter(printer, window)) return PrintOutcome::Cancelled;
    // A file named in the printer dialog becomes a PDF.
    if (!printer.outputFileName().isEmpty()) printer.setOutputFormat(QPrinter::PdfFormat);

    // Every set-up opens at the default margins; a cancelled one keeps them.
    applyMargins(printer, defaultPrintMargins());
    // The margins accepted in the dialog are read back from the printer and may be fractional;
    // printWindowPage applies the rounded ones again, so the page is set up with the values
    // margins() reports.
    if (dialogs_->setUpPage(printer, window))
        margins_ = wholeMillimetres(printer.pageLayout().margins(QPageLayout::Millimeter));
    else
        margins_ = defaultPrintMargins();

    return printWindowPage(printer, window, margins_) ? PrintOutcome::Printed : PrintOutcome::Failed;
}

PrintOutcome printWindow(QWidget* window) {
    PrintService service;
    return service.printWindow(window);
}

bool printWindowToPdf(QWidget* window, const QString& path, const PrintMargins& margins) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(),
                                      QPageLayout::Millimeter));
    return printWindowPage(printer, window, margins);
}

}  // namespace lab
