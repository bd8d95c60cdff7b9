#pragma once
// Qt's own texts (file dialog labels and buttons, context menus of the entry
// boxes) in Russian, like the rest of the interface.
class QCoreApplication;

namespace lab {

// Install Qt's Russian translation into the application once.  Returns false
// when the translation files are not installed; the texts then stay English.
bool installQtRussianTexts(QCoreApplication& app);

}  // namespace lab
