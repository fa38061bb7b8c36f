/*
 * Loads the intro pictures, the banner and the picture collection, and reads and writes the two
 * player profiles. The loaders share one pattern: a reader gathers its errors, these are shown,
 * and then the result is judged and returned as a bool. File names are appended directly to
 * `folder`, which must therefore end with a separator. OpenSettings has to run before
 * ReadProfiles, which uses settings_ unchecked, while SaveProfiles does nothing without it.
 * Profiles start from the defaults here, are overridden by the user's settings and go back under
 * the same keys.
 */
#include "app/StartupData.h"

#include "platform/ProgramFolders.h"
#include "util/ConstRus.h"
#include "util/Cp1251.h"
#include "util/Global.h"
#include "util/IniFile.h"
#include "util/Messages.h"
#include "util/ProductInfo.h"
#include "util/SharedIniFile.h"

namespace wf {
namespace {

constexpr const char* kPlayers = "PLAYERS";

void Report(const char* format, const std::string& path) {
  CurrentMessages().ShowMessage(FormatMsg(format, {QString::fromStdString(path)}));
}

// What the readers found, shown before the start-up's own verdict.
void Show(Errors errors) { ShowErrors(CurrentMessages(), errors); }

// Kinds are one byte: 0 a person, 1..3 the computer strengths. Anything else
// in a damaged file plays as a person.
std::uint8_t KindFrom(int value) {
  // The range is checked on the int, before narrowing: 256 cast to one byte would become 0 and 257
  // would become 1, a computer player.
  return value >= kPersonPlayer && value <= kStrongComputer ? static_cast<std::uint8_t>(value)
                                                           : std::uint8_t{kPersonPlayer};
}

// `n` is the digit that ends each key, so '1' reads NAME1, PICT1, COLOR1 and TYPE1. A missing key
// yields the default.
void ReadProfile(const IniFile& settings, char n, const char* defaultName, int defaultColour, TPlayer& player) {
  const std::string suffix(1, n);
  // Names stay in Windows-1251 inside the program, unlike picture paths, so only the built-in
  // default needs converting.
  player.SetName(settings.ReadString(kPlayers, "NAME" + suffix, Cp1251(defaultName)));
  // Picture references are paths: Windows-1251 in the file, UTF-8 in the program.
  player.SetPicture(Cp1251ToUtf8(settings.ReadString(kPlayers, "PICT" + suffix, "")));
  player.SetColour(settings.ReadInteger(kPlayers, "COLOR" + suffix, defaultColour));
  player.Kind = KindFrom(settings.ReadInteger(kPlayers, "TYPE" + suffix, kPersonPlayer));
}

// Counterpart of ReadProfile: keys and encodings must match it, or a profile would not survive a
// restart. The name is written unconverted because it is held in Windows-1251 already.
void RecordProfile(SharedIniFile& settings, char n, const TPlayer& player) {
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
  Errors errors;
  const bool loaded = intro.LoadFromFile(errors);
  Show(std::move(errors));
  if (!loaded) {
    Report(msg::kGraphFileLoadError, path);
    return false;
  }
  // A file can load without errors and still be turned down here, when its check value differs
  // from the one built into the program. `intro` then keeps what was loaded, so callers must go by
  // the result.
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
    Errors errors;
    const bool loaded = intro.LoadPicture(picture, i, errors);
    Show(std::move(errors));
    // A picture that fails to load still takes a place, as a null image, so that image i remains
    // picture i of the file.
    images.push_back(loaded ? picture.CurrentFrame() : QImage());
  }
  return images;
}

bool LoadBannerFile(TReklama& banner, const IniFile& settings, const std::string& folder) {
  const std::string path = folder + "reklama.rek";
  banner.SetFileName(path);
  Errors errors;
  const bool loaded = banner.LoadFromFile(errors);
  Show(std::move(errors));
  // No message of its own here: a failed load shows only what the reader reported, whereas a check
  // value mismatch below is named to the user.
  if (!loaded) return false;
  // A missing KEY entry counts as 0 and is compared like any other value.
  if (settings.ReadInteger("MAIN", "KEY", 0) != banner.CheckValue()) {
    Report(msg::kBannerOpenError, path);
    return false;
  }
  return true;
}

bool LoadPictureCollection(TGraphCollection& pictures, const std::string& folder) {
  pictures.FileName = folder + "graph2.dat";
  Errors errors;
  const bool loaded = pictures.LoadFromFile(errors);
  Show(std::move(errors));
  if (loaded) return true;
  Report(msg::kBannerOpenError, pictures.FileName);
  return false;
}

void ReadPlayerProfiles(const IniFile& settings, TPlayer& player1, TPlayer& player2) {
  ReadProfile(settings, '1', msg::kDefaultPlayer1, 1, player1);
  ReadProfile(settings, '2', msg::kDefaultPlayer2, 2, player2);
}

std::unique_ptr<SharedIniFile> OpenUserSettings(const std::string& folder) {
  std::string shipped;
  Errors errors;
  // The result is not tested: a failed read shows its errors, and the settings object is created
  // all the same, with whatever text `shipped` then holds.
  ReadFileToString(folder + "cross.ini", shipped, errors);
  Show(std::move(errors));
  return std::make_unique<SharedIniFile>(UserSettingsFile(), shipped);
}

void RecordPlayerProfiles(SharedIniFile& settings, const TPlayer& player1, const TPlayer& player2) {
  RecordProfile(settings, '1', player1);
  RecordProfile(settings, '2', player2);
}

// Reports a failed write to the user and passes the result on.
bool SaveSettings(SharedIniFile& settings) {
  if (settings.Save()) return true;
  Report(msg::kIniWriteError, settings.Path());
  return false;
}

StartupData::StartupData() = default;
StartupData::~StartupData() = default;

bool StartupData::LoadIntro(const std::string& folder) { return LoadIntroPictures(intro_, folder); }

void StartupData::OpenSettings(const std::string& folder) { settings_ = OpenUserSettings(folder); }

bool StartupData::LoadBanner(const std::string& folder) {
  // The check value comes with the program, not from the user's own file.
  const IniFile shipped(folder + "cross.ini");
  return LoadBannerFile(banner_, shipped, folder);
}

bool StartupData::LoadPictures(const std::string& folder) { return LoadPictureCollection(pictures_, folder); }

void StartupData::ReadProfiles() {
  ReadPlayerProfiles(settings_->Values(), player1_, player2_);
  // Written back straight after reading, so that defaults for missing keys and a corrected player
  // kind reach the settings. A failed save is not reported at this point; SaveProfiles does report
  // one.
  RecordPlayerProfiles(*settings_, player1_, player2_);
  settings_->Save();
}

void StartupData::SaveProfiles() {
  // settings_ is null until OpenSettings has run, so a shutdown before that point has nothing to
  // write.
  if (!settings_) return;
  RecordPlayerProfiles(*settings_, player1_, player2_);
  SaveSettings(*settings_);
}

}  // namespace wf
