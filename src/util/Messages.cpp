#include "util/Messages.h"

namespace wf {
namespace {
// Stands in while no implementation is installed: nothing can be shown, so
// every text goes to the log and every question gets the safe answer, Cancel.
class UnhandledMessages : public Messages {
 public:
  void ShowMessage(const QString& text) override { qWarning("Message with no handler: %s", qUtf8Printable(text)); }
  bool AskWarning(const QString& text) override { return Refuse(text); }
  bool AskError(const QString& text) override { return Refuse(text); }

 private:
  static bool Refuse(const QString& text) {
    qWarning("Question with no handler, answered Cancel: %s", qUtf8Printable(text));
    return false;
  }
};

Messages& FallbackMessages() {
  static UnhandledMessages fallback;
  return fallback;
}
Messages* g_messages = nullptr;
}  // namespace

Messages& CurrentMessages() { return g_messages ? *g_messages : FallbackMessages(); }
// Passing null brings the fallback back.
void SetMessages(Messages* messages) { g_messages = messages; }

void ShowErrors(Messages& messages, Errors& errors) {
  for (const Error& e : errors) messages.ShowMessage(e.Text());
  // Emptied so that a list used again does not show the same errors twice.
  errors.clear();
}

// The initializer saves the old pointer before the body replaces it. Nested guards must end in
// reverse order, or the wrong one is put back.
ScopedMessages::ScopedMessages(Messages& messages) : previous_(g_messages) { g_messages = &messages; }
ScopedMessages::~ScopedMessages() { g_messages = previous_; }

void ScriptedMessages::ShowMessage(const QString& text) { entries_.push_back({Kind::Message, text}); }

bool ScriptedMessages::AskWarning(const QString& text) {
  entries_.push_back({Kind::Warning, text});
  return Answer();
}

bool ScriptedMessages::AskError(const QString& text) {
  entries_.push_back({Kind::Error, text});
  return Answer();
}

QStringList ScriptedMessages::Texts() const {
  QStringList texts;
  for (const auto& e : entries_) texts << e.text;
  return texts;
}

bool ScriptedMessages::Answer() {
  // Queued answers are used up oldest first; after that the default serves any number of
  // questions.
  if (answers_.empty()) return defaultAnswer_;
  bool ok = answers_.front();
  answers_.pop_front();
  return ok;
}

}  // namespace wf
