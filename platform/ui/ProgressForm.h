#pragma once
// The progress bar of the long start-up calculations, and the progress form
// that shows it. Values are fractional; a value outside Min..Max is held at
// the nearer end instead of failing; a NaN written to Min, Max or Value is
// ignored.
#include "platform/ui/LabForm.h"

#include <QWidget>

namespace lab {

class LabLabel;

class LabProgressBar : public QWidget {
public:
    explicit LabProgressBar(QWidget* parent = nullptr);
    LabProgressBar(const QString& objectName, QWidget* parent);

    double min() const { return min_; }
    double max() const { return max_; }
    double value() const { return value_; }
    void setMin(double v);
    void setMax(double v);
    void setValue(double v);
    // Share of the bar filled, 0..1.
    double fraction() const;

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    double min_ = 0;
    double max_ = 100;
    double value_ = 0;
};

// "Загрузка исходных данных": the bar ProgressBar1 across the top, the fixed
// caption Label38 "Инициализация параметров макета:" and the phase text
// Label1 at the bottom; a 7350 x 1590 twips client area, no title-bar buttons, centred on
// the screen. Shown non-modally while the calculation runs; setPhase and
// setProgress repaint at once, since the calculation holds the event loop.
class ProgressForm : public LabForm {
public:
    explicit ProgressForm(double maximum = 100, QWidget* parent = nullptr);

    LabProgressBar* ProgressBar1;
    LabLabel* Label38;
    LabLabel* Label1;

    void setPhase(const QString& text);
    void setProgress(double value);

    // Centres the form on the screen and shows it, painted.
    void showCentred();

protected:
    // The form cannot be closed from its window (the calculation it shows
    // ends it); the program hides or unloads it.
    void Form_QueryUnload(short& Cancel, short UnloadMode) override;
};

}  // namespace lab
