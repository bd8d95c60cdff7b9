/*
 * Builds two fixed-size, centred windows, one with a picture beside three lines of text and one
 * filled by a single picture; all the work is done in the constructors, which set the form's
 * attributes before placing anything in its client area.
 */
#include "trainers/twoportmodel/forms/SideForms.h"

#include "platform/ui/App.h"
#include "platform/ui/Twips.h"

namespace twoportmodel {

Form2::Form2(QWidget* parent) : LabForm(parent)
{
    setObjectName("Form2");
    lab::FormAttributes form;
    form.caption = QStringLiteral("Form2");
    form.border = lab::BorderStyle::FixedSingle;
    form.startUp = lab::StartUpPosition::CenterScreen;
    form.clientTwips = QSize(lab::clientFromFormTwips(6015, 2700));
    setAttributes(form);
    Picture1 = new lab::Canvas("Picture1", client());
    lab::setTwipsGeometry(Picture1, 120, 120, 1215, 1215);
    Picture1->loadPicture(lab::assetPath("О программе.svg"));
    const char* lines[3] = {"Лабораторный практикум по курсу «Радиоприёмные устройства»",
                            "Модель линейного четырёхполюсника",
                            "Учебная программа кафедры радиоприёмных устройств"};
    // Addresses of the members, so the loop fills in Label1 to Label3 themselves; the order must
    // match that of the texts.
    lab::LabLabel** labels[3] = {&Label1, &Label2, &Label3};
    for (int i = 0; i < 3; ++i) {
        *labels[i] = new lab::LabLabel(QString("Label%1").arg(i + 1), client());
        (*labels[i])->setCaption(QString::fromUtf8(lines[i]));
        // Tops fall at 120, 780 and 1440 twips, 60 apart at a height of 600; the left edge at 1500
        // clears the picture, which ends at 1335.
        lab::setTwipsGeometry(*labels[i], 1500, 120 + i * 660, 4300, 600);
    }
    // Must follow the loop, which creates Label2.
    QFont bold = Label2->font();
    bold.setBold(true);
    Label2->setFont(bold);
}

Form3::Form3(QWidget* parent) : LabForm(parent)
{
    setObjectName("Form3");
    lab::FormAttributes form;
    form.caption = QStringLiteral("Модель ");
    form.border = lab::BorderStyle::FixedSingle;
    form.startUp = lab::StartUpPosition::CenterScreen;
    form.clientTwips = QSize(lab::clientFromFormTwips(9525, 2640));
    setAttributes(form);
    setBackColor(Qt::white);
    Picture = new lab::Canvas("Picture", client());
    // Read after setAttributes, so the picture covers the client area the form was given.
    const QSize c = clientSizeTwips();
    lab::setTwipsGeometry(Picture, 0, 0, c.width(), c.height());
    // A missing picture leaves the window blank.
    Picture->loadPicture(lab::assetPath("Модель.svg"));
}

}  // namespace twoportmodel
