/*
 * Shows the result of a finished game in a tabbed window: a one-player report or a two-player
 * table, plus the page of answers. The constructor builds the pages once; ShowGame then clears the
 * text pages, has the game write into them through the sinks or fills the table's labels, and
 * leaves visible the result page that suits the game. Player pictures are kept in pictures_ and
 * painted on demand. When the dialog finishes, FormClose tells the host and schedules the window's
 * own deletion.
 */
#include "game/dialogs/ResultCheck.h"

#include <QLabel>
#include <QPainter>
#include <QTabWidget>
#include <QTextCursor>
#include <QTextEdit>

#include "game/CrossGame.h"
#include "game/dialogs/DialogArt.h"
#include "platform/PaintBox.h"
#include "platform/Panel.h"
#include "platform/PlainText.h"
#include "platform/Shell.h"
#include "util/ConstRus.h"
#include "util/Cp1251.h"
#include "util/ProductInfo.h"

namespace wf {
namespace {

constexpr int kClientWidth = 316;
// The 12 equals kKindHeight, which is declared further down; the two must change together, as the
// tabs and text pages grow by kKindHeight.
constexpr int kClientHeight = 284 + 12;  // the computer mark line (kKindHeight)
// The line under the players' names that marks a computer player; the table
// starts below it.
constexpr int kKindY = 86;
constexpr int kKindHeight = 12;
// Tab stops every 47 pixels, a pixel short of a rich edit's default half
// inch: the report's tabs then line every value up in one column in Arial of
// 11 pixels ("- из них уверенно: " is 95.5 pixels wide and must stay before
// the second stop).
constexpr int kTabStop = 47;
constexpr int kCaptionX = 4;
// Values end where the design's 49-pixel labels at 172 and 240 end; they
// reach further left so that "проигрыш" fits.
constexpr int kValueX[2] = {162, 230};
constexpr int kPictureX[2] = {170, 240};
// The right edges are 162 + 59 = 221 and 230 + 59 = 289, the same as 172 + 49 and 240 + 49.
constexpr int kValueWidth = 59;
constexpr int kValueHeight = 14;

const QColor kBlue(0, 0, 255);
const QColor kRed(255, 0, 0);

QTextEdit* MakeRichEdit(QWidget* page, const QRect& place, bool wrap) {
  auto* edit = new QTextEdit(page);
  edit->setGeometry(place);
  edit->setReadOnly(true);
  edit->setAcceptRichText(false);
  edit->setTabStopDistance(kTabStop);
  edit->setLineWrapMode(wrap ? QTextEdit::WidgetWidth : QTextEdit::NoWrap);
  edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  edit->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  // Set after setReadOnly, which picks its own interaction flags, so that text can also be
  // selected with the keyboard.
  edit->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  return edit;
}

}  // namespace

void RichEditSink::Append(const QString& text, const QColor& colour) {
  if (!edit_) return;
  // A separate cursor, moved to the end, adds the text there wherever the user's caret or
  // selection is.
  QTextCursor cursor(edit_->document());
  cursor.movePosition(QTextCursor::End);
  QTextCharFormat format;
  format.setForeground(colour);
  QString plain = text;
  plain.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  cursor.insertText(plain, format);
}

void RichEditSink::MoveCaretToStart() {
  if (!edit_) return;
  QTextCursor cursor(edit_->document());
  cursor.movePosition(QTextCursor::Start);
  // The cursor above is a copy; the edit's own caret moves only when it is handed over.
  edit_->setTextCursor(cursor);
  edit_->ensureCursorVisible();
}

// Gives 2:05 for 125 seconds. There are no hours, so 3725 seconds give 62:05.
QString FormatMinutesSeconds(int seconds) { return QString::asprintf("%d:%2.2d", seconds / 60, seconds % 60); }

TfmGameResult::TfmGameResult(QWidget* parent) : QDialog(parent) {
  setWindowTitle(Text(msg::kResultCaption));
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint);
  setFont(DialogFont());
  setFixedSize(kClientWidth, kClientHeight);
  setModal(false);

  pgGame = new QTabWidget(this);
  pgGame->setGeometry(4, 4, 309, 277 + kKindHeight);
  tsSinglePlayer = new QWidget;
  tsTwoPlayers = new QWidget;
  tsAnswer = new QWidget;
  // Both result pages bear the same caption; ShowOnlyResultPage later hides one of them, so the
  // user sees a single result tab.
  pgGame->addTab(tsSinglePlayer, Text(msg::kResultCaption));
  pgGame->addTab(tsTwoPlayers, Text(msg::kResultCaption));
  pgGame->addTab(tsAnswer, Text(msg::kAnswersPage));
  reResults = MakeRichEdit(tsSinglePlayer, QRect(0, 4, 301, 241 + kKindHeight), false);
  reAnswers = MakeRichEdit(tsAnswer, QRect(0, 3, 301, 242 + kKindHeight), true);
  resultsSink_ = RichEditSink(reResults);
  answersSink_ = RichEditSink(reAnswers);
  BuildTwoPlayerPage();

  // The user's close (title bar, system menu, Escape) ends the game.
  connect(this, &QDialog::finished, this, [this] { FormClose(); });

  CentreOnScreen(*this);
}

TfmGameResult::~TfmGameResult() = default;

void TfmGameResult::BuildTwoPlayerPage() {
  QWidget* page = tsTwoPlayers;
  pbLogo = new PaintBox(page);
  // The box starts 8 pixels left of the page and the logo is painted 8 pixels in, so the logo
  // covers x 0 to 156 of the page.
  pbLogo->setGeometry(-8, 12, 172, 50);
  // The logo is transparent around its rounded frame, so what lies behind the box has to be drawn
  // first.
  pbLogo->setAttribute(Qt::WA_OpaquePaintEvent, false);
  pbLogo->setCursor(Qt::PointingHandCursor);
  pbLogo->setToolTip(Text(product::kWebSite));
  const QPixmap logo = ProductLogo(156, 50);
  pbLogo->onPaint = [logo](QPainter& p) { p.drawPixmap(QPoint(8, 0), logo); };
  pbLogo->onClick = [this] { pbLogoClick(); };

  for (int k = 0; k < 2; ++k) {
    auto* frame = new Panel(page, Panel::Bevel::Lowered);
    frame->setGeometry(kPictureX[k], 4, 52, 68);
    auto* picture = new PaintBox(frame);
    picture->setGeometry(1, 1, 50, 66);
    // Reads pictures_[k] at paint time, so ShowTwoPlayerResult can replace the picture and just
    // ask for a repaint. `k` and `picture` are captured by value because they are locals of the
    // loop.
    picture->onPaint = [this, k, picture](QPainter& p) {
      DrawPlayerImage(p, picture->rect(), palette().color(QPalette::Button), pictures_[k]);
    };
    (k == 0 ? pbPlayerPict1 : pbPlayerPict2) = picture;
    lbPlayerName[k] = new QLabel(page);
    MakePlainLabel(*lbPlayerName[k]);
    lbPlayerName[k]->setGeometry(kPictureX[k], 72, 52, kValueHeight);
    lbPlayerName[k]->setAlignment(Qt::AlignCenter);
    // Without this the label would not paint the Window colour, which ShowTwoPlayerResult sets to
    // the player's colour.
    lbPlayerName[k]->setAutoFillBackground(true);
    lbPlayerKind[k] = new QLabel(page);
    lbPlayerKind[k]->setGeometry(kValueX[k], kKindY, kValueWidth + 8, kKindHeight);
    lbPlayerKind[k]->setAlignment(Qt::AlignCenter);
    QFont small = lbPlayerKind[k]->font();
    small.setPixelSize(10);
    lbPlayerKind[k]->setFont(small);
  }

  struct Row {
    int y;
    const char* caption;
    QLabel** values;
    QColor colour;
  };
  const Row rows[] = {
      {88, msg::kResultOfGame, lbResult, Qt::black},  {104, msg::kTotalPoints, lbScore, kBlue},
      {120, msg::kRightWords, lbBest1, kBlue},        {132, msg::kOfThemCertain, lbBest2, kBlue},
      {144, msg::kWithDoubt, lbBest3, kBlue},         {160, msg::kWrongWords, lbError1, kRed},
      {172, msg::kNotDoubted, lbError2, kRed},        {184, msg::kWereDoubtful, lbError3, kRed},
      {200, msg::kHintsTaken, lbHint, kRed},          {216, msg::kTimeSpent, lbTime, kBlue},
      {232, msg::kTimePenaltyColon, lbTimeErr, kRed},
  };
  for (const Row& row : rows) {
    auto* caption = new QLabel(Text(row.caption), page);
    // Each row moves down by kKindHeight to clear the computer mark: the first goes from 88 to
    // 100, and the mark ends at 98.
    caption->move(kCaptionX, row.y + kKindHeight);
    for (int k = 0; k < 2; ++k) {
      auto* value = new QLabel(QStringLiteral("0"), page);
      value->setGeometry(kValueX[k], row.y + kKindHeight, kValueWidth, kValueHeight);
      value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
      QPalette palette = value->palette();
      palette.setColor(QPalette::WindowText, row.colour);
      value->setPalette(palette);
      row.values[k] = value;
    }
  }
}

void TfmGameResult::ShowOnePlayerPage() {
  ShowOnlyResultPage(tsSinglePlayer, tsTwoPlayers);
}

void TfmGameResult::ShowTwoPlayerPage() {
  ShowOnlyResultPage(tsTwoPlayers, tsSinglePlayer);
}

// The hidden page is disabled as well: Ctrl+Tab steps over disabled pages but
// not over hidden ones.
void TfmGameResult::ShowOnlyResultPage(QWidget* shown, QWidget* hidden) {
  const int hiddenIndex = pgGame->indexOf(hidden);
  const int shownIndex = pgGame->indexOf(shown);
  pgGame->setTabVisible(hiddenIndex, false);
  pgGame->setTabEnabled(hiddenIndex, false);
  // These calls also undo an earlier choice of the other page, so the same window can switch
  // between the kinds of game.
  pgGame->setTabEnabled(shownIndex, true);
  pgGame->setTabVisible(shownIndex, true);
  pgGame->setCurrentWidget(shown);
}

void TfmGameResult::ShowTwoPlayerResult(const TwoPlayerResult& record, const TCrossGame& game) {
  record_ = record;
  const TPlayer* players[2] = {&game.Player1, &game.Player2};
  for (int k = 0; k < 2; ++k) {
    const TPlayer& player = *players[k];
    pictures_[k] = player.Picture;
    QPalette palette = lbPlayerName[k]->palette();
    palette.setColor(QPalette::Window, PlayerColour(player.Colour));
    palette.setColor(QPalette::WindowText, PlayerNameTextColour(player.Colour));
    lbPlayerName[k]->setPalette(palette);
    lbPlayerName[k]->setText(FromCp1251(player.Name));
    lbPlayerKind[k]->setText(player.IsComputer() ? Text(msg::kResultComputer) : QString());

    lbScore[k]->setText(QString::number(record.score[k]));
    lbBest1[k]->setText(QString::number(record.certainRight[k] + record.doubtfulRight[k]));
    lbBest2[k]->setText(QString::number(record.certainRight[k]));
    lbBest3[k]->setText(QString::number(record.doubtfulRight[k]));
    lbError1[k]->setText(QString::number(record.certainWrong[k] + record.doubtfulWrong[k]));
    lbError2[k]->setText(QString::number(record.certainWrong[k]));
    lbError3[k]->setText(QString::number(record.doubtfulWrong[k]));
    lbHint[k]->setText(QString::number(record.hints[k]));
    lbTime[k]->setText(FormatMinutesSeconds(record.time[k]));
    lbTimeErr[k]->setText(QString::number(record.penalty[k]));
  }
  const bool draw = record.score[0] == record.score[1];
  // On equal scores this gives 1, so it counts only together with the draw test. With 340 to 300
  // it is 0, and the first player's result turns bold.
  const int winner = record.score[0] > record.score[1] ? 0 : 1;
  for (int k = 0; k < 2; ++k) {
    QFont font = lbResult[k]->font();
    font.setBold(!draw && k == winner);
    lbResult[k]->setFont(font);
    lbResult[k]->setText(Text(draw ? msg::kDraw : (k == winner ? msg::kWin : msg::kLoss)));
  }
  // The labels repaint themselves when their text changes, but the paint boxes have to be told
  // that pictures_ is new.
  pbPlayerPict1->update();
  pbPlayerPict2->update();
}

void TfmGameResult::ShowGame(const TCrossGame& game) {
  // The sinks only append, so text from an earlier game has to go first.
  reResults->clear();
  reAnswers->clear();
  if (game.TwoPlayerMode != 0) {
    ShowTwoPlayerResult(game.TwoPlayerResults(), game);
    ShowTwoPlayerPage();
  } else {
    game.WriteResultReport(resultsSink_);
    ShowOnePlayerPage();
  }
  game.WriteAnswersPage(answersSink_);
  // Appending carries the caret to the end of the text; back at the start, the page opens at the
  // first answer.
  answersSink_.MoveCaretToStart();
}

void TfmGameResult::FormClose() {
  // The host is told while the window still exists. The deletion is deferred because this runs
  // inside the dialog's own finished signal, and an immediate delete would destroy the object
  // under the code that emits it.
  if (host_) host_->GameResultClosed();
  deleteLater();
}

void TfmGameResult::pbLogoClick() { OpenAddress(Text(product::kWebSite)); }

}  // namespace wf
