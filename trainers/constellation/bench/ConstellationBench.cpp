/*
 * Times the constellation model with and without its picture. One benchmark measures noise and
 * symbol decisions alone; the other two put a QamProgram through the same preparation and then
 * repeat its noisy redraw, once onto a real canvas through CanvasPicture and once into a sink that
 * discards the shapes. Preparation stays outside the timed loops, and the random seeds are fixed,
 * so runs start from the same sequence.
 */
#include <benchmark/benchmark.h>

#include <QApplication>

#include <cmath>

#include "platform/ui/Canvas.h"
#include "platform/testsupport/BenchApplication.h"
#include "trainers/constellation/forms/Form1.h"
#include "trainers/constellation/model/QamChannel.h"
#include "trainers/constellation/model/QamProgram.h"

namespace {

using namespace constellation;

// Noise, decisions and the count for 10 000 random 16-QAM symbols.
void BM_NoiseAndDecisions(benchmark::State& state) {
    lab::SeededRandom random(3);
    const int n = 10000, k = 4;
    const auto bits = randomBits(n * k, random);
    std::vector<ComplexSingle> levels(n), points(n);
    for (int i = 0; i < n; ++i) {
        levels[i] = symbolLevels(symbolText(bits, static_cast<std::size_t>(i) * k, k));
        // With levels of ±1 and ±3 on each axis the mean energy is 5 + 5 = 10, so dividing by its
        // root gives points of unit mean energy.
        points[i] = ComplexDivReal(levels[i], std::sqrt(10.0));
    }
    std::vector<float> nI, nQ;
    std::vector<char> wrong;
    for (auto _ : state) {
        benchmark::DoNotOptimize(addNoiseAndDecide(k, levels, points, n, 10, 0.3f, random, nI, nQ, wrong));
    }
}
BENCHMARK(BM_NoiseAndDecisions)->Unit(benchmark::kMillisecond);

// The ordered data of 2^k points, normalised, with the slider at 30 dB.
void prepare(QamProgram& program, PictureSink& picture, int k) {
    program.Form_Load();
    program.Combo1_Click(std::to_string(k));
    // The slider counts tenths of a decibel, so 300 is 30 dB.
    program.HScroll1_Change(300);
    program.Command2_Click(picture);
    program.Command3_Click();
}


// A whole noisy picture of the 1024-point constellation on the picture box.
void BM_RedrawOnCanvas(benchmark::State& state) {
    lab::benchApplication("constellation_bench");
    lab::Canvas canvas;
    // The size of the form's picture box: 7005 x 6195 twips at 15 twips per pixel.
    canvas.resize(467, 413);
    canvas.setDrawWidth(2);
    CanvasPicture picture(&canvas);
    lab::SeededRandom random(5);
    QamProgram program(random, '.');
    prepare(program, picture, static_cast<int>(state.range(0)));
    for (auto _ : state) {
        program.Command4_Click(picture);
        // The picture only records shapes until here; without this call the drawing itself would
        // not be timed.
        picture.flush();
        benchmark::DoNotOptimize(canvas.image().constBits());
    }
}
// 16 and 1024 points.
BENCHMARK(BM_RedrawOnCanvas)->Arg(4)->Arg(10)->Unit(benchmark::kMillisecond);

class NullPicture final : public PictureSink {
public:
    void cls() override {}
    void line(double, double, double, double, int) override {}
    void circle(double, double, double, int, int) override {}
    void text(double, double, const std::string&, int) override {}
};

// The same run without drawing: what the model itself costs.
void BM_RedrawModelOnly(benchmark::State& state) {
    NullPicture picture;
    lab::SeededRandom random(5);
    QamProgram program(random, '.');
    prepare(program, picture, 10);
    for (auto _ : state) {
        program.Command4_Click(picture);
        benchmark::DoNotOptimize(program.ErrorCount);
    }
}
BENCHMARK(BM_RedrawModelOnly)->Unit(benchmark::kMillisecond);

}  // namespace
