#pragma once
// The help window: one picture of the program's folder, the box sized to it.
#include "platform/ui/Canvas.h"
#include "platform/ui/LabForm.h"

namespace twoportrecast {

class Form2 : public lab::LabForm {
    Q_OBJECT
public:
    explicit Form2(QWidget* parent = nullptr);
    lab::Canvas* Picture1 = nullptr;

    // Shows the picture of that name from the program's folder; a missing
    // or unreadable file leaves the box blank.  False when it was missing.
    bool showPicture(const QString& fileName);
    QString pictureName() const { return pictureName_; }

private:
    QString pictureName_;
};

}  // namespace twoportrecast
