#pragma once
// A destination for coloured text: the result window's rich edits implement it,
// tests and crgtool collect the runs as plain text.

#include <QColor>
#include <QString>
#include <vector>

namespace wf {

class RichTextSink {
 public:
  virtual ~RichTextSink() = default;
  // Appends `text` (which may hold tabs and "\r\n") in `colour`.
  virtual void Append(const QString& text, const QColor& colour) = 0;
  // Puts the caret at the start of the text once everything is written.
  virtual void MoveCaretToStart() {}
};

// Keeps every run, so callers can check the pieces and their colours.
class RecordingRichText : public RichTextSink {
 public:
  struct Run {
    QString text;
    QColor colour;
  };
  void Append(const QString& text, const QColor& colour) override { runs_.push_back({text, colour}); }
  const std::vector<Run>& Runs() const { return runs_; }
  // The runs joined, without colours.
  QString PlainText() const {
    QString all;
    for (const Run& r : runs_) all += r.text;
    return all;
  }

 private:
  std::vector<Run> runs_;
};

}  // namespace wf
