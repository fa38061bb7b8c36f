#pragma once
// The body of the metafile targets: decode the bytes as a metafile picture and
// draw it small, stretched and shrunk.

#include <QPainter>
#include <cstddef>
#include <cstdint>

#include "FuzzSupport.h"
#include "platform/Picture.h"

namespace wf::fuzz {

inline void DecodeAndDrawMetafile(const std::uint8_t* data, std::size_t size) {
  const TPicture picture = TPicture::FromBytes(PictureKind::Metafile, Bytes(data, size));
  PaintSmall([&](QPainter& painter) {
    picture.Draw(painter, QRectF(0, 0, 40, 40));
    picture.Draw(painter, QRectF(4, 4, 3, 11));
  });
}

}  // namespace wf::fuzz
