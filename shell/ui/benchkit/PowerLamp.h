#pragma once
// The bench's power lamp: a circle with a red background whose fill (the
// bench's fill colour) is solid while the bench is on and transparent while
// it is off and at start-up.
#include <QColor>
#include <QString>

class QWidget;

namespace lab {
class LabShape;
}

namespace lab::bench {

struct PowerLampSpec {
    QString name = QStringLiteral("Shape4");
    int left = 0, top = 0, size = 375;  // twips
    QColor fill;                        // the "on" colour (&H00008000& green on the band-pass bench)
    QColor background = QColor(255, 0, 0);
    QColor border = QColor(0x80, 0x80, 0x80);
    int borderWidth = 3;
};

class PowerLamp {
public:
    void build(QWidget* parent, const PowerLampSpec& spec);
    void setOn(bool on);
    bool isOn() const { return on_; }
    LabShape* shape() const { return shape_; }

private:
    LabShape* shape_ = nullptr;
    bool on_ = false;
};

}  // namespace lab::bench
