/*
 * Takes the common bench texts under this trainer's title, then replaces the literature entries,
 * the help page and the electronic-version line.
 */
#include "trainers/mixerstage/forms/MixerTexts.h"

namespace mixerstage {

lab::ShellTexts shellTexts()
{
    lab::ShellTexts t = lab::benchShellTexts(kTrainerTitle);
    t.literatureItem1 = QStringLiteral("1. Конспект лекций по дисциплине РПрУ. Часть 1 ");
    t.literatureTitleForm = kLiteratureItem2;
    t.literatureBench = kLiteratureItem2;
    t.helpPage = QStringLiteral("ПЧ.htm");
    t.electronicVersion = kElectronicVersion;
    return t;
}

}  // namespace mixerstage
