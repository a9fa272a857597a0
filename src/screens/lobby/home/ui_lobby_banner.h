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
  // From one picture to the next on the strip.
  static constexpr float BANNER_WIDTH = 600;

  void RefreshData();
  bool IsExistBanner() const { return Count() > 0; }
  bool IsDragable() const { return Count() > 1; }

  void OnPress(const Touch& touch, bool pressed) override;
  void OnDrag(const Touch& touch) override;

 private:
  int Count() const { return static_cast<int>(bannerDatas.size()); }
  // Each fills its widgets a frame after it has made any new ones.
  Task RefreshBannerImagesProcess();
  Task RefreshDotsProcess();
  void RefreshDots();
  void Rewind();
  int DestinationIndex() const;
  Task SlideTo(float endX);
  Task ScrollBannerProcess();
  Task SnappingBannerProcess();

  // The strip that moves.
  Ref<Node> objBanners;
  std::vector<Ref<UILobbyBannerImage>> uiBanners;
  std::vector<Ref<UIPageDot>> uiDots;

  std::vector<std::shared_ptr<BannerData>> bannerDatas;
  int nowIndex = 0;
  float lastDragValue = 0;
  TaskSlot pictures{this};
  TaskSlot dots{this};
  // Turning or snapping.
  TaskSlot motion{this};
};

}  // namespace tambrel
