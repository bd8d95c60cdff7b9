#pragma once
// The menu commands every bench and title form carries: "Выход",
// "Литература", "Справка", "О программе".
#include "shell/ui/ShellTexts.h"

#include <QString>

class QWidget;

namespace lab {

// The literature message: the introduction, the first item and the
// program's own second item, joined by CR LF.
QString literatureText(const QString& secondItem);
// The same with the program's own first item when it has one.
QString literatureText(const ShellTexts& texts, const QString& secondItem);

// "Литература": the message box with the information icon.
void showLiterature(QWidget* parent, const QString& secondItem);
void showLiterature(QWidget* parent, const ShellTexts& texts, const QString& secondItem);

// "О программе": the about box, modal; returns when it is closed.
void showAbout(const ShellTexts& texts);

// The Yes / No question (no icon) a command asks before it acts; in review
// mode nothing is asked. True when the command goes on (Yes, or review).
bool confirmUnlessReview(short ReviewMode, const QString& question, const QString& title);

// "Выход" on a bench: in review mode the program ends at once; otherwise the
// program's exit question (Yes / No, no icon), and only Yes ends it.
// Returns true when the program was ended.
bool exitFromBench(QWidget* parent, const Shell& shell, short ReviewMode);

// "Справка": the help page in the program folder, unless it is already open.
void showHelp(const ShellTexts& texts);

}  // namespace lab
