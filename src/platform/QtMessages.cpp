#include "platform/QtMessages.h"

#include <QApplication>
#include <QMessageBox>

#include "util/ConstRus.h"

namespace wf {
namespace {

// Texts of the message table break lines with "\r\n"; Qt wants "\n".
QString Plain(const QString& text) { return QString(text).replace(QLatin1String("\r\n"), QLatin1String("\n")); }

QString Title() { return QString::fromUtf8(msg::kMainCaption); }

bool Ask(QWidget* parent, QMessageBox::Icon icon, const QString& text) {
  QMessageBox box(icon, Title(), Plain(text), QMessageBox::Ok | QMessageBox::Cancel, parent);
  box.setDefaultButton(QMessageBox::Ok);
  return box.exec() == QMessageBox::Ok;
}

}  // namespace

void QtMessages::ShowMessage(const QString& text) {
  QMessageBox box(QMessageBox::NoIcon, Title(), Plain(text), QMessageBox::Ok, parent_);
  box.exec();
}

bool QtMessages::AskWarning(const QString& text) { return Ask(parent_, QMessageBox::Warning, text); }

bool QtMessages::AskError(const QString& text) { return Ask(parent_, QMessageBox::Critical, text); }

}  // namespace wf
