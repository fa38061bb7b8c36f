#pragma once
// TfmLogo: the about box. Product name, version of the program file, the
// author line and the contact addresses; the logo opens the web site and the
// e-mail address opens a new mail, both through the desktop's handler.

#include <QDialog>

#include "util/Global.h"

class QLabel;
class QPushButton;

namespace wf {

class PaintBox;
class Panel;

class TfmLogo : public QDialog {
  Q_OBJECT
 public:
  // Runs FormCreate.
  explicit TfmLogo(QWidget* parent = nullptr);

  Panel* pnTitle = nullptr;           // upper panel: logo, product name, version
  PaintBox* pbLogo = nullptr;         // the product logo; a click opens the web site
  QLabel* lbProductName = nullptr;
  QLabel* lbVersion = nullptr;
  Panel* pnAuthor = nullptr;          // lower panel: picture, author, addresses
  PaintBox* pbPicture = nullptr;
  QLabel* lbAuthorCaption = nullptr;  // "Автор программы:"
  QLabel* lbAuthor = nullptr;         // the author line
  QLabel* lbEMailCaption = nullptr;   // "E-mail:"
  QLabel* lbEMail = nullptr;          // the support address; a click opens a new mail
  QLabel* lbIcqCaption = nullptr;     // "ICQ:"
  QLabel* lbIcq = nullptr;            // the contact number
  QPushButton* Ok = nullptr;

  // The text lbVersion shows for a program file of version `v`.
  static QString VersionText(const FileVersion& v);

  // Handlers, public so the tests can drive them like the mouse does.
  void lbEMailMouseMove();  // the address lights up like a link
  void lbEMailMouseLeave();  // and goes back to navy when the mouse leaves it
  void lbEMailClick();
  void pbLogoClick();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void FormCreate();
  void BuildUpperPanel();
  void BuildLowerPanel();
};

}  // namespace wf
