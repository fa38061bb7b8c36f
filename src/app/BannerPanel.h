#pragma once
// BannerPanel: the advertising strip along the bottom of the main window,
// `pnReklama` with its paint box `pbReklama`. It shows the banner's pictures
// as the banner paints them, opens the address of the picture shown when it
// is clicked and shows the picture's hint as its tooltip.

#include <memory>

#include "platform/Panel.h"

class QPainter;

namespace wf {

class BannerStrip;
class PaintBox;
class TReklama;

class BannerPanel : public Panel {
 public:
  // Shows `banner` (not owned; it must outlive the panel's painting: the
  // window freezes the panel before the banner goes). Its pictures are
  // painted on the strip once Start has run.
  explicit BannerPanel(TReklama& banner, QWidget* parent = nullptr);
  ~BannerPanel() override;

  // The banner, loaded, starts rotating its pictures on the strip.
  void Start();
  // The banner shown.
  TReklama& Banner() const { return banner_; }
  // Nothing more is painted on the strip (the window is closing).
  void Freeze() { frozen_ = true; }

  PaintBox* pbReklama = nullptr;

 private:
  void pbReklamaPaint(QPainter& painter);
  void pbReklamaClick();
  void pbReklamaMouseMove();
  void pnReklamaResize();

  TReklama& banner_;
  std::unique_ptr<BannerStrip> strip_;  // what pbReklama shows
  bool frozen_ = false;
};

}  // namespace wf
