#include "trainers/twoportmodel/forms/SideForms.h"

#include "platform/ui/App.h"
#include "platform/ui/Twips.h"
#include "shell/ui/WindowPlacement.h"

namespace twoportmodel {

Form2::Form2(QWidget* parent) : LabForm(parent)
{
    setObjectName("Form2");
    setWindowTitle("Form2");
    setFormSizeTwips(6015, 2700);
    setTitleButtons(false, false, true);
    Picture1 = new lab::Canvas("Picture1", client());
    lab::setTwipsGeometry(Picture1, 120, 120, 1215, 1215);
    Picture1->loadPicture(lab::assetPath("О программе.svg"));
    const char* lines[3] = {"Лабораторный практикум по курсу «Радиоприёмные устройства»",
                            "Модель линейного четырёхполюсника",
                            "Учебная программа кафедры радиоприёмных устройств"};
    lab::LabLabel** labels[3] = {&Label1, &Label2, &Label3};
    for (int i = 0; i < 3; ++i) {
        *labels[i] = new lab::LabLabel(QString("Label%1").arg(i + 1), client());
        (*labels[i])->setCaption(QString::fromUtf8(lines[i]));
        lab::setTwipsGeometry(*labels[i], 1500, 120 + i * 660, 4300, 600);
    }
    QFont bold = Label2->font();
    bold.setBold(true);
    Label2->setFont(bold);
    lab::centreOnScreen(this);
}

Form3::Form3(QWidget* parent) : LabForm(parent)
{
    setObjectName("Form3");
    setWindowTitle("Модель ");
    setFormSizeTwips(9525, 2640);
    setTitleButtons(false, false, true);
    setBackColor(Qt::white);
    Picture = new lab::Canvas("Picture", client());
    const QSize c = clientSizeTwips();
    lab::setTwipsGeometry(Picture, 0, 0, c.width(), c.height());
    // A missing picture leaves the window blank.
    Picture->loadPicture(lab::assetPath("Модель.svg"));
    lab::centreOnScreen(this);
}

}  // namespace twoportmodel
