#pragma once
// A scroll bar that is not painted again when a new value, range or step
// leaves its picture as it was: the same style, state, range, ends reached
// and sub-control rectangles (so the slider on the same pixels).  A list of
// a thousand rows moves its slider one pixel every few rows, and sets its
// steps again at every new current row.
#include <QRect>
#include <QScrollBar>

#include <optional>

namespace constellation {

class KeptScrollBar : public QScrollBar {
public:
    explicit KeptScrollBar(Qt::Orientation orientation, QWidget* parent = nullptr);
    // Off: painted again at every change, as a plain scroll bar.
    void setKeepPicture(bool keep);

protected:
    void sliderChange(SliderChange change) override;
    void paintEvent(QPaintEvent* e) override;

private:
    struct Look {
        const void* style = nullptr;
        QRect rect;
        int state = 0, direction = 0, subControls = 0, activeSubControls = 0, orientation = 0;
        qint64 palette = 0;
        int minimum = 0, maximum = 0, pageStep = 0;
        bool upsideDown = false, atMinimum = false, atMaximum = false;
        qreal dpr = 1;
        QRect slider, groove, addPage, subPage, addLine, subLine;
        bool operator==(const Look&) const = default;
    };
    Look look() const;

    std::optional<Look> painted_;  // what the last paint of all the visible bar showed
    bool keep_ = true;
};

}  // namespace constellation
