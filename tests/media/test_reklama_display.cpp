// Banner display: rotation, timer, centring and the animation's lifetime.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <gtest/gtest.h>

#include "ReklamaFixtures.h"
#include "TestSupport.h"
#include "util/ConstRus.h"

namespace wf {
namespace {

using test::MakeGif;
using test::RecordingCanvas;

// What the banner reports through `failed`, in order.
struct Reported {
  // The slot captures this object's address, so the object must not be moved and must outlive the
  // last signal it is to record.
  explicit Reported(TReklama& banner) {
    QObject::connect(&banner, &TReklama::failed, [this](const Errors& e) { texts << Texts(e); });
  }
  QStringList texts;
};

// Runs the event loop until `done` holds or two seconds have passed.
template <typename Done>
bool WaitFor(Done done) {
  // Events are handled in slices of at most 10 ms, so the condition is looked at again between
  // them.
  QElapsedTimer clock;
  clock.start();
  while (!done() && clock.elapsed() < 2000) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  // Asked once more, so a condition met in the last slice counts and a timeout gives false.
  return done();
}

struct Banner {
  // Makes one record per duration, all sharing the 40x20 picture "p". The canvas and rectangle are
  // set here, so a test only has to call Start.
  explicit Banner(std::vector<int> durations, int frames = 1) {
    banner.Pictures().Add("p", MakeGif(40, 20, frames));
    for (int d : durations) banner.Add(MakeReklamaRecord(d, "p", "", "", ""));
    banner.Attach(&canvas);
    banner.SetRectangle(QRect(0, 0, 100, 60));
  }
  // Declared before the banner, which holds its address, so that it is destroyed after it.
  RecordingCanvas canvas;
  TReklama banner;
};

TEST(ReklamaDisplay, StartWithoutCanvasFails) {
  TReklama banner;
  Reported reported(banner);
  EXPECT_FALSE(banner.Start(0, TReklama::kModeRotating));
  EXPECT_EQ(reported.texts, QStringList{QString::fromUtf8(msg::kNoCanvas)});
  EXPECT_EQ(banner.DisplayMode(), TReklama::kModeStopped);
}

TEST(ReklamaDisplay, EmptyBannerPaintsBackgroundAndStopsAtFirstTick) {
  // Start succeeds even without records and leaves the timer running; it is the first tick that
  // finds nothing to show and ends the mode.
  Banner b({});
  ASSERT_TRUE(b.banner.Start(0, TReklama::kModeRotating));
  EXPECT_EQ(b.banner.Current(), -1);
  EXPECT_TRUE(b.canvas.frames.empty());
  EXPECT_FALSE(b.canvas.fills.empty());
  EXPECT_TRUE(b.banner.TimerRunning());
  b.banner.Tick();
  EXPECT_FALSE(b.banner.TimerRunning());
  EXPECT_EQ(b.banner.DisplayMode(), TReklama::kModeStopped);
}

TEST(ReklamaDisplay, RotatesByEachRecordsDurationAndLoops) {
  Banner b({2, 3});
  ASSERT_TRUE(b.banner.Start(0, TReklama::kModeRotating));
  EXPECT_EQ(b.banner.Current(), 0);
  // Durations are in seconds and the timer counts milliseconds, so 2 gives 2000.
  EXPECT_EQ(b.banner.TimerInterval(), 2000);
  b.banner.Tick();
  EXPECT_EQ(b.banner.Current(), 1);
  EXPECT_EQ(b.banner.TimerInterval(), 3000);
  b.banner.Tick();
  EXPECT_EQ(b.banner.Current(), 0);
  EXPECT_TRUE(b.banner.TimerRunning());
  // One frame for each showing: record 0, record 1, then record 0 again.
  EXPECT_EQ(b.canvas.frames.size(), 3u);
}

TEST(ReklamaDisplay, ZeroDurationStopsTheRotationAtThatRecord) {
  Banner b({2, 0, 4});
  ASSERT_TRUE(b.banner.Start(0, TReklama::kModeRotating));
  b.banner.Tick();
  EXPECT_EQ(b.banner.Current(), 1);
  EXPECT_FALSE(b.banner.TimerRunning());
  // Only the timer has stopped. The mode stays rotating, unlike after a tick of an empty banner.
  EXPECT_EQ(b.banner.DisplayMode(), TReklama::kModeRotating);
}

TEST(ReklamaDisplay, SingleRecordKeepsAnimatingAcrossTicks) {
  Banner b({1}, 3);
  ASSERT_TRUE(b.banner.Start(0, TReklama::kModeRotating));
  ASSERT_EQ(b.canvas.frames.size(), 1u);
  b.canvas.Reset();
  b.banner.Tick();
  EXPECT_TRUE(b.canvas.fills.empty());  // nothing cleared or restarted
  EXPECT_TRUE(b.banner.Image().Animating());
  // The picture has three frames, so a fourth drawing after the reset shows that the animation
  // went past its end and began again.
  EXPECT_TRUE(WaitFor([&] { return b.canvas.frames.size() >= 4; }));
}

TEST(ReklamaDisplay, StopEndsTheAnimationAndNewRecordsClearTheOldPicture) {
  Banner b({5, 5}, 3);
  ASSERT_TRUE(b.banner.Start(0, TReklama::kModeRotating));
  b.banner.Stop();
  EXPECT_FALSE(b.banner.Image().Animating());
  EXPECT_FALSE(b.banner.TimerRunning());
  b.canvas.Reset();
  // Gives a frame timer left over from before Stop the chance to draw.
  QCoreApplication::processEvents(QEventLoop::AllEvents, 100);
  EXPECT_TRUE(b.canvas.frames.empty());
  // Works after Stop without another Start, and draws the background before the new frame.
  b.banner.ShowRecord(1);
  ASSERT_FALSE(b.canvas.fills.empty());
  EXPECT_EQ(b.canvas.fills.front(), QRect(0, 0, 100, 60));  // the old picture goes first
  EXPECT_EQ(b.canvas.frames.size(), 1u);
}

// The offset is half the space left over, and a negative one lets the picture stick out evenly:
// (100 - 200) / 2 = -50. An odd remainder rounds down, so width 41 gives 59 / 2 = 29.
TEST(ReklamaDisplay, PicturesAreCentredEvenWhenLargerThanTheStrip) {
  struct Case {
    int w, h;
    QPoint topLeft;
  } cases[] = {{40, 20, {30, 20}}, {200, 100, {-50, -20}}, {41, 21, {29, 19}}};
  for (const Case& c : cases) {
    RecordingCanvas canvas;
    TReklama banner;
    banner.Pictures().Add("p", MakeGif(c.w, c.h));
    banner.Add(MakeReklamaRecord(1, "p", "", "", ""));
    banner.Attach(&canvas);
    banner.SetRectangle(QRect(0, 0, 100, 60));
    ASSERT_TRUE(banner.Start(0, TReklama::kModeRotating));
    ASSERT_EQ(canvas.frames.size(), 1u);
    EXPECT_EQ(canvas.frames[0].topLeft, c.topLeft) << c.w << "x" << c.h;
  }
}

TEST(ReklamaDisplay, RecordWithoutItsPictureShowsOnlyBackground) {
  test::CapturedMessages messages;
  Banner b({1});
  Reported reported(b.banner);
  b.banner.Add(MakeReklamaRecord(1, "absent", "", "", ""));
  // Has the GIF signature but no picture after it, so it is found by name and fails only in
  // decoding.
  b.banner.Pictures().Add("broken", "GIF89a?");
  b.banner.Add(MakeReklamaRecord(1, "broken", "", "", ""));
  // Starts at record 1, whose picture name is unknown; that is no error and nothing is reported.
  ASSERT_TRUE(b.banner.Start(1, TReklama::kModeRotating));
  EXPECT_TRUE(b.canvas.frames.empty());
  EXPECT_TRUE(reported.texts.isEmpty());
  // The four ticks show records 2, 0, 1 and 2, so the broken picture comes round twice.
  b.banner.Tick();  // the broken picture is reported once, then shows as nothing
  b.banner.Tick();
  b.banner.Tick();
  b.banner.Tick();
  EXPECT_EQ(b.banner.Current(), 2);
  EXPECT_EQ(reported.texts, QStringList{QString::fromUtf8(msg::kStreamError)});
  EXPECT_TRUE(messages->Texts().isEmpty());  // the banner shows nothing itself
}

}  // namespace
}  // namespace wf
