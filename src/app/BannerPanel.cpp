#include "app/BannerPanel.h"

#include <QBoxLayout>
#include <QPainter>

#include "app/BannerStrip.h"
#include "media/Reklama.h"
#include "platform/PaintBox.h"
#include "platform/PlainText.h"
#include "platform/Shell.h"
#include "util/Cp1251.h"
#include "util/Messages.h"

namespace wf {

BannerPanel::BannerPanel(TReklama& banner, QWidget* parent) : Panel(parent, Panel::Bevel::Raised), banner_(banner) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(frameWidth(), frameWidth(), frameWidth(), frameWidth());
  pbReklama = new PaintBox(this);
  layout->addWidget(pbReklama);
  pbReklama->onPaint = [this](QPainter& p) { pbReklamaPaint(p); };
  pbReklama->onClick = [this] { pbReklamaClick(); };
  pbReklama->onMouseMove = [this](Qt::KeyboardModifiers, int, int) { pbReklamaMouseMove(); };
  onResize = [this] { pnReklamaResize(); };
  strip_ = std::make_unique<BannerStrip>(pbReklama);
  // What goes wrong on show (a picture that does not decode) is shown at once.
  connect(&banner_, &TReklama::failed, this, [](Errors errors) { ShowErrors(CurrentMessages(), errors); });
}

BannerPanel::~BannerPanel() = default;

void BannerPanel::Start() {
  banner_.Attach(strip_.get());
  strip_->FollowBoxSize(banner_.Background());
  banner_.SetRectangle(QRect(QPoint(0, 0), pbReklama->size()));
  banner_.Start(0, TReklama::kModeRotating);
}

void BannerPanel::pbReklamaPaint(QPainter& painter) {
  if (frozen_) return;
  if (banner_.Canvas() != nullptr)
    strip_->Paint(painter);
  else
    painter.fillRect(pbReklama->rect(), palette().color(QPalette::Button));
}

void BannerPanel::pbReklamaClick() {
  if (banner_.Current() < 0) return;
  // The link when there is one, else the mail address; only web and mail
  // addresses are ever opened.
  const QString address = banner_.ClickAddress(banner_.Current());
  if (!address.isEmpty()) OpenAddress(address);
}

void BannerPanel::pbReklamaMouseMove() {
  if (banner_.Current() < 0) return;
  pbReklama->setToolTip(PlainToolTip(FromCp1251(banner_.Hint(banner_.Current()))));
}

void BannerPanel::pnReklamaResize() {
  if (banner_.Canvas() == nullptr) return;
  strip_->FollowBoxSize(banner_.Background());
  banner_.SetRectangle(QRect(QPoint(0, 0), pbReklama->size()));
  banner_.FillBackground();
  // The strip's copy keeps no picture at the new place: paint it again there.
  if (!frozen_) banner_.PaintCurrent();
}

}  // namespace wf
