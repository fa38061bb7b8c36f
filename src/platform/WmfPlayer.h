#pragma once
// Placeable Windows metafiles replayed with libwmf onto a QPainter: libwmf
// reads the records and keeps the device context, our device layer draws.

#include <QPicture>
#include <QSize>
#include <string>
#include <string_view>

namespace wf {

// Records the placeable WMF `bytes` (checked by the caller: header present)
// into `picture`, scaled so that its frame covers 0,0 to `size` pixels.
// False when libwmf cannot read the records, or cannot start at all (then the
// log says why, once).
bool PlayPlaceableWmf(std::string_view bytes, QSize size, QPicture& picture);

// Empty when libwmf starts; else why it does not, naming the missing package
// where that is the cause.
std::string WmfStartProblem();

}  // namespace wf
