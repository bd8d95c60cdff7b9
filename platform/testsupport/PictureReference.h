#pragma once
// Pixel-exact picture comparison of a window against reference renders kept
// beside a program's tests: one line per state, "name painted shown", each a
// SHA-256 of the window's pixels (size included): as a full paint draws them
// (grab), and as the window shows them after the event loop delivered the
// repaints of the events so far (the offscreen platform's backing store,
// which a repaint that leaves a stale region gets wrong).  The two may differ
// by a shade at a glyph's edge (text drawn on an opaque or a transparent
// surface), so each has its own reference.  A mismatch leaves the picture as
// a PNG file in the temporary folder and names it.  LAB_WRITE_PICTURES=1
// writes the reference file instead (review the PNGs it leaves in the
// temporary folder before committing it).
#include "platform/testsupport/Repaints.h"

#include <QCoreApplication>
#include <QCryptographicHash>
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

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace lab::testpictures {

// The pixels with their size, so two pictures of one hash are one picture.
inline QString pictureHash(const QImage& picture) {
    const QImage img = picture.convertToFormat(QImage::Format_RGB32);
    QCryptographicHash h(QCryptographicHash::Sha256);
    h.addData(QByteArray::number(img.width()) + 'x' + QByteArray::number(img.height()) + ':');
    for (int y = 0; y < img.height(); ++y)
        h.addData(QByteArrayView(reinterpret_cast<const char*>(img.constScanLine(y)), img.width() * 4));
    return QString::fromLatin1(h.result().toHex());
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
    // file: the reference file, e.g. LAB_TEST_DATA_DIR "/pictures/bench.txt".
    explicit PictureLog(QString file)
        : file_(std::move(file)), write_(qEnvironmentVariableIntValue("LAB_WRITE_PICTURES") == 1) {
        QFile f(file_);
        if (!write_ && f.open(QIODevice::ReadOnly)) {
            QTextStream in(&f);
            while (!in.atEnd()) {
                const QStringList parts = in.readLine().split(QLatin1Char(' '), Qt::SkipEmptyParts);
                if (parts.size() == 3) reference_[parts[0]] = {parts[1], parts[2]};
            }
        }
    }
    ~PictureLog() {
        if (!write_) return;
        QFile f(file_);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            ADD_FAILURE() << "cannot write " << file_.toStdString();
            return;
        }
        QTextStream out(&f);
        for (const auto& [name, h] : written_) out << name << ' ' << h.first << ' ' << h.second << '\n';
    }

    // Compares (or records) the window's pictures in state `name`.
    void check(const QString& name, QWidget* window) {
        deliverRepaints();
        const QImage shown = window->screen()->grabWindow(window->winId()).toImage();
        const QImage painted = window->grab().toImage();
        const std::pair<QString, QString> hashes{pictureHash(painted), pictureHash(shown)};
        const QString stem = QDir::temp().filePath(
            QStringLiteral("lab-picture-%1-%2").arg(QFileInfo(file_).completeBaseName(), name));
        if (write_) {
            written_.emplace_back(name, hashes);
            painted.save(stem + QStringLiteral("-painted.png"));
            shown.save(stem + QStringLiteral("-shown.png"));
            return;
        }
        const auto it = reference_.find(name);
        ASSERT_NE(it, reference_.end()) << "no reference picture " << name.toStdString() << " in "
                                        << file_.toStdString() << " (LAB_WRITE_PICTURES=1 writes them)";
        if (hashes.first != it->second.first) painted.save(stem + QStringLiteral("-painted.png"));
        if (hashes.second != it->second.second) shown.save(stem + QStringLiteral("-shown.png"));
        EXPECT_EQ(hashes.first.toStdString(), it->second.first.toStdString())
            << name.toStdString() << ": a full paint of the window differs from its reference; see "
            << stem.toStdString() << "-painted.png";
        EXPECT_EQ(hashes.second.toStdString(), it->second.second.toStdString())
            << name.toStdString() << ": the window as shown differs from its reference; see " << stem.toStdString()
            << "-shown.png";
    }

private:
    QString file_;
    bool write_;
    std::map<QString, std::pair<QString, QString>> reference_;
    std::vector<std::pair<QString, std::pair<QString, QString>>> written_;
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
        long count = 0;
        int firstX = -1, firstY = -1;
        for (int y = 0; y < actual.height(); ++y) {
            const auto* a = reinterpret_cast<const QRgb*>(actual.constScanLine(y));
            const auto* e = reinterpret_cast<const QRgb*>(expected.constScanLine(y));
            for (int x = 0; x < actual.width(); ++x) {
                if ((a[x] & 0xFFFFFF) == (e[x] & 0xFFFFFF)) continue;
                if (count++ == 0) firstX = x, firstY = y;
            }
        }
        if (count > 0)
            difference = QStringLiteral("%1: %2 pixels differ from the reference, the first at (%3, %4)")
                             .arg(name)
                             .arg(count)
                             .arg(firstX)
                             .arg(firstY);
    }
    if (!difference.isEmpty()) actual.save(name + QStringLiteral(".actual.png"));
    return difference;
}

}  // namespace lab::testpictures
