#pragma once
// Mouse cursors from icon files in the program folder: "hand.ico" (the
// pointing hand) and "handTake.ico" (the grabbing hand). The hot spot is the
// topmost opaque pixel of the icon (the fingertip).
#include <QCursor>
#include <QString>
#include <optional>

class QWidget;

namespace lab {

inline constexpr const char* kHandIcon = "hand.ico";
inline constexpr const char* kHandTakeIcon = "handTake.ico";

// The folder of the running program (where the icons are copied).
QString programFolder();

// A cursor loaded from an icon file; nothing when the file is missing or
// unreadable.  Drawn at the given device pixel ratio (by default the
// primary screen's): at 2 a 32 x 32 icon is a 64 x 64 pixmap of ratio 2.
std::optional<QCursor> loadCursorIcon(const QString& path);
std::optional<QCursor> loadCursorIcon(const QString& path, qreal dpr);

// Sets w's cursor from the icon file; a missing file keeps the current
// cursor. Returns whether the cursor was changed. The file is read anew at
// every call, as the old forms did (and decoded again only when its bytes
// changed); drawn at w's device pixel ratio.
bool setCursorIcon(QWidget* w, const QString& path);

// "hand.ico" / "handTake.ico" from a folder (the program folder by default).
QString handIconPath(const QString& folder = programFolder());
QString handTakeIconPath(const QString& folder = programFolder());
bool setHandCursor(QWidget* w, const QString& folder = programFolder());
bool setHandTakeCursor(QWidget* w, const QString& folder = programFolder());

}  // namespace lab
