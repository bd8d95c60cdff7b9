#pragma once
// A printed window read back as a user's tools read it (poppler-utils:
// pdftotext, pdfinfo), for the print tests of every program: the page count,
// the file's size per page, and every text the window shows (labels, text
// boxes, frame captions, check and option buttons, command buttons, menu
// items) found as text in the PDF.  With LAB_PRINT_DIR set, every print
// checked is also copied there (<suite>.<test>-<window>.pdf, with a -window.png
// picture of the window) to be looked at.
#include "platform/ui/WindowCapture.h"

#include <QAbstractButton>
#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStringList>
#include <QTextDocument>
#include <QWidget>
#include <gtest/gtest.h>

namespace lab::testprint {

// A page of a printed report stays below this size.
inline constexpr qint64 kMostBytesPerPage = 300 * 1024;

inline bool havePdfTools()
{
    return !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty() &&
           !QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty();
}

// What a poppler tool writes for the file; empty when it fails.
inline QString popplerOutput(const QString& tool, QStringList args)
{
    QProcess p;
    p.start(tool, args);
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The text pdftotext finds, in UTF-8 (extra options before the file).
inline QString pdfText(const QString& pdf, QStringList extra = {})
{
    extra << QStringLiteral("-enc") << QStringLiteral("UTF-8") << pdf << QStringLiteral("-");
    return popplerOutput(QStringLiteral("pdftotext"), extra);
}

// The page count pdfinfo gives (0 when it cannot read the file).
inline int pdfPages(const QString& pdf)
{
    const QString info = popplerOutput(QStringLiteral("pdfinfo"), {pdf});
    const auto m = QRegularExpression(QStringLiteral("^Pages:\\s+(\\d+)"), QRegularExpression::MultilineOption)
                       .match(info);
    return m.hasMatch() ? m.captured(1).toInt() : 0;
}

// Every text the window shows: visible controls inside the window only.
inline QStringList shownTexts(QWidget* window)
{
    QStringList texts;
    const QRect inside(QPoint(0, 0), window->size());
    auto shown = [&](QWidget* w) {
        return w->isVisibleTo(window) && inside.intersects(QRect(w->mapTo(window, QPoint(0, 0)), w->size()));
    };
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!shown(w)) continue;
        if (auto* l = qobject_cast<QLabel*>(w)) {
            const bool rich = l->textFormat() == Qt::RichText ||
                              (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(l->text()));
            if (rich) {
                QTextDocument doc;
                doc.setHtml(l->text());
                texts << doc.toPlainText();
            } else {
                texts << l->text();
            }
        } else if (auto* e = qobject_cast<QLineEdit*>(w)) {
            texts << e->displayText();
        } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
            texts << g->title();
        } else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
            texts << b->text();
        } else if (auto* bar = qobject_cast<QMenuBar*>(w)) {
            for (QAction* a : bar->actions())
                if (a->isVisible()) texts << a->text();
        }
    }
    texts.removeAll(QString());
    return texts;
}

// Blanks, line ends and mnemonic marks out: a text as a run of characters,
// however the PDF reader joins its words.
inline QString compact(QString s)
{
    s.remove(QRegularExpression(QStringLiteral("\\s+")));
    s.remove(QLatin1Char('&'));
    return s;
}

// The print of window in pdf: one page or more, each under
// kMostBytesPerPage, holding every text the window shows and the extra texts
// a test names (the numbers it filled in) as text.
inline void expectPrintedAsText(const QString& pdf, QWidget* window, const QStringList& alsoExpected = {})
{
    ASSERT_TRUE(havePdfTools()) << "pdftotext and pdfinfo (poppler-utils, tools/setup test) read the print";
    ASSERT_TRUE(window);
    if (const QString keep = qEnvironmentVariable("LAB_PRINT_DIR"); !keep.isEmpty()) {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        const QString copy = keep + QLatin1Char('/') + QString::fromUtf8(test ? test->test_suite_name() : "") +
                             QLatin1Char('.') + QString::fromUtf8(test ? test->name() : "") + QLatin1Char('-') +
                             window->objectName() + QStringLiteral(".pdf");
        QFile::remove(copy);
        QFile::copy(pdf, copy);
        captureWindow(window).save(copy.left(copy.size() - 4) + QStringLiteral("-window.png"));
    }
    const int pages = pdfPages(pdf);
    ASSERT_GE(pages, 1) << pdf.toStdString();
    EXPECT_LT(QFileInfo(pdf).size(), pages * kMostBytesPerPage) << pdf.toStdString() << ": " << pages << " page(s)";
    const QString found = compact(pdfText(pdf));
    const QStringList texts = shownTexts(window) + alsoExpected;
    ASSERT_FALSE(texts.isEmpty());
    // Word by word: a reader takes the lines of a wrapped caption apart and
    // joins a word hyphenated at a line's end.
    for (const QString& t : texts)
        for (QString word : t.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts)) {
            if (word.size() > 1 && word.endsWith(QLatin1Char('-'))) word.chop(1);
            EXPECT_TRUE(found.contains(compact(word)))
                << "not printed as text: \"" << word.toStdString() << "\" of \"" << t.toStdString() << "\"";
        }
}

}  // namespace lab::testprint
