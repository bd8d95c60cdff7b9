/*
 * Holds the trainer's Russian wording as QString constants. They are inline, so several source
 * files can include them and still share one object for each text. shellTexts() returns the set
 * that the shell takes for this program, while the two long instruction texts tell the user how to
 * build the circuit and which button ends that stage.
 */
#pragma once
// The receiver-measurement trainer's texts: titles, literature, questions,
// the set-up's instructions and the bench's stage texts.
#include <QString>

#include "shell/ui/ShellTexts.h"

namespace receivertests {

inline const QString kProgramTitle = QStringLiteral("Метрические испытания радиовещательного приёмника");
inline const QString kTitleLabel = QStringLiteral("МЕТРИЧЕСКИЕ ИСПЫТАНИЯ РАДИОВЕЩАТЕЛЬНОГО ПРИЁМНИКА");
inline const QString kBenchCaption = QStringLiteral("Метрические испытания радиоприемного устройства");
inline const QString kLiterature2 = QStringLiteral("2. Лабораторная работа 'Метрические испытания РПрУ'");
inline const QString kHelpPage = QStringLiteral("Метрика.htm");
// A reference to the shell's own question and not a second copy, so a change of the wording there
// shows here too.
inline const QString& kExitQuestion = lab::shelltext::benchExitUnsavedQuestion;
inline const QString kSetupInstruction = QStringLiteral(
    "Для выполнения работы нужно собрать схему исследования, разместив нужные приборы на монтажном столе и "
    "обеспечив соединения кабельными ВЧ и НЧ перемычками.  При отсутствии ошибок  после нажатия на клавишу "
    "'Готово' программа перейдет к следующему этапу работы.");
// Step 4 promises that the left part of the receiver's picture is its input and the right part its
// output. Wiring::PlugIntoReceiver takes that choice as its input flag, so this wording and the
// form's drop areas must agree.
inline const QString kAssemblyOrder = QStringLiteral(
    "1. Щелкнуть мышкой по пиктограмме нужного прибора и затем щелкнуть мышкой в пределах монтажного стола.\r\n"
    "2. Перетащить изображение прибора в желаемое место на столе (перемещение объектов проводится мышкой при "
    "нажатой левой кнопке).\r\n"
    "3. Проделать аналогичные операции с другими приборами.\r\n"
    "4. Соединить приборы и исследуемое устройство кабелями согласно схеме (рис. 1). Для соединения нужно "
    "перетащить изображение разъема кабеля на любое место изображения прибора и отпустить левую кнопку. При этом "
    "изображение разъема меняется и происходит соединение.\r\n"
    " (При совмещении разъема с изображением исследуемого РПрУ в левой части соединение произойдет со входом "
    "РПрУ, а в правой - с выходом).\r\n"
    "5. После монтажа нажмите кнопку 'Готово'. При правильном монтаже программа перейдет к следующему этапу "
    "работы.\r\n"
    "     Примечание: при задержке курсора мышки на объекте появляется описание данного объекта.");

// The shell's texts for this program.
lab::ShellTexts shellTexts();

}  // namespace receivertests
