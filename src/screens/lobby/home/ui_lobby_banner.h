#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"
#include "engine/widgets/pointer_target.h"

namespace tambrel {

class UILobbyBannerImage;
class UIPageDot;
struct BannerData;

// The carousel of the server's pictures. It turns by itself, and follows the drags that its pictures forward to it.
class UILobbyBanner final : public Component, public PointerTarget {
  COMPONENT(UILobbyBanner, Component);

 public:
  // The pictures touch, so that nothing shows between two as they turn.
  static constexpr float BANNER_WIDTH = 440;

  void RefreshData();
  bool IsExistBanner() const { return Count() > 0; }
  bool IsDragable() const { return Count() > 1; }

  void OnPress(const Touch& touch, bool pressed) override;
  void OnDrag(const Touch& touch) override;

 private:
  int Count() const { return static_cast<int>(bannerDatas.size()); }
  void RefreshBannerImages();
  void RefreshDots();
  void Rewind();
  int DestinationIndex() const;
  Task SlideTo(float endX);
  Task ScrollBannerProcess();
  Task SnappingBannerProcess();

  // The frame, with the pictures and the dots: hidden until the front picture is at hand.
  Ref<Node> objWindow;
  // The strip that moves.
  Ref<Node> objBanners;
  std::vector<Ref<UILobbyBannerImage>> uiBanners;
  std::vector<Ref<UIPageDot>> uiDots;

  std::vector<std::shared_ptr<BannerData>> bannerDatas;
  int nowIndex = 0;
  float lastDragValue = 0;
  // Turning or snapping.
  TaskSlot motion{this};
};

}  // namespace tambrel
