#pragma once
// The 14 arrow pictures of a template, STRELKA_V_1..7 (into down words) and
// STRELKA_H_1..7 (into across words), each a 100 x 100 metafile that stands
// for one letter cell: from an arrow file, from the pictures stored with the
// crossword ("saved"), or drawn from the arrow geometry of the style.

#include <string>

#include "render/ArrowGeometry.h"

namespace wf {

class TShablon;

// "STRELKA_V_k" or "STRELKA_H_k".
std::string ArrowPictureName(ArrowAxis axis, int kind);

// Rebuilds the arrow pictures (nothing when arrows are not shown) and clears
// the template's stale mark.
void PrepareArrowPictures(TShablon& shablon);

}  // namespace wf
