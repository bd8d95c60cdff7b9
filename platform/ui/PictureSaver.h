#pragma once
// Saving a picture for the teacher as "Рисунки/<group>/<surname><n>.bmp" in
// the per-user folder: the first free name of the series surname.bmp,
// surname1.bmp, surname2.bmp, ... (a gap left by a deleted file is filled
// first); an existing picture is never overwritten.  The surname is trimmed
// of blanks; group and surname are made safe before they become a path (no
// separators, no "..", no control characters, no leading dot; a blank
// surname becomes "без_имени"); an empty group saves into
// "Рисунки" itself.  The folder chain is created.
#include <QImage>
#include <QString>
#include <functional>
#include <optional>

class QPixmap;
class QWidget;

namespace lab {

// How the series is numbered.
struct PictureNaming {
    bool bareNameFirst = true;  // surname.bmp before surname1.bmp
    int firstNumber = 1;        // the first number appended
    QString extension = QStringLiteral(".bmp");
};

struct PictureSaveResult {
    bool ok = false;
    QString path;   // the file written (or the one that could not be)
    QString error;  // why it failed, in Russian, for the user
    explicit operator bool() const { return ok; }
};

// The folder a group's pictures go to under root (root itself for an empty
// group), with the group made safe.
QString pictureFolder(const QString& root, const QString& group);

// The n-th name of the series (n = 0 is the first candidate): with the
// defaults "Петров.bmp", "Петров1.bmp", "Петров2.bmp", ...
QString pictureFileName(const QString& surname, int n, const PictureNaming& naming = {});

// The first free path of the series in folder (nothing is created).
QString firstFreePicturePath(const QString& folder, const QString& surname,
                             const PictureNaming& naming = {});

// Writes image as a bitmap at the first free name under root/<group>/.
PictureSaveResult savePictureIn(const QString& root, const QImage& image, const QString& group,
                                const QString& surname, const PictureNaming& naming = {});

// The same under picturesDir().
PictureSaveResult savePicture(const QImage& image, const QString& group, const QString& surname,
                              const PictureNaming& naming = {});
PictureSaveResult savePicture(const QPixmap& pixmap, const QString& group, const QString& surname,
                              const PictureNaming& naming = {});
// A picture of the whole window (WindowCapture.h).
PictureSaveResult saveWindowPicture(QWidget* window, const QString& group, const QString& surname,
                                    const PictureNaming& naming = {});

// The student's answers, as typed (the caption lines print them untrimmed).
struct PictureOwner {
    QString surname;
    QString group;
};

enum class AskRule {
    Once,          // whatever comes back is used (Cancel gives "")
    UntilChanged,  // asked again while empty or exactly the default text
};

// An input box: prompt, title, default text -> the text, "" on Cancel.
using AskText = std::function<QString(const QString& prompt, const QString& title, const QString& defaultText)>;

// "Введите фамилию" (default "Фамилия"), then "Введите номер группы" (default
// "Группа"), both titled "Формирование имени файла рисунка".  Without ask
// the program's input box is used.
PictureOwner askPictureOwner(AskRule rule, const AskText& ask = {});

// An input box telling Cancel (nullopt) from an empty answer.
using AskTextOrCancel =
    std::function<std::optional<QString>(const QString& prompt, const QString& title, const QString& defaultText)>;

// The same questions, but Cancel on either ends them: nullopt, and the save
// is not made.  UntilChanged still asks again after an empty OK or the
// unchanged default.
std::optional<PictureOwner> askPictureOwnerOrCancel(AskRule rule, const AskTextOrCancel& ask = {});

}  // namespace lab
