#pragma once
// Per-event times of a form benchmark: each event (a click with its repaint)
// is timed on its own, so the report gives the median and the worst event
// besides Google Benchmark's mean, and counts the paint events and painted
// pixels that each event cost (a repaint of what changed, not of the window).
#include "platform/testsupport/Repaints.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QPaintEvent>
#include <QRegion>

#include <algorithm>
#include <chrono>
#include <vector>

namespace lab {

class EventTimes : public QObject {
public:
    explicit EventTimes(benchmark::State& state) : state_(state) {
        samples_.reserve(size_t(state.max_iterations));
        QCoreApplication::instance()->installEventFilter(this);
    }
    ~EventTimes() override {
        QCoreApplication::instance()->removeEventFilter(this);
        if (samples_.empty()) return;
        std::vector<double> s = samples_;
        std::sort(s.begin(), s.end());
        const double n = double(s.size());
        state_.counters["median_us"] = s[s.size() / 2];
        state_.counters["worst_us"] = s.back();
        state_.counters["paints"] = double(paints_) / n;
        state_.counters["painted_px"] = double(paintedPixels_) / n;
    }

    // Runs one event and the delivery of its repaint, timed.
    template <class Event>
    void time(Event&& event) {
        const auto t0 = std::chrono::steady_clock::now();
        event();
        deliverRepaints();
        const auto t1 = std::chrono::steady_clock::now();
        samples_.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
    }

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) {
            ++paints_;
            for (const QRect& r : static_cast<QPaintEvent*>(e)->region()) paintedPixels_ += qint64(r.width()) * r.height();
        }
        return false;
    }

private:
    benchmark::State& state_;
    std::vector<double> samples_;
    qint64 paints_ = 0;
    qint64 paintedPixels_ = 0;
};

}  // namespace lab
