/*
 * Builds an oscilloscope's screen, mains button and button rows, and draws pictures on the screen
 * without redrawing their fixed lines each time. ScopePanel hands a picture to GraticuleScreen,
 * which splits it into leading fixed lines and the rest. The lines are drawn once and kept as a
 * pixmap; while cacheMatches holds, later pictures start from that pixmap and go on to the rest. A
 * picture with no usable fixed lines is replayed whole on a cleared box.
 */
#include "shell/ui/benchkit/ScopePanel.h"

#include "platform/ui/ButtonRow.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Cursors.h"
#include "platform/ui/DrawingReplay.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/Label.h"
#include "platform/ui/Twips.h"
#include "shell/ui/benchkit/BenchControls.h"

#include <QImage>

#include <variant>

namespace lab::bench {

namespace {

// Compares exactly, colour and width included, since a line that differs at all makes the kept
// pixels wrong.
bool sameLine(const DrawLine& a, const DrawLine& b)
{
    return a.x1 == b.x1 && a.y1 == b.y1 && a.x2 == b.x2 && a.y2 == b.y2 && a.color == b.color && a.width == b.width;
}

// An explicit count is cut to the picture's size. kLeadingLines counts up to the first item that
// is not a line: three lines, another item and a line give 3.
std::size_t fixedCount(const Drawing& picture, std::size_t fixed)
{
    if (fixed != GraticuleScreen::kLeadingLines)
        return std::min(fixed, picture.size());
    std::size_t n = 0;
    while (n < picture.size() && std::holds_alternative<DrawLine>(picture[n]))
        ++n;
    return n;
}

}  // namespace

// Forgets what was kept for the previous canvas, as its pixels and state say nothing about the new
// one. The canvas itself is not touched.
void GraticuleScreen::attach(Canvas* canvas)
{
    canvas_ = canvas;
    lines_.clear();
    kept_ = QPixmap();
    onScreen_ = false;
    shown_.forget();
}

// The std::get below relies on show having checked that the first `fixed` items are lines.
bool GraticuleScreen::cacheMatches(const Drawing& picture, std::size_t fixed) const
{
    if (kept_.isNull() || lines_.size() != fixed)
        return false;
    // Compared in device pixels: 200 × 100 at a ratio of 1.5 needs a 300 × 150 pixmap. An empty
    // client area counts as 1 × 1.
    const QSize px = canvas_->clientRect().size().expandedTo(QSize(1, 1)) * canvas_->devicePixelRatioF();
    if (kept_.size() != px || kept_.devicePixelRatio() != canvas_->devicePixelRatioF())
        return false;
    if (keptBack_ != canvas_->backColor() || keptUserScale_ != canvas_->hasUserScale())
        return false;
    const double scale[4] = {canvas_->scaleLeft(), canvas_->scaleTop(), canvas_->scaleWidth(), canvas_->scaleHeight()};
    for (int i = 0; i < 4; ++i)
        if (scale[i] != keptScale_[i])
            return false;
    for (std::size_t i = 0; i < fixed; ++i)
        if (!sameLine(std::get<DrawLine>(picture[i]), lines_[i]))
            return false;
    return true;
}

void GraticuleScreen::show(const Drawing& picture, std::size_t fixedItems)
{
    if (!canvas_)
        return;
    const std::size_t fixed = fixedCount(picture, fixedItems);
    // An explicit count may take in items that are not lines; these cannot be compared or kept, so
    // the whole picture is replayed.
    for (std::size_t i = 0; i < fixed; ++i)
        if (!std::holds_alternative<DrawLine>(picture[i])) {
            clear();
            replay(picture, 0);
            return;
        }
    if (fixed == 0) {
        clear();
        replay(picture, 0);
        return;
    }
    if (cacheMatches(picture, fixed)) {
        if (onScreen_) {
            canvas_->cls();
        } else {
            // The kept lines are put back after clear or a full replay removed them, with the
            // position at the origin as after Cls.
            canvas_->setPicture(kept_);
            canvas_->setCurrentX(0);
            canvas_->setCurrentY(0);
            onScreen_ = true;
        }
    } else {
        // The lines drawn on the bare box, as a replay would draw them.
        canvas_->clearPicture();
        drawPicture(canvas_, picture.data(), picture.data() + fixed);
        // Taken before the rest is replayed, so that the trace does not become part of the
        // background.
        kept_ = QPixmap::fromImage(canvas_->image());
        // These are the values cacheMatches compares; anything else that affects the lines' pixels
        // must be added in both places.
        keptBack_ = canvas_->backColor();
        keptUserScale_ = canvas_->hasUserScale();
        keptScale_[0] = canvas_->scaleLeft();
        keptScale_[1] = canvas_->scaleTop();
        keptScale_[2] = canvas_->scaleWidth();
        keptScale_[3] = canvas_->scaleHeight();
        lines_.clear();
        for (std::size_t i = 0; i < fixed; ++i)
            lines_.push_back(std::get<DrawLine>(picture[i]));
        canvas_->setPicture(kept_);
        onScreen_ = true;
    }
    // The box as the fixed lines leave it: their width, the last one's end.
    const DrawLine& last = std::get<DrawLine>(picture[fixed - 1]);
    // When the kept pixmap is used the lines are not drawn, so later items that depend on the
    // current width or position need them set here.
    canvas_->setDrawWidth(last.width);
    canvas_->setCurrentX(last.x2);
    canvas_->setCurrentY(last.y2);
    replay(picture, fixed);
}

void GraticuleScreen::replay(const Drawing& picture, std::size_t from)
{
    // The box now as the items before `from` leave it (its picture the
    // graticule they draw): the whole picture is the key.
    const DrawItem* first = picture.data();
    const DrawItem* last = first + picture.size();
    shown_.show(canvas_, first, last, [&] { drawPicture(canvas_, first + from, last); });
}

// kept_ and lines_ survive, so the next picture with the same lines can put the pixmap back
// without drawing them.
void GraticuleScreen::clear()
{
    if (!canvas_)
        return;
    if (onScreen_ || canvas_->hasPicture()) {
        canvas_->clearPicture();
        canvas_->setCurrentX(0);
        canvas_->setCurrentY(0);
        onScreen_ = false;
    } else {
        canvas_->cls();
    }
}

void ScopePanel::build(QWidget* panel, const ScopeSpec& spec)
{
    panel_ = panel;
    auto* canvas = new Canvas(spec.screen.name, panel);
    canvas->setBackColor(spec.screen.back);
    if (spec.screen.beam.isValid())
        canvas->setForeColor(spec.screen.beam);
    setTwipsGeometry(canvas, spec.screen.left, spec.screen.top, spec.screen.width, spec.screen.height);
    if (!spec.screen.toolTip.isEmpty())
        canvas->setToolTip(spec.screen.toolTip);
    canvas->setFastWidePen(spec.screen.fastWidePen);
    screen_.attach(canvas);

    // Copied because showPower needs the two colours after build.
    powerSpec_ = spec.power;
    const ScopePowerSpec& p = spec.power;
    power_ = addLabel(panel, p.name, p.text, p.left, p.top, p.width, p.height);
    if (p.fontPoints > 0)
        power_->setFont(vbFont(QStringLiteral("MS Sans Serif"), p.fontPoints, p.bold));
    if (p.alignment >= 0)
        power_->setAlignmentVb(p.alignment);
    // The same look as showPower(false): the mains button starts off.
    power_->setBackStyle(1);
    power_->setBackColor(p.off);
    power_->setBorderStyle(0);
    if (!p.toolTip.isEmpty())
        power_->setToolTip(p.toolTip);
    if (p.handCursor)
        setHandCursor(power_);

    rows_.clear();
    for (const ScopeRowSpec& r : spec.rows) {
        auto* row = new ButtonRow(panel, r.name, r.count);
        row->setPressOnClick(r.pressOnClick);
        const int columns = r.columns > 0 ? r.columns : r.count;
        for (int i = 1; i <= r.count; ++i) {
            LabLabel* b = row->button(i);
            const int column = (i - 1) % columns, line = (i - 1) / columns;
            setTwipsGeometry(b, r.left + column * r.dx, r.top + line * r.dy, r.width, r.height);
            // The list may be shorter than the row; the remaining buttons keep their own captions.
            if (size_t(i) <= r.captions.size())
                b->setCaption(r.captions[size_t(i - 1)]);
            // A single tooltip serves the whole row. Two or more must cover every button, as at()
            // throws past the end.
            if (!r.toolTips.empty())
                b->setToolTip(r.toolTips.size() == 1 ? r.toolTips[0] : r.toolTips.at(size_t(i - 1)));
            if (r.handCursor)
                setHandCursor(b);
        }
        if (r.pressed > 0) {
            if (r.designMark)
                row->markPressed(r.pressed);
            else
                row->showPressed(r.pressed);
        }
        rows_.push_back(row);
    }
}

// Valid only after build, which creates the label.
void ScopePanel::showPower(bool on)
{
    power_->setBorderStyle(on ? 1 : 0);
    power_->setBackColor(on ? powerSpec_.on : powerSpec_.off);
}

void ScopePanel::show(const Drawing& picture)
{
    if (picture.empty())
        return;
    screen_.show(picture);
}

}  // namespace lab::bench
