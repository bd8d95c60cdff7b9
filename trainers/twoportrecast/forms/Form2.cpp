/*
 * Shows one help picture in a fixed-border white window. The constructor creates an empty canvas;
 * showPicture then loads a picture for the screen's pixel ratio and fits the canvas to it, so the
 * same window can serve one picture after another.
 */
#include "trainers/twoportrecast/forms/Form2.h"

#include <QPixmap>

#include "platform/ui/App.h"
#include "platform/ui/Twips.h"

namespace twoportrecast {

Form2::Form2(QWidget* parent) : LabForm(parent)
{
    setObjectName("Form2");
    lab::FormAttributes form;
    form.caption = QStringLiteral("Преобразование параметров четырехполюсника");
    form.border = lab::BorderStyle::FixedSingle;
    form.startUp = lab::StartUpPosition::WindowsDefault;
    form.clientTwips = QSize(lab::clientFromFormTwips(7860, 4395));
    setAttributes(form);
    setBackColor(Qt::white);
    Picture1 = new lab::Canvas("Picture1", client());
    lab::setTwipsGeometry(Picture1, 0, 0, 0, 0);
}

bool Form2::showPicture(const QString& fileName)
{
    // Kept before loading, so pictureName() gives the requested name even when showPicture returns
    // false.
    pictureName_ = fileName;
    const QPixmap pm = lab::loadPixmapFor(lab::assetPath(fileName), devicePixelRatioF());
    if (pm.isNull()) {
        Picture1->clearPicture();
        Picture1->resize(0, 0);
        Picture1->cls();
        return false;
    }
    // AutoSize: the box takes the picture's size.
    Picture1->resize(pm.deviceIndependentSize().toSize());
    Picture1->setPicture(pm);
    return true;
}

}  // namespace twoportrecast
