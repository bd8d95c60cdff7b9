/*
 * Shows how far a long calculation has come, as a block-style bar with a line of text under it.
 * The calculation calls setPhase and setProgress on the form, which pass the text and number to
 * the child controls and paint them before returning. The bar stores its value already clamped,
 * and painting turns it into a share of the width through fraction().
 */
#include "platform/ui/ProgressForm.h"

#include "platform/ui/Label.h"
#include "platform/ui/ScrollBar.h"
#include "platform/ui/Twips.h"

#include <cmath>

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

namespace lab {

LabProgressBar::LabProgressBar(QWidget* parent) : QWidget(parent) {}

LabProgressBar::LabProgressBar(const QString& objectName, QWidget* parent) : LabProgressBar(parent) {
    setObjectName(objectName);
}

// The value is clamped anew when an end moves: with 80 stored, a maximum lowered to 50 leaves 50,
// and raising it later does not bring 80 back.
void LabProgressBar::setMin(double v) {
    if (std::isnan(v)) return;
    min_ = v;
    setValue(value_);
}

void LabProgressBar::setMax(double v) {
    if (std::isnan(v)) return;
    max_ = v;
    setValue(value_);
}

void LabProgressBar::setValue(double v) {
    if (std::isnan(v)) return;
    const double c = clampToPair(v, min_, max_);
    if (c == value_) return;
    value_ = c;
    update();
}

// A reversed pair works too: from 100 to 0 with value 75 gives -25 / -100 = 0.25.
double LabProgressBar::fraction() const {
    const double span = max_ - min_;
    const double f = span == 0 ? 0.0 : (value_ - min_) / span;
    return std::isfinite(f) ? f : 0.0;  // an infinite end shows nothing yet
}

void LabProgressBar::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QRect r = rect();
    p.fillRect(r, palette().color(QPalette::Base));
    p.setPen(palette().color(QPalette::Mid));
    p.drawRect(r.adjusted(0, 0, -1, -1));
    // Blocks as the old bar drew them.
    const QRect inner = r.adjusted(2, 2, -2, -2);
    // A bar of 204 × 19 has an inner area of 200 × 15; at one half, 100 pixels are filled with
    // blocks 10 wide every 12, the last cut to 4. The minimum of 4 keeps the loop's step positive
    // in a very flat bar.
    const int filled = int(inner.width() * fraction());
    const int block = std::max(4, inner.height() * 2 / 3);
    const QColor c = palette().color(QPalette::Highlight);
    for (int x = 0; x < filled; x += block + 2)
        p.fillRect(QRect(inner.left() + x, inner.top(), std::min(block, filled - x), inner.height()), c);
}

ProgressForm::ProgressForm(double maximum, QWidget* parent) : LabForm(parent) {
    setObjectName(QStringLiteral("Form1"));
    // Caption only: no buttons, and (a tool window) no entry in the task bar.
    FormAttributes form;
    form.caption = QString::fromUtf8("Загрузка исходных данных");
    form.border = BorderStyle::FixedToolWindow;
    form.controlBox = false;
    form.startUp = StartUpPosition::CenterScreen;
    form.clientTwips = QSize(7350, 1590);  // room for all three controls below any title bar
    setAttributes(form);

    ProgressBar1 = new LabProgressBar(QStringLiteral("ProgressBar1"), client());
    setTwipsGeometry(ProgressBar1, 0, 0, 7305, 765);
    ProgressBar1->setMax(maximum);

    Label38 = new LabLabel(QStringLiteral("Label38"), client());
    setTwipsGeometry(Label38, 0, 780, 7305, 495);
    QFont big(QStringLiteral("Arial"));
    big.setPointSizeF(20.25);
    big.setItalic(true);
    Label38->setFont(big);
    Label38->setAlignmentVb(2);
    Label38->setBorderStyle(1);
    Label38->setCaption(QString::fromUtf8("Инициализация параметров макета:"));

    Label1 = new LabLabel(QStringLiteral("Label1"), client());
    setTwipsGeometry(Label1, 0, 1260, 7305, 300);
    QFont small(QStringLiteral("Arial"));
    small.setPointSizeF(8.25);
    Label1->setFont(small);
    Label1->setBorderStyle(1);
}

void ProgressForm::setPhase(const QString& text) {
    Label1->setCaption(text);
    if (isVisible()) Label1->repaint();
}

// setValue only queues a paint event, which waits for the event loop; repaint() draws at once.
void ProgressForm::setProgress(double value) {
    ProgressBar1->setValue(value);
    if (isVisible()) ProgressBar1->repaint();
}

void ProgressForm::showCentred() {
    show();
    centreOnScreen(this);
    repaint();
}

// Other unload modes leave Cancel as it came, so the program's own unload is not stopped here.
void ProgressForm::Form_QueryUnload(short& Cancel, short UnloadMode) {
    if (UnloadMode == vbFormControlMenu) Cancel = 1;
}

}  // namespace lab
