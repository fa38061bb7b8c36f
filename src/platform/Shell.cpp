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

bool IsOpenableAddress(const QString& address) {
  const QString a = address.trimmed();
  const QUrl url(a, QUrl::StrictMode);
  if (!url.isValid()) return false;
  const QString scheme = url.scheme().toLower();
  if (scheme == QLatin1String("mailto")) return !url.path().trimmed().isEmpty();
  return (scheme == QLatin1String("http") || scheme == QLatin1String("https")) && !url.host().isEmpty();
}

bool OpenAddress(const QString& address) {
  if (!IsOpenableAddress(address)) return false;
  return CurrentShell().Open(address.trimmed());
}

bool DesktopShell::Open(const QString& address) { return QDesktopServices::openUrl(QUrl(address)); }

}  // namespace wf
