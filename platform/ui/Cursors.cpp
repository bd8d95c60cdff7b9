#include "platform/ui/Cursors.h"

#include "platform/ui/App.h"
#include "platform/ui/FileLookup.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QImage>
#include <QPixmap>
#include <QWidget>

#include <map>

namespace lab {

QString programFolder() { return programDir(); }

namespace {

// The cursor of an icon file drawn as the forms need it: the hot spot at the
// middle of the topmost run of opaque pixels; at a device pixel ratio above
// 1 every icon pixel becomes a square of device pixels (the icons are pixel
// drawings), so the hand grows with the theme's arrow.
std::optional<QCursor> decodeCursorIcon(const QByteArray& bytes, const QString& suffix, qreal dpr) {
    QImage img = QImage::fromData(bytes, suffix.toLatin1().constData());
    if (img.isNull()) img = QImage::fromData(bytes);
    if (img.isNull()) return std::nullopt;
    img = img.convertToFormat(QImage::Format_ARGB32);
    QPoint hot(img.width() / 2, img.height() / 2);
    for (int y = 0; y < img.height(); ++y) {
        bool found = false;
        for (int x = 0; x < img.width(); ++x) {
            if (qAlpha(img.pixel(x, y)) > 127) {
                int end = x;
                while (end + 1 < img.width() && qAlpha(img.pixel(end + 1, y)) > 127) ++end;
                hot = QPoint((x + end) / 2, y);
                found = true;
                break;
            }
        }
        if (found) break;
    }
    if (dpr <= 1) return QCursor(QPixmap::fromImage(img), hot.x(), hot.y());
    QPixmap pm = QPixmap::fromImage(
        img.scaled((QSizeF(img.size()) * dpr).toSize(), Qt::IgnoreAspectRatio, Qt::FastTransformation));
    pm.setDevicePixelRatio(dpr);
    // The window system takes the hot spot in the pixmap's own pixels.
    return QCursor(pm, qRound(hot.x() * dpr), qRound(hot.y() * dpr));
}

// Decoded icons by file, with the bytes they came from: the file is read at
// every call and decoded again only when its bytes changed.
struct DecodedIcon {
    QByteArray bytes;
    std::optional<QCursor> cursor;
};

qreal screenPixelRatio() {
    const QScreen* s = QGuiApplication::primaryScreen();
    return s ? s->devicePixelRatio() : 1.0;
}

}  // namespace

std::optional<QCursor> loadCursorIcon(const QString& path) { return loadCursorIcon(path, screenPixelRatio()); }

std::optional<QCursor> loadCursorIcon(const QString& path, qreal dpr) {
    // Icon names come from a case-blind file system ("Hand.ico" for "hand.ico").
    const QString found = findFileIgnoringCase(path);
    if (found.isEmpty()) return std::nullopt;
    QFile file(found);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    const QByteArray bytes = file.readAll();
    static std::map<std::pair<QString, qreal>, DecodedIcon> decoded;
    const QFileInfo info(found);
    DecodedIcon& d = decoded[{info.absoluteFilePath(), dpr}];
    if (!d.cursor || d.bytes != bytes) {
        d.cursor = decodeCursorIcon(bytes, info.suffix(), dpr);
        d.bytes = d.cursor ? bytes : QByteArray();
    }
    return d.cursor;
}

bool setCursorIcon(QWidget* w, const QString& path) {
    const auto c = loadCursorIcon(path, w->devicePixelRatioF());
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
