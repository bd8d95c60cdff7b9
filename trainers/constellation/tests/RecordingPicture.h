/*
 * Stands in for the drawing surface: the program's calls through PictureSink are appended to
 * public lists in drawing order, and clearing the picture empties them, so a test sees what was
 * drawn since the last clear.
 */
#pragma once
// A picture that records what the program draws, for the tests.
#include <string>
#include <vector>

#include "trainers/constellation/model/QamProgram.h"

namespace qamtest {

struct Line {
    double x1, y1, x2, y2;
    int color;
};
struct Circle {
    double x, y, radius;
    int border, fill;
};
struct Text {
    double x, y;
    std::string s;
    int color;
};

class RecordingPicture : public constellation::PictureSink {
public:
    void cls() override {
        lines.clear();
        circles.clear();
        texts.clear();
        // Counts on across clears, which lets a test tell an untouched picture from one redrawn
        // identically.
        ++clears;
    }
    void line(double x1, double y1, double x2, double y2, int color) override {
        lines.push_back({x1, y1, x2, y2, color});
    }
    void circle(double x, double y, double radius, int border, int fill) override {
        circles.push_back({x, y, radius, border, fill});
    }
    void text(double x, double y, const std::string& s, int color) override { texts.push_back({x, y, s, color}); }

    std::vector<Circle> circlesOf(double radius) const {
        std::vector<Circle> out;
        for (const auto& c : circles) {
            // Exact comparison works because the radius is stored unchanged and the tests ask for
            // whole numbers. The result is a copy, empty when nothing matches.
            if (c.radius == radius) out.push_back(c);
        }
        return out;
    }
    std::vector<Text> textsOf(int color) const {
        std::vector<Text> out;
        for (const auto& t : texts) {
            if (t.color == color) out.push_back(t);
        }
        return out;
    }

    std::vector<Line> lines;
    std::vector<Circle> circles;
    std::vector<Text> texts;
    int clears = 0;
};

}  // namespace qamtest
