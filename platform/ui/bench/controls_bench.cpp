// One bench event: a switch click (picture swap, schematic fragments) and the
// needle redrawn on its dial, painted on the offscreen platform.
#include "platform/testsupport/BenchApplication.h"
#include "platform/ui/NeedleMeter.h"
#include "platform/ui/PictureStack.h"
#include "platform/ui/SchematicOverlay.h"
#include "platform/ui/Twips.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

namespace {


// Times interface painting on generated drawings: one benchmark covers a whole click with the
// needle, the other the needle alone. The helper writes each drawing as a file in a temporary
// directory, and the widgets load it by path. All building happens before the timed loops. In the
// first benchmark the switch's callback swaps the schematic fragments, then the needle moves and
// the form is repainted in the same pass.
QString svg(const QTemporaryDir& dir, const QString& name, const QString& body) {
    const QString path = dir.filePath(name);
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(QStringLiteral("<svg xmlns='http://www.w3.org/2000/svg' width='14655' height='10080' "
                           "viewBox='0 0 14655 10080'>%1</svg>")
                .arg(body)
                .toUtf8());
    // The file is closed when f goes out of scope on return, so the caller gets the path of a
    // fully written drawing.
    return path;
}

void BM_SwitchClickAndNeedle(benchmark::State& state) {
    lab::benchApplication("controls-bench");
    QTemporaryDir dir;
    QWidget form;
    form.resize(lab::twips(14655), lab::twips(10080));

    // The form owns the widgets made with new here and deletes them when it goes out of scope.
    auto* schematic = new lab::SchematicOverlay(&form);
    lab::setTwipsGeometry(schematic, 0, 0, 9000, 6800);
    // 200 vertical lines at a step of 45 units: the last stands at 199 * 45 = 8955, just inside
    // the overlay's width of 9000.
    QString lines;
    for (int i = 0; i < 200; ++i)
        lines += QStringLiteral("<line x1='%1' y1='100' x2='%1' y2='6000' stroke='black' stroke-width='15'/>").arg(i * 45);
    schematic->loadSchematic(svg(dir, QStringLiteral("Picture1.svg"), lines));
    // Fragments are named Picture12 to Picture14; the callback below rebuilds these names from
    // positions, so both must keep the same 11 + pos.
    for (int pos = 1; pos <= 3; ++pos)
        schematic->addFragment(QStringLiteral("Picture%1").arg(11 + pos),
                               svg(dir, QStringLiteral("f%1.svg").arg(pos),
                                   QStringLiteral("<line x1='3000' y1='3000' x2='%1' y2='2500' stroke='black' "
                                                  "stroke-width='30'/>")
                                       .arg(3000 + pos * 200)),
                               pos == 1);

    // The blue part falls from 160 to 120 to 80, so each position has its own colour and a swap
    // changes pixels.
    std::vector<lab::PictureSource> pictures;
    for (int pos = 1; pos <= 3; ++pos) {
        QPixmap pm(lab::twips(1185), lab::twips(1665));
        pm.fill(QColor(200, 200, 200 - pos * 40));
        pictures.push_back({QStringLiteral("Picture%1").arg(40 + pos), {}, pm});
    }
    auto* sw = new lab::PictureStack(&form, pictures);
    lab::setTwipsGeometry(sw, 9510, 6930, 1185, 1665);
    // Going from position 1 to 2 hides Picture12 and shows Picture13.
    sw->onPositionChanged = [schematic](int now, int before) {
        schematic->setFragmentVisible(QStringLiteral("Picture%1").arg(11 + before), false);
        schematic->setFragmentVisible(QStringLiteral("Picture%1").arg(11 + now), true);
    };

    auto* meter = new lab::NeedleMeter(QStringLiteral("VOLTMETER"), &form);
    lab::setTwipsGeometry(meter, 10000, 500, 3495, 2175);
    meter->loadDial(svg(dir, QStringLiteral("dial.svg"),
                        QStringLiteral("<path d='M 300 1800 A 2000 2000 0 0 1 3200 1800' fill='none' "
                                       "stroke='black' stroke-width='20'/>")));
    // Show the form and handle its pending events now, so that the first showing is not counted in
    // the timed loop.
    form.show();
    QCoreApplication::processEvents();

    // The reading runs 0.37, 0.74 and so on to 3.33, then returns to 0, so the needle moves in
    // every pass.
    float reading = 0.0f;
    for (auto _ : state) {
        sw->advance();
        reading = reading > 3.0f ? 0.0f : reading + 0.37f;
        benchmark::DoNotOptimize(meter->drawNeedle(reading, 3.16f));
        form.repaint();  // paint what changed, as the event loop would
    }
}
BENCHMARK(BM_SwitchClickAndNeedle)->Unit(benchmark::kMicrosecond);

// No dial, no parent form and no repaint: only the drawNeedle call with the same run of readings,
// to set against the full event above.
void BM_NeedleOnly(benchmark::State& state) {
    lab::benchApplication("controls-bench");
    lab::NeedleMeter meter;
    lab::setTwipsGeometry(&meter, 0, 0, 3495, 2175);
    float reading = 0.0f;
    for (auto _ : state) {
        reading = reading > 3.0f ? 0.0f : reading + 0.37f;
        benchmark::DoNotOptimize(meter.drawNeedle(reading, 3.16f));
    }
}
BENCHMARK(BM_NeedleOnly)->Unit(benchmark::kMicrosecond);

}  // namespace
