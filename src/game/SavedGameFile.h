#pragma once
// The byte layout of a saved game file (.sve): a 256-byte header, the
// crossword path, the player block of a two-player game and one record per
// word. Every integer is packed (4 bytes, least significant first).

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace wf {

inline constexpr std::string_view kSavedGameMagic = "WORDFIESTA";
inline constexpr std::size_t kSavedGameHeaderSize = 256;

struct SavedPlayer {
  std::string name;     // Windows-1251; the reader keeps at most 10 characters
  std::string picture;  // picture reference
  std::uint8_t colour = 0;
  std::int32_t timeUsed = 0;
  std::uint8_t hints = 0;
  std::uint8_t kind = 0;
};

struct SavedWord {
  std::string answer;
  std::uint8_t state = 2;  // 0 certain, 1 doubtful, 2 no answer
  bool autoFilled = false;
  std::uint8_t owner = 0;  // stored only in a two-player game
};

struct SavedGame {
  std::uint8_t hints = 0;      // one-player hints
  std::int32_t seconds = 0;    // elapsed seconds at the moment of saving
  bool timed = false;
  std::uint8_t mode = 0;       // 0 one player, 1 two players
  std::uint8_t current = 0;    // 0 in a one-player game, else 1 or 2
  std::string crosswordFile;   // exactly as the game was started with
  std::array<SavedPlayer, 2> players;  // written only in a two-player game
  std::vector<SavedWord> words;
};

// The whole file.
std::string ComposeSavedGame(const SavedGame& game);

// The crossword file a saved game names: an absolute path as it stands (older
// saves hold those); a relative one in the saved game's own folder first, then
// in `crossFolder`, whichever holds a regular file of that name; when neither
// does, the path in the saved game's folder. Never the working folder.
std::string LocateSavedCrossword(const std::string& stored, const std::string& saveFile, const std::string& crossFolder);

// Reads a saved game in the order the game needs it: the start (magic, header
// values and crossword path) before the crossword is loaded, the players and
// the word records after. Every Read* returns false when the data is damaged:
// wrong magic, data ending early, a negative length or a value out of range.
class SavedGameReader {
 public:
  explicit SavedGameReader(std::string_view data) : data_(data) {}

  // Magic, header values and crossword path into `game`.
  bool ReadStart(SavedGame& game);
  // The player block of a two-player game (call only when game.mode is 1).
  bool ReadPlayers(SavedGame& game);
  // One word record per entry of `wordCells` (each word's number of cells)
  // into game.words; bytes after the last are ignored. An answer longer than
  // its word is damaged data.
  bool ReadWords(SavedGame& game, const std::vector<int>& wordCells);

 private:
  bool Byte(std::uint8_t& out);
  bool Int(std::int32_t& out);
  // A packed length, then the bytes; false for a length above `maxLength`.
  bool Text(std::string& out, std::size_t maxLength = std::string::npos);
  bool Skip(std::size_t n);

  std::string_view data_;
  std::size_t pos_ = 0;
};

}  // namespace wf
