/*
 * Writes a saved game into one byte string and reads it back field by field. ComposeSavedGame and
 * SavedGameReader mirror each other, so a change to the order or width of a field has to be made
 * on both sides. The reader keeps one position that moves forward through ReadStart, then
 * ReadPlayers for a two-player game, then ReadWords; calling them in another order would read the
 * wrong bytes. LocateSavedCrossword is used between these steps, to find the crossword whose word
 * lengths ReadWords needs.
 */
#include "game/SavedGameFile.h"

#include <algorithm>
#include <filesystem>

#include "game/Player.h"
#include "util/Global.h"

namespace wf {
namespace {

// Byte positions within the header. The packed seconds take 18 to 21 and the packed player block
// size 25 to 28; header bytes that no field claims stay zero.
constexpr std::size_t kHintsOffset = 17;
constexpr std::size_t kSecondsOffset = 18;
constexpr std::size_t kTimedOffset = 22;
constexpr std::size_t kModeOffset = 23;
constexpr std::size_t kCurrentOffset = 24;
constexpr std::size_t kPlayerBlockOffset = 25;
constexpr char kPlayerBlockMark = 2;

// The leading zero byte and the three trailing ones are filler that ReadPlayers skips. A
// four-letter name with no picture gives 1 + 4 + 4 + 4 + 1 + 4 + 1 + 1 + 3 = 23 bytes.
std::string PlayerRecord(const SavedPlayer& p) {
  std::string r(1, '\0');
  r += PackInt(static_cast<std::int32_t>(p.name.size())) + p.name;
  r += PackInt(static_cast<std::int32_t>(p.picture.size())) + p.picture;
  r += static_cast<char>(p.colour);
  r += PackInt(p.timeUsed);
  r += static_cast<char>(p.hints);
  r += static_cast<char>(p.kind);
  r.append(3, '\0');
  return r;
}

}  // namespace

std::string ComposeSavedGame(const SavedGame& game) {
  const bool two = game.mode == 1;
  std::string players;
  // Built ahead of the header because its size is stored there, although the block itself follows
  // the crossword path. In a one-player game it stays empty and the size is 0.
  if (two) players = std::string(1, kPlayerBlockMark) + PlayerRecord(game.players[0]) + PlayerRecord(game.players[1]);

  std::string out(kSavedGameHeaderSize, '\0');
  out.replace(0, kSavedGameMagic.size(), kSavedGameMagic);
  out[kHintsOffset] = static_cast<char>(game.hints);
  out.replace(kSecondsOffset, 4, PackInt(game.seconds));
  out[kTimedOffset] = game.timed ? 1 : 0;
  out[kModeOffset] = static_cast<char>(game.mode);
  out[kCurrentOffset] = static_cast<char>(game.current);
  out.replace(kPlayerBlockOffset, 4, PackInt(static_cast<std::int32_t>(players.size())));

  out += PackInt(static_cast<std::int32_t>(game.crosswordFile.size())) + game.crosswordFile;
  out += players;
  for (const SavedWord& w : game.words) {
    out += PackInt(static_cast<std::int32_t>(w.answer.size())) + w.answer;
    out += static_cast<char>(w.state);
    out += static_cast<char>(w.autoFilled ? 1 : 0);
    // ReadWords expects this byte under the same condition; a mismatch would shift every later
    // record by one byte.
    if (two) out += static_cast<char>(w.owner);
  }
  return out;
}

std::string LocateSavedCrossword(const std::string& stored, const std::string& saveFile, const std::string& crossFolder) {
  namespace fs = std::filesystem;
  const fs::path path(stored);
  if (stored.empty() || path.is_absolute()) return stored;
  // The save path is made absolute first, since a bare file name has no parent folder to join
  // with.
  const fs::path besideSave = fs::absolute(fs::path(saveFile)).parent_path() / path;
  std::error_code error;
  if (fs::is_regular_file(besideSave, error)) return besideSave.string();
  const fs::path inCrossFolder = fs::path(crossFolder) / path;
  if (fs::is_regular_file(inCrossFolder, error)) return inCrossFolder.string();
  return besideSave.string();
}

bool SavedGameReader::Skip(std::size_t n) {
  // Comparing with the bytes left, rather than adding n to the position, cannot overflow. It
  // relies on pos_ never passing the end, which every advance in this class checks beforehand.
  if (data_.size() - pos_ < n) return false;
  pos_ += n;
  return true;
}

bool SavedGameReader::Byte(std::uint8_t& out) {
  if (pos_ >= data_.size()) return false;
  out = static_cast<std::uint8_t>(data_[pos_++]);
  return true;
}

bool SavedGameReader::Int(std::int32_t& out) {
  if (data_.size() - pos_ < 4) return false;
  out = UnpackInt(data_.substr(pos_, 4));
  pos_ += 4;
  return true;
}

bool SavedGameReader::Text(std::string& out, std::size_t maxLength) {
  std::int32_t n = 0;
  // The negative test must precede the casts, which would turn -1 into a huge length. The last
  // test runs after Int has moved past the length, so it counts only the bytes left for the text.
  if (!Int(n) || n < 0 || static_cast<std::size_t>(n) > maxLength || data_.size() - pos_ < static_cast<std::size_t>(n))
    return false;
  out.assign(data_.substr(pos_, static_cast<std::size_t>(n)));
  pos_ += static_cast<std::size_t>(n);
  return true;
}

bool SavedGameReader::ReadStart(SavedGame& game) {
  if (data_.size() < kSavedGameHeaderSize || data_.substr(0, kSavedGameMagic.size()) != kSavedGameMagic) return false;
  game.hints = static_cast<std::uint8_t>(data_[kHintsOffset]);
  game.seconds = UnpackInt(data_.substr(kSecondsOffset, 4));
  game.timed = data_[kTimedOffset] == 1;
  game.mode = static_cast<std::uint8_t>(data_[kModeOffset]);
  game.current = static_cast<std::uint8_t>(data_[kCurrentOffset]);
  // A mode or current player this program never writes marks a damaged file.
  if (game.mode > 1) return false;
  // A one-player game must hold 0 here, a two-player game 1 or 2; mode 1 with current 0 is
  // refused.
  if (game.mode == 0 ? game.current != 0 : (game.current != 1 && game.current != 2)) return false;
  pos_ = kSavedGameHeaderSize;
  return Text(game.crosswordFile);
}

bool SavedGameReader::ReadPlayers(SavedGame& game) {
  // Passes over the block mark without looking at its value.
  if (!Skip(1)) return false;
  for (SavedPlayer& p : game.players) {
    if (!Skip(1) || !Text(p.name) || !Text(p.picture) || !Byte(p.colour) || !Int(p.timeUsed) || !Byte(p.hints) ||
        !Byte(p.kind) || !Skip(3))
      return false;
    // The kind is checked because it must be one of the PlayerKind values; an overlong name is
    // merely cut below.
    if (p.kind > kStrongComputer) return false;
    if (p.name.size() > kMaxPlayerName) p.name.resize(kMaxPlayerName);
  }
  return true;
}

bool SavedGameReader::ReadWords(SavedGame& game, const std::vector<int>& wordCells) {
  // Starting from fresh records leaves owner at 0 in a one-player game, where no owner byte is
  // read, so the range check below holds. After a failure the words read so far stay in the game.
  game.words.assign(wordCells.size(), SavedWord{});
  for (std::size_t i = 0; i < wordCells.size(); ++i) {
    SavedWord& w = game.words[i];
    std::uint8_t autoFilled = 0;
    // A negative cell count becomes 0; cast directly it would permit an answer of almost any
    // length.
    const std::size_t cells = static_cast<std::size_t>(std::max(wordCells[i], 0));
    if (!Text(w.answer, cells) || !Byte(w.state) || !Byte(autoFilled)) return false;
    w.autoFilled = autoFilled == 1;
    if (game.mode == 1 && !Byte(w.owner)) return false;
    if (w.state > 2 || w.owner > 2) return false;
  }
  return true;
}

}  // namespace wf
