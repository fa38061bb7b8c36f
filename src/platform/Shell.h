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

// http://, https:// or mailto: (the scheme compared without regard to case).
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
