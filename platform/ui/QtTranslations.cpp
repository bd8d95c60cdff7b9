/*
 * Loads Qt's Russian catalogue into the application, using a named child translator as the mark
 * that this was already tried.
 */
#include "platform/ui/QtTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace lab {

bool installQtRussianTexts(QCoreApplication& app)
{
    // One translator per application, owned by it.
    if (auto* installed = app.findChild<QTranslator*>(QStringLiteral("QtRussianTexts")))
        return !installed->isEmpty();
    auto* translator = new QTranslator(&app);
    translator->setObjectName(QStringLiteral("QtRussianTexts"));
    // After a failed load the empty translator stays a child of the application, so later calls
    // find it and return false without trying again.
    if (!translator->load(QLocale(QLocale::Russian, QLocale::Russia), QStringLiteral("qtbase"),
                          QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return false;
    QCoreApplication::installTranslator(translator);
    return true;
}

}  // namespace lab
