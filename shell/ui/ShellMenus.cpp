#include "shell/ui/ShellMenus.h"

#include "platform/ui/HelpWindow.h"
#include "platform/ui/MessageBox.h"
#include "shell/ui/FrmAbout.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>

namespace lab {

QString literatureText(const QString& secondItem) { return literatureText(ShellTexts{}, secondItem); }

QString literatureText(const ShellTexts& texts, const QString& secondItem) {
    const QString& first = texts.literatureItem1.isEmpty() ? shelltext::literatureItem1 : texts.literatureItem1;
    return shelltext::literatureIntro + QStringLiteral("\r\n") + first + QStringLiteral("\r\n") + secondItem;
}

void showLiterature(QWidget* parent, const QString& secondItem) { showLiterature(parent, ShellTexts{}, secondItem); }

void showLiterature(QWidget*, const ShellTexts& texts, const QString& secondItem) {
    MsgBox(literatureText(texts, secondItem), MsgButtons::OK, MsgIcon::Information, shelltext::literatureTitle);
}

void showAbout(const ShellTexts& texts) {
    // Loaded when shown, unloaded and destroyed when closed.
    FormHolder<FrmAbout> about([&texts] { return new FrmAbout(texts); });
    about.get()->showModal();
    // One hidden by the program (or left by a program end) is unloaded here.
    about.unload();
}

bool confirmUnlessReview(short ReviewMode, const QString& question, const QString& title) {
    return ReviewMode == 1 || MsgBox(question, MsgButtons::YesNo, MsgIcon::None, title) == MsgResult::Yes;
}

bool exitFromBench(QWidget*, const Shell& shell, short ReviewMode) {
    if (!confirmUnlessReview(ReviewMode, shell.texts.exitQuestion, shelltext::exitTitle)) return false;
    if (shell.endProgram) shell.endProgram();
    return true;
}

void showHelp(const ShellTexts& texts) { ShowHelpPage(texts.helpPage); }

void endProgramNow() {
    // No form is asked: windows are hidden, and every event loop returns.
    for (QWidget* w : QApplication::topLevelWidgets()) w->hide();
    QCoreApplication::exit(0);
}

}  // namespace lab
