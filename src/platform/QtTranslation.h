#pragma once
// Qt's own texts (standard buttons, file dialogs, context menus) in Russian.

namespace wf {

// Makes Qt format dates and times (as the file dialog's date column does) the
// Russian way. Call before the QApplication is created: Qt reads the
// environment then.
void PrepareRussianDates();

// Loads Qt's Russian translation (qtbase_ru.qm from Qt's translation folder)
// into the running application and sets the default locale to Russian.
// Returns false when the translation file is not installed; Qt's texts then
// stay English and nothing else changes. Call once after QApplication exists.
bool InstallQtTranslation();

}  // namespace wf
