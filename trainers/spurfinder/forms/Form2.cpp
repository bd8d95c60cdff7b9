#include "trainers/spurfinder/forms/Form2.h"

namespace spurfinder {

Form2::Form2(SpurState& state, const lab::Shell& shell, QWidget* parent)
    : lab::LabForm(parent), s_(state), shell_(shell)
{
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("Расчёт комбинационных частот"));
    setClientSizeTwips(14250, 10215);
}

void Form2::Form_Load()
{
    s_.AMax = 1;
    s_.AMin = 0;
}

lab::ShellTexts shellTexts()
{
    lab::ShellTexts t;
    t.trainerTitle = QStringLiteral("Расчёт комбинационных частот");
    return t;
}

}  // namespace spurfinder
