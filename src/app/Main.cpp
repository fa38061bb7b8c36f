#include "app/Main.h"

#include <QAction>
#include <QBoxLayout>
#include <QCloseEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>
#include <QStatusBar>
#include <QTimer>
#include <cmath>

#include "app/BannerStrip.h"
#include "app/StartupData.h"
#include "app/WordList.h"
#include "game/Player.h"
#include "media/GraphCollectionUnit.h"
#include "media/ReklamaUnit.h"
#include "platform/Fonts.h"
#include "platform/PaintBox.h"
#include "platform/Panel.h"
#include "platform/ProgramFolders.h"
#include "platform/Shell.h"
#include "util/ConstRus.h"
#include "util/Cp1251.h"
#include "util/IniFile.h"
#include "util/Messages.h"
#include "util/ProductInfo.h"
#include "util/Random.h"

namespace wf {
namespace {

// Sizes of the window and its controls, in pixels.
constexpr int kWindowWidth = 648;
constexpr int kWindowHeight = 500;
constexpr int kWindowMinSize = 500;
constexpr int kBannerHeight = 65;
constexpr int kWordsWidth = 180;
constexpr int kWordsMargin = 8;
constexpr int kWordListWidth = 165;
constexpr int kWordRowHeight = 13;
constexpr int kOprHeight = 180;
constexpr int kOprInfoWidth = 163;
constexpr int kOprInfoHeight = 165;
constexpr int kWordListGap = 20;  // pnWords height - pnOpr height - lbWords height
constexpr int kShowOffset = 2;    // pbShow sits at (2, 2) in pnCrossword
constexpr int kScrollBarThickness = 16;
constexpr int kScrollBarMax = 20;
constexpr int kStatusWidths[4] = {100, 150, 50, 100};
constexpr int kTimerInterval = 125;  // ms
constexpr int kIntroFrames = 150;

QString Text(const char* utf8) { return QString::fromUtf8(utf8); }

QAction* AddItem(QMenu* menu, const char* caption, const QKeySequence& shortcut, QObject* owner) {
  auto* action = new QAction(Text(caption), owner);
  action->setShortcut(shortcut);
  menu->addAction(action);
  return action;
}

QScrollBar* MakeScrollBar(Qt::Orientation orientation, QWidget* parent) {
  auto* bar = new QScrollBar(orientation, parent);
  bar->setRange(0, kScrollBarMax);
  bar->setPageStep(1);
  bar->setSingleStep(1);
  bar->setEnabled(false);
  if (orientation == Qt::Horizontal)
    bar->setFixedHeight(kScrollBarThickness);
  else
    bar->setFixedWidth(kScrollBarThickness);
  return bar;
}

FileDialogRequest Dialog(const char* title, const char* filter, const char* extension) {
  return FileDialogRequest{Text(title), Text(filter), QString::fromLatin1(extension), QString()};
}

}  // namespace

TfmMain::TfmMain(QWidget* parent) : QMainWindow(parent) {
  setWindowTitle(Text(msg::kMainCaption));
  // System menu, maximise and close boxes; no minimise box.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
  setFont(WindowFont());
  BuildMenu();
  BuildControls();
  resize(kWindowWidth, kWindowHeight);
  setMinimumSize(kWindowMinSize, kWindowMinSize);
  if (QScreen* desktop = screen()) move(desktop->availableGeometry().center() - rect().center());
  FormCreate();
}

TfmMain::~TfmMain() { FormDestroy(); }

void TfmMain::BuildMenu() {
  QMenuBar* bar = menuBar();
  miFile = bar->addMenu(Text(msg::kMenuGame));
  miNewCrossword = AddItem(miFile, msg::kMenuOnePlayer, QKeySequence(Qt::CTRL | Qt::Key_N), this);
  miTwoPlayerGame = AddItem(miFile, msg::kMenuTwoPlayers, QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_N), this);
  miChangePlayer = AddItem(miFile, msg::kMenuPassTurn, QKeySequence(Qt::Key_F10), this);
  miFile->addSeparator();
  miSaveCrossword = AddItem(miFile, msg::kMenuSave, QKeySequence(Qt::CTRL | Qt::Key_S), this);
  miOpenCrossword = AddItem(miFile, msg::kMenuOpen, QKeySequence(Qt::CTRL | Qt::Key_O), this);
  miCloseGame = AddItem(miFile, msg::kMenuFinishGame, QKeySequence(Qt::CTRL | Qt::Key_E), this);
  miFile->addSeparator();
  miExit = AddItem(miFile, msg::kMenuExit, QKeySequence(Qt::CTRL | Qt::Key_Q), this);

  miScale = bar->addMenu(Text(msg::kMenuScale));
  miScalePlus = AddItem(miScale, msg::kMenuScalePlus, QKeySequence(Qt::Key_F7), this);
  miScaleMinus = AddItem(miScale, msg::kMenuScaleMinus, QKeySequence(Qt::Key_F8), this);
  miScaleNormal = AddItem(miScale, msg::kMenuScaleNormal, QKeySequence(Qt::Key_F6), this);

  miRaznoe = bar->addMenu(Text(msg::kMenuMisc));
  miTimerGame = AddItem(miRaznoe, msg::kMenuTimerGame, QKeySequence(), this);
  miTimerGame->setCheckable(true);
  miTimerGame->setChecked(true);
  miJPGExport = AddItem(miRaznoe, msg::kMenuJpgExport, QKeySequence(Qt::CTRL | Qt::Key_J), this);
  miRaznoe->addSeparator();
  miAbout = AddItem(miRaznoe, msg::kMenuAbout, QKeySequence(Qt::CTRL | Qt::Key_I), this);

  const std::pair<QAction*, void (TfmMain::*)()> handlers[] = {
      {miNewCrossword, &TfmMain::miNewCrosswordClick},   {miTwoPlayerGame, &TfmMain::miTwoPlayerGameClick},
      {miChangePlayer, &TfmMain::miChangePlayerClick},   {miSaveCrossword, &TfmMain::miSaveCrosswordClick},
      {miOpenCrossword, &TfmMain::miOpenCrosswordClick}, {miCloseGame, &TfmMain::miCloseGameClick},
      {miExit, &TfmMain::miExitClick},                   {miScalePlus, &TfmMain::miScalePlusClick},
      {miScaleMinus, &TfmMain::miScaleMinusClick},       {miScaleNormal, &TfmMain::miScaleNormalClick},
      {miTimerGame, &TfmMain::miTimerGameClick},         {miJPGExport, &TfmMain::miJPGExportClick},
      {miAbout, &TfmMain::miAboutClick},
  };
  for (const auto& [action, handler] : handlers)
    connect(action, &QAction::triggered, this, [this, handler = handler] { (this->*handler)(); });
}

void TfmMain::BuildControls() {
  auto* client = new QWidget(this);
  auto* clientLayout = new QVBoxLayout(client);
  clientLayout->setContentsMargins(0, 0, 0, 0);
  clientLayout->setSpacing(0);
  setCentralWidget(client);

  // Panel1 fills everything above the banner strip: the view and the word
  // column side by side, the status bar under both.
  Panel1 = new Panel(client);
  auto* panelLayout = new QVBoxLayout(Panel1);
  panelLayout->setContentsMargins(0, 0, 0, 0);
  panelLayout->setSpacing(0);
  auto* row = new QHBoxLayout;
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(0);
  panelLayout->addLayout(row, 1);

  BuildCrosswordPanel();
  row->addWidget(pnCrossword, 1);
  BuildWordColumn();
  row->addWidget(pnWords);
  BuildStatusBar();
  panelLayout->addWidget(StatusBar);
  clientLayout->addWidget(Panel1, 1);
  BuildBannerStrip(client);
  clientLayout->addWidget(pnReklama);

  Timer = new QTimer(this);
  Timer->setInterval(kTimerInterval);
  connect(Timer, &QTimer::timeout, this, [this] { TimerTimer(); });
}

void TfmMain::BuildCrosswordPanel() {
  pnCrossword = new Panel(Panel1);
  pnCrossword->setMinimumSize(2 * kScrollBarThickness + 2 * kShowOffset, 2 * kScrollBarThickness + 2 * kShowOffset);
  pbShow = new PaintBox(pnCrossword);
  pbShow->move(kShowOffset, kShowOffset);
  sbHor = MakeScrollBar(Qt::Horizontal, pnCrossword);
  sbVer = MakeScrollBar(Qt::Vertical, pnCrossword);
  pbShow->onPaint = [this](QPainter& p) { pbShowPaint(p); };
  pbShow->onMouseDown = [this](Qt::MouseButton b, Qt::KeyboardModifiers s, int x, int y) { pbShowMouseDown(b, s, x, y); };
  pnCrossword->onResize = [this] { pnCrosswordResize(); };
  connect(sbHor, &QScrollBar::valueChanged, this, [this] { sbHorChange(); });
  connect(sbVer, &QScrollBar::valueChanged, this, [this] { sbVerChange(); });
}

void TfmMain::BuildWordColumn() {
  pnWords = new Panel(Panel1, Panel::Bevel::Raised);
  pnWords->setFixedWidth(kWordsWidth);
  lbWords = new WordList(
      kWordRowHeight, [this](QPainter& p, int i, QStyle::State s, const QRect& r) { lbWordsDrawItem(p, i, s, r); },
      pnWords);
  lbWords->setGeometry(kWordsMargin, kWordsMargin, kWordListWidth, kWordRowHeight);
  lbWords->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  QPalette faces = lbWords->palette();
  faces.setColor(QPalette::Base, faces.color(QPalette::Button));
  lbWords->setPalette(faces);
  lbWords->onChoose = [this] { lbWordsClick(); };
  pnOpr = new Panel(pnWords);
  pnOprInfo = new Panel(pnOpr, Panel::Bevel::Lowered);
  pnOprInfo->setGeometry(kWordsMargin, kWordsMargin, kOprInfoWidth, kOprInfoHeight);
  pbOprInfo = new PaintBox(pnOprInfo);
  pbOprInfo->setGeometry(pnOprInfo->contentsRect());
  pbOprInfo->onPaint = [this](QPainter& p) { pbOprInfoPaint(p); };
  pnWords->onResize = [this] { pnWordsResize(); };
}

void TfmMain::BuildStatusBar() {
  StatusBar = new QStatusBar(Panel1);
  StatusBar->setSizeGripEnabled(false);
  for (int i = 0; i < 4; ++i) {
    StatusPanels[i] = new QLabel(StatusBar);
    StatusPanels[i]->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    // As in every status bar of the desktop the program comes from, the last
    // panel reaches to the right edge, so the long texts of panel 3 fit.
    if (i < 3) {
      StatusPanels[i]->setFixedWidth(kStatusWidths[i]);
      StatusBar->addWidget(StatusPanels[i]);
    } else {
      StatusPanels[i]->setMinimumWidth(kStatusWidths[i]);
      StatusBar->addWidget(StatusPanels[i], 1);
    }
  }
}

void TfmMain::BuildBannerStrip(QWidget* client) {
  pnReklama = new Panel(client, Panel::Bevel::Raised);
  pnReklama->setFixedHeight(kBannerHeight);
  auto* bannerLayout = new QVBoxLayout(pnReklama);
  bannerLayout->setContentsMargins(pnReklama->frameWidth(), pnReklama->frameWidth(), pnReklama->frameWidth(),
                                   pnReklama->frameWidth());
  pbReklama = new PaintBox(pnReklama);
  bannerLayout->addWidget(pbReklama);
  pbReklama->onPaint = [this](QPainter& p) { pbReklamaPaint(p); };
  pbReklama->onClick = [this] { pbReklamaClick(); };
  pbReklama->onMouseMove = [this](Qt::KeyboardModifiers s, int x, int y) { pbReklamaMouseMove(s, x, y); };
  pnReklama->onResize = [this] { pnReklamaResize(); };
}

// ---- Window events ----

void TfmMain::FormCreate() {
  ListSyncing = false;
  SelectedWord = -1;
  SeedRandomFromClock();
  InitProgramFolders();
  ViewPicture = QPicture();
  ViewBitmap = QImage();
  const QString cross = QString::fromStdString(CrossFolder());
  OpenDialog = Dialog(msg::kDlgNewCrossword, msg::kFilterCrosswords, "cmg");
  OpenDialog.initialFolder = cross;
  OpenSVEDialog = Dialog(msg::kDlgOpenSaved, msg::kFilterSaved, "sve");
  OpenSVEDialog.initialFolder = cross;
  SaveSVEDialog = Dialog(msg::kDlgSaveGame, msg::kFilterSaved, "sve");
  SaveSVEDialog.initialFolder = cross;
  SaveDialog = Dialog(msg::kDlgExport, "JPG|*.jpg", "jpg");
  Mode = mdNoGame;
  Changed = false;
  ViewScale = kMaxViewScale;
  IntroPictures = std::make_unique<TReklama>();
  Banner = std::make_unique<TReklama>();
  Banner->SetBackground(palette().color(QPalette::Button));
  bannerStrip_ = std::make_unique<BannerStrip>(pbReklama);
  Pictures = std::make_unique<TGraphCollection>();
  Player1Settings = std::make_unique<TPlayer>();
  Player2Settings = std::make_unique<TPlayer>();
  ClearViewPicture();
  UpdateMenu();
}

void TfmMain::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  if (!shown_) {
    shown_ = true;
    FormShow();
  }
}

void TfmMain::FormShow() {
  ViewDirty = true;
  const std::string& folder = ProgramFolder();
  const bool introUsable = LoadIntroPictures(*IntroPictures, folder);
  if (introUsable) {
    introImages_ = IntroImages(*IntroPictures);
    Timer->start();
    BuildIntroBackground();
    RefreshAll();
  }
  bool dataUsable = false;
  IniFile ini(folder + "cross.ini");
  if (LoadBannerFile(*Banner, ini, folder)) {
    Banner->Attach(bannerStrip_.get());
    bannerStrip_->FollowBoxSize(Banner->Background());
    Banner->SetRectangle(QRect(QPoint(0, 0), pbReklama->size()));
    Banner->Start(0, TReklama::kModeRotating);
    dataUsable = true;
  }
  if (!LoadPictureCollection(*Pictures, folder)) dataUsable = false;
  miTimerGame->setChecked(ini.ReadBool("MAIN", "TIMERGAME", true));
  ReadPlayerProfiles(ini, *Player1Settings, *Player2Settings);
  // A failed check ends the program once every step has run and shown its message.
  if (!introUsable || !dataUsable) QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
}

void TfmMain::closeEvent(QCloseEvent* event) {
  if (Mode == mdClosing) {  // a second request while already closing
    event->accept();
    return;
  }
  bool canClose = true;
  FormCloseQuery(canClose);
  if (!canClose) {
    event->ignore();
    return;
  }
  FormClose();
  event->accept();
}

void TfmMain::FormCloseQuery(bool& canClose) {
  if (Mode != mdPlaying) return;
  canClose = AskCloseGame();
}

void TfmMain::FormClose() {
  SetMode(mdNoGame);
  SetMode(mdClosing);
}

void TfmMain::FormDestroy() {
  // Profiles are written only once they were read: a window that was never
  // shown would overwrite them with the defaults.
  if (shown_) WritePlayerProfiles(ProgramFolder() + "cross.ini", *Player1Settings, *Player2Settings);
  Timer->stop();
  Banner.reset();
  bannerStrip_.reset();
  IntroPictures.reset();
  Pictures.reset();
  Player1Settings.reset();
  Player2Settings.reset();
}

// ---- Modes and menu ----

void TfmMain::SetMode(TMode mode) {
  ViewDirty = true;
  if (mode == Mode) return;
  // Leaving mdPlaying hides the word entry dialog.
  Mode = mode;
  switch (mode) {
    case mdPlaying:
      Timer->start();
      TurnStart = QTime::currentTime();
      AskWhenFull = true;
      RefreshAll();
      break;
    case mdFinished:
      Timer->stop();
      RefreshAll();
      break;
    case mdClosing:
      Banner->Stop();
      RefreshAll();
      break;
    case mdNoGame:
      SelectedWord = -1;
      standInTwoPlayer_ = false;  // the game is destroyed
      lbWords->clear();
      ClearViewPicture();
      BuildIntroBackground();
      RefreshAll();
      SetIntroFrame(0);
      Timer->start();
      pbOprInfo->update();
      break;
  }
}

void TfmMain::RefreshAll() {
  pbShow->update();
  UpdateStatus();
  lbWords->viewport()->update();
  UpdateMenu();
}

void TfmMain::UpdateMenu() {
  if (Mode == mdClosing) return;
  const MenuEnabling e = MenuEnablingFor(Mode, IsTwoPlayerGame(), Changed, ViewScale);
  miChangePlayer->setEnabled(e.changePlayer);
  miSaveCrossword->setEnabled(e.save);
  miCloseGame->setEnabled(e.closeGame);
  miScalePlus->setEnabled(e.scalePlus);
  miScaleMinus->setEnabled(e.scaleMinus);
  miScaleNormal->setEnabled(e.scaleNormal);
  miTimerGame->setEnabled(e.timerGame);
  miJPGExport->setEnabled(e.jpgExport);
  if (Mode == mdNoGame) {
    SetStatusText(1, QString());
    SetStatusText(2, QString());
  }
}

bool TfmMain::IsTwoPlayerGame() const { return (Mode == mdPlaying || Mode == mdFinished) && standInTwoPlayer_; }

void TfmMain::EnterPlayingForTest(bool twoPlayer) {
  standInTwoPlayer_ = twoPlayer;
  SetMode(mdPlaying);
}

bool TfmMain::AskCloseGame() {
  if (Mode != mdPlaying) return true;
  const CloseGameAnswer answer = AskCloseRunningGame(CurrentMessages(), Changed);
  if (answer == CloseGameAnswer::Keep) return false;
  if (answer == CloseGameAnswer::SaveAndClose) miSaveCrosswordClick();
  SetMode(mdNoGame);
  return true;
}

void TfmMain::FinishGame(bool) {}

// ---- Crossword view ----

void TfmMain::pbShowPaint(QPainter& painter) {
  if (Mode == mdClosing) return;
  RenderView();
  painter.drawImage(0, 0, ViewBitmap);
}

void TfmMain::RenderView() {
  if (!ViewDirty) return;
  ViewDirty = false;
  ViewBitmap = QImage(pbShow->size(), QImage::Format_RGB32);
  ViewBitmap.fill(palette().color(QPalette::Button));
  QPainter painter(&ViewBitmap);
  if (Mode == mdNoGame) {
    painter.drawPicture(0, 0, ViewPicture);
    DrawIntro(painter);
  }
}

void TfmMain::DrawIntro(QPainter& painter) const {
  if (introImages_.size() < 3) return;
  const QImage& title = introImages_[1];
  const QImage& menu = introImages_[2];
  const double w = title.width();
  const int c = IntroFrame;
  // The title slides in from the left and rests with a tenth of it hidden;
  // the menu follows from x = -195 to its place at x = 0.
  if (c < 36)
    painter.drawImage(static_cast<int>(std::nearbyint(-w + w * c / 40)), 15, title);
  else if (c < 200)
    painter.drawImage(static_cast<int>(std::nearbyint(-w * 0.1)), 15, title);
  if (c > 28 && c < 70)
    painter.drawImage(5 * c - 340, 90, menu);
  else if (c >= 70)
    painter.drawImage(0, 90, menu);
}

void TfmMain::pbShowMouseDown(Qt::MouseButton, Qt::KeyboardModifiers, int x, int y) {
  if (Mode != mdNoGame || x <= 20 || x >= 200) return;
  // The intro menu's four choices (bounds exclusive).
  if (y > 90 && y < 120)
    miNewCrosswordClick();
  else if (y > 135 && y < 165)
    miTwoPlayerGameClick();
  else if (y > 180 && y < 210)
    miOpenCrosswordClick();
  else if (y > 225 && y < 255)
    OpenAddress(QString::fromUtf8(product::kWebSite));
}

void TfmMain::pnCrosswordResize() {
  const int w = pnCrossword->width();
  const int h = pnCrossword->height();
  sbHor->setGeometry(kShowOffset, h - sbHor->height(), w - sbVer->width() - 2, sbHor->height());
  sbVer->setGeometry(w - sbVer->width(), kShowOffset, sbVer->width(), h - sbHor->height() - 2);
  pbShow->resize(sbHor->width() - 2, sbVer->height() - 2);
  RebuildView();
  if (Mode == mdNoGame) BuildIntroBackground();
}

void TfmMain::sbHorChange() {
  ViewDirty = true;
  pbShow->update();
}

void TfmMain::sbVerChange() {
  ViewDirty = true;
  pbShow->update();
}

void TfmMain::RebuildView() {
  ViewDirty = true;
  if (Mode == mdNoGame) {
    sbHor->setEnabled(false);
    sbVer->setEnabled(false);
    return;
  }
  pbShow->update();
}

void TfmMain::ClearViewPicture() {
  ViewPicture = QPicture();
  ViewPicture.setBoundingRect(QRect(0, 0, 1, 1));
}

void TfmMain::BuildIntroBackground() {
  if (introImages_.empty() || introImages_[0].isNull()) return;
  const QImage& tile = introImages_[0];
  const int tw = tile.width(), th = tile.height();
  if (th < 2) return;  // rows advance by th - 1
  const QSize size = pbShow->size();
  ViewPicture = QPicture();
  QPainter painter(&ViewPicture);
  // Rows overlap by one pixel; a row ends with the first tile that starts
  // right of the picture.
  for (int x = 0, y = 0; y < size.height();) {
    painter.drawImage(x, y, tile);
    x += tw;
    if (x > size.width()) {
      x = 0;
      y += th - 1;
    }
  }
  painter.end();
  ViewPicture.setBoundingRect(QRect(QPoint(0, 0), size));
  ViewDirty = true;
}

void TfmMain::SetIntroFrame(int n) {
  IntroFrame = n;
  ViewDirty = true;
  pbShow->update();
}

void TfmMain::ScrollToWord(int) {}

void TfmMain::SetScale(int percent) {
  ViewScale = percent;
  SetStatusText(2, FormatMsg(msg::kStatusScale, {static_cast<long long>(percent)}));
  RebuildView();
  UpdateMenu();
}

// ---- Word list, clue panel and status bar ----

void TfmMain::lbWordsDrawItem(QPainter& painter, int, QStyle::State state, const QRect& rect) {
  if (Mode == mdClosing) return;
  const bool highlighted = state & (QStyle::State_Selected | QStyle::State_HasFocus);
  painter.fillRect(rect, highlighted ? QColor(Qt::white) : palette().color(QPalette::Button));
}

void TfmMain::lbWordsClick() {
  if (ListSyncing) return;
}

void TfmMain::SyncWordList(int) {}

void TfmMain::SelectWord(int i) {
  ViewDirty = true;
  SelectedWord = i;
  pbOprInfo->update();
  RefreshAll();
  Changed = true;
}

void TfmMain::pbOprInfoPaint(QPainter& painter) {
  painter.fillRect(pbOprInfo->rect(), palette().color(QPalette::Button));
}

void TfmMain::pnWordsResize() {
  lbWords->resize(kWordListWidth, std::max(kWordRowHeight, pnWords->height() - kOprHeight - kWordListGap));
  pnOpr->setGeometry(0, pnWords->height() - kOprHeight, pnWords->width(), kOprHeight);
}

void TfmMain::UpdateStatus() {
  SetStatusText(0, QString());
  SetStatusText(3, QString());
}

void TfmMain::SetStatusText(int panel, const QString& text) { StatusPanels[panel]->setText(text); }

QString TfmMain::StatusText(int panel) const { return StatusPanels[panel]->text(); }

// ---- Banner strip ----

void TfmMain::pbReklamaPaint(QPainter& painter) {
  if (Mode == mdClosing) return;
  if (Banner && Banner->Canvas() != nullptr)
    bannerStrip_->Paint(painter);
  else
    painter.fillRect(pbReklama->rect(), palette().color(QPalette::Button));
}

void TfmMain::pbReklamaClick() {
  if (!Banner || Banner->Current() < 0) return;
  // The link when there is one, else the mail address; only web and mail
  // addresses are ever opened.
  const QString address = Banner->ClickAddress(Banner->Current());
  if (!address.isEmpty()) OpenAddress(address);
}

void TfmMain::pbReklamaMouseMove(Qt::KeyboardModifiers, int, int) {
  if (!Banner || Banner->Current() < 0) return;
  pbReklama->setToolTip(FromCp1251(Banner->Hint(Banner->Current())));
}

void TfmMain::pnReklamaResize() {
  if (!Banner || Banner->Canvas() == nullptr) return;
  bannerStrip_->FollowBoxSize(Banner->Background());
  Banner->SetRectangle(QRect(QPoint(0, 0), pbReklama->size()));
  Banner->FillBackground();
  // The strip's copy keeps no picture at the new place: paint it again there.
  if (Mode != mdClosing) Banner->PaintCurrent();
}

// ---- Timer and menu commands ----

void TfmMain::TimerTimer() {
  if (Mode == mdNoGame) SetIntroFrame((IntroFrame + 1) % kIntroFrames);
}

void TfmMain::miNewCrosswordClick() {}
void TfmMain::miTwoPlayerGameClick() {}
void TfmMain::miChangePlayerClick() {}
void TfmMain::miSaveCrosswordClick() {}
void TfmMain::miOpenCrosswordClick() {}
void TfmMain::miCloseGameClick() {}
void TfmMain::miExitClick() { close(); }
void TfmMain::miScalePlusClick() { SetScale(ViewScale + kViewScaleStep); }
void TfmMain::miScaleMinusClick() { SetScale(ViewScale - kViewScaleStep); }
void TfmMain::miScaleNormalClick() { SetScale(kMaxViewScale); }
// Qt toggles the tick itself; a new game copies it into its timed-game flag.
void TfmMain::miTimerGameClick() {}
void TfmMain::miJPGExportClick() {}
void TfmMain::miAboutClick() {}

}  // namespace wf
