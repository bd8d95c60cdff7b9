/*
 * Keeps the bench disabled and a progress form shown between begin and end, and limits how often
 * the bar is painted and pending events run. form_ doubles as the running flag: show, phase and
 * the destructor test it.
 */
#include "shell/ui/ProgressOverForm.h"

#include "platform/ui/ProgressForm.h"

#include <QCoreApplication>
#include <QWidget>

namespace lab {

ProgressOverForm::ProgressOverForm(QWidget* bench, double maximum) : bench_(bench), maximum_(maximum) {}

ProgressOverForm::~ProgressOverForm()
{
    if (form_) end();
}

void ProgressOverForm::begin()
{
    if (bench_) bench_->setEnabled(false);
    form_ = std::make_unique<ProgressForm>(maximum_);
    form_->setObjectName(QStringLiteral("Form1"));
    form_->showCentred();
    shown_.invalidate();
    yielded_.invalidate();
    if (yieldAtBegin_) QCoreApplication::processEvents();
}

void ProgressOverForm::phase(std::string_view text)
{
    if (form_) form_->setPhase(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

void ProgressOverForm::show(double value)
{
    if (!form_) return;
    if (barInterval_ > 0) {
        // begin invalidates the timer, so the first value is painted at once. With an interval of
        // 100, a value arriving 40 ms after the last painted one is dropped, not postponed.
        if (shown_.isValid() && shown_.elapsed() < barInterval_) return;
        shown_.start();
    }
    form_->setProgress(value);
}

void ProgressOverForm::yieldEvents()
{
    if (yieldInterval_ <= 0 || !yielded_.isValid() || yielded_.elapsed() >= yieldInterval_) {
        QCoreApplication::processEvents();
        yielded_.start();
    }
    if (afterYield && form_) afterYield(form_.get());
}

void ProgressOverForm::end()
{
    if (form_) {
        form_->hide();
        form_.reset();
    }
    if (bench_) bench_->setEnabled(true);
}

}  // namespace lab
