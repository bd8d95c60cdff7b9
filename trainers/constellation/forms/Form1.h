#pragma once
// The only window of the constellation program: buttons, lists, bit
// stream, slider, value frames and the picture, mapped to QamProgram.
#include <QImage>
#include <QPushButton>

#include <map>
#include <tuple>

#include "platform/ui/LabForm.h"
#include "trainers/constellation/model/QamProgram.h"

class QComboBox;
class QFontMetricsF;
class QPainter;
class QListWidget;
class QPlainTextEdit;
class QTimer;

namespace lab {
class Canvas;
class LabFrame;
class LabLabel;
class LabScrollBar;
class TextCell;
}  // namespace lab

namespace constellation {

// A command button whose caption wraps inside it, as the old buttons did.
class WrappingButton : public QPushButton {
    Q_OBJECT
public:
    WrappingButton(const QString& objectName, const QString& caption, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* e) override;
};

// Draws the model's pictures on the picture box. The shapes are collected
// and painted in one pass by flush(), so a picture of a thousand points
// costs one painter instead of one per shape. The lines and texts drawn
// before the first point (axes, decision grid, scale numbers) are kept as
// drawn for the last few set-ups, and a picture that starts with the same
// ones is painted on from a copy of them.  Points alone are hard-edged
// and opaque, so they are set straight onto a copy of the box's opaque
// image (for a new picture: of the cleared box with the kept lines and
// texts painted on, kept too), which then becomes the box's image.
class CanvasPicture final : public PictureSink {
public:
    explicit CanvasPicture(lab::Canvas* canvas) : canvas_(canvas) {}
    void cls() override;
    void line(double x1, double y1, double x2, double y2, int color) override;
    void circle(double x, double y, double radius, int border, int fill) override;
    void text(double x, double y, const std::string& s, int color) override;
    // Paints what was collected onto the picture box's persistent image.
    void flush();
    // Every picture drawn shape by shape, nothing kept (the check of the
    // kept backgrounds draws both ways).
    void setKeepBackgrounds(bool keep);

private:
    enum class Kind { Line, Circle, Text };
    struct Shape {
        Kind kind;
        double x1, y1, x2, y2;  // circle: centre and radius in x2
        int color, fill;
        std::string text;
        bool operator==(const Shape&) const = default;
    };
    // The shapes before the first circle, as drawn on a clear layer for one
    // size, pixel ratio, scale, pen width and font of the box.
    struct Background {
        std::vector<Shape> shapes;
        QSize size;
        qreal dpr = 1;
        QRectF scale;
        int drawWidth = 1;
        QFont font;
        double ascent = 0;  // of the font on the box's screen
        QImage layer;
        // The cleared box of this back colour with the layer painted on
        // (opaque), once a picture of points alone has been drawn on it.
        QImage onBox;
        QColor back;
    };
    // One small picture per kind of circle, drawn once and copied; hard:
    // every pixel opaque or clear.
    struct Sprite {
        QImage image;
        bool hard = false;
        // Its opaque pixels (column, row, colour) at a ratio of 1.
        struct Texel {
            int x, y;
            QRgb colour;
        };
        std::vector<Texel> opaque;
    };
    const Sprite& sprite(double radius, int border, int fill, double dpr);
    // The shapes from `from` on all circles of hard sprites.
    bool pointsAlone(std::size_t from, double perPixel, qreal dpr);
    static bool opaque(const QImage& image);
    // Those shapes drawn onto `work` (opaque, premultiplied: the box's
    // image or what it is to be; copied first if shared), which becomes the
    // box's image.
    void pointsOnto(QImage work, std::size_t from, double perPixel, qreal dpr);
    void draw(QPainter& p, const Shape& s, const QFontMetricsF& metrics, double perPixel, qreal dpr);

    lab::Canvas* canvas_;
    std::vector<Shape> shapes_;
    std::map<std::tuple<long, int, int, long>, Sprite> sprites_;
    // The sprite last asked for, and how.
    struct Asked {
        double radius = -1;
        int border = 0, fill = 0;
        double dpr = 0;
    } lastAsked_;
    const Sprite* last_ = nullptr;
    std::vector<Background> backgrounds_;  // most recent first
    bool keepBackgrounds_ = true;
    bool cleared_ = false;  // the box cleared since the last flush
    // The box's image as pointsOnto last left it (QImage::cacheKey): opaque
    // while the box still holds it unchanged.
    qint64 shownKey_ = 0;
};

class Form1 : public lab::LabForm {
    Q_OBJECT
public:
    explicit Form1(lab::RandomSource& random, QWidget* parent = nullptr);
    ~Form1() override;

    QamProgram& program() { return program_; }
    // The window drawn without what only makes it faster: the stream box
    // finds its direction from the text and lays it out at every paint,
    // the symbol list measures every row, the coefficient list each row
    // whenever it is asked, the scroll bars are painted at every change,
    // the picture keeps no background.
    // For the tests that hold the fast drawing to the same pixels.
    void drawPlain();

    // Handlers (connected with function pointers).
    void Combo1_Click();
    void Combo1_GotFocus();
    void Text2_Click();
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void HScroll1_Change();
    void List1_Click();
    void List2_Click();
    void Timer1_Timer();

protected:
    void Form_Load() override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void build();
    // State to controls.
    void refresh();
    void fillList(QListWidget* list, const std::vector<std::string>& items, int selected);
    void listChanged(QListWidget* list);

    QamProgram program_;
    bool refreshing_ = false;

    WrappingButton* Command1 = nullptr;
    WrappingButton* Command2 = nullptr;
    WrappingButton* Command3 = nullptr;
    WrappingButton* Command4 = nullptr;
    lab::LabFrame* Frame1 = nullptr;
    lab::LabLabel* Label8 = nullptr;
    QComboBox* Combo1 = nullptr;
    lab::TextCell* Text2 = nullptr;
    QPlainTextEdit* Text3 = nullptr;
    QListWidget* List1 = nullptr;
    QListWidget* List2 = nullptr;
    lab::LabLabel* Label7 = nullptr;
    lab::Canvas* Picture1 = nullptr;
    lab::LabLabel* Label16 = nullptr;
    lab::LabLabel* label15 = nullptr;
    lab::LabScrollBar* HScroll1 = nullptr;
    lab::LabLabel* Label9 = nullptr;
    lab::LabLabel* Label11 = nullptr;
    lab::LabLabel* Label17 = nullptr;
    lab::LabLabel* Label20 = nullptr;
    lab::LabLabel* Label13 = nullptr;
    lab::LabLabel* Label14 = nullptr;
    QTimer* Timer1 = nullptr;
    std::unique_ptr<CanvasPicture> picture_;
    // A press on a list row that did not change the row is still a click.
    QListWidget* pressedList_ = nullptr;
    bool rowChangedDuringPress_ = false;
    // The stream and rows last put on view, and the stream box's revision then.
    std::string shownStream_;
    int shownStreamRevision_ = -1;
    std::vector<std::string> shownList1_, shownList2_;
    // The bit-stream selection last put on view (start, length).
    std::pair<int, int> shownSelection_{0, 0};
    bool plain_ = false;  // drawPlain()
};

}  // namespace constellation
