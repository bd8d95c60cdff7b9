#pragma once
// A label as the old forms had it: a caption whose every change raises the
// change event synchronously (none when unchanged), back and fore colours,
// an optional single fixed border, and Click/DblClick/mouse events so that a
// label can serve as a button whose look is read back as state.
#include <QLabel>
#include <QMouseEvent>
#include <functional>

namespace lab {

class LabLabel : public QLabel {
    Q_OBJECT
public:
    explicit LabLabel(QWidget* parent = nullptr);
    LabLabel(const QString& objectName, QWidget* parent);
    // A label with its back and fore colours from the start (one palette
    // change instead of one at construction and one per colour).
    LabLabel(const QString& objectName, QWidget* parent, const QColor& back, const QColor& fore);

    std::function<void()> onChange;
    std::function<void()> onClick;
    std::function<void()> onDblClick;
    // Button (1 left, 2 right, 4 middle), Shift (1 shift, 2 ctrl, 4 alt), X, Y in twips.
    std::function<void(int Button, int Shift, double X, double Y)> onMouseDown;
    std::function<void(int Button, int Shift, double X, double Y)> onMouseUp;
    std::function<void(int Button, int Shift, double X, double Y)> onMouseMove;

    QString caption() const { return text(); }
    void setCaption(const QString& c);

    void setBackColor(const QColor& c);
    QColor backColor() const { return back_; }
    void setForeColor(const QColor& c);
    QColor foreColor() const { return fore_; }
    // Both colours with one palette change.
    void setColors(const QColor& back, const QColor& fore);
    // BackStyle 0: transparent, 1: opaque (the default).
    void setBackStyle(int style);
    int backStyle() const { return backStyle_; }
    // BorderStyle 0: none, 1: fixed single.
    void setBorderStyle(int style);
    int borderStyle() const { return borderStyle_; }
    // Alignment 0 left, 1 right, 2 centre (vertical alignment stays at the top).
    void setAlignmentVb(int alignment);
    // AutoSize: the label takes the size of its caption on one line, at
    // every caption change (the top-left corner stays); with a border, the
    // border and a pixel of room around the text.
    void setAutoSize(bool on);
    bool autoSize() const { return autoSize_; }
    // Shrink to fit: a value label keeps its size and shows its caption on
    // one line, whole, in a smaller font when the font it has is too wide
    // for the text (never larger than that font).
    void setShrinkToFit(bool on);
    bool shrinkToFit() const { return shrinkToFit_; }

signals:
    void changed();
    void clickedSignal();

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void init(const QColor& back, const QColor& fore);
    void applyPalette();
    void fitFont();
    void fitBorder();

    QColor back_;
    QColor fore_;
    int backStyle_ = 1;
    int borderStyle_ = 0;
    bool autoSize_ = false;
    bool shrinkToFit_ = false;
    QFont fullFont_;
    bool pressedInside_ = false;
};

// The text a word-wrapped caption shows in `width` pixels of font `f`, as
// the old labels broke it: leading blanks whose first word no longer fits
// after them keep a line of their own and the word starts the next one
// (Qt would leave the word on the first line, cut at the border).
QString wrappedCaption(const QFont& f, int width, const QString& text);

// A caption on a frame or form: a transparent label (the parent's face shows
// through) at a twips place, word-wrapped inside its width.
LabLabel* captionLabel(QWidget* parent, const QString& text, int left, int top, int width,
                       int height = 255);

// An instrument's display: green (colour 10) characters on black, centred,
// in the given font.
void makeDigitalDisplay(LabLabel* label, const QFont& font);

// An instrument panel: a grey (&H00C0C0C0) box at its twips place.
QWidget* addInstrumentPanel(QWidget* parent, const QString& name, const QString& tooltip, int left, int top,
                            int width, int height);

// Button and Shift arguments of the old mouse events.
int vbButton(Qt::MouseButtons b);
int vbShift(Qt::KeyboardModifiers m);

using MouseHandler = std::function<void(int Button, int Shift, double X, double Y)>;
// Calls h, if set, with the old mouse arguments (X, Y in twips of the
// widget); buttonsHeld reports the buttons held (moves) instead of the one
// pressed or released.
void raiseMouse(const MouseHandler& h, const QMouseEvent* e, bool buttonsHeld = false);

}  // namespace lab
