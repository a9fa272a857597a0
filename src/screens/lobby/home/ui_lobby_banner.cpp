/*
 * Runs the home screen's banner carousel, a strip of pictures side by side that is moved as a
 * whole under a row of dots. RefreshData takes the available banners, fills the pools of pictures
 * and dots, and starts the automatic scroll. A press stops that motion, a drag moves the strip by
 * hand, and the release picks a picture, slides to it and lets the scroll go on. All of them work
 * on nowIndex and the strip's x, so one motion task at a time may run.
 */
#include "screens/lobby/home/ui_lobby_banner.h"

#include "core/app/math_datas.h"
#include "core/web/state/banner_data.h"
#include "core/web/state/game_data.h"
#include "engine/scene/screen.h"
#include "screens/lobby/home/banners.h"
#include "screens/lobby/home/ui_lobby_banner_image.h"
#include "ui/grow_pool.h"
#include "ui/interval.h"
#include "ui/widgets/ui_page_dot.h"

namespace tambrel {
namespace {

constexpr float kRestSeconds = 2;
constexpr float kSlideSeconds = 0.5f;
// Strip units for a drag across the full screen: a tenth of the width moves the strip by 130.
constexpr float kDragPerScreenWidth = 1300;
constexpr float kDotPitch = 23;
constexpr float kDotsY = -40;

// The strip shows picture i when its own x is the negative of this value.
float PlaceOf(int index) { return UILobbyBanner::BANNER_WIDTH * static_cast<float>(index); }

}  // namespace

DEFINE_COMPONENT(UILobbyBanner) { FIELDS(objBanners, uiBanners, uiDots); }

void UILobbyBanner::RefreshData() {
  nowIndex = 0;
  bannerDatas = AvailableBanners(GameData::Get().bannerDatas);
  pictures.Restart(RefreshBannerImagesProcess());
  dots.Restart(RefreshDotsProcess());
  // The old motion is stopped even when no new one follows, since it would go on sliding with an
  // index from the previous list.
  motion.Stop();
  if (!IsDragable()) return;
  objBanners->SetLocalX(0);
  motion.Restart(ScrollBannerProcess());
}

Task UILobbyBanner::RefreshBannerImagesProcess() {
  // The pool may be larger than the list when there were more banners before. The spares are
  // placed too but hidden, and have no data to read.
  GrowPool(uiBanners, uiBanners.front(), Count(), "UILobbyBannerImage");
  co_await NextFrame();
  for (int i = 0; i < std::ssize(uiBanners); ++i) {
    uiBanners[i]->GetNode().SetLocalX(PlaceOf(i));
    uiBanners[i]->SetActive(i < Count());
    if (i < Count()) uiBanners[i]->RefreshData(*bannerDatas[i]);
  }
  objBanners->SetLocalX(0);
}

Task UILobbyBanner::RefreshDotsProcess() {
  GrowPool(uiDots, uiDots.front(), Count(), "UIPageDot");
  co_await NextFrame();
  RefreshDots();
}

void UILobbyBanner::RefreshDots() {
  for (int i = 0; i < std::ssize(uiDots); ++i) {
    UIPageDot& dot = *uiDots[i];
    dot.GetNode().SetLocalX(kDotPitch * static_cast<float>(i));
    i < Count() ? dot.Init(i) : dot.Disable();
    dot.Refresh(nowIndex);
  }
  // Centres the row: four dots stand at 0, 23, 46 and 69, and the parent moves to -34.5.
  uiDots.front()->GetNode().Parent()->SetLocalPosition(-kDotPitch * static_cast<float>(Count() - 1) / 2, kDotsY);
}

// Also puts the first picture back in front, in case it was standing behind the last.
void UILobbyBanner::Rewind() {
  nowIndex = 0;
  objBanners->SetLocalX(0);
  for (int i = 0; i < std::ssize(uiBanners); ++i) uiBanners[i]->GetNode().SetLocalX(PlaceOf(i));
}

Task UILobbyBanner::SlideTo(float endX) {
  const float startX = objBanners->LocalPosition().x;
  for (const Interval span(kSlideSeconds); span.IsRunning(); co_await NextFrame()) {
    objBanners->SetLocalX(MathDatas::easeOut(span.Elapsed(), startX, endX - startX, 1, kSlideSeconds));
  }
  // The loop ends on time, not on position, so the exact end is set here; otherwise small errors
  // would stay in the strip.
  objBanners->SetLocalX(endX);
}

// With three banners, the step from the last moves the first picture to place 3 and slides the
// strip there. The index reaches 3 and Rewind jumps to 0, where the same picture is in view, so
// the jump does not show.
Task UILobbyBanner::ScrollBannerProcess() {
  for (;;) {
    co_await Seconds(kRestSeconds);
    // The first picture follows the last.
    if (nowIndex + 1 == Count()) uiBanners.front()->GetNode().SetLocalX(PlaceOf(Count()));
    co_await SlideTo(-PlaceOf(nowIndex + 1));
    if (++nowIndex == Count()) Rewind();
    RefreshDots();
  }
}

Task UILobbyBanner::SnappingBannerProcess() {
  // A press may have caught the first picture behind the last.
  co_await SlideTo(-uiBanners[nowIndex]->GetNode().LocalPosition().x);
  // Index 0 may have been reached at the far end of the strip, and the next scroll step counts
  // from the start.
  if (nowIndex == 0) Rewind();
  RefreshDots();
  co_await ScrollBannerProcess();
}

void UILobbyBanner::OnPress(const Touch&, bool pressed) {
  if (!IsDragable()) return;
  if (pressed) {
    lastDragValue = 0;
    motion.Stop();
  } else {
    nowIndex = DestinationIndex();
    motion.Restart(SnappingBannerProcess());
  }
}

void UILobbyBanner::OnDrag(const Touch& touch) {
  if (!IsDragable()) return;
  // Each move overwrites this, so at the release it holds the direction of the last step, not of
  // the whole drag.
  lastDragValue = touch.delta.x / Screen::Size().x * kDragPerScreenWidth;
  objBanners->SetLocalX(objBanners->LocalPosition().x + lastDragValue);
}

// The shown picture that the last step of the drag was bringing in. Only the shown ones are looked through: without
// this a drag past the last picture, once the carousel has held more banners, would come to rest on a hidden spare,
// an empty frame with no dot lit.
int UILobbyBanner::DestinationIndex() const {
  // Where picture i stands relative to the resting place: 0 is in view, negative is to the left,
  // positive to the right.
  const auto offsetOf = [this](int i) {
    return objBanners->LocalPosition().x + uiBanners[i]->GetNode().LocalPosition().x;
  };
  // With the strip 1.3 widths to the left, three pictures stand at -1.3, -0.3 and 0.7 widths. A
  // last step to the left picks index 2, the first on the right; one to the right picks index 1,
  // the last on the left.
  if (lastDragValue <= 0) {
    for (int i = 0; i < Count(); ++i) {
      if (offsetOf(i) > 0) return i;
    }
  } else {
    for (int i = Count() - 1; i >= 0; --i) {
      if (offsetOf(i) < 0) return i;
    }
  }
  // Reached when no shown picture lies on that side, as after a drag beyond either end; the
  // carousel then returns to the picture it had.
  return nowIndex;
}

}  // namespace tambrel
