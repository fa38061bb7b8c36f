/*
 * Checks addresses and hands those that pass to the installed shell. OpenAddress refuses whatever
 * IsOpenableAddress rejects and passes on the trimmed text. Until SetShell is given a shell, a
 * recording one takes the addresses and nothing reaches the desktop. SetShell stores only the
 * pointer, so the shell must outlive its use.
 */
#include "platform/Shell.h"

#include <QDesktopServices>
#include <QUrl>

namespace wf {
namespace {
Shell* g_shell = nullptr;
}

Shell& CurrentShell() {
  static RecordingShell inert;  // until the application installs the desktop shell
  return g_shell ? *g_shell : inert;
}
void SetShell(Shell* shell) { g_shell = shell; }

bool IsPlainMailAddress(const QString& address) {
  const qsizetype at = address.indexOf(QLatin1Char('@'));
  // Exactly one '@' with text on both sides: a@b passes, while @b, a@ and a@b@c fail.
  if (at <= 0 || at == address.size() - 1 || address.indexOf(QLatin1Char('@'), at + 1) >= 0) return false;
  if (address.front() == QLatin1Char('-') || address.front() == QLatin1Char('.')) return false;
  for (const QChar c : address)
    if (!c.isLetterOrNumber() && !QStringLiteral(".-_+'@").contains(c)) return false;
  return true;
}

bool IsOpenableAddress(const QString& address) {
  const QString a = address.trimmed();
  if (a.startsWith(QLatin1String("mailto:"), Qt::CaseInsensitive))
    return IsPlainMailAddress(a.mid(static_cast<qsizetype>(qstrlen("mailto:"))));
  const QUrl url(a, QUrl::StrictMode);
  if (!url.isValid()) return false;
  const QString scheme = url.scheme().toLower();
  return (scheme == QLatin1String("http") || scheme == QLatin1String("https")) && !url.host().isEmpty();
}

bool OpenAddress(const QString& address) {
  if (!IsOpenableAddress(address)) return false;
  return CurrentShell().Open(address.trimmed());
}

bool DesktopShell::Open(const QString& address) { return QDesktopServices::openUrl(QUrl(address)); }

}  // namespace wf
