/*
 * Lays out two identical player columns and moves data between their controls and the bound
 * profiles. Binding fills a column from its profile; name, colour and kind then live in the
 * controls until btOkClick has passed its checks and copies them back. Pictures take a shorter
 * path: a click on one opens the shared picture dialog and changes the profile at once. Each
 * Column holds the widgets and the profile pointer of one player, and the paint and click handlers
 * find it by index. The public control pointers refer to the same widgets.
 */
#include "game/dialogs/TwoPlayerGame.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QStylePainter>
#include <tuple>

#include "game/Player.h"
#include "game/dialogs/DialogArt.h"
#include "game/dialogs/SpaceOpenDialog.h"
#include "platform/DrawFitted.h"
#include "platform/PaintBox.h"
#include "platform/Panel.h"
#include "platform/ProgramFolders.h"
#include "util/ConstRus.h"
#include "util/Cp1251.h"
#include "util/Messages.h"

namespace wf {
namespace {

constexpr int kClientWidth = 234;
constexpr int kClientHeight = 227;
constexpr int kColumnWidth = 109;
constexpr int kColumnHeight = 161;

// Items of the colour lists: each one filled with its player colour.
class ColourItemDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  // The row number is the colour number, so the items need no text or data. The swatch is inset by
  // 3 pixels at the sides and 2 above and below, which leaves a rim where the highlight of a
  // selected or hovered item stays visible.
  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    const bool selected = option.state & (QStyle::State_Selected | QStyle::State_MouseOver);
    painter->fillRect(option.rect, selected ? option.palette.highlight() : option.palette.base());
    const QRect swatch = option.rect.adjusted(3, 2, -3, -2);
    painter->fillRect(swatch, PlayerColour(index.row()));
    painter->setPen(QColor(0, 0, 0, 110));
    // A one-pixel outline covers one pixel more than its rectangle in each direction, hence the -1
    // to keep it on the swatch.
    painter->drawRect(swatch.adjusted(0, 0, -1, -1));
  }
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    return QSize(QStyledItemDelegate::sizeHint(option, index).width(), 17);
  }
};

// A drop-down list of the ten player colours whose closed box shows the
// chosen colour.
class ColourComboBox : public QComboBox {
 public:
  explicit ColourComboBox(QWidget* parent) : QComboBox(parent) {
    // Blank items are enough, as row and colour number coincide. Adding the first one to an empty
    // list also selects it, so currentIndex() starts at 0.
    for (int k = 0; k < kPlayerColourCount; ++k) addItem(QString());
    setItemDelegate(new ColourItemDelegate(this));
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QStylePainter painter(this);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    option.currentText.clear();
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    const QRect field = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    // Painted after the style has drawn the box, otherwise the frame's background would cover the
    // colour. The fill stays one pixel inside the edit field.
    painter.fillRect(field.adjusted(1, 1, -1, -1), PlayerColour(currentIndex()));
    painter.setPen(QColor(0, 0, 0, 90));
    painter.drawRect(field.adjusted(1, 1, -2, -2));
  }
};

}  // namespace

TfmTwoPlayerGame::TfmTwoPlayerGame(QWidget* parent) : QDialog(parent) {
  setWindowTitle(Text(msg::kTwoPlayerCaption));
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint);
  setFont(DialogFont());
  setFixedSize(kClientWidth, kClientHeight);

  QFont headerFont(QStringLiteral("MS Sans Serif"), 8);
  // Builds one column and records it in columns_[index]. Positions inside the column are relative
  // to its panel, so both players share them and just the panel's and header's x differ. With a
  // width of 109, panels at x 4 and 120 leave a gap of 7 pixels between them.
  auto makeColumn = [&](int index, int columnX, int headerX) {
    const bool first = index == 0;
    auto* header = new QLabel(Text(first ? msg::kPlayer1Header : msg::kPlayer2Header), this);
    header->setFont(headerFont);
    SetNavyText(*header);
    header->move(headerX, 4);
    auto* column = new Panel(this, Panel::Bevel::Raised);
    column->setGeometry(columnX, 20, kColumnWidth, kColumnHeight);
    auto* photo = new Panel(column, Panel::Bevel::Lowered);
    photo->setGeometry(28, 8, 52, 68);
    photo->setToolTip(Text(first ? msg::kPlayer1Icon : msg::kPlayer2Icon));
    photo->setCursor(Qt::PointingHandCursor);
    photo->setAccessibleName(Text(first ? msg::kPhoto1 : msg::kPhoto2));
    auto* picture = new PaintBox(photo);
    // One pixel smaller than the frame on each side, 50 by 66 inside 52 by 68, so the bevel is not
    // painted over.
    picture->setGeometry(1, 1, 50, 66);
    picture->setToolTip(photo->toolTip());
    auto* name = new QLineEdit(Text(first ? msg::kDefaultPlayer1 : msg::kDefaultPlayer2), column);
    name->setGeometry(8, 80, 93, 22);
    name->setMaxLength(static_cast<int>(kMaxPlayerName));
    name->setToolTip(Text(first ? msg::kPlayer1Name : msg::kPlayer2Name));
    auto* kind = new QComboBox(column);
    kind->setGeometry(8, 108, 93, 22);
    // The order matters: Bind uses the profile's Kind as the item index and btOkClick writes the
    // index back as Kind.
    for (const char* item : {msg::kKindHuman, msg::kKindWeak, msg::kKindNormal, msg::kKindSuper}) kind->addItem(Text(item));
    kind->setToolTip(Text(msg::kPlayerKind));
    auto* colourLabel = new QLabel(Text(msg::kColour), column);
    colourLabel->move(9, 140);
    auto* colour = new ColourComboBox(column);
    colour->setGeometry(44, 136, 57, 19);
    colour->setToolTip(Text(first ? msg::kPlayer1Colour : msg::kPlayer2Colour));

    Column& c = columns_[index];
    // No profile yet; until Bind sets one, the picture is painted from an empty image.
    c = Column{photo, picture, name, kind, colour, nullptr};
    // Captures the index and looks the column up at each paint, so a profile bound later, or a
    // picture replaced in it, shows after a plain update().
    picture->onPaint = [this, index](QPainter& p) {
      const Column& col = columns_[index];
      DrawPlayerImage(p, col.picture->rect(), palette().color(QPalette::Button),
                      col.profile ? col.profile->Picture : QImage());
    };
    picture->onClick = [this, index] { ChoosePicture(columns_[index]); };
    return std::tuple{header, column, colourLabel};
  };
  // The order in std::tie must match the tuple makeColumn returns: header, panel, colour caption.
  std::tie(lbHeader1, pnColumn1, lbColour1) = makeColumn(0, 4, 8);
  std::tie(lbHeader2, pnColumn2, lbColour2) = makeColumn(1, 120, 184);
  pnPhoto1 = columns_[0].photo;
  pbPict1 = columns_[0].picture;
  edName1 = columns_[0].name;
  cbType1 = columns_[0].kind;
  cbColor1 = columns_[0].colour;
  pnPhoto2 = columns_[1].photo;
  pbPict2 = columns_[1].picture;
  edName2 = columns_[1].name;
  cbType2 = columns_[1].kind;
  cbColor2 = columns_[1].colour;
  const std::pair<QObject*, const char*> names[] = {
      {lbHeader1, "lbHeader1"}, {pnColumn1, "pnColumn1"}, {pnPhoto1, "pnPhoto1"}, {pbPict1, "pbPict1"},
      {edName1, "edName1"},     {cbType1, "cbType1"},     {lbColour1, "lbColour1"}, {cbColor1, "cbColor1"},
      {lbHeader2, "lbHeader2"}, {pnColumn2, "pnColumn2"}, {pnPhoto2, "pnPhoto2"}, {pbPict2, "pbPict2"},
      {edName2, "edName2"},     {cbType2, "cbType2"},     {lbColour2, "lbColour2"}, {cbColor2, "cbColor2"}};
  for (const auto& [control, name] : names) control->setObjectName(QLatin1String(name));

  btOk = new QPushButton(Text(msg::kStart), this);
  btOk->setGeometry(72, 188, 89, 36);
  btOk->setIcon(StartIcon());
  btOk->setIconSize(QSize(24, 24));
  btOk->setToolTip(Text(msg::kStartGame));
  btOk->setDefault(true);
  connect(btOk, &QPushButton::clicked, this, [this] { btOkClick(); });

  SpaceOpenDialog = new TSpaceOpenDialog(this);
  // The folder name is appended without a separator, so ProgramFolder() has to end with one.
  SpaceOpenDialog->SetRequest(FileDialogRequest{Text(msg::kDlgChoosePicture), Text(msg::kFilterPictures),
                                                QStringLiteral("bmp"),
                                                QString::fromStdString(ProgramFolder() + "pict"), {}});
  SpaceOpenDialog->onSelectionChange = [this] { SpaceOpenDialogSelectionChange(); };
  SpaceOpenDialog->pbPaintBox->onPaint = [this](QPainter& p) {
    const QRect box = SpaceOpenDialog->pbPaintBox->rect();
    // The background is filled first, which also wipes the previous preview when no file is
    // highlighted.
    p.fillRect(box, palette().color(QPalette::Button));
    const QString file = SpaceOpenDialog->SelectedFile();
    if (!file.isEmpty()) DrawPictureFileFitted(p, file.toStdString(), box, false);
  };

  cbType1->setCurrentIndex(kPersonPlayer);
  cbType2->setCurrentIndex(kPersonPlayer);
  CentreOnScreen(*this);
}

TfmTwoPlayerGame::~TfmTwoPlayerGame() = default;

// Shows the profile without changing it. Colour and kind are range-checked before they become list
// indexes, since an index past the end would leave the list with no selection (-1). With ten
// colours, a stored Colour of 12 selects item 0; a Kind above kStrongComputer selects the person.
void TfmTwoPlayerGame::Bind(Column& column, TPlayer& profile) {
  column.profile = &profile;
  column.picture->update();
  column.name->setText(FromCp1251(profile.Name));
  column.colour->setCurrentIndex(profile.Colour < kPlayerColourCount ? profile.Colour : 0);
  column.kind->setCurrentIndex(profile.Kind <= kStrongComputer ? int(profile.Kind) : int(kPersonPlayer));
}

void TfmTwoPlayerGame::BindPlayer1(TPlayer& profile) { Bind(columns_[0], profile); }

void TfmTwoPlayerGame::BindPlayer2(TPlayer& profile) { Bind(columns_[1], profile); }

void TfmTwoPlayerGame::ChoosePicture(Column& column) {
  const QString file = ChoosePictureFile(*SpaceOpenDialog);
  // Cancelling keeps the present picture, and a column without a profile ignores the choice.
  if (file.isEmpty() || !column.profile) return;
  column.profile->SetPicture(file.toStdString());
  column.picture->update();
}

void TfmTwoPlayerGame::SpaceOpenDialogSelectionChange() { SpaceOpenDialog->pbPaintBox->update(); }

// All checks run before the first write, so a refused entry leaves both profiles as they were.
// Each failure shows one message, sets the focus and returns, so several mistakes are reported one
// per click.
void TfmTwoPlayerGame::btOkClick() {
  const QString name1 = edName1->text().trimmed();
  const QString name2 = edName2->text().trimmed();
  // The trimmed text goes back into the edit boxes because the copying loop below reads the names
  // from there.
  edName1->setText(name1);
  edName2->setText(name2);
  // The comparison is case-sensitive and comes after trimming: "Anna " equals "Anna", while "anna"
  // differs. Two blank names count as equal and are refused.
  if (name1 == name2) {
    CurrentMessages().ShowMessage(Text(msg::kNamesMustDiffer));
    edName1->setFocus();
    return;
  }
  if (cbColor1->currentIndex() == cbColor2->currentIndex()) {
    CurrentMessages().ShowMessage(Text(msg::kColoursMustDiffer));
    cbColor1->setFocus();
    return;
  }
  // Relies on the computer kinds being numbered from kWeakComputer upwards, with the person below
  // them. One computer against a person passes.
  if (cbType1->currentIndex() >= kWeakComputer && cbType2->currentIndex() >= kWeakComputer) {
    CurrentMessages().ShowMessage(Text(msg::kNoComputerDuel));
    cbType1->setFocus();
    return;
  }
  for (Column& column : columns_) {
    if (!column.profile) continue;
    column.profile->SetName(ToCp1251(column.name->text()));
    column.profile->SetColour(column.colour->currentIndex());
    column.profile->Kind = static_cast<std::uint8_t>(column.kind->currentIndex());
  }
  // Comes last, so the profiles are already filled when the caller sees the dialog accepted.
  accept();
}

}  // namespace wf
