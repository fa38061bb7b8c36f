#include "app/WordList.h"

#include <QFocusEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>

#include "app/WordListModel.h"
#include "game/CrossGame.h"
#include "game/Player.h"
#include "game/MaskDrawing.h"

namespace wf {
namespace {

const QColor kBlue(Qt::blue);
const QColor kYellow(Qt::yellow);
const QColor kBlack(Qt::black);

// One row: the word's letters in the colours of their state, "?" for a cell
// without a letter; in a two-player game the owner's circle before them.
void DrawWordRow(QPainter& painter, const TCrossGame& game, int i, QColor brush, const QRect& rect,
                 const QFont& font) {
  const int top = rect.top();
  const int height = rect.height();
  int x = rect.left();
  if (game.TwoPlayerMode != 0) {
    // The owner's colour in a circle; an empty circle for a word nobody answered.
    const std::uint8_t owner = game.Owner(i);
    if (owner == 1) brush = PlayerColour(game.Player1.Colour);
    if (owner == 2) brush = PlayerColour(game.Player2.Colour);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(kBlack, 1));
    painter.setBrush(brush);
    painter.drawEllipse(QRectF(x + 0.5, top + 1.5, height - 3, height - 3));
    painter.restore();
    x += height - 2;
  }
  if (game.AutoFilled(i))  // completed from crossing letters
    painter.fillRect(QRect(x, top + 7, 3, 4), game.AnswerState(i) == kAnswerCertain ? kBlue : kYellow);
  x += 5;
  DrawMask(painter, game.Mask(i), game.AnswerState(i), font, QPoint(x, top + 1 + QFontMetrics(font).ascent()));
}

class WordRowDelegate : public QStyledItemDelegate {
 public:
  WordRowDelegate(int rowHeight, WordList* list) : QStyledItemDelegate(list), rowHeight_(rowHeight), list_(list) {}

  void SetWords(const WordListModel* words) { words_ = words; }

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    painter->save();
    const bool highlighted = option.state & (QStyle::State_Selected | QStyle::State_HasFocus);
    const QColor brush = highlighted ? QColor(Qt::white) : list_->palette().color(QPalette::Button);
    painter->fillRect(option.rect, brush);
    if (words_ != nullptr && words_->Game() != nullptr)
      DrawWordRow(*painter, *words_->Game(), index.data(WordListModel::kWordRole).toInt(), brush, option.rect,
                  list_->font());
    painter->restore();
  }
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const override {
    return QSize(option.rect.width(), rowHeight_);
  }

 private:
  int rowHeight_;
  WordList* list_;
  const WordListModel* words_ = nullptr;
};

}  // namespace

WordList::WordList(int rowHeight, QWidget* parent) : QListView(parent) {
  setUniformItemSizes(true);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setItemDelegate(new WordRowDelegate(rowHeight, this));
}

void WordList::SetWords(WordListModel* words) {
  static_cast<WordRowDelegate*>(itemDelegate())->SetWords(words);
  setModel(words);
  // A new model brings a new selection model.
  connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this](const QModelIndex& current) {
    if (current.isValid() && !focusing_ && onChoose) onChoose();  // emptying the list chooses nothing
  });
}

int WordList::RowCount() const { return model() != nullptr ? model()->rowCount() : 0; }

int WordList::CurrentRow() const { return currentIndex().isValid() ? currentIndex().row() : -1; }

void WordList::SetCurrentRow(int row) {
  if (model() == nullptr) return;
  selectionModel()->setCurrentIndex(model()->index(row, 0), QItemSelectionModel::ClearAndSelect);
}

int WordList::CurrentWord() const { return currentIndex().data(WordListModel::kWordRole).toInt(); }

QRect WordList::RowRect(int row) const { return model() != nullptr ? visualRect(model()->index(row, 0)) : QRect(); }

void WordList::focusInEvent(QFocusEvent* event) {
  // An item view makes its first row current when it gains the focus without
  // one; the list chooses a word only when the player does.
  const bool hadCurrent = currentIndex().isValid();
  focusing_ = true;
  QListView::focusInEvent(event);
  if (!hadCurrent && selectionModel() != nullptr)
    selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
  focusing_ = false;
}

void WordList::mousePressEvent(QMouseEvent* event) {
  const int before = CurrentRow();
  QListView::mousePressEvent(event);
  // A press on the highlighted row changes nothing, yet it is a choice too.
  if (before >= 0 && CurrentRow() == before && indexAt(event->position().toPoint()).row() == before && onChoose)
    onChoose();
}

}  // namespace wf
