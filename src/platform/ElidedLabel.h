#pragma once
// A one-line plain-text label that a narrow layout may shrink: the text is
// then cut with "…" at its end, and the whole text stays as the tooltip.

#include <QLabel>

namespace wf {

class ElidedLabel : public QLabel {
 public:
  explicit ElidedLabel(QWidget* parent = nullptr);

  // The whole text; what is shown is this text cut to the label's width.
  void SetFullText(const QString& text);
  const QString& FullText() const { return fullText_; }

  QSize minimumSizeHint() const override;
  QSize sizeHint() const override;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  int Border() const;
  void ShowElided();

  QString fullText_;
};

}  // namespace wf
