/*
 * Runs one scanword game around a list of word records, from which both letter grids are derived.
 * Entering or clearing an answer changes the record and then refills the grids; masks, the search
 * for completed words and painting read the grids, while scoring compares the records with the
 * crossword's answers. StartGame has to come first, since it loads the crossword and, through
 * ResetAnswers, sizes the word list. LoadGame calls it and then lays the saved values over the
 * fresh game. Person and computer answers alike get their owner from CurrentPlayer, so the turn
 * must be right before an answer is placed.
 */
#include "game/CrossGame.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <filesystem>

#include "crossword/CrosswordFile.h"
#include "game/SavedGameFile.h"
#include "game/TurnClock.h"
#include "media/GraphCollection.h"
#include "platform/Clock.h"
#include "platform/ProgramFolders.h"
#include "render/CrosswordDraw.h"
#include "render/GlyphCache.h"
#include "render/StyleFile.h"
#include "util/ConstRus.h"
#include "util/Cp1251.h"
#include "util/Global.h"
#include "util/Random.h"

namespace wf {
namespace {

constexpr int kUnitsPerCell = 100;
constexpr const char* kStyleFileName = "default.st2";
constexpr const char* kAdvertisingPrefix = "rekl";
// Font size 20 on a canvas of 96 pixels per inch: -MulDiv(20, 96, 72).
constexpr int kLetterPixelSize = 27;
// Letters enlarged for a small view stay inside their 100-unit cell.
constexpr int kMaxLetterPixelSize = 60;
const QColor kDoubtfulLetterEdge(120, 100, 0);

// The error_code overload keeps a bad path from throwing; a folder gives false as well.
bool FileExists(const std::string& path) {
  std::error_code ec;
  return std::filesystem::is_regular_file(path, ec);
}

}  // namespace

// A space means "no letter" throughout, so the arrays must not be left unset: a zero byte would
// count as a letter in the masks and in the search for completed words.
TCrossGame::TCrossGame() {
  CertainLetters.fill(' ');
  DoubtfulLetters.fill(' ');
}

TCrossGame::~TCrossGame() = default;

// --- Word states -------------------------------------------------------------

AnswerStatus TCrossGame::AnswerState(int i) const { return ValidWord(i) ? state(i).status : kNoAnswer; }
bool TCrossGame::AutoFilled(int i) const { return ValidWord(i) && state(i).autoFilled; }
std::uint8_t TCrossGame::Owner(int i) const { return ValidWord(i) ? state(i).owner : 0; }
std::string TCrossGame::Answer(int i) const { return ValidWord(i) ? state(i).answer : std::string(); }
// The setters touch the word record only. The grids keep their old letters until
// RebuildLetterGrids runs, which lets a caller change many words and refill once, as LoadGame
// does.
void TCrossGame::SetAnswerState(int i, AnswerStatus status) {
  if (ValidWord(i)) state(i).status = status;
}
void TCrossGame::SetAutoFilled(int i, bool on) {
  if (ValidWord(i)) state(i).autoFilled = on;
}
void TCrossGame::SetOwner(int i, std::uint8_t owner) {
  if (ValidWord(i)) state(i).owner = owner;
}
void TCrossGame::SetAnswer(int i, const std::string& text) {
  if (ValidWord(i)) state(i).answer = text;
}

// The result is a reference, so an index outside the list needs a lasting empty vector to refer
// to. A reference to a real word's cells does not outlive the next BuildWordCells.
const std::vector<int>& TCrossGame::WordCells(int i) const {
  static const std::vector<int> kNone;
  return i >= 0 && i < static_cast<int>(wordCells_.size()) ? wordCells_[static_cast<std::size_t>(i)] : kNone;
}

std::string TCrossGame::CorrectAnswer(int i) const {
  return Crossword && i >= 0 && i < Crossword->WordCount() ? Crossword->WordAnswer(i) : std::string();
}

// Caches the cells so that cell k of a word belongs to letter k of its answer. Cell (3, 7) is
// stored as 3 * 200 + 7 = 607; dividing by 200 gives x back and the remainder gives y.
void TCrossGame::BuildWordCells() {
  wordCells_.clear();
  if (!Crossword) return;
  const int count = Crossword->WordCount();
  wordCells_.resize(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    const TCoord cells = Crossword->Words.CellsOf(i, Crossword->Width(), Crossword->Height());
    std::vector<int>& out = wordCells_[static_cast<std::size_t>(i)];
    out.reserve(static_cast<std::size_t>(cells.Count()));
    for (int k = 0; k < cells.Count(); ++k)
      out.push_back(static_cast<int>(GridIndex(cells.X(k), cells.Y(k))));
  }
}

void TCrossGame::FillLetterGrids(char* certain, char* doubtful, int skipWord) const {
  const int width = Crossword ? Crossword->Width() : 0;
  const int height = Crossword ? Crossword->Height() : 0;
  // Only the crossword's own area is blanked. A column is one contiguous run, because y is the low
  // part of the index: with a height of 20, column 2 is the run from 400 to 419.
  for (int x = 0; x < width; ++x) {
    std::fill_n(certain + GridIndex(x, 0), height, ' ');
    std::fill_n(doubtful + GridIndex(x, 0), height, ' ');
  }
  for (int i = 0; i < WordCount(); ++i) {
    const WordState& word = state(i);
    if (word.status == kNoAnswer || i == skipWord) continue;
    // A certain letter meets the certain grid first, a doubtful one the
    // doubtful grid; a different letter already there sends it to the other.
    char* own = word.status == kAnswerCertain ? certain : doubtful;
    char* other = word.status == kAnswerCertain ? doubtful : certain;
    const std::vector<int>& cells = WordCells(i);
    // An answer shorter than the word leaves the remaining cells to the crossing words, and
    // letters beyond the last cell are ignored.
    const std::size_t letters = std::min(cells.size(), word.answer.size());
    for (std::size_t k = 0; k < letters; ++k) {
      const auto cell = static_cast<std::size_t>(cells[k]);
      const char letter = word.answer[k];
      // If two certain words cross with different letters, the lower index keeps the certain grid
      // and the later letter goes to the doubtful one, which the mask then reports as a conflict.
      // The write to the other grid replaces whatever stood there, so the result depends on word
      // order.
      if (own[cell] != ' ' && own[cell] != letter)
        other[cell] = letter;
      else
        own[cell] = letter;
    }
  }
}

void TCrossGame::RebuildLetterGrids() { FillLetterGrids(CertainLetters.data(), DoubtfulLetters.data(), -1); }

CompletedWord TCrossGame::FindCompletedWord() const {
  for (int i = 0; i < WordCount(); ++i) {
    if (state(i).status != kNoAnswer) continue;
    const std::vector<int>& cells = WordCells(i);
    std::string letters;
    letters.reserve(cells.size());
    bool full = true;
    for (int cell : cells) {
      const char c = CertainLetters[static_cast<std::size_t>(cell)];
      const char d = DoubtfulLetters[static_cast<std::size_t>(cell)];
      // Where both grids hold a letter the certain one is taken, so the collected text can mix
      // letters from both grids. One empty cell rules the word out.
      if (c != ' ')
        letters += c;
      else if (d != ' ')
        letters += d;
      else {
        full = false;
        break;
      }
    }
    if (full) return CompletedWord{true, i, std::move(letters)};
  }
  return {};
}

// The status must be certain or doubtful: the loop ends because each further pass takes one word
// out of the unanswered ones. A completed word fills no cell that was empty, so the later passes
// pick up words that were already full after the first. Among them can be a word cleared earlier
// whose cells are still covered by crossing answers.
void TCrossGame::PlaceAnswer(int i, const std::string& answer, bool autoFilled, AnswerStatus status) {
  if (!ValidWord(i)) return;
  int word = i;
  std::string letters = answer;
  bool automatic = autoFilled;
  for (;;) {
    SetAnswerState(word, status);
    SetAnswer(word, letters);
    SetAutoFilled(word, automatic);
    SetOwner(word, CurrentPlayer);
    // The search reads the grids and not the records, so the refill has to come before it.
    RebuildLetterGrids();
    CompletedWord next = FindCompletedWord();
    if (!next.found) break;
    word = next.word;
    letters = std::move(next.letters);
    automatic = true;
  }
}

// Letters shared with answered crossing words stay in the grids after the refill. If they cover
// the whole word, it remains unanswered until the next PlaceAnswer, whose search then completes it
// for the player on turn.
void TCrossGame::ClearAnswer(int i) {
  SetAnswerState(i, kNoAnswer);
  SetOwner(i, 0);
  SetAnswer(i, std::string());
  RebuildLetterGrids();
}

void TCrossGame::ResetAnswers() {
  WordStates.clear();
  // The clue texts are laid out once; the picture is drawn where it is shown.
  if (Crossword) GridScene.Build(*Crossword);
  // The word list takes its size from the cell lists, so they are built first. Without a crossword
  // both end up empty and WordCount() is 0.
  BuildWordCells();
  WordStates.assign(wordCells_.size(), WordState{});
  RebuildLetterGrids();
}

namespace {

// The mask cell of a certain letter c and a doubtful letter d (' ' for none).
MaskCell MaskCellOf(char c, char d) {
  if (c == ' ' && d == ' ') return {mkEmpty, ' '};
  if (c == ' ') return {mkDoubtful, d};
  // The same letter in both grids counts as certain. Two different letters make a conflict, and
  // the cell then carries the certain one.
  if (d == ' ' || c == d) return {mkCertain, c};
  return {mkConflict, c};
}

}  // namespace

WordMask TCrossGame::MaskOf(int i, const char* certain, const char* doubtful) const {
  WordMask mask;
  for (int cell : WordCells(i))
    mask.push_back(MaskCellOf(certain[static_cast<std::size_t>(cell)], doubtful[static_cast<std::size_t>(cell)]));
  return mask;
}

WordMask TCrossGame::Mask(int i) const { return MaskOf(i, CertainLetters.data(), DoubtfulLetters.data()); }

WordMask TCrossGame::MaskWithoutOwnAnswer(int i) const {
  // An unanswered word adds no letters of its own, so the game's grids already give the wanted
  // mask.
  if (AnswerState(i) == kNoAnswer) return Mask(i);
  // The grids as they would be with the word cleared, built on scratch grids
  // so that asking changes no state, owner or letter of the game.
  std::vector<char> certain(kGridCells, ' '), doubtful(kGridCells, ' ');
  FillLetterGrids(certain.data(), doubtful.data(), i);
  return MaskOf(i, certain.data(), doubtful.data());
}

// --- Starting, saving, resuming -------------------------------------------------

bool TCrossGame::StartGame(const std::string& path, const TGraphCollection& pictures,
                           const UnplacedWordQuestion& askUnplaced, Errors& errors) {
  if (!FileExists(path)) {
    errors.push_back({msg::kCannotOpenFile, path});
    return false;
  }
  CrosswordFile = path;
  // A refusal up to the kind check returns before Crossword and the word list are replaced, but
  // CrosswordFile already names the new file by then.
  const TCrosswordHeader header = ReadCrosswordHeader(path, errors);
  if (!header.ok) {
    errors.push_back({msg::kFileFormatError, path});
    return false;
  }
  if (header.kind != kKindScanword) {
    errors.push_back({msg::kNotScanword, path});
    return false;
  }

  GridScene.Clear();  // it points into the crossword it was built from
  Crossword = std::make_unique<TSkanword>();
  Crossword->FileName = path;
  ReadCrosswordStyleFile(*Crossword, ProgramFolder() + kStyleFileName, errors);
  // The crossword draws the clues but no letters: the game draws the players' letters.
  Crossword->LetterStyle.NoPaint = true;
  Crossword->ClueStyle.NoPaint = false;

  // Of a body that does not load the player learns the cause the loader
  // found (a read error, the template's own error), then that the file is
  // damaged, named once by the game: also after a wrong magic, where the
  // loader says nothing. The loader's "template could not be read" adds
  // nothing to the template's own error and is left out.
  Errors loading;
  const bool loaded = Crossword->LoadCrossword(askUnplaced, loading);
  std::erase_if(loading, [](const Error& e) { return e.Is(msg::kTemplateReadError) || e.Is(msg::kFileFormatError); });
  errors.insert(errors.end(), loading.begin(), loading.end());
  // A failed load does not return here. The plan and the word list are still built from what the
  // crossword holds, and the caller learns of the failure from the result.
  if (!loaded) errors.push_back({msg::kFileFormatError, path});

  Crossword->ClueStyle.EmptyOpr = true;
  // Picture names that are already present are kept; the game's own pictures go in only when there
  // are none.
  if (Crossword->ClueStyle.EmptyOprFileName.empty()) FillAdvertisingPictures(pictures);
  BuildComputerPlan();
  ResetAnswers();
  return loaded;
}

// Copies pictures into the crossword's own collection under fresh names and lists those names,
// each followed by "|". The first picture goes in whenever there is one. With three or more, three
// random others follow: of 5 pictures, RandomBelow(4) + 1 gives an index from 1 to 4. The draws
// are independent, so one picture can be copied more than once.
void TCrossGame::FillAdvertisingPictures(const TGraphCollection& pictures) {
  TGraphCollection& own = Crossword->Template().Pictures();
  std::string names;
  const auto place = [&](int index) {
    const std::string name = own.UniqueName(kAdvertisingPrefix);
    own.AddCopy(name, pictures.PictureAt(index));
    names += name + "|";
  };
  if (pictures.Count() >= 1) place(0);
  if (pictures.Count() > 2)
    for (int k = 0; k < 3; ++k) place(1 + RandomBelow(pictures.Count() - 1));
  Crossword->ClueStyle.EmptyOprFileName = names;
}

std::string TCrossGame::SavedGameBytes() const {
  SavedGame g;
  g.hints = HintsTaken;
  // The total of earlier runs and this one is stored; LoadGame takes it back as SavedSeconds.
  g.seconds = ElapsedSeconds();
  g.timed = TimedGame;
  g.mode = TwoPlayerMode;
  g.current = CurrentPlayer;
  g.crosswordFile = CrosswordFile;
  const TPlayer* players[2] = {&Player1, &Player2};
  for (int p = 0; p < 2; ++p)
    g.players[static_cast<std::size_t>(p)] = {players[p]->Name,     players[p]->PictureFile, players[p]->Colour,
                                              players[p]->TimeUsed, players[p]->HintsTaken,  players[p]->Kind};
  g.words.reserve(WordStates.size());
  for (int i = 0; i < WordCount(); ++i) g.words.push_back({Answer(i), AnswerState(i), AutoFilled(i), Owner(i)});
  return ComposeSavedGame(g);
}

// A failed save never destroys an earlier saved game (WriteStringToFile
// replaces the file only when the new one is complete).
bool TCrossGame::SaveGame(Errors& errors) const { return WriteStringToFile(SaveFile, SavedGameBytes(), errors); }

bool TCrossGame::LoadGame(const TGraphCollection& pictures, const UnplacedWordQuestion& askUnplaced,
                          Errors& errors) {
  std::string data;
  if (SaveFile.empty() || !ReadFileToString(SaveFile, data, errors)) return false;
  const auto formatError = [&] {
    errors.push_back({msg::kFileFormatError, SaveFile});
    return false;
  };

  SavedGameReader reader(data);
  SavedGame g;
  // The start section comes first because it names the crossword to open. If StartGame refuses,
  // its own errors are already in the list when the format error for the saved game is added.
  if (!reader.ReadStart(g) ||
      !StartGame(LocateSavedCrossword(g.crosswordFile, SaveFile, CrossFolder()), pictures, askUnplaced, errors))
    return formatError();
  CrosswordFile = g.crosswordFile;  // saved again as it was stored
  HintsTaken = g.hints;
  SavedSeconds = g.seconds;
  TimedGame = g.timed;
  TwoPlayerMode = g.mode;
  CurrentPlayer = g.current;

  if (TwoPlayerMode == 1) {
    if (!reader.ReadPlayers(g)) return formatError();
    TPlayer* players[2] = {&Player1, &Player2};
    for (int p = 0; p < 2; ++p) {
      const SavedPlayer& saved = g.players[static_cast<std::size_t>(p)];
      players[p]->SetName(saved.name);
      players[p]->SetPicture(saved.picture);
      players[p]->SetColour(saved.colour);
      players[p]->TimeUsed = saved.timeUsed;
      players[p]->HintsTaken = saved.hints;
      players[p]->Kind = saved.kind;
    }
    // StartGame drew a plan before the saved player kinds were known, so it is drawn again here.
    // The plan is not part of the saved data; words that already have an owner are passed over
    // when a move is chosen.
    BuildComputerPlan();
  }

  std::vector<int> wordCells;
  for (int i = 0; i < WordCount(); ++i) wordCells.push_back(Crossword->Words.Cells(i));
  if (!reader.ReadWords(g, wordCells)) return formatError();
  // The records are set directly and not through PlaceAnswer, which would give the words to the
  // current player and complete further ones. The grids are refilled once after the loop.
  for (int i = 0; i < WordCount(); ++i) {
    const SavedWord& w = g.words[static_cast<std::size_t>(i)];
    SetAnswer(i, w.answer);
    SetAnswerState(i, static_cast<AnswerStatus>(w.state));  // the reader allows 0 to 2
    SetAutoFilled(i, w.autoFilled);
    if (TwoPlayerMode == 1) SetOwner(i, w.owner);
  }
  RebuildLetterGrids();
  return true;
}

// --- Clock and counts ------------------------------------------------------------

AnswerCountsResult TCrossGame::AnswerCounts() const {
  AnswerCountsResult r;
  r.words = WordCount();
  for (int i = 0; i < r.words; ++i) {
    const std::uint8_t s = AnswerState(i);
    if (s == kAnswerCertain) ++r.certain;
    if (s == kAnswerDoubtful) ++r.doubtful;
  }
  return r;
}

// RunSeconds is overwritten and not added to, so repeated ticks with the same start do not pile
// up. In a two-player game nothing is stored: with TimeUsed 40 and 5 seconds into the turn it
// returns 45, and BookTurnTime adds the seconds later.
int TCrossGame::TickClock(const QTime& turnStart, const QTime& now) {
  const int seconds = SecondsSince(turnStart, now);
  if (TwoPlayerMode == 0) {
    RunSeconds = seconds;
    return ElapsedSeconds();
  }
  return PlayerOnTurn().TimeUsed + seconds;
}

// --- Drawing ---------------------------------------------------------------------

void TCrossGame::PaintLetters(QPainter& painter, const QRectF& target, int selected, int minLetterPixels,
                              const QRectF* visible, TGlyphCache* glyphs) const {
  if (!Crossword) return;
  const int width = Crossword->Width();
  const int height = Crossword->Height();
  if (width <= 0 || height <= 0 || target.isEmpty()) return;
  // The cells that meet the visible part, a cell more on each side for the
  // letters' outlines.
  int x0 = 0, y0 = 0, x1 = width, y1 = height;
  if (visible) {
    // x1 and y1 are exclusive. With 20 columns on a target 400 wide that starts at 0, a visible
    // part from 105 to 205 gives floor(5.25) - 1 = 4 and ceil(10.25) + 1 = 12, so columns 4 to 11
    // are painted.
    const double cw = target.width() / width, ch = target.height() / height;
    x0 = std::clamp(static_cast<int>(std::floor((visible->left() - target.left()) / cw)) - 1, 0, width);
    x1 = std::clamp(static_cast<int>(std::ceil((visible->right() - target.left()) / cw)) + 1, 0, width);
    y0 = std::clamp(static_cast<int>(std::floor((visible->top() - target.top()) / ch)) - 1, 0, height);
    y1 = std::clamp(static_cast<int>(std::ceil((visible->bottom() - target.top()) / ch)) + 1, 0, height);
  }
  const auto shown = [&](int x, int y) { return x >= x0 && x < x1 && y >= y0 && y < y1; };
  painter.save();
  painter.translate(target.topLeft());
  painter.scale(target.width() / (width * kUnitsPerCell), target.height() / (height * kUnitsPerCell));
  painter.setBrush(Qt::NoBrush);

  if (ValidWord(selected)) {
    QPen ring(QColor(0, 0, 128));
    ring.setWidth(4);
    painter.setPen(ring);
    for (int cell : WordCells(selected)) {
      const int x = cell / kGridSide, y = cell % kGridSide;
      if (shown(x, y)) painter.drawEllipse(QRect(x * kUnitsPerCell + 20, y * kUnitsPerCell + 20, 60, 60));
    }
  }

  // The letters keep their size in the cell, but never fall below
  // `minLetterPixels` on the device, so they stay readable at small scales.
  const double unitsToPixels = target.height() / (height * kUnitsPerCell);
  int pixelSize = kLetterPixelSize;
  // The wanted device pixels are turned into cell units and then limited. With cells 20 pixels
  // high a unit is 0.2 pixels: a minimum of 8 gives size 40, while a minimum of 15 would need 75
  // and is held at 60.
  if (minLetterPixels > 0 && unitsToPixels > 0)
    pixelSize = std::clamp(static_cast<int>(std::ceil(minLetterPixels / unitsToPixels)), kLetterPixelSize,
                           kMaxLetterPixelSize);
  QFont font(QStringLiteral("Arial Cyr"));
  font.setPixelSize(pixelSize);
  // `outline`: a thin dark edge around each letter, so that yellow letters
  // read on the white cells too.
  // Letters from the cache are copied at device pixels: the units' transform
  // is applied here, and the painter's own is set aside meanwhile.
  const QTransform units = painter.deviceTransform();
  const QTransform world = painter.worldTransform();
  if (glyphs) {
    painter.setWorldTransform(QTransform());
    glyphs->Begin(painter);
  }
  // The font is captured by reference and is bold by the second call, so the metrics, the box and
  // the advances are worked out anew for each grid.
  const auto drawGrid = [&](const std::array<char, kGridCells>& grid, const QColor& colour, bool outline) {
    if (!glyphs) {
      painter.setFont(font);
      painter.setPen(colour);
    }
    const QFontMetrics metrics(font, painter.device());
    const QPen edge(kDoubtfulLetterEdge, pixelSize / 9.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    // Room for any letter around its text origin, its edge included.
    const double e = pixelSize / 9.0 + 1;
    const QRectF box(-pixelSize / 4.0 - e, -metrics.ascent() - e, metrics.maxWidth() + pixelSize / 2.0 + 2 * e,
                     metrics.height() + 2 * e);
    // Key of the cached image: the letter's byte goes in bits 0 to 7, the size starts at bit 8,
    // and bits 24 and 25 hold outline and bold. Bit 26, added below, marks the fill image of an
    // outlined letter. The colour is not in the key because here it changes only together with the
    // outline, so a further difference in look needs a bit of its own.
    const std::uint32_t look = static_cast<std::uint32_t>(pixelSize) << 8 | (outline ? 1u << 24 : 0u) |
                               (font.bold() ? 1u << 25 : 0u);
    const auto paint = [&](QPainter& p, QPointF origin, const QString& text) {
      if (!outline) {
        p.drawText(origin, text);
        return;
      }
      QPainterPath path;
      path.addText(origin, font, text);
      p.strokePath(path, edge);
      p.fillPath(path, colour);
    };
    // Half the advance of each letter met, measured once.
    std::array<int, 256> halfAdvance;
    // -1 marks a letter not measured yet, since 0 could be a real half advance.
    halfAdvance.fill(-1);
    for (int x = x0; x < x1; ++x)
      for (int y = y0; y < y1; ++y) {
        const char letter = RusUpperChar(grid[GridIndex(x, y)]);
        if (letter == ' ') continue;
        const auto byte = static_cast<unsigned char>(letter);
        const auto text = [letter] { return FromCp1251(std::string_view(&letter, 1)); };
        if (halfAdvance[byte] < 0) halfAdvance[byte] = metrics.horizontalAdvance(text()) / 2;
        // Centres the letter in its cell: in column 3 the centre is 350, and a half advance of 9
        // puts the left edge at 341. Text is drawn from its baseline, so the ascent is added to
        // the top.
        const int left = x * kUnitsPerCell + kUnitsPerCell / 2 - halfAdvance[byte];
        const int top = y * kUnitsPerCell + kUnitsPerCell / 2 - metrics.height() / 2;
        const QPoint origin(left, top + metrics.ascent());
        if (!glyphs) {
          paint(painter, origin, text());
          continue;
        }
        // The cached image is drawn around (0, 0), so the position goes in separately as a device
        // point, with the scale taken from the same transform.
        const QPointF device = units.map(QPointF(origin));
        if (!outline) {
          glyphs->Paint(painter, look | byte, device, units.m11(), units.m22(), box, [&](QPainter& p) {
            p.setFont(font);
            p.setPen(colour);
            paint(p, QPointF(0, 0), text());
          });
          continue;
        }
        // The edge and the fill are kept apart and laid on one after the
        // other, as drawing them straight lays them on.
        QPainterPath path;
        // Built on first use and shared by both images, so a letter whose edge and fill are
        // already cached costs no path.
        const auto outlineOf = [&] {
          if (path.isEmpty()) path.addText(QPointF(0, 0), font, text());
          return path;
        };
        glyphs->Paint(painter, look | byte, device, units.m11(), units.m22(), box,
                      [&](QPainter& p) { p.strokePath(outlineOf(), edge); });
        glyphs->Paint(painter, look | 1u << 26 | byte, device, units.m11(), units.m22(), box,
                      [&](QPainter& p) { p.fillPath(outlineOf(), colour); });
      }
  };
  // Doubtful letters go first, so in a cell with a letter in both grids the black certain one lies
  // on top.
  drawGrid(DoubtfulLetters, QColor(255, 255, 0), true);
  font.setBold(true);
  drawGrid(CertainLetters, QColor(0, 0, 0), false);
  if (glyphs) {
    glyphs->End();
    painter.setWorldTransform(world);
  }
  painter.restore();
}

// --- Computer opponents and turns --------------------------------------------------

void TCrossGame::BuildComputerPlan() {
  const int level = Player2.Kind != kPersonPlayer ? Player2.Kind : Player1.Kind;
  // The count comes from the crossword and not from WordCount(), because StartGame draws the plan
  // before ResetAnswers has sized the word list.
  Plan = wf::BuildComputerPlan(level, Crossword ? Crossword->WordCount() : 0);
}

ComputerMove TCrossGame::ChooseComputerMove() const {
  return wf::ChooseComputerMove(Plan, WordCount(), [this](int n) { return static_cast<int>(Owner(n)); });
}

void TCrossGame::MakeComputerAnswer(const ComputerMove& move) {
  // A pass has word -1 and ends here. Otherwise PlaceAnswer books the word to CurrentPlayer, so
  // this has to run before the turn is passed on.
  if (!ValidWord(move.word)) return;
  PlaceAnswer(move.word, ComputerAnswer(CorrectAnswer(move.word), move.doubtful), false,
              move.doubtful ? kAnswerDoubtful : kAnswerCertain);
}

void TCrossGame::BookTurnTime(QTime& turnStart) {
  const QTime now = Now();
  PlayerOnTurn().TimeUsed += SecondsSince(turnStart, now);
  // Moving the start forward keeps the booked seconds from being counted again by the next tick or
  // booking.
  turnStart = now;
}

void TCrossGame::PassTurn(QTime& turnStart) {
  // The time is booked before the switch, because PlayerOnTurn() follows CurrentPlayer; the other
  // way round the seconds would go to the opponent.
  BookTurnTime(turnStart);
  CurrentPlayer = CurrentPlayer == 1 ? 2 : 1;
}

// --- Scoring -----------------------------------------------------------------------

WordClass TCrossGame::ClassOf(int i) const { return ClassifyWord(AnswerState(i), Answer(i), CorrectAnswer(i)); }

OnePlayerScore TCrossGame::OnePlayerResult() const {
  std::vector<WordClass> classes;
  classes.reserve(WordStates.size());
  for (int i = 0; i < WordCount(); ++i) classes.push_back(ClassOf(i));
  return ScoreOnePlayer(classes, HintsTaken, ElapsedSeconds(), TimedGame);
}

void TCrossGame::WriteResultReport(RichTextSink& sink) const { wf::WriteResultReport(OnePlayerResult(), sink); }

void TCrossGame::WriteAnswersPage(RichTextSink& sink) const {
  std::vector<AnsweredWord> words;
  words.reserve(WordStates.size());
  for (int i = 0; i < WordCount(); ++i) words.push_back({CorrectAnswer(i), ClassOf(i), Answer(i)});
  wf::WriteAnswersPage(words, sink);
}

TwoPlayerResult TCrossGame::TwoPlayerResults() const {
  std::vector<OwnedWord> words;
  words.reserve(WordStates.size());
  for (int i = 0; i < WordCount(); ++i)
    words.push_back({ClassOf(i), Owner(i), static_cast<int>(WordCells(i).size())});
  return ScoreTwoPlayers(words, {Player1.HintsTaken, Player1.TimeUsed}, {Player2.HintsTaken, Player2.TimeUsed},
                         TimedGame);
}

PlayerTally TCrossGame::CurrentPlayerTally() const {
  PlayerTally t;
  for (int i = 0; i < WordCount(); ++i) {
    // An unowned word has owner 0, which matches no player in a two-player game, where
    // CurrentPlayer is 1 or 2.
    if (Owner(i) != CurrentPlayer) continue;
    if (AnswerState(i) == kAnswerCertain) ++t.certain;
    if (AnswerState(i) == kAnswerDoubtful) ++t.doubtful;
    // Certain and doubtful words count their cells alike, and a crossing cell counts once for each
    // owned word that runs through it.
    t.letters += static_cast<int>(WordCells(i).size());
  }
  t.hints = PlayerOnTurn().HintsTaken;
  return t;
}

int TCrossGame::ExpectedPoints() const {
  // A one-player game is estimated from the whole word list and the game's own hint count; the
  // tally by owner serves two-player games.
  if (TwoPlayerMode == 0) {
    const AnswerCountsResult c = AnswerCounts();
    return ExpectedPointsOnePlayer(c.certain, c.doubtful, HintsTaken);
  }
  return ExpectedPointsTwoPlayer(CurrentPlayerTally());
}

}  // namespace wf
