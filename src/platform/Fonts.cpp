#include "platform/Fonts.h"

#include <QStringList>

namespace wf {

void InstallFontSubstitutions() {
  const QString liberation = QStringLiteral("Liberation Sans");
  for (const char* family : {"MS Sans Serif", "Arial Cyr", "Arial"}) {
    const QString name = QString::fromLatin1(family);
    // insertSubstitution appends (Qt keeps the names in lower case); skip when
    // present so a second call adds nothing.
    if (!QFont::substitutes(name).contains(liberation, Qt::CaseInsensitive)) QFont::insertSubstitution(name, liberation);
  }
}

QFont WindowFont() { return QFont(QStringLiteral("MS Sans Serif"), 8); }

}  // namespace wf
