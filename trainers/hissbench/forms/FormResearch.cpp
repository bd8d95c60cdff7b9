#include "trainers/hissbench/forms/FormResearch.h"

namespace hissbench {

FormResearch::FormResearch(QWidget* parent) : LabForm(parent)
{
    setObjectName(QStringLiteral("FormResearch"));
    setWindowTitle(QStringLiteral("Шумовые параметры четырехполюсника"));
    setTitleButtons(false, false, false);
    setFormSizeTwips(13935, 10245, true);
}

}  // namespace hissbench
