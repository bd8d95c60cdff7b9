#pragma once
// The oscilloscope of the bench trainers: its screen, the mains button and
// the rows of time-base and sensitivity buttons, built from a small spec in
// a panel the bench makes (the panels' frames, titles and captions differ
// from bench to bench; the screen and its controls do not).  The screen
// shows the model's pictures (platform/core/Drawing.h) with the graticule
// kept as its background (GraticuleScreen), so a redraw replays the trace
// alone.
#include <QColor>
#include <QPixmap>
#include <QString>

#include <cstddef>
#include <limits>
#include <vector>

#include "platform/core/Drawing.h"
#include "platform/ui/KeptPictures.h"

class QWidget;

namespace lab {
class ButtonRow;
class Canvas;
class LabLabel;
}  // namespace lab

namespace lab::bench {

// A picture box that shows pictures whose first items are fixed lines (the
// graticule and any fixed marks): those are drawn once per set of lines,
// size, pixel ratio, back colour and scale and kept as the box's picture;
// each picture then clears to it and replays the rest.  The pixels of the
// last few pictures are kept (platform/ui/KeptPictures.h): a picture shown
// again on the box in the same state is put back, not replayed (a student
// toggling between time bases).  The pixels are those of clearing the box
// and replaying the whole picture.
class GraticuleScreen {
public:
    static constexpr std::size_t kLeadingLines = std::numeric_limits<std::size_t>::max();

    explicit GraticuleScreen(Canvas* canvas = nullptr) : canvas_(canvas) {}
    void attach(Canvas* canvas);
    Canvas* canvas() const { return canvas_; }

    // As Cls and the picture replayed; `fixedItems` items at the start are
    // the fixed lines (kLeadingLines: every line before the first other item).
    void show(const Drawing& picture, std::size_t fixedItems = kLeadingLines);
    // Back colour only (an instrument switched off).
    void clear();

private:
    bool cacheMatches(const Drawing& picture, std::size_t fixed) const;
    // picture[from, end) replayed on the box as it stands, or its kept pixels put back.
    void replay(const Drawing& picture, std::size_t from);

    Canvas* canvas_ = nullptr;
    std::vector<DrawLine> lines_;  // the kept lines, in order
    QPixmap kept_;
    QColor keptBack_;
    double keptScale_[4] = {0, 0, 0, 0};
    bool keptUserScale_ = false;
    bool onScreen_ = false;  // kept_ is the box's picture now
    KeptPictures shown_;
};

struct ScopeScreenSpec {
    QString name = QStringLiteral("PicHighF");
    int left = 0, top = 0, width = 0, height = 0;  // twips in the panel
    QColor back = Qt::white;
    QColor beam;  // the box's fore colour, when the bench sets one
    QString toolTip;
    // Wide traces filled by the box itself (Canvas::setFastWidePen): Qt's
    // stroker takes many milliseconds over a dense wide trace.
    bool fastWidePen = false;
};

// The mains button: a label whose back colour and border show the state.
struct ScopePowerSpec {
    QString name = QStringLiteral("LblTurn1");
    QString text;
    int left = 0, top = 0, width = 0, height = 0;
    QString toolTip;
    double fontPoints = 0;  // 0: the label's own font
    bool bold = false;
    int alignment = -1;  // -1: the label's own
    bool handCursor = true;
    QColor off = QColor(255, 0, 0);       // &H000000FF&
    QColor on = QColor(0x80, 0xFF, 0x80);  // &H0080FF80&
};

// A row of buttons "name(1)" …: member i (from 1) at left + column × dx,
// top + line × dy, `columns` to a line.
struct ScopeRowSpec {
    QString name;
    int count = 0;
    int left = 0, top = 0, width = 0, height = 0;
    int dx = 0, dy = 0, columns = 0;  // columns 0: all on one line
    std::vector<QString> captions;    // on the buttons, if any
    std::vector<QString> toolTips;    // one for all or one per button
    bool handCursor = true;
    bool pressOnClick = false;
    int pressed = 0;            // the button shown pressed at start (0: none)
    bool designMark = false;    // only `pressed` gets its look; the others keep theirs
};

struct ScopeSpec {
    ScopeScreenSpec screen;
    ScopePowerSpec power;
    std::vector<ScopeRowSpec> rows;
};

class ScopePanel {
public:
    void build(QWidget* panel, const ScopeSpec& spec);

    QWidget* panel() const { return panel_; }
    Canvas* screen() const { return screen_.canvas(); }
    LabLabel* powerButton() const { return power_; }
    ButtonRow* row(std::size_t i) const { return rows_.at(i); }

    // The mains button's look.
    void showPower(bool on);
    // The model's picture of the screen; an empty one leaves the screen as it is.
    void show(const Drawing& picture);
    void clear() { screen_.clear(); }

private:
    QWidget* panel_ = nullptr;
    GraticuleScreen screen_;
    LabLabel* power_ = nullptr;
    ScopePowerSpec powerSpec_;
    std::vector<ButtonRow*> rows_;
};

}  // namespace lab::bench
