#pragma once
// Metafile bytes to a replayable vector recording, and the byte form of
// recordings made by the program itself.
//
// Accepted byte forms:
//  - enhanced metafile (EMF): size from the header's frame (0.01 mm) at 96 dpi;
//  - placeable Windows metafile (WMF with the 0x9AC6CDD7 header): size from its
//    bounding box and units per inch, at 96 dpi;
//  - a recording: the 8 bytes "WFQPIC1\0", width and height as 4-byte
//    little-endian integers, then the QPicture data (QPicture::data()).

#include <QPicture>
#include <QSize>
#include <string>
#include <string_view>

namespace wf {

// Decodes metafile bytes into `picture` (coordinates 0,0 to size) and its
// natural size in pixels. False for bytes that are none of the forms above, do
// not convert, or whose size is 0 or exceeds maxSide on either side.
bool DecodeMetafile(std::string_view bytes, int maxSide, QPicture& picture, QSize& size);

// The recording byte form of `picture` with the given size.
std::string EncodeRecording(const QPicture& picture, QSize size);

}  // namespace wf
