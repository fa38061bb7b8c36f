#pragma once
// TCrossGame: one game of a scanword. It owns the crossword being played,
// every word's answer and how it was entered, the two letter grids that show
// the entered letters, the two players, whose turn it is, the clock and the
// hint count. The main window creates one per game and drives it; the word
// entry dialog, the computer opponents, scoring and the saved game file all
// work through the operations here. No widget code.

#include <QTime>
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "crossword/Crossword.h"
#include "game/ComputerPlan.h"
#include "game/Player.h"
#include "game/Scoring.h"
#include "game/WordState.h"
#include "platform/Picture.h"
#include "render/GridScene.h"
#include "template/Shablon.h"

class QPainter;
class QRectF;

namespace wf {

class TGraphCollection;
class TGlyphCache;
class RichTextSink;

inline constexpr int kGridSide = 200;
inline constexpr std::size_t kGridCells = static_cast<std::size_t>(kGridSide) * kGridSide;

struct AnswerCountsResult {
  int certain = 0;   // words with AnswerState 0
  int doubtful = 0;  // words with AnswerState 1
  int words = 0;     // all words
};

struct CompletedWord {
  bool found = false;
  int word = -1;
  std::string letters;  // certain letter, or the doubtful one where the certain grid is empty
};

class TCrossGame {
 public:
  TCrossGame();
  ~TCrossGame();
  TCrossGame(const TCrossGame&) = delete;
  TCrossGame& operator=(const TCrossGame&) = delete;

  // --- Starting, saving, resuming -------------------------------------------

  // Prepares a new game on the scanword file at `path`: style file, letters off
  // and clues on, the crossword content, advertising pictures from `pictures`
  // into empty clue blocks, the computer plan, fresh answers. Shows nothing:
  // what went wrong is added to `errors` in order. False for a missing file
  // ("Не могу открыть файл %s!"), a file that is not a crossword or fails to
  // load (its read or template error, then "Ошибка формата файла %s") or a
  // crossword of another kind; the caller then discards the game. An
  // unreadable style file ("Ошибка чтения файла стилей %s") is an error too,
  // but the game starts. A word of the file that does not fit is put to
  // `askUnplaced`, after the errors added before it.
  bool StartGame(const std::string& path, const TGraphCollection& pictures, const UnplacedWordQuestion& askUnplaced,
                 Errors& errors);
  // Resumes the game stored in SaveFile. False for a missing file (no error),
  // after the read error, or after "Ошибка формата файла %s" naming SaveFile
  // for a damaged file or a crossword that cannot be started (StartGame's
  // errors come first); the caller then discards the game.
  bool LoadGame(const TGraphCollection& pictures, const UnplacedWordQuestion& askUnplaced, Errors& errors);
  // Writes the game to SaveFile. The new file is written beside the old one and
  // replaces it only when complete. False after adding "Ошибка записи в файл %s".
  bool SaveGame(Errors& errors) const;
  // The saved game file's bytes for this game.
  std::string SavedGameBytes() const;

  // --- Word states ----------------------------------------------------------
  // Readers take a word index; an index outside the list gives 2, false, 0, "".
  // Writers do nothing for such an index.

  int WordCount() const { return static_cast<int>(WordStates.size()); }
  AnswerStatus AnswerState(int i) const;
  bool AutoFilled(int i) const;
  std::uint8_t Owner(int i) const;
  std::string Answer(int i) const;
  void SetAnswerState(int i, AnswerStatus state);
  void SetAutoFilled(int i, bool on);
  void SetOwner(int i, std::uint8_t owner);
  // Keeps the state, AutoFilled and owner and replaces the answer.
  void SetAnswer(int i, const std::string& text);

  // The one way an answer is entered: sets the word's state, answer and
  // AutoFilled, the owner to CurrentPlayer, rebuilds the grids and then
  // completes, one after another, every unanswered word whose cells all hold
  // letters, with the same state and owner and AutoFilled set.
  void PlaceAnswer(int i, const std::string& answer, bool autoFilled, AnswerStatus state);
  // Removes a word's answer: state 2, owner 0, no answer; AutoFilled stays,
  // and nothing is completed.
  void ClearAnswer(int i);
  // The first unanswered word every cell of which holds a letter.
  CompletedWord FindCompletedWord() const;
  // Refills both grids from the answered words in index order; where two
  // answers of the same kind disagree the later one goes to the other grid.
  void RebuildLetterGrids();
  // Empties every answer, draws the grid picture, rebuilds the grids.
  void ResetAnswers();

  // What the letter grids hold in the word's cells.
  WordMask Mask(int i) const;
  // The mask as the crossing words give it, without the word's own letters.
  // Changes nothing.
  WordMask MaskWithoutOwnAnswer(int i) const;

  char CertainLetter(int x, int y) const { return CertainLetters[GridIndex(x, y)]; }
  char DoubtfulLetter(int x, int y) const { return DoubtfulLetters[GridIndex(x, y)]; }
  void SetCertainLetter(int x, int y, char c) { CertainLetters[GridIndex(x, y)] = c; }

  // Cells of word i as grid indexes x * 200 + y, in the word's order.
  const std::vector<int>& WordCells(int i) const;
  // The crossword's correct answer of word i ("" outside the list).
  std::string CorrectAnswer(int i) const;

  // --- Clock and counts -----------------------------------------------------

  // SavedSeconds + RunSeconds.
  int ElapsedSeconds() const { return SavedSeconds + RunSeconds; }
  AnswerCountsResult AnswerCounts() const;
  // The seconds the clock shows at `now` for a turn or run that began at
  // `turnStart`. One-player game: sets RunSeconds to the seconds since
  // turnStart and returns ElapsedSeconds(). Two-player game: the current
  // player's TimeUsed plus the seconds since turnStart.
  int TickClock(const QTime& turnStart, const QTime& now);

  // --- Drawing --------------------------------------------------------------

  // Paints the entered letters (and rings in the cells of `selected`, unless
  // it is -1) over the grid, scaled from 100 units per cell onto `target`.
  // Doubtful (yellow) letters get a thin dark edge. `minLetterPixels` > 0:
  // letters are at least that many pixels high on the painter's device
  // (assuming the painter itself is not scaled), up to 60 % of a cell.
  // `visible` (painter coordinates, if given): only the letters of the cells
  // that meet it are painted. `glyphs` (if given): letters are copied from
  // images kept there, made the first time a letter is met.
  void PaintLetters(QPainter& painter, const QRectF& target, int selected, int minLetterPixels = 0,
                    const QRectF* visible = nullptr, TGlyphCache* glyphs = nullptr) const;

  // --- Computer opponents and turns -----------------------------------------

  // Draws the computer plan from the players' kinds: the second player's kind
  // when it is not 0, else the first player's.
  void BuildComputerPlan();
  // The current player as an object (Player1 when CurrentPlayer is 1, else Player2).
  TPlayer& PlayerOnTurn() { return CurrentPlayer == 1 ? Player1 : Player2; }
  const TPlayer& PlayerOnTurn() const { return CurrentPlayer == 1 ? Player1 : Player2; }
  // The move a computer on turn would make now: the first plan entry whose
  // word has no owner; word -1 when none is left.
  ComputerMove ChooseComputerMove() const;
  // Answers the chosen word with its correct answer (for a doubtful move
  // perhaps with one letter wrong), certain or doubtful as planned.
  void MakeComputerAnswer(const ComputerMove& move);
  // Books the seconds from `turnStart` to Now() to the current player's
  // TimeUsed and sets `turnStart` to Now().
  void BookTurnTime(QTime& turnStart);
  // BookTurnTime, then the turn goes to the other player (2 after 1, else 1).
  void PassTurn(QTime& turnStart);

  // --- Scoring --------------------------------------------------------------

  WordClass ClassOf(int i) const;
  OnePlayerScore OnePlayerResult() const;
  void WriteResultReport(RichTextSink& sink) const;
  void WriteAnswersPage(RichTextSink& sink) const;
  TwoPlayerResult TwoPlayerResults() const;
  // The current player's certain and doubtful words, letters of all owned
  // words and hints.
  PlayerTally CurrentPlayerTally() const;
  // The status bar's estimate: the game's in a one-player game, the current
  // player's in a two-player game.
  int ExpectedPoints() const;

  // --- Fields ---------------------------------------------------------------

  std::int32_t SavedSeconds = 0;            // seconds of play before this run
  std::unique_ptr<TSkanword> Crossword;     // none until a game is started
  std::vector<WordState> WordStates;        // per word, in word-number order
  std::array<char, kGridCells> CertainLetters;   // [x * 200 + y], ' ' = no letter
  std::array<char, kGridCells> DoubtfulLetters;
  std::uint8_t HintsTaken = 0;              // one-player hints
  std::string CrosswordFile;                // exactly as passed to StartGame
  std::string SaveFile;
  std::int32_t RunSeconds = 0;              // one-player seconds of this run
  bool TimedGame = true;
  std::uint8_t TwoPlayerMode = 0;           // 0 one player, 1 two players
  TPlayer Player1;
  TPlayer Player2;
  std::uint8_t CurrentPlayer = 0;           // 0 one-player; 1 or 2
  // The crossword's drawing without letters, with its clue texts laid out,
  // drawn in parts where it is shown.
  TGridScene GridScene;
  ComputerPlan Plan;

 private:
  static std::size_t GridIndex(int x, int y) {
    return static_cast<std::size_t>(x) * kGridSide + static_cast<std::size_t>(y);
  }
  void FillAdvertisingPictures(const TGraphCollection& pictures);
  // Fills the two grids (200 x 200 each) from the answered words, leaving out `skipWord`.
  void FillLetterGrids(char* certain, char* doubtful, int skipWord) const;
  WordMask MaskOf(int i, const char* certain, const char* doubtful) const;
  void BuildWordCells();
  bool ValidWord(int i) const { return i >= 0 && i < WordCount(); }
  WordState& state(int i) { return WordStates[static_cast<std::size_t>(i)]; }
  const WordState& state(int i) const { return WordStates[static_cast<std::size_t>(i)]; }

  std::vector<std::vector<int>> wordCells_;
};

}  // namespace wf
