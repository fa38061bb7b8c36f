#pragma once
// The program's one seam for message boxes and questions. Only the program's
// shell (src/app, the game dialogs) and crgtool use CurrentMessages(); the
// layers below return what went wrong (util/Errors.h) and take a callback for
// a question they need answered. The application installs the Qt
// implementation, tests and the command-line tool install a ScriptedMessages.

#include <QString>
#include <QStringList>
#include <deque>
#include <vector>

#include "util/Errors.h"

namespace wf {

class Messages {
 public:
  virtual ~Messages() = default;
  // A modal message with one OK button.
  virtual void ShowMessage(const QString& text) = 0;
  // A warning question with OK and Cancel; true on OK.
  virtual bool AskWarning(const QString& text) = 0;
  // An error question with OK and Cancel; true on OK.
  virtual bool AskError(const QString& text) = 0;
};

// The installed implementation. Until one is installed, texts are logged and
// questions answered Cancel. Not owned: the installer keeps it alive.
Messages& CurrentMessages();
void SetMessages(Messages* messages);

// Shows each error as a message, in order, and empties the list.
void ShowErrors(Messages& messages, Errors& errors);

// Installs `messages` for the lifetime of the guard and restores the previous one.
class ScopedMessages {
 public:
  explicit ScopedMessages(Messages& messages);
  ~ScopedMessages();
  ScopedMessages(const ScopedMessages&) = delete;
  ScopedMessages& operator=(const ScopedMessages&) = delete;

 private:
  Messages* previous_;
};

// Records every text and answers questions from a queue (then `defaultAnswer`).
class ScriptedMessages : public Messages {
 public:
  enum class Kind { Message, Warning, Error };
  struct Entry {
    Kind kind;
    QString text;
  };

  explicit ScriptedMessages(bool defaultAnswer = true) : defaultAnswer_(defaultAnswer) {}

  void ShowMessage(const QString& text) override;
  bool AskWarning(const QString& text) override;
  bool AskError(const QString& text) override;

  void QueueAnswer(bool ok) { answers_.push_back(ok); }
  void SetDefaultAnswer(bool ok) { defaultAnswer_ = ok; }
  const std::vector<Entry>& Entries() const { return entries_; }
  QStringList Texts() const;
  void Clear() { entries_.clear(); }

 private:
  bool Answer();
  std::vector<Entry> entries_;
  std::deque<bool> answers_;
  bool defaultAnswer_;
};

}  // namespace wf
