// A report part of 300 bordered value cells in six frames, printed to a PDF
// page from its controls (texts, lines, fills).
#include "platform/testsupport/BenchApplication.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/LabForm.h"
#include "platform/ui/LabFrame.h"
#include "platform/ui/Label.h"
#include "platform/ui/PrintService.h"
#include "platform/ui/Twips.h"

#include <benchmark/benchmark.h>

#include <QMenuBar>
#include <QTemporaryDir>

namespace {

// Measures printing a filled form to PDF. The form, with its menu bar, six frames and their cells,
// is built and shown once; the timed loop then only calls the print service, each time with the
// same path in a temporary directory.
void BM_PrintReportPartToPdf(benchmark::State& state) {
    lab::benchApplication("print-bench");
    QTemporaryDir dir;
    lab::LabForm form;
    form.menuBar()->addAction(QStringLiteral("Печать"));
    form.setClientSizeTwips(15000, 10500);
    // Three frames across and two down, 150 twips apart; the last ends at 14850 by 10200, inside
    // the 15000 by 10500 client area.
    for (int t = 0; t < 6; ++t) {
        auto* frame = new lab::LabFrame(QStringLiteral("Frame%1").arg(t), QStringLiteral("Таблица %1").arg(t + 1),
                                        form.client());
        frame->setFont(lab::vbFont(QStringLiteral("Times New Roman"), 12, true));
        lab::setTwipsGeometry(frame, 150 + (t % 3) * 4950, 150 + (t / 3) * 5100, 4800, 4950);
        // Five columns of ten touching cells: they end at 60 + 5 * 930 = 4710 and 400 + 10 * 450 =
        // 4900, within the frame.
        for (int i = 0; i < 50; ++i) {
            auto* cell = new lab::LabLabel(QStringLiteral("Label_P(%1)").arg(i), frame);
            cell->setFont(lab::vbFont(QStringLiteral("Times New Roman"), 12));
            cell->setBorderStyle(1);
            cell->setAlignmentVb(2);
            cell->setCaption(QString::number(12.345 * (i + 1), 'f', 2));
            lab::setTwipsGeometry(cell, 60 + (i % 5) * 930, 400 + (i / 5) * 450, 930, 450);
        }
    }
    form.show();
    const QString pdf = dir.filePath(QStringLiteral("part.pdf"));
    for (auto _ : state) benchmark::DoNotOptimize(lab::printWindowToPdf(&form, pdf));
}
BENCHMARK(BM_PrintReportPartToPdf)->Unit(benchmark::kMillisecond);

}  // namespace
