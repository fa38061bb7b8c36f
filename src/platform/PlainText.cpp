/*
 * Keeps Qt from interpreting markup, by fixing a label's format or escaping a tooltip's text.
 */
#include "platform/PlainText.h"

#include <QLabel>
#include <QTextDocument>

namespace wf {

void MakePlainLabel(QLabel& label) { label.setTextFormat(Qt::PlainText); }

QString PlainToolTip(const QString& text) {
  // Empty text stays empty so that no blank tooltip pops up.
  return text.isEmpty() ? QString() : Qt::convertFromPlainText(text, Qt::WhiteSpaceNormal);
}

}  // namespace wf
