#pragma once
// The printer dialog of a test answered with a PDF file: the print goes to
// `file`, the page set-up is accepted as it is; an empty file name answers
// "cancelled".
#include "platform/ui/PrintService.h"

#include <QPrinter>
#include <QString>

#include <utility>

namespace lab::testprint {

struct PdfDialogs : PrintDialogs {
    PdfDialogs() = default;
    explicit PdfDialogs(QString pdf) : file(std::move(pdf)) {}
    bool choosePrinter(QPrinter& printer, QWidget*) override
    {
        if (file.isEmpty()) return false;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(file);
        return true;
    }
    bool setUpPage(QPrinter&, QWidget*) override { return true; }

    QString file;
};

}  // namespace lab::testprint
