/*
 * Holds the player colour table and the settings of one player, including a ready-drawn picture.
 * SetPicture shortens the reference it is given, then has FindPlayerPictureFile turn it back into
 * a real path and paints that file into the fixed-size image. AssignProfile goes through the same
 * setters, so a copied profile is shortened, range-checked and redrawn alike.
 */
#include "game/Player.h"

#include <QPainter>
#include <QString>
#include <array>
#include <filesystem>

#include "platform/DrawFitted.h"
#include "platform/ProgramFolders.h"

namespace wf {
namespace {

struct ColourEntry {
  int red, green, blue;
};

constexpr std::array<ColourEntry, kPlayerColourCount> kColours = {{
    {255, 255, 255},  // white
    {0, 0, 0},        // black
    {0, 0, 255},      // blue
    {0, 128, 0},      // green
    {255, 255, 0},    // yellow
    {255, 0, 0},      // red
    {128, 0, 0},      // maroon
    {0, 0, 128},      // navy
    {128, 128, 0},    // olive
    {255, 0, 255},    // fuchsia
}};

// The face colour of push buttons on the desktop the game was made for.
const QColor kButtonFace(240, 240, 240);

std::string PictFolder() { return ProgramFolder() + "pict/"; }

// The error_code overload keeps a failing lookup from throwing; it counts as a missing file.
bool FileExists(const std::string& path) {
  std::error_code ec;
  return !path.empty() && std::filesystem::is_regular_file(path, ec);
}

// The folder part of a path, its last separator included.
std::string FolderPart(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

}  // namespace

QColor PlayerColour(int index) {
  const ColourEntry& c = kColours[index >= 0 && index < kPlayerColourCount ? index : 0];
  return QColor(c.red, c.green, c.blue);
}

QColor PlayerNameTextColour(int index) {
  const QColor c = PlayerColour(index);
  return c.red() > 220 && c.green() > 220 && c.blue() > 220 ? QColor(0, 0, 0) : QColor(255, 255, 255);
}

TPlayer::TPlayer() : Picture(kPlayerPictureWidth, kPlayerPictureHeight, QImage::Format_RGB32) {
  Picture.fill(kButtonFace);
}

// Cutting by bytes is cutting by characters here, because Windows-1251 uses one byte for each.
void TPlayer::SetName(const std::string& name) { Name = name.substr(0, kMaxPlayerName); }

std::string FindPlayerPictureFile(const std::string& pictureFile) {
  if (pictureFile.empty()) return {};
  for (const std::string& candidate : {pictureFile, ProgramFolder() + pictureFile, PictFolder() + pictureFile})
    if (FileExists(candidate)) return candidate;
  return {};
}

void TPlayer::SetPicture(const std::string& path) {
  // The folder must match in full, so a file in a subfolder of "pict" keeps its whole path.
  const bool inPictFolder =
      QString::fromStdString(FolderPart(path)).compare(QString::fromStdString(PictFolder()), Qt::CaseInsensitive) == 0;
  PictureFile = inPictFolder ? path.substr(FolderPart(path).size()) : path;
  // The reference is already replaced at this point; only the image keeps its old content.
  if (PictureFile.empty()) return;

  // Cleared before the search, so a missing file cannot leave the previous picture showing.
  Picture.fill(kButtonFace);
  const std::string file = FindPlayerPictureFile(PictureFile);
  if (file.empty()) return;
  QPainter painter(&Picture);
  DrawPictureFileFitted(painter, file, QRect(0, 0, kPlayerPictureWidth, kPlayerPictureHeight), false);
}

// The range is tested on the int, before narrowing; 257 cast first would become 1 and pass as a
// colour.
void TPlayer::SetColour(int index) { Colour = static_cast<std::uint8_t>(index >= 0 && index <= 9 ? index : 0); }

void TPlayer::AssignProfile(const TPlayer& other) {
  Name = other.Name;
  SetPicture(other.PictureFile);
  SetColour(other.Colour);
  Kind = other.Kind;
}

void TPlayer::ResetForGame() {
  TimeUsed = 0;
  HintsTaken = 0;
  Scale = kDefaultPlayerScale;
}

}  // namespace wf
