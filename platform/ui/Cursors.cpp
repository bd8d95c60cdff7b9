#include "platform/ui/Cursors.h"

#include "platform/ui/App.h"
#include "platform/ui/FileLookup.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPixmap>
#include <QWidget>

namespace lab {

QString programFolder() { return programDir(); }

std::optional<QCursor> loadCursorIcon(const QString& path) {
    // Icon names come from a case-blind file system ("Hand.ico" for "hand.ico").
    const QString found = findFileIgnoringCase(path);
    if (found.isEmpty()) return std::nullopt;
    QImage img(found);
    if (img.isNull()) return std::nullopt;
    img = img.convertToFormat(QImage::Format_ARGB32);
    QPoint hot(img.width() / 2, img.height() / 2);
    for (int y = 0; y < img.height(); ++y) {
        bool found = false;
        for (int x = 0; x < img.width(); ++x) {
            if (qAlpha(img.pixel(x, y)) > 127) {
                // The middle of the topmost run of opaque pixels.
                int end = x;
                while (end + 1 < img.width() && qAlpha(img.pixel(end + 1, y)) > 127) ++end;
                hot = QPoint((x + end) / 2, y);
                found = true;
                break;
            }
        }
        if (found) break;
    }
    return QCursor(QPixmap::fromImage(img), hot.x(), hot.y());
}

bool setCursorIcon(QWidget* w, const QString& path) {
    const auto c = loadCursorIcon(path);
    if (!c) return false;
    w->setCursor(*c);
    return true;
}

QString handIconPath(const QString& folder) { return QDir(folder).filePath(QString::fromLatin1(kHandIcon)); }

QString handTakeIconPath(const QString& folder) {
    return QDir(folder).filePath(QString::fromLatin1(kHandTakeIcon));
}

bool setHandCursor(QWidget* w, const QString& folder) { return setCursorIcon(w, handIconPath(folder)); }

bool setHandTakeCursor(QWidget* w, const QString& folder) {
    return setCursorIcon(w, handTakeIconPath(folder));
}

}  // namespace lab
