#pragma once
// A drawn picture held against a reference render kept as a PNG beside the
// tests, pixel for pixel, so a change of the drawing code that moves a single
// pixel shows.  Run a test binary with LAB_WRITE_PICTURE_REFERENCES=1 to
// write the references from the code as it is (and check them in); without
// it a missing reference is a failure.  On a difference the render is left
// as NAME.actual.png in the working folder for a look.  No test framework
// needed: the result is the text of the difference, empty when none.
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QString>

namespace lab::testpictures {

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
