#pragma once
// Opens a web or mail address with the desktop's default handler. Only http,
// https and mailto addresses are ever opened: banner files can carry any text.

#include <QString>
#include <QStringList>

namespace wf {

class Shell {
 public:
  virtual ~Shell() = default;
  // True when the address was handed to the desktop.
  virtual bool Open(const QString& address) = 0;
};

Shell& CurrentShell();
void SetShell(Shell* shell);

// A bare mail address, local part "@" domain, of letters, digits and
// ". _ + - '" only: nothing a mail program could read as more headers,
// recipients or options ("?attach=...", "&", blanks, a leading "-").
bool IsPlainMailAddress(const QString& address);
// http:// or https:// with a host, or mailto: with a plain mail address (the
// scheme compared without regard to case).
bool IsOpenableAddress(const QString& address);
// Opens `address` through the installed shell when it is openable; false otherwise.
bool OpenAddress(const QString& address);

class DesktopShell : public Shell {
 public:
  bool Open(const QString& address) override;
};

class RecordingShell : public Shell {
 public:
  bool Open(const QString& address) override {
    opened << address;
    return true;
  }
  QStringList opened;
};

}  // namespace wf
