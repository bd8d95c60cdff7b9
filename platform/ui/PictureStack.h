#pragma once
// A switch: a stack of pictures of one size at one place, one visible per
// position. A click on the visible picture plays the click sound, advances
// the position cyclically (1 -> 2 -> ... -> n -> 1) and raises the position
// event. Each picture is a child widget named as in the form ("Picture27"),
// swapping its cursor to the grabbing hand while pressed and back to the
// hand on release (icons read from the program folder at every press).
#include <QImage>
#include <QPixmap>
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

class QSvgRenderer;

namespace lab {

// One picture of a stack, or any fixed image: an SVG or raster file, or a
// pixmap, drawn scaled to the widget.  On the window's surface an SVG is
// drawn once over what lies beneath it and copied in while that stays the
// same.
class PictureView : public QWidget {
    Q_OBJECT
public:
    explicit PictureView(QWidget* parent = nullptr);
    ~PictureView() override;

    bool loadFile(const QString& path);  // false (and empty) when unreadable
    void setPixmap(const QPixmap& pm);
    bool hasPicture() const;

    std::function<void(int Button, int Shift, double X, double Y)> onMouseDown;
    std::function<void(int Button, int Shift, double X, double Y)> onMouseUp;
    std::function<void()> onClick;

signals:
    void clickedSignal();

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    void paintSvg(class QPainter& p);

    QPixmap pixmap_;
    std::unique_ptr<QSvgRenderer> svg_;
    QImage beneath_;  // the pixels under the kept drawing
    QImage drawn_;    // the SVG drawn over them
    int drawnHints_ = 0;
    bool drawnOnce_ = false;
    bool pressed_ = false;
};

struct PictureSource {
    QString objectName;  // "Picture27"
    QString file;        // SVG or raster file; empty when pixmap is used
    QPixmap pixmap = {};
};

class PictureStack : public QWidget {
    Q_OBJECT
public:
    PictureStack(QWidget* parent, const std::vector<PictureSource>& pictures);

    int count() const { return int(pictures_.size()); }
    // Position 1..count.
    int position() const { return position_; }
    // Sets the position; raises the event only when notify is true.
    void setPosition(int position, bool notify = false);
    // What a click does: sound, next position, event.
    void advance();

    PictureView* picture(int position) const;  // 1-based
    PictureView* visiblePicture() const { return picture(position_); }

    // Runs first on a click (the switch sound, synchronous).
    std::function<void()> clickSound;
    // After the position changed: (new position, old position).
    std::function<void(int newPosition, int oldPosition)> onPositionChanged;

    // Folder of "hand.ico" / "handTake.ico" (the program folder by default).
    void setCursorFolder(const QString& folder);
    QString cursorFolder() const { return cursorFolder_; }

signals:
    void positionChanged(int newPosition, int oldPosition);

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void showOnly(int position);

    std::vector<PictureView*> pictures_;
    int position_ = 1;
    QString cursorFolder_;
};

}  // namespace lab
