#pragma once
// A picture box: a persistent image (AutoRedraw) of the back colour and the
// loaded picture, on which lines, boxes, circles, points and text are drawn
// in the box's scale: twips by default, or a user scale (ScaleLeft,
// ScaleTop, ScaleWidth, ScaleHeight, as the old Scale method set them; a
// negative ScaleHeight makes y grow upwards). Drawing is clipped to the box
// and survives hide and show; Cls restores back colour and picture.
#include <QColor>
#include <QFont>
#include <QImage>
#include <QLineF>
#include <QPixmap>
#include <QHash>
#include <QPolygonF>
#include <QStaticText>
#include <QWidget>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

class QSvgRenderer;

namespace lab {

// A raster picture for a screen of device pixel ratio `dpr`: above 1, its
// twice-as-large variant NAME@2x.EXT beside it where there is one (a
// pixmap of ratio 2, the same logical size), else the file itself.
QPixmap loadPixmapFor(const QString& path, qreal dpr);

class Canvas : public QWidget {
    Q_OBJECT
public:
    explicit Canvas(QWidget* parent = nullptr);
    Canvas(const QString& objectName, QWidget* parent);
    ~Canvas() override;

    // --- scale -----------------------------------------------------------
    // Scale(x1, y1)-(x2, y2): the upper-left corner is (x1, y1), the
    // lower-right (x2, y2).
    void setScale(double x1, double y1, double x2, double y2);
    // Back to twips with the origin at the upper-left corner.
    void resetScale();
    double scaleLeft() const { return scaleLeft_; }
    double scaleTop() const { return scaleTop_; }
    double scaleWidth() const;
    double scaleHeight() const;
    void setScaleLeft(double v);
    void setScaleTop(double v);
    void setScaleWidth(double v);
    void setScaleHeight(double v);
    bool hasUserScale() const { return userScale_; }

    // Scale units <-> pixels of the client area.
    QPointF toPixels(double x, double y) const;
    // A curve's points in client pixels, as polyline() maps them.
    QPolygonF pixelsOf(const std::pair<float, float>* points, qsizetype count) const;
    // How the box strokes a curve `width` logical pixels wide with the
    // colour and style of `pen` on an image of pixel ratio `ratio` (round
    // caps and joins), and paints a dot of PSet wider than a pixel (points
    // in client pixels).  For drawings done apart from the box that must
    // come out as its own.
    static void strokeCurve(class QPainter& p, QPen pen, int width, qreal ratio, const QPointF* points, int count);
    static void paintWideDot(class QPainter& p, const QPointF& at, const QColor& c, int width);
    QPointF fromPixels(const QPointF& px) const;
    double scaleXPerPixel() const;
    double scaleYPerPixel() const;

    // --- drawing state ---------------------------------------------------
    double currentX() const { return currentX_; }
    double currentY() const { return currentY_; }
    void setCurrentX(double x) { currentX_ = x; }
    void setCurrentY(double y) { currentY_ = y; }
    void setForeColor(const QColor& c) { fore_ = c; }
    QColor foreColor() const { return fore_; }
    void setBackColor(const QColor& c);  // also clears, as the old boxes did
    QColor backColor() const { return back_; }
    void setFillColor(const QColor& c) { fillColor_ = c; }
    QColor fillColor() const { return fillColor_; }
    // FillStyle 0 solid, 1 transparent (the default).
    void setFillStyle(int style) { fillStyle_ = style; }
    int fillStyle() const { return fillStyle_; }
    // DrawWidth in logical pixels (at least 1): a one-pixel line is two
    // device pixels wide at a device pixel ratio of 2.
    void setDrawWidth(int w) { drawWidth_ = std::max(1, w); }
    int drawWidth() const { return drawWidth_; }
    // DrawStyle 0 solid, 1 dash, 2 dot, 3 dash-dot, 4 dash-dot-dot, 5 invisible.
    void setDrawStyle(int style) { drawStyle_ = style; }
    int drawStyle() const { return drawStyle_; }
    // DrawMode 13 copy pen (default), 7 xor pen, 6 invert.
    void setDrawMode(int mode) { drawMode_ = mode; }
    int drawMode() const { return drawMode_; }
    void setFontName(const QString& name);
    void setFontSize(double points);
    void setFontBold(bool bold);
    void setFontItalic(bool italic);
    QFont drawFont() const { return font_; }
    // Text drawn transparently (1, default) or on the back colour (0).
    void setFontTransparent(bool t) { fontTransparent_ = t; }
    bool fontTransparent() const { return fontTransparent_; }
    // Lines and curves wider than a pixel, solid, opaque and in copy mode,
    // filled by the box itself (platform/ui/RoundPen.h) instead of Qt's
    // stroker: the same round pen, many times faster on long curves, its
    // pixels differing only where a centre lies within about 1/64 pixel of
    // the pen's edge.  Off by default.
    void setFastWidePen(bool on) { fastWidePen_ = on; }
    bool fastWidePen() const { return fastWidePen_; }

    // --- one painter for many drawings ------------------------------------
    // While a Batch lives, the drawings on the box share one painter on its
    // image, each with the painter's state saved before and restored after
    // it: the pixels and the box state of a painter per drawing.  Whatever
    // reads or replaces the image, or writes its pixels itself (the fast wide
    // pen, Cls, a new size, a picture, painting the box), ends that painter
    // first; the next drawing opens another.  Batches may nest.
    class Batch {
    public:
        explicit Batch(Canvas* canvas);
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

    private:
        Canvas* canvas_;
    };
    // Off: a painter per drawing even within a Batch (the plain path, for tests).
    void setOnePainter(bool on);
    bool onePainter() const { return onePainter_; }

    // --- drawing ---------------------------------------------------------
    // Line (x1, y1)-(x2, y2); ends at the second point (CurrentX/Y).
    void line(double x1, double y1, double x2, double y2);
    void line(double x1, double y1, double x2, double y2, const QColor& c);
    // A curve through the points (scale units) in one pass: a pen of the
    // given width in pixels (at least 1) with round ends and joins, in the
    // box's DrawStyle and DrawMode.  Ends at the last point (CurrentX/Y);
    // fewer than two points draw nothing.
    void polyline(const QPolygonF& points, const QColor& c, int width);
    void polyline(const QPolygonF& points, const QColor& c) { polyline(points, c, drawWidth_); }
    // The same for a model's points (x, y) as they are kept (platform/core/Drawing.h).
    void polyline(const std::pair<float, float>* points, qsizetype count, const QColor& c, int width);
    // Line -(x, y) for each point in turn, in one pass: the pixels of the
    // lines drawn one by one (each its own line in the box's pen).
    void linesTo(const QPointF* points, qsizetype count, const QColor& c);
    // Line -(x2, y2): from CurrentX/Y.
    void lineTo(double x2, double y2);
    void lineTo(double x2, double y2, const QColor& c);
    // Line (x1, y1)-(x2, y2), , B[F]: a box outline, or filled with its colour.
    void box(double x1, double y1, double x2, double y2, const QColor& c, bool filled = false);
    // Circle (x, y), radius (in x units); aspect = height / width; start and
    // end angles in radians (0 = east) draw an arc; negative ones also draw
    // the radius to that end, as the old method did.  A centre, radius or
    // angle that is no finite number draws nothing.
    void circle(double x, double y, double radius);
    void circle(double x, double y, double radius, const QColor& c, double start = 0, double end = 0,
                double aspect = 1.0);
    void pset(double x, double y);
    void pset(double x, double y, const QColor& c);
    // Colour of a point (-1 colour, i.e. invalid, outside the box).
    QColor point(double x, double y) const;
    // Print: text at CurrentX/Y; afterwards CurrentX goes back to the left
    // edge (ScaleLeft) and CurrentY one line down (newline = true), or
    // CurrentX moves past the text (newline = false, the trailing ";").
    void print(const QString& text, bool newline = true);
    double textWidth(const QString& text) const;
    double textHeight(const QString& text = QStringLiteral("W")) const;
    // PaintPicture: a picture at (x, y) in scale units; width/height <= 0
    // keep the picture's own size.
    void paintPicture(const QPixmap& pm, double x, double y, double width = 0, double height = 0);
    // An opaque picture of the image's own pixel size and ratio (every pixel
    // opaque, premultiplied ARGB32) as the whole persistent image: the pixels
    // paintPicture of it at the top-left corner leaves, with no pass over
    // them (the image shares the picture's pixels until the next drawing).
    // Another size, ratio, format or a DrawMode other than 13 paints it.
    void putOpaqueImage(const QImage& picture);
    // Cls: back colour and picture only; CurrentX and CurrentY := 0.
    void cls();

    // --- pictures --------------------------------------------------------
    // The background picture (SVG drawn to the box size, raster at its own
    // pixel size from the upper-left corner, its @2x variant on a screen
    // above 100 %: loadPixmapFor). Loading clears the drawing.
    bool loadPicture(const QString& path);
    void setPicture(const QPixmap& pm);
    void clearPicture();
    bool hasPicture() const { return !picture_.isNull(); }
    // Which background picture the box holds (0: none).
    qint64 pictureKey() const { return picture_.isNull() ? 0 : picture_.cacheKey(); }
    // The persistent image: picture plus everything drawn (Image property).
    QImage image() const;
    // SavePicture of the persistent image (BMP by default from the suffix).
    bool savePicture(const QString& path) const;

    // BorderStyle 0 none, 1 fixed single (a sunken 2-pixel edge).
    void setBorderStyle(int style);
    int borderStyle() const { return borderStyle_; }
    // The drawing area in widget pixels.
    QRect clientRect() const;

    // --- events (coordinates in scale units) -----------------------------
    std::function<void()> onClick;
    std::function<void()> onDblClick;
    std::function<void(int Button, int Shift, double X, double Y)> onMouseDown;
    std::function<void(int Button, int Shift, double X, double Y)> onMouseMove;
    std::function<void(int Button, int Shift, double X, double Y)> onMouseUp;

signals:
    void clickedSignal();

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;

private:
    bool ensureImage();  // true when the image was made anew
    void drawn(const QRectF& area);
    void clear(bool baseChanged);
    // Paints on the persistent image in the box's DrawMode, then shows the
    // area drawn on (client pixels; a null area: the whole box).
    void drawOnImage(const std::function<void(class QPainter&)>& paint, const QRectF& area = QRectF());
    // The batch's painter ended (before the image is read, replaced or written directly).
    void endPainter();
    void paintBase(QImage& img) const;
    QPen pen(const QColor& c) const;
    void setupPainter(class QPainter& p) const;
    void alignPen(class QPainter& p, int width) const;
    // The round pen filled straight into the image (setFastWidePen), points
    // in client pixels; false when this pen or these points need Qt's stroker.
    bool fillWidePen(const QPointF* points, int count, const QColor& c, int width, const QRectF& area);
    // The points in client pixels (as toPixels maps each), into pixels_,
    // for a curve in this colour and width (repeats left out where they may go).
    template <class Point>
    void mapToPixels(const Point* points, qsizetype count, const QColor& c, int width);
    // The curve through pixels_ (polyline's pen); ends at (endX, endY).
    void strokePixels(const QColor& c, int width, double endX, double endY);
    // pixels_ with the repeated points left out where Qt's pen draws the
    // same pixels without them; how many are left.
    int repeatsLeftOut(const QColor& c, int width);
    // Whether a curve of this pen may leave its repeated points out.
    bool repeatsMayGo(const QColor& c, int width, qsizetype count) const;
    // A one-pixel solid opaque pen in the copy mode: Qt's thin line.
    bool thinSolidCopyPen(const QColor& c, int width) const;
    double pixelsPerPoint() const;

    QImage image_;
    // A Batch's painter on image_ (declared after it: ended before it goes).
    std::unique_ptr<class QPainter> batchPainter_;
    int batchDepth_ = 0;
    bool onePainter_ = true;
    QPixmap picture_;
    std::unique_ptr<QSvgRenderer> svg_;  // an SVG picture, drawn again at each new size
    QColor back_ = Qt::white;
    QColor fore_ = Qt::black;
    QColor fillColor_ = Qt::black;
    int fillStyle_ = 1;
    int drawWidth_ = 1;
    int drawStyle_ = 0;
    int drawMode_ = 13;
    QFont font_;
    bool fontTransparent_ = true;
    bool fastWidePen_ = false;
    // Texts laid out once for the font they were printed in (a picture
    // drawn again prints the same numbers).
    QHash<QString, QStaticText> printed_;
    QFont printedFont_;
    int borderStyle_ = 0;
    bool userScale_ = false;
    double scaleLeft_ = 0, scaleTop_ = 0, scaleWidth_ = 0, scaleHeight_ = 0;
    double currentX_ = 0, currentY_ = 0;
    bool pressed_ = false;
    bool drawnSinceCls_ = false;  // a resize keeps the image only then
    QRect drawnArea_;             // widget pixels drawn on since the last clearing
    bool drawnAreaKnown_ = true;
    // Kept between drawings, so a curve of many points allocates nothing.
    QPolygonF pixels_;
    std::vector<QLineF> lines_;
};

}  // namespace lab
