#pragma once
// Text that comes from files (answers, clues, names, paths, banner hints) is
// shown as plain text. Qt takes text that merely looks like markup for rich
// text, and rich text can load local files and turn into links.

#include <QString>

class QLabel;

namespace wf {

// Sets the label to plain text, whatever its text looks like.
void MakePlainLabel(QLabel& label);

// A tooltip that shows `text` literally: tooltips have no text format of
// their own, so the text is escaped into a paragraph of rich text.
QString PlainToolTip(const QString& text);

}  // namespace wf
