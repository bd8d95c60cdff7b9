#pragma once
// A start-up calculation's progress on the platform's progress form
// "Загрузка исходных данных" (ProgressBar1, Label38 "Инициализация
// параметров макета:", Label1 the phase) over a disabled bench form.  The
// form exists from begin to end; the bench is enabled again at end, and at
// the latest when this object goes, so no exit of the calculation leaves
// the bench disabled or the progress form shown.
#include "shell/core/CalcProgress.h"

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

private:
    QWidget* bench_;
    double maximum_;
    std::unique_ptr<ProgressForm> form_;
};

}  // namespace lab
