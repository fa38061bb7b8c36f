/*
 * Turns drawn pictures into the bytes of the product's data files. Banner pictures pass through
 * EncodeGif and their records through Utf8ToCp1251 before MakeReklamaFile joins them; collection
 * pictures become JPEG records, each field led by its length. One picture that fails to encode
 * makes the whole result empty, so callers should test for that before writing.
 */
#include <QBuffer>

#include "Builders.h"
#include "media/Reklama.h"
#include "util/Cp1251.h"
#include "util/Global.h"

namespace wf::databuild {

std::string BuildBannerFile(const BannerSource& source) {
  std::vector<ReklamaPicture> pictures;
  for (const BannerPicture& picture : source.pictures) {
    std::string gif = EncodeGif(picture.frames, picture.matte);
    if (gif.empty()) return {};
    pictures.push_back({picture.name, std::move(gif)});
  }
  std::vector<std::string> records;
  for (const BannerRecord& r : source.records)
    records.push_back(MakeReklamaRecord(r.duration, r.picture, Utf8ToCp1251(r.link), Utf8ToCp1251(r.mail),
                                        Utf8ToCp1251(r.hint)));
  return MakeReklamaFile(pictures, records);
}

std::string EncodeJpeg(const QImage& image, int quality) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  if (!image.convertToFormat(QImage::Format_RGB32).save(&buffer, "JPG", quality)) return {};
  return bytes.toStdString();
}

std::string BuildPictureCollection(const std::vector<NamedImage>& pictures) {
  constexpr char kJpegKind = 2;
  std::string data;
  for (const NamedImage& picture : pictures) {
    const std::string jpeg = EncodeJpeg(picture.image);
    if (jpeg.empty()) return {};
    // The kind byte is part of the name field and counts in its length: "wide" is stored with
    // length 5.
    const std::string nameField = kJpegKind + picture.name;
    data += PackInt(static_cast<std::int32_t>(nameField.size())) + nameField;
    data += PackInt(static_cast<std::int32_t>(jpeg.size())) + jpeg;
  }
  return data;
}

}  // namespace wf::databuild
