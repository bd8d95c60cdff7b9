#pragma once
// Picture comparison of a window against reference renders kept as PNG files
// beside a program's tests.  PictureLog keeps one state per name: the
// window's pixels as a full paint draws them (grab), NAME.png, and as the
// window shows them after the event loop delivered the repaints of the events
// so far (the offscreen platform's backing store, which a repaint that leaves
// a stale region gets wrong), NAME-shown.png where it differs from the full
// paint.  Pictures are held to their references by matchesPicture: a shade
// at a glyph's or a line's edge, or a one-pixel shift of one, as a font or Qt
// upgrade gives, passes; a missing, moved or changed text or line fails.  A
// mismatch leaves the picture as a PNG file in the temporary folder and names
// it.  LAB_WRITE_PICTURES=1 writes the references instead (look at them
// before committing).
#include "platform/testsupport/Repaints.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QProcess>
#include <QTextStream>
#include <QWidget>
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace lab::testpictures {

// How far two pictures of one size differ: the pixels of either that find no
// pixel within one place of them in the other whose every channel is within
// `shade` of theirs.  Both ways, so a thin line missing or added is counted.
inline long unmatchedPixels(const QImage& actual, const QImage& expected, int shade = 48) {
    const QImage a = actual.convertToFormat(QImage::Format_RGB32);
    const QImage e = expected.convertToFormat(QImage::Format_RGB32);
    if (a.size() != e.size()) return long(a.width()) * a.height() + long(e.width()) * e.height();
    const int w = a.width(), h = a.height();
    auto close = [shade](QRgb p, QRgb q) {
        return std::abs(qRed(p) - qRed(q)) <= shade && std::abs(qGreen(p) - qGreen(q)) <= shade &&
               std::abs(qBlue(p) - qBlue(q)) <= shade;
    };
    auto unmatched = [&](const QImage& from, const QImage& in) {
        long count = 0;
        for (int y = 0; y < h; ++y) {
            const auto* f = reinterpret_cast<const QRgb*>(from.constScanLine(y));
            const auto* same = reinterpret_cast<const QRgb*>(in.constScanLine(y));
            for (int x = 0; x < w; ++x) {
                if (close(f[x], same[x])) continue;
                bool found = false;
                for (int dy = -1; dy <= 1 && !found; ++dy) {
                    const int yy = y + dy;
                    if (yy < 0 || yy >= h) continue;
                    const auto* row = reinterpret_cast<const QRgb*>(in.constScanLine(yy));
                    for (int dx = -1; dx <= 1 && !found; ++dx) {
                        const int xx = x + dx;
                        found = xx >= 0 && xx < w && close(f[x], row[xx]);
                    }
                }
                if (!found) ++count;
            }
        }
        return count;
    };
    return unmatched(a, e) + unmatched(e, a);
}

// A picture is its reference's when at most a few pixels stay unmatched.
inline bool matchesPicture(const QImage& actual, const QImage& expected) {
    return unmatchedPixels(actual, expected) <= 4;
}

// Runs the calling test again, alone, in a fresh process of this test
// program, and reports its outcome: a glyph's edge shades depend on what the
// process drew before (glyphs are cached as first drawn), so only a fresh
// process paints the same pixels whatever ran before.  True in that process,
// where the test goes on; false in the calling one, where it returns.
inline bool inFreshProcess() {
    if (qEnvironmentVariableIntValue("LAB_PICTURES_ALONE") == 1) return true;
    const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
    QProcess run;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("LAB_PICTURES_ALONE"), QStringLiteral("1"));
    run.setProcessEnvironment(env);
    run.setProcessChannelMode(QProcess::MergedChannels);
    run.start(QCoreApplication::applicationFilePath(),
              {QStringLiteral("--gtest_filter=%1.%2")
                   .arg(QString::fromUtf8(info->test_suite_name()), QString::fromUtf8(info->name()))});
    const bool finished = run.waitForFinished(300000);
    const QString output = QString::fromLocal8Bit(run.readAll());
    EXPECT_TRUE(finished && run.exitStatus() == QProcess::NormalExit && run.exitCode() == 0) << output.toStdString();
    EXPECT_TRUE(output.contains(QLatin1String("[  PASSED  ] 1 test"))) << output.toStdString();
    return false;
}

class PictureLog {
public:
    // file: names the reference folder, e.g. LAB_TEST_DATA_DIR "/pictures/bench.txt"
    // keeps its pictures in LAB_TEST_DATA_DIR "/pictures/bench/".
    explicit PictureLog(const QString& file)
        : dir_(QFileInfo(file).path() + QLatin1Char('/') + QFileInfo(file).completeBaseName()),
          stem_(QFileInfo(file).completeBaseName()),
          write_(qEnvironmentVariableIntValue("LAB_WRITE_PICTURES") == 1) {
        if (write_) QDir().mkpath(dir_);
    }

    // Compares (or records) the window's pictures in state `name`.
    void check(const QString& name, QWidget* window) {
        deliverRepaints();
        const QImage shown = window->screen()->grabWindow(window->winId()).toImage().convertToFormat(QImage::Format_RGB32);
        const QImage painted = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QString paintedFile = QDir(dir_).filePath(name + QStringLiteral(".png"));
        const QString shownFile = QDir(dir_).filePath(name + QStringLiteral("-shown.png"));
        const QString temp = QDir::temp().filePath(QStringLiteral("lab-picture-%1-%2").arg(stem_, name));
        if (write_) {
            EXPECT_TRUE(painted.save(paintedFile)) << paintedFile.toStdString();
            QFile::remove(shownFile);
            if (shown != painted) {
                EXPECT_TRUE(shown.save(shownFile)) << shownFile.toStdString();
            }
            return;
        }
        const QImage paintedRef(paintedFile);
        ASSERT_FALSE(paintedRef.isNull()) << "no reference picture " << paintedFile.toStdString()
                                          << " (LAB_WRITE_PICTURES=1 writes them)";
        const QImage shownRef = QFileInfo::exists(shownFile) ? QImage(shownFile) : paintedRef;
        const bool paintedOk = matchesPicture(painted, paintedRef);
        const bool shownOk = matchesPicture(shown, shownRef);
        if (!paintedOk) painted.save(temp + QStringLiteral("-painted.png"));
        if (!shownOk) shown.save(temp + QStringLiteral("-shown.png"));
        EXPECT_TRUE(paintedOk) << name.toStdString() << ": a full paint of the window differs from "
                               << paintedFile.toStdString() << " in " << unmatchedPixels(painted, paintedRef)
                               << " pixels; see " << temp.toStdString() << "-painted.png";
        EXPECT_TRUE(shownOk) << name.toStdString() << ": the window as shown differs from its reference in "
                             << unmatchedPixels(shown, shownRef) << " pixels; see " << temp.toStdString()
                             << "-shown.png";
    }

private:
    QString dir_;
    QString stem_;
    bool write_;
};


// A drawn picture held against a reference render kept as a PNG beside the
// tests, pixel for pixel (small model pictures, where the PNG is the review):
// LAB_WRITE_PICTURE_REFERENCES=1 writes the references from the code as it
// is; without it a missing reference is a failure.  On a difference the
// render is left as NAME.actual.png in the working folder.  The result is the
// text of the difference, empty when none.
inline bool writingReferences() { return qEnvironmentVariable("LAB_WRITE_PICTURE_REFERENCES") == QLatin1String("1"); }

inline QString differenceFromReference(const QImage& picture, const QString& referenceDir, const QString& name) {
    const QString path = QDir(referenceDir).filePath(name + QStringLiteral(".png"));
    const QImage actual = picture.convertToFormat(QImage::Format_RGB32);
    if (actual.isNull()) return QStringLiteral("%1: nothing drawn").arg(name);
    if (writingReferences()) {
        QDir().mkpath(referenceDir);
        return actual.save(path) ? QString() : QStringLiteral("%1: cannot write %2").arg(name, path);
    }
    const QImage reference(path);
    if (reference.isNull())
        return QStringLiteral("%1: no reference %2 (run with LAB_WRITE_PICTURE_REFERENCES=1)").arg(name, path);
    const QImage expected = reference.convertToFormat(QImage::Format_RGB32);
    QString difference;
    if (expected.size() != actual.size()) {
        difference = QStringLiteral("%1: %2x%3 pixels, the reference %4x%5")
                         .arg(name)
                         .arg(actual.width())
                         .arg(actual.height())
                         .arg(expected.width())
                         .arg(expected.height());
    } else {
        const long count = unmatchedPixels(actual, expected);
        if (!matchesPicture(actual, expected))
            difference = QStringLiteral("%1: %2 pixels differ from the reference beyond a shade or a one-pixel shift")
                             .arg(name)
                             .arg(count);
    }
    if (!difference.isEmpty()) actual.save(name + QStringLiteral(".actual.png"));
    return difference;
}

}  // namespace lab::testpictures
