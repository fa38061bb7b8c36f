#include "app/StartupData.h"

#include <QFileInfo>

#include "game/Player.h"
#include "media/GraphCollectionUnit.h"
#include "media/ReklamaUnit.h"
#include "util/ConstRus.h"
#include "util/Cp1251.h"
#include "util/IniFile.h"
#include "util/Messages.h"
#include "util/ProductInfo.h"

namespace wf {
namespace {

constexpr const char* kPlayers = "PLAYERS";

void Report(const char* format, const std::string& path) {
  CurrentMessages().ShowMessage(FormatMsg(format, {QString::fromStdString(path)}));
}

// Kinds are one byte: 0 a person, 1..3 the computer strengths. Anything else
// in a damaged file plays as a person.
std::uint8_t KindFrom(int value) {
  return value >= kPersonPlayer && value <= kStrongComputer ? static_cast<std::uint8_t>(value)
                                                           : std::uint8_t{kPersonPlayer};
}

void ReadProfile(const IniFile& settings, char n, const char* defaultName, int defaultColour, TPlayer& player) {
  const std::string suffix(1, n);
  player.SetName(settings.ReadString(kPlayers, "NAME" + suffix, Cp1251(defaultName)));
  // Picture references are paths: Windows-1251 in the file, UTF-8 in the program.
  player.SetPicture(Cp1251ToUtf8(settings.ReadString(kPlayers, "PICT" + suffix, "")));
  player.SetColour(settings.ReadInteger(kPlayers, "COLOR" + suffix, defaultColour));
  player.Kind = KindFrom(settings.ReadInteger(kPlayers, "TYPE" + suffix, kPersonPlayer));
}

void WriteProfile(IniFile& settings, char n, const TPlayer& player) {
  const std::string suffix(1, n);
  settings.WriteString(kPlayers, "NAME" + suffix, player.Name);
  settings.WriteString(kPlayers, "PICT" + suffix, Utf8ToCp1251(player.PictureFile));
  settings.WriteInteger(kPlayers, "COLOR" + suffix, player.Colour);
  settings.WriteInteger(kPlayers, "TYPE" + suffix, player.Kind);
}

}  // namespace

bool LoadIntroPictures(TReklama& intro, const std::string& folder) {
  const std::string path = folder + "graph.rek";
  intro.SetFileName(path);
  if (!intro.LoadFromFile()) {
    Report(msg::kGraphFileLoadError, path);
    return false;
  }
  if (intro.CheckValue() != product::kIntroCheckValue) {
    Report(msg::kGraphFileDamaged, path);
    return false;
  }
  return true;
}

std::vector<QImage> IntroImages(TReklama& intro) {
  std::vector<QImage> images;
  for (int i = 0; i < intro.Count(); ++i) {
    TGifImage picture;
    images.push_back(intro.LoadPicture(picture, i) ? picture.CurrentFrame() : QImage());
  }
  return images;
}

bool LoadBannerFile(TReklama& banner, const IniFile& settings, const std::string& folder) {
  const std::string path = folder + "reklama.rek";
  banner.SetFileName(path);
  if (!banner.LoadFromFile()) return false;
  if (settings.ReadInteger("MAIN", "KEY", 0) != banner.CheckValue()) {
    Report(msg::kBannerOpenError, path);
    return false;
  }
  return true;
}

bool LoadPictureCollection(TGraphCollection& pictures, const std::string& folder) {
  pictures.FileName = folder + "graph2.dat";
  if (pictures.LoadFromFile()) return true;
  Report(msg::kBannerOpenError, pictures.FileName);
  return false;
}

void ReadPlayerProfiles(const IniFile& settings, TPlayer& player1, TPlayer& player2) {
  ReadProfile(settings, '1', msg::kDefaultPlayer1, 1, player1);
  ReadProfile(settings, '2', msg::kDefaultPlayer2, 2, player2);
}

bool WritePlayerProfiles(const std::string& path, const TPlayer& player1, const TPlayer& player2) {
  IniFile settings;
  // Writing over a settings file that could not be read would lose its other keys.
  const bool readable = !QFileInfo::exists(QString::fromStdString(path)) || settings.LoadFromFile(path);
  if (readable) {
    WriteProfile(settings, '1', player1);
    WriteProfile(settings, '2', player2);
    if (settings.SaveToFile(path)) return true;
  }
  Report(msg::kIniWriteError, path);
  return false;
}

}  // namespace wf
