#pragma once
// The about form and the model picture of the two-port model program.
#include "platform/ui/Canvas.h"
#include "platform/ui/LabForm.h"
#include "platform/ui/Label.h"

namespace twoportmodel {

class Form2 : public lab::LabForm {
    Q_OBJECT
public:
    explicit Form2(QWidget* parent = nullptr);
    lab::Canvas* Picture1 = nullptr;
    lab::LabLabel* Label1 = nullptr;
    lab::LabLabel* Label2 = nullptr;
    lab::LabLabel* Label3 = nullptr;
};

class Form3 : public lab::LabForm {
    Q_OBJECT
public:
    explicit Form3(QWidget* parent = nullptr);
    // The circuit drawn over the whole client area.
    lab::Canvas* Picture = nullptr;
};

}  // namespace twoportmodel
