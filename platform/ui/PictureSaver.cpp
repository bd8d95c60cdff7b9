/*
 * Saves a picture as a BMP file under a folder for the group, with a name made from the surname
 * and a running number. The savePicture and saveWindowPicture variants convert their source to an
 * image and end in savePictureIn, which finds a free name, creates the file and reports success or
 * a message for the user. Separately, the askPictureOwner functions obtain surname and group
 * through input boxes or a supplied function. Their answers are returned as typed; they are made
 * fit for file names only when a path is built.
 */
#include "platform/ui/PictureSaver.h"

#include "platform/core/FileSizeLimit.h"
#include "platform/core/SafeName.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/UserFolders.h"
#include "platform/ui/WindowCapture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageWriter>
#include <QPixmap>
#include <QWidget>

namespace lab {

namespace {

// Far beyond any class; it only keeps a broken folder from looping forever.
constexpr int kMaxSeries = 100000;

// Both conversions use UTF-8, so makeSafeFileName receives and must return UTF-8 bytes.
QString safeName(const QString& name) {
    return QString::fromStdString(makeSafeFileName(name.toStdString()));
}

// The trimmed surname as the stem of the series; a blank answer gives the
// placeholder stem ("без_имени.bmp", "без_имени1.bmp", ...), never the
// hidden ".bmp".
QString surnameStem(const QString& surname) { return safeName(surname.trimmed()); }

// The path is the folder or the file, whichever the failed step was working on.
PictureSaveResult failure(const QString& path, const QString& why) {
    return PictureSaveResult{false, path, why};
}

// Under AskRule::Once the first answer is returned, even an empty or unchanged one. Otherwise the
// question repeats until the answer is neither empty nor the default text, so pressing OK on the
// untouched "Фамилия" asks again. Cancel ends the loop under either rule.
std::optional<QString> askOneOrCancel(AskRule rule, const AskTextOrCancel& ask, const QString& prompt,
                                      const QString& defaultText) {
    static const QString title = QStringLiteral("Формирование имени файла рисунка");
    for (;;) {
        std::optional<QString> answer = ask(prompt, title, defaultText);
        if (!answer) return std::nullopt;
        if (rule == AskRule::Once || (!answer->isEmpty() && *answer != defaultText)) return answer;
    }
}

}  // namespace

// Without a group the pictures lie directly in the root.
QString pictureFolder(const QString& root, const QString& group) {
    return group.isEmpty() ? QDir::cleanPath(root) : QDir(root).filePath(safeName(group));
}

QString pictureFileName(const QString& surname, int n, const PictureNaming& naming) {
    const QString stem = surnameStem(surname);
    // The bare name uses up n = 0, so the numbers shift back by one. With firstNumber 1 and stem S
    // the series is S, S1, S2; without the bare name it is S1, S2, S3.
    const int offset = naming.bareNameFirst ? 1 : 0;
    if (naming.bareNameFirst && n == 0) return stem + naming.extension;
    return stem + QString::number(naming.firstNumber + n - offset) + naming.extension;
}

// Creates nothing, so the name is free only at the moment of the test. The result is empty when
// the whole series is taken.
QString firstFreePicturePath(const QString& folder, const QString& surname, const PictureNaming& naming) {
    const QDir dir(folder);
    for (int n = 0; n < kMaxSeries; ++n) {
        const QString path = dir.filePath(pictureFileName(surname, n, naming));
        if (!QFileInfo::exists(path)) return path;
    }
    return QString();
}

PictureSaveResult savePictureIn(const QString& root, const QImage& image, const QString& group,
                                const QString& surname, const PictureNaming& naming) {
    // Without a per-user folder nothing is written (least of all beside the
    // working folder).
    if (root.isEmpty()) return failure(root, QStringLiteral("Рисунок не сохранён: у пользователя нет домашней папки."));
    const QString folder = pictureFolder(root, group);
    // Tested before mkpath, so a missing picture leaves no empty folder behind.
    if (image.isNull()) return failure(folder, QStringLiteral("Нет рисунка для сохранения."));
    ignoreFileSizeSignal();
    // mkpath also succeeds when the folder already exists, so a repeated save passes here.
    if (!QDir().mkpath(folder) || !QFileInfo(folder).isDir())
        return failure(folder, QStringLiteral("Невозможно создать папку рисунков: ") + QDir::toNativeSeparators(folder));

    const QDir dir(folder);
    // Takes the first gap, not the number after the highest: with S.bmp and S2.bmp present, S1.bmp
    // is written.
    for (int n = 0; n < kMaxSeries; ++n) {
        const QString path = dir.filePath(pictureFileName(surname, n, naming));
        if (QFileInfo::exists(path)) continue;
        QFile file(path);
        // NewOnly: a file that appeared since the test is never overwritten.
        if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            // Opening failed. If the file exists now, someone else has just created it and the
            // next number is tried; otherwise another number would hardly help, and the save ends.
            if (QFileInfo::exists(path)) continue;
            return failure(path, QStringLiteral("Невозможно создать файл рисунка: ") + QDir::toNativeSeparators(path));
        }
        // The format is named here, so the content is BMP whatever naming.extension says.
        QImageWriter writer(&file, "bmp");
        // Flushing pushes buffered bytes out, so that a full disk shows in `written` before the
        // file is closed.
        const bool written = writer.write(image) && file.flush();
        file.close();
        if (!written || file.error() != QFileDevice::NoError) {
            // The file was created by this call, so removing it destroys nobody else's data; it
            // leaves no truncated picture and frees the number.
            file.remove();
            return failure(path, QStringLiteral("Невозможно записать файл рисунка: ") + QDir::toNativeSeparators(path));
        }
        return PictureSaveResult{true, path, QString()};
    }
    return failure(folder, QStringLiteral("Нет свободного имени файла рисунка в папке ") + QDir::toNativeSeparators(folder));
}

PictureSaveResult savePicture(const QImage& image, const QString& group, const QString& surname,
                              const PictureNaming& naming) {
    // An empty picturesDir() is turned into a failure by savePictureIn.
    return savePictureIn(picturesDir(), image, group, surname, naming);
}

PictureSaveResult savePicture(const QPixmap& pixmap, const QString& group, const QString& surname,
                              const PictureNaming& naming) {
    return savePicture(pixmap.toImage(), group, surname, naming);
}

PictureSaveResult saveWindowPicture(QWidget* window, const QString& group, const QString& surname,
                                    const PictureNaming& naming) {
    // As sharp as the screen shows it.
    const double scale = window ? window->devicePixelRatioF() : 1.0;
    return savePicture(captureWindow(window, scale), group, surname, naming);
}

PictureOwner askPictureOwner(AskRule rule, const AskText& ask) {
    // A box that cannot be cancelled: its empty answer is an answer.
    const AskTextOrCancel box = [&ask](const QString& prompt, const QString& title, const QString& defaultText) {
        // An empty `ask` falls back to InputBox, which gives an empty text on Cancel. Under
        // AskRule::Once that becomes an empty name; otherwise the question is put again.
        return std::optional<QString>((ask ? ask : AskText(InputBox))(prompt, title, defaultText));
    };
    // The dereference holds because `box` never returns nullopt, the one way the call could end
    // without an owner.
    return *askPictureOwnerOrCancel(rule, box);
}

std::optional<PictureOwner> askPictureOwnerOrCancel(AskRule rule, const AskTextOrCancel& ask) {
    // The conditional yields a temporary copy, which the const reference keeps alive to the end of
    // the function.
    const AskTextOrCancel& box = ask ? ask : AskTextOrCancel(InputBoxOrCancel);
    std::optional<QString> surname =
        askOneOrCancel(rule, box, QStringLiteral("Введите фамилию"), QStringLiteral("Фамилия"));
    // Cancelling the first question skips the second, and cancelling the second discards the
    // surname already given.
    if (!surname) return std::nullopt;
    std::optional<QString> group =
        askOneOrCancel(rule, box, QStringLiteral("Введите номер группы"), QStringLiteral("Группа"));
    if (!group) return std::nullopt;
    return PictureOwner{*surname, *group};
}

}  // namespace lab
