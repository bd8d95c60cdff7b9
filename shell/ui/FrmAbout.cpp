#include "shell/ui/FrmAbout.h"

#include "platform/ui/Fonts.h"
#include "platform/ui/App.h"
#include "platform/ui/Label.h"
#include "platform/ui/PictureStack.h"
#include "platform/ui/Twips.h"

#include <QFont>

namespace lab {

namespace {
// Transparent, so a label reaching over its neighbour's border leaves it drawn.
LabLabel* label(QWidget* parent, const char* name, const QString& text, int l, int t, int w, int h,
                const QFont& font) {
    LabLabel* lb = captionLabel(parent, text, l, t, w, h);
    lb->setObjectName(QString::fromLatin1(name));
    lb->setFont(font);
    lb->setAlignmentVb(2);
    return lb;
}

}  // namespace

FrmAbout::FrmAbout(const ShellTexts& texts, QWidget* parent) : LabForm(parent) {
    setObjectName(QStringLiteral("FrmAbout"));
    FormAttributes form;
    form.caption = QStringLiteral("О программе");
    form.border = BorderStyle::FixedSingle;
    form.startUp = StartUpPosition::CenterScreen;
    form.clientTwips = QSize(6105, 2340);
    setAttributes(form);

    auto* pic = new PictureView(client());
    pic->setObjectName(QStringLiteral("Picture4"));
    pic->loadFile(assetPath(texts.aboutPicture));
    setTwipsGeometry(pic, 240, 60, 1455, 1155);

    auto* l2 = label(client(), "Label2", shelltext::suiteTitle, 1740, 150, 4275, 1185, lab::vbFont("Courier", 12, true, true));
    l2->setBorderStyle(1);
    // The title stands on one line, in a smaller size where a long title
    // would otherwise wrap into the credit line below it.
    label(client(), "Label1", texts.aboutTitle.isEmpty() ? texts.trainerTitle : texts.aboutTitle, 150, 1290, 5940, 555, lab::vbFont("Courier", 12, true))
        ->setShrinkToFit(true);
    auto* l3 = label(client(), "Label3", shelltext::aboutCredit, 120, 1860, 5940, 465, QFont());
    l3->setAlignmentVb(0);
}

}  // namespace lab
