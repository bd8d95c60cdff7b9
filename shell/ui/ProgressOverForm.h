#pragma once
// A start-up calculation's progress on the platform's progress form
// "Загрузка исходных данных" (ProgressBar1, Label38 "Инициализация
// параметров макета:", Label1 the phase) over a disabled bench form.  The
// form exists from begin to end; the bench is enabled again at end, and at
// the latest when this object goes, so no exit of the calculation leaves
// the bench disabled or the progress form shown.  The one adapter between
// the models' CalcProgress and the screen.
#include "shell/core/CalcProgress.h"

#include <QElapsedTimer>

#include <functional>
#include <memory>

class QWidget;

namespace lab {

class ProgressForm;

class ProgressOverForm : public CalcProgress {
public:
    // bench may be null (nothing to disable).
    ProgressOverForm(QWidget* bench, double maximum);
    ~ProgressOverForm() override;
    void begin() override;
    void phase(std::string_view text) override;
    void show(double value) override;
    void yieldEvents() override;
    void end() override;

    // The form while the calculation runs, else nullptr.
    ProgressForm* form() const { return form_.get(); }

    // Pending events run once more right after the form is shown.
    void setYieldAtBegin(bool on) { yieldAtBegin_ = on; }
    // The bar follows at most every `ms` milliseconds (a calculation of
    // thousands of steps would otherwise spend more time painting it).
    void setBarInterval(int ms) { barInterval_ = ms; }
    // Window messages run at most every `ms` milliseconds (a calculation
    // that yields tens of thousands of times would otherwise spend more time
    // in the event loop than in its work).
    void setYieldInterval(int ms) { yieldInterval_ = ms; }
    // Runs after every yieldEvents with the form shown (tests look at it).
    std::function<void(ProgressForm*)> afterYield;

private:
    QWidget* bench_;
    double maximum_;
    bool yieldAtBegin_ = false;
    int barInterval_ = 0;
    int yieldInterval_ = 0;
    QElapsedTimer shown_;
    QElapsedTimer yielded_;
    std::unique_ptr<ProgressForm> form_;
};

}  // namespace lab
