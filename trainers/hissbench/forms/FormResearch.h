#pragma once
// The bench of the two-port noise trainer.
#include "platform/ui/LabForm.h"

namespace hissbench {

class FormResearch : public lab::LabForm {
    Q_OBJECT
public:
    explicit FormResearch(QWidget* parent = nullptr);
};

}  // namespace hissbench
