#pragma once
// A scroll bar with the old semantics. Min and Max are held as a pair: a
// program may set Max before Min, and Min > Max is legal (the bar is then
// inverted: Min stays at the left/top end). Change is raised whenever the
// value changes: on user moves (on release of a dragged thumb; Scroll while
// dragging), on programmatic Value writes, and when a new Min or Max clamps
// the value. Values are 16-bit.
#include <QWidget>
#include <functional>

class QScrollBar;
class QStyle;

namespace lab {

// The style the bars are drawn with: the application's, with the same pixels
// and without what makes Qt's raster engine hand a fill of 96 spans or more
// (the rows of a fill, the pixels of a thin translucent line) to its thread
// pool and wait for it, which for a bar a few pixels thick costs more than the
// drawing: a bar is painted clipped to itself (its thin lines are then set
// straight into the picture), a tall one in bands of fewer than 96 device
// rows; and each bar's last few paints are kept with the pixels under them
// (lab::KeptPaint: a bar enabled and disabled, or its range put back, is
// painted at once).
QStyle* scrollBarStyle();

// v clamped into the range spanned by the pair (a, b), in either order.
template <class T>
constexpr T clampToPair(T v, T a, T b) {
    const T lo = a < b ? a : b;
    const T hi = a < b ? b : a;
    return v < lo ? lo : (v > hi ? hi : v);
}

class LabScrollBar : public QWidget {
    Q_OBJECT
public:
    LabScrollBar(Qt::Orientation orientation, QWidget* parent = nullptr);
    LabScrollBar(Qt::Orientation orientation, const QString& objectName, QWidget* parent);

    int value() const { return value_; }
    int min() const { return min_; }
    int max() const { return max_; }
    int smallChange() const { return small_; }
    int largeChange() const { return large_; }

    void setValue(int v);
    void setMin(int v);
    void setMax(int v);
    void setSmallChange(int v);
    void setLargeChange(int v);
    // Design-time set-up without events: Min, Max, Value, SmallChange, LargeChange.
    void setup(int min, int max, int value, int smallChange = 1, int largeChange = 1);

    std::function<void()> onChange;
    std::function<void()> onScroll;

    QScrollBar* bar() const { return bar_; }

    // The user's actions, as the mouse would do them (also for tests).
    void stepUp();      // arrow towards Max
    void stepDown();    // arrow towards Min
    void pageUp();      // trough towards Max
    void pageDown();    // trough towards Min
    void dragTo(int v, bool release = true);  // thumb dragged to v

signals:
    void changed(int value);
    void scrolled(int value);

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void syncBar();
    void assign(int v);
    int fromBar(int barValue) const;
    void commitDrag();

    QScrollBar* bar_;
    int min_ = 0;
    int max_ = 32767;
    int value_ = 0;
    int small_ = 1;
    int large_ = 1;
    bool syncing_ = false;
    bool dragging_ = false;
    int dragFrom_ = 0;
};

}  // namespace lab
