// wf_databuild: draws the shipped pictures and writes the program folder's
// data files. Run with QT_QPA_PLATFORM=offscreen (set here when absent).
//
//   wf_databuild intro FILE            graph.rek; fails unless its check value
//                                      is the one compiled into the program
//   wf_databuild strip FILE [INI]      reklama.rek; with INI, fails unless its
//                                      [MAIN] KEY is the file's check value
//   wf_databuild clue-pictures FILE    graph2.dat
//   wf_databuild players FOLDER        the player pictures (JPEG)
//   wf_databuild drawings FOLDER       picture-clue drawings and the theme card (JPEG)
//   wf_databuild preview FOLDER        every picture and frame as PNG, to look at

#include <QDir>
#include <QGuiApplication>
#include <QPainter>
#include <cstdio>

#include "Builders.h"
#include "media/Reklama.h"
#include "util/IniFile.h"
#include "util/Global.h"
#include "util/ProductInfo.h"

namespace {
using namespace wf;
using namespace wf::databuild;

int Fail(const std::string& text) {
  std::fprintf(stderr, "wf_databuild: %s\n", text.c_str());
  return 1;
}

// Writes the file; the file routine's error goes to stderr before the failure.
bool Write(const std::string& path, std::string_view data) {
  Errors errors;
  const bool ok = WriteStringToFile(path, data, errors);
  for (const QString& text : Texts(errors)) std::fprintf(stderr, "wf_databuild: %s\n", qUtf8Printable(text));
  return ok;
}

// Loads the written file through the program's own reader.
bool CheckValueOf(const std::string& path, std::int32_t& value) {
  Errors errors;
  TReklama banner;
  banner.SetFileName(path);
  if (!banner.LoadFromFile(errors) || !errors.empty() || banner.Count() == 0) return false;
  value = banner.CheckValue();
  return true;
}

int WriteBanner(const BannerSource& source, const std::string& path, std::int32_t expected, const char* what) {
  const std::string data = BuildBannerFile(source);
  if (data.empty()) return Fail("a picture could not be encoded");
  if (!Write(path, data)) return Fail("cannot write " + path);
  std::int32_t value = 0;
  if (!CheckValueOf(path, value)) return Fail(path + " does not read back");
  if (value != expected) {
    QFile::remove(QString::fromStdString(path));
    return Fail(path + ": check value " + std::to_string(value) + " differs from " + what + " " +
                std::to_string(expected));
  }
  std::printf("%s: %zu bytes, check value %d\n", path.c_str(), data.size(), value);
  return 0;
}

int Intro(const std::string& path) {
  return WriteBanner(IntroSource(), path, product::kIntroCheckValue, "the program's kIntroCheckValue");
}

int Strip(const std::string& path, const std::string& ini) {
  const BannerSource source = StripSource();
  if (ini.empty()) {
    const std::string data = BuildBannerFile(source);
    return !data.empty() && Write(path, data) ? 0 : Fail("cannot write " + path);
  }
  const IniFile settings(ini);
  return WriteBanner(source, path, settings.ReadInteger("MAIN", "KEY", 0), "[MAIN] KEY of the settings file");
}

int CluePictureFile(const std::string& path) {
  const std::string data = BuildPictureCollection(CluePictures());
  if (data.empty() || !Write(path, data)) return Fail("cannot write " + path);
  std::printf("%s: %zu bytes\n", path.c_str(), data.size());
  return 0;
}

int Players(const std::string& folder) {
  QDir().mkpath(QString::fromStdString(folder));
  for (const NamedImage& picture : PlayerPictures()) {
    const std::string jpeg = EncodeJpeg(picture.image);
    const std::string path = folder + "/" + picture.name;
    if (jpeg.empty() || !Write(path, jpeg)) return Fail("cannot write " + path);
  }
  return 0;
}

// The drawings of picture clues and the key-word theme card, for the
// crossword sources (stored inside the crossword files, not shipped apart).
int Drawings(const std::string& folder) {
  QDir().mkpath(QString::fromStdString(folder));
  std::vector<NamedImage> all = ClueDrawings();
  all.push_back({"tema.jpg", ThemeCard(QString::fromUtf8("Ключевое слово"),
                                            QString::fromUtf8("Зимняя непогода"))});
  for (const NamedImage& picture : all) {
    const std::string jpeg = EncodeJpeg(picture.image);
    const std::string path = folder + "/" + picture.name;
    if (jpeg.empty() || !Write(path, jpeg)) return Fail("cannot write " + path);
  }
  return 0;
}

int Preview(const std::string& folder) {
  const QString dir = QString::fromStdString(folder);
  QDir().mkpath(dir);
  for (const BannerSource& source : {IntroSource(), StripSource()})
    for (const BannerPicture& picture : source.pictures)
      for (std::size_t i = 0; i < picture.frames.size(); ++i)
        picture.frames[i].image.save(dir + QStringLiteral("/%1-%2.png").arg(QString::fromStdString(picture.name)).arg(i));
  // The intro screen as the window shows it at rest (title a tenth hidden at
  // the left, menu at (0, 90)), with the click areas outlined.
  const BannerSource intro = IntroSource();
  const QImage tile = intro.pictures[0].frames[0].image, title = intro.pictures[1].frames[0].image,
               menu = intro.pictures[2].frames[0].image;
  QImage screen(460, 383, QImage::Format_RGB32);
  QPainter p(&screen);
  for (int y = 0; y < screen.height(); y += tile.height() - 1)
    for (int x = 0; x <= screen.width(); x += tile.width()) p.drawImage(x, y, tile);
  p.drawImage(qRound(-title.width() * 0.1), 15, title);
  p.drawImage(0, 90, menu);
  p.setPen(QPen(Qt::red, 1, Qt::DotLine));
  for (int i = 0; i < 4; ++i) p.drawRect(QRect(21, 91 + 45 * i, 178, 28));
  p.end();
  screen.save(dir + "/intro-screen.png");
  for (const auto& list : {CluePictures(), PlayerPictures(), ClueDrawings()})
    for (const NamedImage& picture : list)
      picture.image.save(dir + "/" + QString::fromStdString(picture.name) + ".png");
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  const QStringList args = app.arguments().mid(1);
  const auto arg = [&](int i) { return i < args.size() ? args[i].toStdString() : std::string(); };
  const std::string command = arg(0);
  if (args.size() >= 2) {
    if (command == "intro") return Intro(arg(1));
    if (command == "strip") return Strip(arg(1), arg(2));
    if (command == "clue-pictures") return CluePictureFile(arg(1));
    if (command == "players") return Players(arg(1));
    if (command == "drawings") return Drawings(arg(1));
    if (command == "preview") return Preview(arg(1));
  }
  std::fprintf(stderr, "usage: wf_databuild intro|strip|clue-pictures|players|drawings|preview PATH [SETTINGS.INI]\n");
  return 2;
}
