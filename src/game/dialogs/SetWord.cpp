/*
 * Lets the player enter, clear or get by hint the answer to one word, without blocking the main
 * window. ShowWord picks the word and sets shownWord_, shownMask_ and editable_, on which the
 * handlers rely. A typed answer goes from a button or Enter through PlaceTypedAnswer and
 * ValidateEntry to the game; the host is then asked to pass the turn in a two-player game and to
 * redraw. PassTurn may lead to another word being shown, so the handlers change the current word
 * in the game before that call.
 */
#include "game/dialogs/SetWord.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

#include "game/CrossGame.h"
#include "game/MaskDrawing.h"
#include "game/dialogs/DialogArt.h"
#include "platform/PaintBox.h"
#include "platform/Panel.h"
#include "platform/PlainText.h"
#include "util/ConstRus.h"
#include "util/Cp1251.h"
#include "util/Global.h"
#include "util/Messages.h"

namespace wf {
namespace {

constexpr int kClientHeight = 88;
constexpr int kTwoPlayerWidth = 320;
constexpr int kOnePlayerWidth = 260;
constexpr int kRightPanelWidth = 261;
constexpr int kButtonSide = 40;
constexpr int kButtonIconSide = 28;
constexpr int kHintLimit = 5;
constexpr int kHintQuestionCost = -kHintCost;  // the question names the cost as a negative number
// The letters an answer may hold; everything else typed is dropped.
constexpr const char* kAnswerLetters = "абвгдеёжзийклмнопрстуфхчцшщъыьюяэ";

QPushButton* MakeButton(QWidget* parent, const QIcon& icon, const char* hint, int x, int y) {
  auto* button = new QPushButton(parent);
  button->setGeometry(x, y, kButtonSide, kButtonSide);
  button->setIcon(icon);
  button->setIconSize(QSize(kButtonIconSide, kButtonIconSide));
  button->setToolTip(Text(hint));
  button->setAccessibleName(Text(hint));
  button->setAutoDefault(false);
  return button;
}

}  // namespace

TfmSetWord::TfmSetWord(QWidget* parent) : QDialog(parent) {
  setWindowTitle(Text(msg::kSetWordCaption));
  // No border icons, fixed size, above the main window.
  setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint);
  setFont(DialogFont());
  setModal(false);

  pnPlayer = new Panel(this, Panel::Bevel::Raised);
  pbPlayerPict = new PaintBox(pnPlayer);
  pbPlayerPict->setGeometry(5, 4, kPlayerPictureWidth, kPlayerPictureHeight);
  pbPlayerPict->onPaint = [this](QPainter& p) { pbPlayerPictPaint(p); };
  lbPlayerName = new QLabel(Text(msg::kPlayerHeader), pnPlayer);
  MakePlainLabel(*lbPlayerName);
  lbPlayerName->setGeometry(0, 72, 58, 14);
  lbPlayerName->setAlignment(Qt::AlignCenter);
  lbPlayerName->setAutoFillBackground(true);
  SetNavyText(*lbPlayerName);

  pnAnswer = new Panel(this, Panel::Bevel::None);
  bvAnswer = new QFrame(pnAnswer);
  bvAnswer->setGeometry(4, 4, 172, 81);
  bvAnswer->setFrameShape(QFrame::Box);
  bvAnswer->setFrameShadow(QFrame::Sunken);
  lbMaskCaption = new QLabel(Text(msg::kSetWordMask), pnAnswer);
  lbMaskCaption->move(12, 16);
  pbMask = new PaintBox(pnAnswer);
  pbMask->setGeometry(48, 16, 121, 13);
  pbMask->onPaint = [this](QPainter& p) { pbMaskPaint(p); };
  edWord = new QLineEdit(pnAnswer);
  edWord->setGeometry(12, 36, 157, 22);
  edWord->setToolTip(Text(msg::kSetWordWord));
  edWord->setPlaceholderText(Text(msg::kSetWordWord));
  lbLengthCaption = new QLabel(Text(msg::kSetWordLength), pnAnswer);
  lbLengthCaption->move(12, 63);
  lbWordLen = new QLabel(QStringLiteral("0"), pnAnswer);
  lbWordLen->setGeometry(148, 63, 20, 14);
  lbWordLen->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  SetNavyText(*lbWordLen);

  btOk = MakeButton(pnAnswer, CertainIcon(), msg::kSetWordCertain, 180, 4);
  btOk->setDefault(true);
  btOk2 = MakeButton(pnAnswer, DoubtfulIcon(), msg::kSetWordDoubtful, 220, 4);
  btHint = MakeButton(pnAnswer, HintIcon(), msg::kSetWordHint, 180, 45);
  btClear = MakeButton(pnAnswer, ClearIcon(), msg::kSetWordClear, 220, 45);
  connect(btOk, &QPushButton::clicked, this, [this] { btOkClick(); });
  connect(btOk2, &QPushButton::clicked, this, [this] { btOk2Click(); });
  connect(btHint, &QPushButton::clicked, this, [this] { btHintClick(); });
  connect(btClear, &QPushButton::clicked, this, [this] { btClearClick(); });
  // While a host is set, Tab chooses another word instead, so this order matters for the focus
  // moves Qt makes itself, such as when the focused control is disabled.
  setTabOrder(edWord, btHint);
  setTabOrder(btHint, btOk);
  setTabOrder(btOk, btOk2);
  setTabOrder(btOk2, btClear);

  SetTwoPlayerLayout(true);
  ShowWord(-1);
}

TfmSetWord::~TfmSetWord() = default;

// The game is used through this pointer until the next call, so replace it before the game is
// freed. Showing -1 drops the word index and mask that belonged to the previous game.
void TfmSetWord::SetGame(TCrossGame* game, SetWordHost* host) {
  game_ = game;
  host_ = host;
  ShowWord(-1);
}

void TfmSetWord::SetTwoPlayerLayout(bool twoPlayer) {
  const int width = twoPlayer ? kTwoPlayerWidth : kOnePlayerWidth;
  setFixedSize(width, kClientHeight);
  // The answer panel sits at the right edge. With two players 320 - 261 leaves 59 pixels for the
  // player panel; with one, 260 - 261 gives x -1, which is why the player panel's width is held at
  // 0 or more.
  pnAnswer->setGeometry(width - kRightPanelWidth, 0, kRightPanelWidth, kClientHeight);
  pnPlayer->setGeometry(0, 0, std::max(0, width - kRightPanelWidth), kClientHeight);
  pnPlayer->setVisible(twoPlayer);
}

bool TfmSetWord::TwoPlayer() const { return game_ && game_->TwoPlayerMode != 0; }

bool TfmSetWord::HasShownWord() const { return game_ && shownWord_ >= 0 && shownWord_ < game_->WordCount(); }

void TfmSetWord::ShowWord(int i) {
  shownWord_ = (game_ && i >= 0 && i < game_->WordCount()) ? i : -1;

  if (TwoPlayer()) {
    const TPlayer& player = game_->PlayerOnTurn();
    QPalette palette = lbPlayerName->palette();
    palette.setColor(QPalette::Window, PlayerColour(player.Colour));
    palette.setColor(QPalette::WindowText, PlayerNameTextColour(player.Colour));
    lbPlayerName->setPalette(palette);
    lbPlayerName->setText(FromCp1251(player.Name));
    pbPlayerPict->update();
  }

  bool editable = shownWord_ >= 0;
  if (editable && TwoPlayer()) {
    // Owner 0 leaves the word open to either player; while player 1 is on turn, a word of player 2
    // is closed.
    const std::uint8_t owner = game_->Owner(shownWord_);
    // A person never answers for a computer on turn (it moves at the next tick).
    editable = (owner == 0 || owner == game_->CurrentPlayer) && !game_->PlayerOnTurn().IsComputer();
  }
  for (QWidget* control : {static_cast<QWidget*>(btOk), static_cast<QWidget*>(btOk2), static_cast<QWidget*>(btHint),
                           static_cast<QWidget*>(btClear), static_cast<QWidget*>(lbWordLen),
                           static_cast<QWidget*>(edWord)})
    control->setEnabled(editable);
  // The fields are emptied first and filled only for an editable word, so a closed word shows no
  // answer, no mask and length 0.
  edWord->clear();
  shownMask_.clear();
  lbWordLen->setText(QStringLiteral("0"));
  if (editable) {
    lbWordLen->setText(QString::number(game_->Crossword->Words.Cells(shownWord_)));
    edWord->setText(FromCp1251(game_->Answer(shownWord_)));
    // This copy is what pbMaskPaint draws and ValidateEntry compares with until the next ShowWord.
    shownMask_ = game_->MaskWithoutOwnAnswer(shownWord_);
    const int hints = TwoPlayer() ? game_->PlayerOnTurn().HintsTaken : game_->HintsTaken;
    btHint->setEnabled(hints < kHintLimit);
  }
  // A word the other player answered stays shown but closed: no handler acts on it.
  editable_ = editable;
  pbMask->update();
}

// Checks the typed text in the order alphabet, length, mask. `word` is written only on success; on
// failure the caller must leave the game as it is.
bool TfmSetWord::ValidateEntry(std::string& word) {
  if (!HasShownWord() || !editable_) return false;
  // The crossword alphabet writes ё as е: a typed ё counts as е wherever the
  // answer is checked, placed or compared.
  QString typed = edWord->text();
  typed.replace(QChar(u'ё'), QChar(u'е')).replace(QChar(u'Ё'), QChar(u'Е'));
  // Windows-1251 has one byte per letter, so the sizes below count letters and each byte lines up
  // with one mask cell.
  const std::string lowered = RusLowerCase(ToCp1251(typed));
  static const std::string allowed = Cp1251(kAnswerLetters);
  std::string cleaned;
  for (char c : lowered)
    if (allowed.find(c) != std::string::npos) cleaned += c;
  // Dropping a character shortens the text, so differing sizes mean the entry must be rewritten:
  // "лес 1" becomes "лес" and then passes for a word of 3 cells.
  if (cleaned.size() != lowered.size()) edWord->setText(FromCp1251(cleaned));

  if (static_cast<int>(cleaned.size()) != game_->Crossword->Words.Cells(shownWord_)) {
    CurrentMessages().ShowMessage(Text(msg::kWrongLength));
    edWord->setFocus();
    return false;
  }
  bool disagrees = false;
  for (std::size_t k = 0; k < cleaned.size() && k < shownMask_.size(); ++k) {
    const MaskCell& cell = shownMask_[k];
    // Cells without a letter or with '?' accept anything: a mask of к, blank, т lets "кот" and
    // "кит" pass, while "лот" brings up the question.
    if (cell.letter != ' ' && cell.letter != '?' && cell.kind != mkEmpty && cell.letter != cleaned[k]) disagrees = true;
  }
  // A mismatch does not forbid the answer, since the crossing one may be wrong; the player can
  // insist.
  if (disagrees && !CurrentMessages().AskWarning(Text(msg::kMaskMismatch))) return false;
  word = cleaned;
  return true;
}

bool TfmSetWord::PlaceTypedAnswer(AnswerStatus state) {
  std::string word;
  if (!ValidateEntry(word)) return false;
  // Placed before PassTurn, after which shownWord_ may stand for another word. The redraw follows
  // the pass, so it shows the new turn as well.
  game_->PlaceAnswer(shownWord_, word, false, state);
  if (TwoPlayer() && host_) host_->PassTurn();
  if (host_) host_->RedrawGame();
  pbMask->update();
  return true;
}

void TfmSetWord::btOkClick() { PlaceTypedAnswer(kAnswerCertain); }

void TfmSetWord::btOk2Click() { PlaceTypedAnswer(kAnswerDoubtful); }

void TfmSetWord::btHintClick() {
  if (!HasShownWord() || !editable_) return;
  // A reference, so the increment below reaches the counter of the player on turn or, in a
  // one-player game, that of the game.
  std::uint8_t& hints = TwoPlayer() ? game_->PlayerOnTurn().HintsTaken : game_->HintsTaken;
  if (hints >= kHintLimit) return;
  if (!CurrentMessages().AskWarning(FormatMsg(msg::kAskHint, {static_cast<long long>(kHintQuestionCost)}))) return;
  if (game_->AnswerState(shownWord_) != kNoAnswer) {
    CurrentMessages().ShowMessage(Text(msg::kClearFirst));
    return;
  }
  game_->PlaceAnswer(shownWord_, game_->CorrectAnswer(shownWord_), false, kAnswerCertain);
  // Counted before the turn passes or the word is shown again: at the fifth hint, ShowWord then
  // finds 5 and turns the button off.
  ++hints;
  if (TwoPlayer()) {
    // The host books the turn's time to the player who took the hint, then
    // gives the turn away.
    if (host_) host_->PassTurn();
  } else {
    ShowWord(shownWord_);
  }
  if (host_) host_->RedrawGame();
}

void TfmSetWord::btClearClick() {
  if (!HasShownWord() || !editable_) return;
  game_->ClearAnswer(shownWord_);
  // In a two-player game clearing uses up the turn, just as an answer does.
  if (TwoPlayer() && host_) host_->PassTurn();
  if (host_) host_->RedrawGame();
  pbMask->update();
  if (host_) host_->AllowFinishQuestion();
}

void TfmSetWord::pbMaskPaint(QPainter& painter) {
  painter.fillRect(pbMask->rect(), palette().color(QPalette::Button));
  if (!HasShownWord() || shownMask_.empty()) return;
  painter.setBackgroundMode(Qt::TransparentMode);
  DrawMask(painter, shownMask_, game_->AnswerState(shownWord_), font(), QPoint(2, QFontMetrics(font()).ascent()));
}

void TfmSetWord::pbPlayerPictPaint(QPainter& painter) {
  DrawPlayerImage(painter, pbPlayerPict->rect(), palette().color(QPalette::Button),
                  TwoPlayer() ? game_->PlayerOnTurn().Picture : QImage());
}

// A close request from the system is refused; the window stays until the program hides or destroys
// it.
void TfmSetWord::closeEvent(QCloseEvent* event) { event->ignore(); }

// Escape arrives here through QDialog. The base method is not called, as it would hide the dialog;
// the host is told instead.
void TfmSetWord::reject() {
  if (host_) host_->ReturnToGrid();
}

void TfmSetWord::keyPressEvent(QKeyEvent* event) {
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  // Enter on the numeric keypad carries this modifier and must work like the main one.
  const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
  if (!enter || (mods != Qt::NoModifier && mods != Qt::ShiftModifier)) {
    QDialog::keyPressEvent(event);
    return;
  }
  // Enter on a closed word is swallowed and does not move on to another word.
  if (!editable_) return;
  // The host may pass the turn and choose another word: the dialog is shown anew.
  if (PlaceTypedAnswer(mods == Qt::ShiftModifier ? kAnswerDoubtful : kAnswerCertain) && host_)
    host_->ChooseNextWord(false);
}

bool TfmSetWord::focusNextPrevChild(bool next) {
  // Only Tab itself: Qt also moves the focus on when the focused control is
  // disabled or hidden.
  const QWidget* from = QApplication::focusWidget();
  if (!host_ || !from || from->window() != this || !from->isEnabled() || !from->isVisible())
    return QDialog::focusNextPrevChild(next);
  // Tab arrives with `next` true and passes false, the same as after Enter; Shift+Tab passes true.
  // The result true tells Qt that the key is dealt with, so it does not move the focus itself.
  host_->ChooseNextWord(!next);
  return true;
}

}  // namespace wf
