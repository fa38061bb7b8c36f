#pragma once
// The program's start-up data: the data files of its folder (graph.rek, the
// intro pictures; reklama.rek, the banner, checked against [MAIN] KEY of the
// shipped cross.ini; graph2.dat, pictures for new crosswords), the user's
// cross.ini and the two remembered player profiles in its PLAYERS section.
// The free functions are the single steps, each showing its own messages;
// StartupData owns what they load and hands the window's parts their pieces.

#include <QImage>
#include <memory>
#include <string>
#include <vector>

#include "game/Player.h"
#include "media/GraphCollection.h"
#include "media/Reklama.h"

namespace wf {

class IniFile;
class SharedIniFile;

// Loads `folder` + "graph.rek" into `intro`. True when it loaded and its check
// value is the program's own; otherwise shows "Ошибка загрузки файла
// графики %s!..." (load failure) or "Файл графики %s поврежден!..." with the
// full path and returns false.
bool LoadIntroPictures(TReklama& intro, const std::string& folder);

// The first frame of every record's picture of the intro set, by record
// index (a null image where a record has no picture).
std::vector<QImage> IntroImages(TReklama& intro);

// Loads `folder` + "reklama.rek" into `banner`. True when it loaded and its
// check value equals [MAIN] KEY of `settings` (0 when absent); on a mismatch
// shows "Ошибка открытия рекламного файла %s!..." with the full path. A load
// failure returns false without a further message (the loader reported it).
bool LoadBannerFile(TReklama& banner, const IniFile& settings, const std::string& folder);

// Loads `folder` + "graph2.dat" into `pictures`. When it cannot be read shows
// "Ошибка открытия рекламного файла %s!..." with its full path and returns false.
bool LoadPictureCollection(TGraphCollection& pictures, const std::string& folder);

// The user's settings file (UserSettingsFile()), read now. Where it does not
// exist yet it reads as the shipped cross.ini of `folder`, from which its first
// save makes it. The shipped file itself is only read.
std::unique_ptr<SharedIniFile> OpenUserSettings(const std::string& folder);

// Section PLAYERS of `settings`: names (first 10 characters; defaults
// "Игрок 1", "Игрок 2"), pictures, colours (defaults 1 and 2; outside 0..9
// white) and kinds (default 0, a person).
void ReadPlayerProfiles(const IniFile& settings, TPlayer& player1, TPlayer& player2);

// Sets section PLAYERS of `settings` from the profiles (NAME1, PICT1, COLOR1,
// TYPE1, then the same for player 2); only values that differ from the file's
// become changes.
void RecordPlayerProfiles(SharedIniFile& settings, const TPlayer& player1, const TPlayer& player2);

// Merges the changes of `settings` into its file (SharedIniFile::Save). On
// failure shows "Unable to write to %s" with the path and returns false.
bool SaveSettings(SharedIniFile& settings);

// What the main window loads once it is shown and keeps until it ends. The
// window runs the steps in the order of the start-up, shows the parts what
// they use (the view the intro frames, the banner strip the banner, the game
// commands the pictures and the profiles) and decides from the results
// whether it must close.
class StartupData {
 public:
  StartupData();
  ~StartupData();
  StartupData(const StartupData&) = delete;
  StartupData& operator=(const StartupData&) = delete;

  // graph.rek of `folder` (LoadIntroPictures); true when the intro can run.
  bool LoadIntro(const std::string& folder);
  // The first frame of each intro picture: 0 the background tile, 1 the
  // title, 2 the start menu.
  std::vector<QImage> IntroFrames() { return IntroImages(intro_); }
  // The user's settings (OpenUserSettings), read now and kept from here on.
  void OpenSettings(const std::string& folder);
  // reklama.rek of `folder`, checked against [MAIN] KEY of the shipped
  // cross.ini (LoadBannerFile); true when the banner may be shown.
  bool LoadBanner(const std::string& folder);
  // graph2.dat of `folder` (LoadPictureCollection); true when it was read.
  bool LoadPictures(const std::string& folder);
  // The profiles from the user's settings (ReadPlayerProfiles), recorded in
  // them at once and saved, so that from the first start on the user's file
  // holds them (a failure to write is reported by SaveProfiles at the end).
  void ReadProfiles();
  // The profiles recorded in the user's settings and the settings saved
  // (SaveSettings). Nothing before OpenSettings: a window that was never
  // shown would overwrite the profiles with the defaults.
  void SaveProfiles();

  TReklama& Banner() { return banner_; }
  const TGraphCollection& Pictures() const { return pictures_; }
  // Player 1 or 2; the two-player setup edits them, new two-player games copy them.
  TPlayer& Profile(int player) { return player == 1 ? player1_ : player2_; }
  const TPlayer& Profile(int player) const { return player == 1 ? player1_ : player2_; }
  // The user's cross.ini; null before OpenSettings.
  SharedIniFile* Settings() { return settings_.get(); }

 private:
  TReklama intro_;
  TReklama banner_;
  TGraphCollection pictures_;
  TPlayer player1_;
  TPlayer player2_;
  std::unique_ptr<SharedIniFile> settings_;
};

}  // namespace wf
