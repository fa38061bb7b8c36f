#include "platform/QtTranslation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace wf {
namespace {

// Texts Qt's Russian catalogue leaves out or keeps in Latin letters: the
// standard OK button (Russian dialogs spell it in Cyrillic) and the type
// column of the file dialog. Consulted before the catalogue; any other text
// falls through to it.
class RussianSupplement : public QTranslator {
 public:
  using QTranslator::QTranslator;
  bool isEmpty() const override { return false; }
  QString translate(const char* context, const char* sourceText, const char*, int) const override {
    struct Entry {
      const char* context;
      const char* source;
      const char* russian;
    };
    static const Entry kEntries[] = {
        {"QPlatformTheme", "OK", "ОК"},
        {"QAbstractFileIconProvider", "Folder", "Папка"},
        {"QAbstractFileIconProvider", "File", "Файл"},
        {"QAbstractFileIconProvider", "Drive", "Диск"},
        {"QAbstractFileIconProvider", "Shortcut", "Ярлык"},
        {"QAbstractFileIconProvider", "Unknown", "Неизвестно"},
    };
    if (!context || !sourceText) return {};
    for (const Entry& e : kEntries)
      if (qstrcmp(context, e.context) == 0 && qstrcmp(sourceText, e.source) == 0) return QString::fromUtf8(e.russian);
    return {};
  }
};

}  // namespace

void PrepareRussianDates() { qputenv("LC_TIME", "ru_RU.UTF-8"); }

bool InstallQtTranslation() {
  const QLocale russian(QLocale::Russian, QLocale::Russia);
  QLocale::setDefault(russian);
  // Parented to the application, so they live exactly as long as the texts they serve.
  QCoreApplication* app = QCoreApplication::instance();
  auto* catalogue = new QTranslator(app);
  const bool loaded = catalogue->load(russian, QStringLiteral("qtbase"), QStringLiteral("_"),
                                      QLibraryInfo::path(QLibraryInfo::TranslationsPath));
  if (loaded)
    QCoreApplication::installTranslator(catalogue);
  else
    delete catalogue;
  // Installed last, so it is asked first.
  QCoreApplication::installTranslator(new RussianSupplement(app));
  return loaded;
}

}  // namespace wf
