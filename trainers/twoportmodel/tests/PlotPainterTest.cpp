// The plot painter leaves the picture box as the batched replay does, pixel
// for pixel, and each stamped dot is Qt's antialiased dot at every place the
// plot can put one.  Run at a pixel ratio of 1 and again at 2
// (twoportmodel_tests_scaled).
#include <gtest/gtest.h>

#include <QPainter>

#include <functional>

#include <vector>

#include "platform/core/VbRuntime.h"
#include "platform/ui/BatchedReplay.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/TextCell.h"
#include "platform/ui/Twips.h"
#include "platform/ui/VbColor.h"
#include "trainers/twoportmodel/forms/Form1.h"
#include "trainers/twoportmodel/forms/PlotPainter.h"

namespace twoportmodel {
namespace {

struct Entry {
    Box box;
    const char* text;
};

struct Painted {
    QImage image;
    int width;
    double x, y;
    QColor fore;
};

Painted painted(const lab::Canvas& c) { return {c.image(), c.drawWidth(), c.currentX(), c.currentY(), c.foreColor()}; }

void expectSame(const Painted& a, const Painted& b, const char* what)
{
    EXPECT_TRUE(a.image == b.image) << what;
    EXPECT_EQ(a.width, b.width) << what;
    EXPECT_EQ(a.x, b.x) << what;
    EXPECT_EQ(a.y, b.y) << what;
    EXPECT_EQ(a.fore, b.fore) << what;
}

TEST(PlotPainter, LeavesTheBoxAsTheBatchedReplay)
{
    const struct {
        const char* name;
        std::vector<Entry> entries;
    } cases[] = {
        {"defaults", {}},
        {"defaults again", {}},
        {"clipped both ways", {{kKmin, "-5"}, {kKmax, "20"}}},
        {"narrow band, other circuit",
         {{kFmin, "300"}, {kFmax, "700"}, {kLk, "150"}, {kCk, "800"}, {kS, "80"}, {kKmax, "80"}}},
        // The same grid as before with other curves.
        {"other circuit, same scale", {{kFmin, "300"}, {kFmax, "700"}, {kLk, "220"}, {kS, "20"}, {kKmax, "80"}}},
        // Swept downwards; the level 0 below the scale.
        {"reversed sweep", {{kFmin, "900"}, {kFmax, "100"}, {kKmin, "10"}, {kKmax, "45"}}},
        // Mostly beyond the scale: long runs of lines to the edges.
        {"above the scale", {{kKmin, "-80"}, {kKmax, "-60"}}},
        {"below the scale", {{kKmin, "70"}, {kKmax, "90"}}},
        {"sharp tank", {{kR22, "1000000"}, {kRn, "1000000"}, {kFmin, "430"}, {kFmax, "445"}}},
        {"tiny band", {{kFmin, "437"}, {kFmax, "437.5"}, {kKmin, "-40"}, {kKmax, "40"}}},
        {"defaults at last", {}},
    };
    lab::MessageBoxRecorder boxes;
    Form1 form;
    form.load();
    lab::Canvas& box = *form.PicHighF;
    const QSize pic = lab::twipsGeometry(&box).size();
    PlotPainter painter;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EntryTexts t = defaultTexts();
        for (const Entry& e : c.entries) t[e.box] = e.text;
        TwoPortProgram program;
        program.Form_Load(t, pic.width(), pic.height());
        const auto out = program.Command1_Click(t, pic.width(), pic.height(), '.');
        ASSERT_FALSE(out.error) << *out.error;
        box.cls();
        lab::drawPictureBatched(&box, out.plot);
        const Painted batched = painted(box);
        box.cls();
        painter.draw(&box, out.plot);
        expectSame(painted(box), batched, "first");
        box.cls();
        painter.draw(&box, out.plot);
        expectSame(painted(box), batched, "again");
    }
    // The form itself paints through the painter.
    form.Command1->click();
    const QImage shown = box.image();
    TwoPortProgram program;
    const auto out = program.Command1_Click(defaultTexts(), pic.width(), pic.height(), lab::decimalSeparator());
    box.cls();
    lab::drawPictureBatched(&box, out.plot);
    EXPECT_TRUE(box.image() == shown);
    EXPECT_EQ(boxes.count(), 0);
}

// The grid kept from the last plot is not taken once the box draws it
// otherwise: another fore colour, font or font size.
TEST(PlotPainter, TakesTheKeptGridOnlyForAnUnchangedBox)
{
    lab::MessageBoxRecorder boxes;
    Form1 form;
    form.load();
    lab::Canvas& box = *form.PicHighF;
    const QSize pic = lab::twipsGeometry(&box).size();
    TwoPortProgram program;
    const auto out = program.Command1_Click(defaultTexts(), pic.width(), pic.height(), '.');
    ASSERT_FALSE(out.error);
    PlotPainter painter;
    const struct {
        const char* name;
        std::function<void(lab::Canvas&)> change;
    } changes[] = {
        {"as it is", [](lab::Canvas&) {}},
        {"red", [](lab::Canvas& c) { c.setForeColor(Qt::red); }},
        {"10 points", [](lab::Canvas& c) { c.setFontSize(10); }},
        {"bold", [](lab::Canvas& c) { c.setFontBold(true); }},
        {"another font", [](lab::Canvas& c) { c.setFontName(QStringLiteral("DejaVu Serif")); }},
    };
    for (const auto& c : changes) {
        SCOPED_TRACE(c.name);
        c.change(box);
        box.cls();
        lab::drawPictureBatched(&box, out.plot);
        const Painted batched = painted(box);
        box.cls();
        painter.draw(&box, out.plot);
        expectSame(painted(box), batched, "painter");
    }
    EXPECT_EQ(boxes.count(), 0);
}

// Every place in twips across the plot and a little beyond it, in rows and
// columns at each of the fifteen places within a pixel and along the four
// edges: a dot painted by Qt (as Canvas::pset does) and one from the stamps
// leave the same pixels, on a picture that changes under them (the dots
// cycle through colours and overlap).
TEST(PlotPainter, StampedDotsAreQtDotsWhereverThePlotPutsThem)
{
    Form1 form;
    form.load();
    lab::Canvas& box = *form.PicHighF;
    form.Command1->click();
    const QImage start = box.image();
    const QSize pic = lab::twipsGeometry(&box).size();
    const int right = pic.width(), bottom = pic.height() - 100;  // the plot's PlotRight, PlotBottom
    const int clientRight = lab::pixelsToTwips(box.clientRect().width());
    const int clientBottom = lab::pixelsToTwips(box.clientRect().height());
    std::vector<std::pair<int, int>> places;
    const auto span = [](int from, int to) {
        std::vector<int> v;
        for (int k = from; k <= to; ++k) v.push_back(k);
        return v;
    };
    for (int y : span(1500, 1514))
        for (int x : span(-60, right + 60)) places.emplace_back(x, y);
    for (int x : span(3000, 3014))
        for (int y : span(-60, clientBottom + 60)) places.emplace_back(x, y);
    std::vector<int> edgeX = span(-45, 45), edgeY = span(-45, 45);
    for (int edge : {right, clientRight})
        for (int x : span(edge - 45, edge + 45)) edgeX.push_back(x);
    for (int edge : {bottom, clientBottom})
        for (int y : span(edge - 45, edge + 45)) edgeY.push_back(y);
    for (int y : edgeY)
        for (int x : edgeX) places.emplace_back(x, y);

    const QColor colours[] = {lab::qbColor(9), QColor(Qt::black), lab::qbColor(12), lab::qbColor(14)};
    const int widths[] = {4, 3, 5, 6, 8, 7};
    QImage byQt = start, byStamps = start;
    const int ratio = int(start.devicePixelRatio());
    DotStamps stamps;
    int differing = 0;
    {
        QPainter p(&byQt);
        p.setRenderHint(QPainter::Antialiasing, true);
        p.setPen(Qt::NoPen);
        for (std::size_t k = 0; k < places.size(); ++k) {
            const auto [x, y] = places[k];
            const QColor& colour = colours[k % 4];
            const int width = k % 7 == 0 ? widths[k / 7 % 6] : 4;
            const QPointF at = box.toPixels(x, y);
            p.setBrush(colour);
            p.drawEllipse(at, width / 2.0, width / 2.0);
            ASSERT_TRUE(stamps.paint(byStamps, at, colour.rgba(), width));
            // The pixels a dot can touch (beyond them the last check holds).
            const QRect area = QRect(int(std::floor(at.x())) - width, int(std::floor(at.y())) - width,
                                     2 * width + 2, 2 * width + 2);
            const QRect device = QRect(area.topLeft() * ratio, area.size() * ratio) & byQt.rect();
            for (int row = device.top(); row <= device.bottom() && differing < 5; ++row)
                for (int col = device.left(); col <= device.right(); ++col)
                    if (byQt.pixel(col, row) != byStamps.pixel(col, row)) {
                        ADD_FAILURE() << "dot at " << x << ", " << y << " twips, width " << width
                                      << ": device pixel " << col << ", " << row;
                        ++differing;
                        break;
                    }
        }
    }
    EXPECT_TRUE(byQt == byStamps);
}

}  // namespace
}  // namespace twoportmodel
