#pragma once
// One player of a game: name, picture, colour, kind (person or computer
// strength), time used, hints taken and the remembered view scale. The main
// window keeps two of these as remembered profiles; every game owns two more.

#include <QColor>
#include <QImage>
#include <cstdint>
#include <string>

namespace wf {

// The ten player colours, index 0..9 (white, black, blue, green, yellow, red,
// maroon, navy, olive, fuchsia). An index outside 0..9 gives white.
QColor PlayerColour(int index);
inline constexpr int kPlayerColourCount = 10;
// Colour of a player's name written on a label of the player's colour: black
// when every component of the colour is above 220 (only white), else white.
QColor PlayerNameTextColour(int index);

// Player kinds (TPlayer::Kind).
enum PlayerKind : std::uint8_t {
  kPersonPlayer = 0,
  kWeakComputer = 1,    // "комп-слабак"
  kNormalComputer = 2,  // "комп-нормал"
  kStrongComputer = 3,  // "комп-супер"
};

inline constexpr int kPlayerPictureWidth = 48;
inline constexpr int kPlayerPictureHeight = 64;
inline constexpr std::size_t kMaxPlayerName = 10;
inline constexpr std::uint8_t kDefaultPlayerScale = 50;

class TPlayer {
 public:
  TPlayer();

  std::uint8_t Colour = 0;   // index into the player colour table
  std::string PictureFile;   // file name alone for a picture in the program's "pict" folder, else the full path
  QImage Picture;            // 48 x 64, as drawn
  std::string Name;          // Windows-1251, at most 10 characters (see SetName)
  std::int32_t TimeUsed = 0; // seconds used in finished turns of the current game
  std::uint8_t HintsTaken = 0;
  std::uint8_t Scale = kDefaultPlayerScale;  // view scale in percent
  std::uint8_t Kind = kPersonPlayer;         // PlayerKind

  // Stores the first 10 characters of `name`.
  void SetName(const std::string& name);
  // Remembers the picture reference (the file name alone when `path` lies in
  // the program's "pict" folder, letter case aside) and draws the picture
  // fitted onto the button-face background. An empty reference leaves the
  // picture as it was; a file that cannot be found or read leaves the plain
  // background, silently.
  void SetPicture(const std::string& path);
  // Stores `index`, or 0 when it is above 9.
  void SetColour(int index);
  bool IsComputer() const { return Kind != kPersonPlayer; }
  // Copies name, picture reference (through SetPicture), colour and kind.
  void AssignProfile(const TPlayer& other);
  // TimeUsed 0, HintsTaken 0, Scale 50.
  void ResetForGame();
};

// Where a player's picture reference points: the reference itself when such
// a file exists, else the program folder followed by it, else the program's
// "pict" folder followed by it; empty when none exists.
std::string FindPlayerPictureFile(const std::string& pictureFile);

}  // namespace wf
