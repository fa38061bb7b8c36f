#pragma once
// Automatic saves of the running game, so that a crash, a kill or a power cut
// never loses it. Every game writes a slot of its own in a folder of the
// user's data folder: "<slot>.sve" (a saved game file), "<slot>.ini" (the file
// the player saves the game to, if any) and "<slot>.lock", held for as long as
// the slot's program runs. A slot whose lock nobody holds was left by a
// program that ended without closing its game: an interrupted game.

#include <QString>
#include <memory>
#include <string>

class QLockFile;

namespace wf {

class TCrossGame;

class AutoSave {
 public:
  // `folder` ends with '/'; it is made at the first save.
  explicit AutoSave(std::string folder);
  // Releases the slot's lock and keeps its files (Discard removes them).
  ~AutoSave();
  AutoSave(const AutoSave&) = delete;
  AutoSave& operator=(const AutoSave&) = delete;

  // Writes `game` into this program's slot, taking a new slot first when it
  // has none; the file is replaced only when written whole. The first failure
  // for a slot shows "Ошибка записи в файл %s" with the path; false on failure.
  bool Save(const TCrossGame& game);
  // Removes the slot's files and releases it: the game ended normally.
  void Discard();
  // Releases the slot and keeps its files, to be offered at a later start.
  void Release();

  // Takes the newest interrupted slot of the folder as this program's slot
  // (releasing any slot held before), so no other running copy offers it too.
  // False when there is none.
  bool ClaimInterrupted();
  // The slot's saved game file ("" without a slot).
  std::string SavedGamePath() const;
  // The file the player last saved the slot's game to, "" when none.
  std::string RememberedSaveFile() const;

 private:
  QString SlotPath(const char* extension) const;
  bool TakeNewSlot();

  QString folder_;
  QString slot_;  // file name without extension, empty without a slot
  std::unique_ptr<QLockFile> lock_;
  std::string rememberedSaveFile_;  // what "<slot>.ini" holds
  bool reported_ = false;           // a write failure of this slot was shown
};

}  // namespace wf
