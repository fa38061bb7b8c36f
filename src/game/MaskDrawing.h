#pragma once
// How a word's mask looks wherever it is drawn: in the entry dialog's mask
// box and in the rows of the main window's word list.

#include <QColor>
#include <QPoint>
#include <cstdint>

#include "game/WordState.h"

class QFont;
class QPainter;

namespace wf {

// The colour of a mask letter by its cell kind and the word's answer state
// (AnswerStatus): conflicts red; letters of an answered word blue (certain)
// or yellow (doubtful); of an unanswered word blue, yellow or black (empty)
// by kind.
QColor MaskLetterColour(MaskKind kind, std::uint8_t answerState);

// Draws `mask` in `font` as one run of letters whose baseline starts at
// `origin`: each cell's letter, "?" for a cell without one, in its
// MaskLetterColour; yellow letters over a dark shadow one pixel down and to
// the right, so that they read on the light list and dialog backgrounds.
// Returns the x just after the last letter.
int DrawMask(QPainter& painter, const WordMask& mask, std::uint8_t answerState, const QFont& font, QPoint origin);

}  // namespace wf
