#pragma once
// The old forms' Shape and Line controls: drawn decorations that take no
// mouse input (the grey frame around a switch, separator lines).
#include <QColor>
#include <QWidget>

namespace lab {

class LabShape : public QWidget {
public:
    // Shape 0 rectangle, 1 square, 2 oval, 3 circle, 4 rounded rectangle,
    // 5 rounded square.
    explicit LabShape(QWidget* parent = nullptr);
    LabShape(const QString& objectName, QWidget* parent);

    void setShape(int shape);
    int shape() const { return shape_; }
    void setBorderColor(const QColor& c);
    QColor borderColor() const { return border_; }
    // In pixels, as the old BorderWidth.
    void setBorderWidth(int w);
    int borderWidth() const { return borderWidth_; }
    // BorderStyle 0 transparent, 1 solid, 2 dash, 3 dot.
    void setBorderStyle(int s);
    // BackStyle 0 transparent (default), 1 opaque in BackColor.
    void setBackStyle(int s);
    void setBackColor(const QColor& c);
    // FillStyle 0 solid in FillColor, 1 transparent (default).
    void setFillStyle(int s);
    void setFillColor(const QColor& c);

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    int shape_ = 0;
    QColor border_ = Qt::black;
    int borderWidth_ = 1;
    int borderStyle_ = 1;
    int backStyle_ = 0;
    QColor back_ = Qt::white;
    int fillStyle_ = 1;
    QColor fill_ = Qt::black;
};

// A line from (x1, y1) to (x2, y2) in the parent's twips.
class LabLine : public QWidget {
public:
    explicit LabLine(QWidget* parent = nullptr);
    LabLine(const QString& objectName, QWidget* parent);

    void setLineTwips(int x1, int y1, int x2, int y2);
    void setBorderColor(const QColor& c);
    void setBorderWidth(int w);

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    QPoint a_, b_;  // parent pixels
    QColor color_ = Qt::black;
    int width_ = 1;
};

}  // namespace lab
