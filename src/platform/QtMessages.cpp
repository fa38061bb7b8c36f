#include "platform/QtMessages.h"

#include <QApplication>
#include <QMessageBox>

#include "platform/BusyCursor.h"
#include "platform/WindowStacking.h"
#include "util/ConstRus.h"

namespace wf {
namespace {

// Texts of the message table break lines with "\r\n"; Qt wants "\n".
QString Plain(const QString& text) { return QString(text).replace(QLatin1String("\r\n"), QLatin1String("\n")); }

QString Title() { return Text(msg::kMainCaption); }

// Shows `box` above every window of the program, then gives the focus back.
// Messages carry file names and answers: never taken for rich text.
int Run(QMessageBox& box) {
  const FocusReturn focus;
  const ArrowCursor arrow;  // the player answers it, even in the middle of a long step
  box.setTextFormat(Qt::PlainText);
  KeepAboveGameWindows(&box);
  return box.exec();
}

bool Ask(QWidget* parent, QMessageBox::Icon icon, const QString& text) {
  QMessageBox box(icon, Title(), Plain(text), QMessageBox::Ok | QMessageBox::Cancel, TopGameWindow(parent));
  box.setDefaultButton(QMessageBox::Ok);
  return Run(box) == QMessageBox::Ok;
}

}  // namespace

void QtMessages::ShowMessage(const QString& text) {
  QMessageBox box(QMessageBox::NoIcon, Title(), Plain(text), QMessageBox::Ok, TopGameWindow(parent_));
  Run(box);
}

bool QtMessages::AskWarning(const QString& text) { return Ask(parent_, QMessageBox::Warning, text); }

bool QtMessages::AskError(const QString& text) { return Ask(parent_, QMessageBox::Critical, text); }

}  // namespace wf
