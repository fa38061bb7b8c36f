#pragma once
// TfmTwoPlayerGame: the modal setup of a two-player game. It edits the two
// remembered player profiles of the main window (name, picture, colour,
// kind). "Начать!" checks the entries, writes them into the profiles and
// closes with QDialog::Accepted; closing any other way keeps only the
// pictures already chosen.

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace wf {

class PaintBox;
class Panel;
class TPlayer;
class TSpaceOpenDialog;

class TfmTwoPlayerGame : public QDialog {
  Q_OBJECT
 public:
  // Runs FormCreate: the picture dialog starts in the program's "pict"
  // folder; both kind lists on "человек".
  explicit TfmTwoPlayerGame(QWidget* parent = nullptr);
  ~TfmTwoPlayerGame() override;

  // Remember the profile (not owned; it must outlive the dialog) and show its
  // picture, name, colour and kind in the column.
  void BindPlayer1(TPlayer& profile);
  void BindPlayer2(TPlayer& profile);

  // "Начать!": checks the names, colours and kinds (message and focus on the
  // control to correct when they fail), copies them into both profiles and
  // accepts the dialog.
  void btOkClick();
  // Controls: player 1 column, player 2 column, then the rest. Each column:
  // its header ("Игрок 1"), its raised panel, the sunken photo frame around
  // the picture, the name, the kind, the "Цвет" caption and the colour list.
  QLabel* lbHeader1 = nullptr;
  Panel* pnColumn1 = nullptr;
  Panel* pnPhoto1 = nullptr;
  PaintBox* pbPict1 = nullptr;
  QLineEdit* edName1 = nullptr;
  QComboBox* cbType1 = nullptr;
  QLabel* lbColour1 = nullptr;
  QComboBox* cbColor1 = nullptr;

  QLabel* lbHeader2 = nullptr;
  Panel* pnColumn2 = nullptr;
  Panel* pnPhoto2 = nullptr;
  PaintBox* pbPict2 = nullptr;
  QLineEdit* edName2 = nullptr;
  QComboBox* cbType2 = nullptr;
  QLabel* lbColour2 = nullptr;
  QComboBox* cbColor2 = nullptr;

  QPushButton* btOk = nullptr;
  TSpaceOpenDialog* SpaceOpenDialog = nullptr;

 private:
  struct Column {
    Panel* photo;
    PaintBox* picture;
    QLineEdit* name;
    QComboBox* kind;
    QComboBox* colour;
    TPlayer* profile;
  };
  void Bind(Column& column, TPlayer& profile);
  // A click on a column's picture: choose a picture file and give it to the
  // column's profile at once.
  void ChoosePicture(Column& column);
  void SpaceOpenDialogSelectionChange();

  Column columns_[2] = {};
};

}  // namespace wf
