#pragma once
// The main window's start-up data files and remembered player profiles:
// graph.rek (intro pictures), reklama.rek (the banner, checked against
// [MAIN] KEY of cross.ini), graph2.dat (pictures for new crosswords) and the
// PLAYERS section of the user's cross.ini. Each operation shows its own messages; the
// window only decides from the results whether it must close.

#include <QImage>
#include <memory>
#include <string>
#include <vector>

namespace wf {

class IniFile;
class SharedIniFile;
class TGraphCollection;
class TPlayer;
class TReklama;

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

}  // namespace wf
