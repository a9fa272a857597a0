#pragma once

#include <memory>
#include <string>

#include "engine/widgets/pivot.h"
#include "engine/widgets/ui_root.h"
#include "ui/windows/ui_global_base.h"
#include "web/state/mission_data.h"

namespace tambrel {

class Image;
class Label;
class ScreenAnchor;
class TextureImage;
class ToastPlace;

// The toast that slides down from the top of the lobby to name a mission whose reward can newly be claimed, and how
// many more there are. Its button opens the screen where they are claimed. Over the lobby it has a band of its own
// under the top bar; a screen opened over the lobby while it shows says where it goes instead, as for any toast, and
// over one that gives toasts no place it goes early.
class UIGlobalMissionReceptible final : public UIGlobalBase {
  COMPONENT(UIGlobalMissionReceptible, UIGlobalBase);

 public:
  static Ref<UIGlobalMissionReceptible> Instance() { return WindowInstance<UIGlobalMissionReceptible>(); }

  static constexpr float NOTICE_APPEAR_SEC = 0.5f;
  static constexpr float NOTICE_WAIT_SEC = 5.0f;

  // The groups are the mission manager's own, which it empties when the toast closes. Ignored while it shows.
  void Open(const TextMap<MissionList>& missionDatas);
  void Close() override;

  void OnStart() override;
  void OnDestroy() override;
  void Update() override;

 private:
  void RefreshIcon();
  void RefreshLayout();
  void FollowToastPlace();
  void OnClickMission();
  Task AppearProcess();
  Task DisappearProcess();

  Ref<Node> banner;
  Ref<Label> lblText;
  Ref<UICustomButton> btnMission;
  Ref<Image> uiMissionIcon;
  Ref<TextureImage> uiFaceIcon;

  std::string noticeType;
  std::shared_ptr<MissionData> firstMissionData;
  bool isOpened = false;
  bool isLeaving = false;
  TaskSlot moving{this};

  // Where it stands: the template's band, while the place that was current as it opened still is; compared, never
  // read.
  Ref<ScreenAnchor> anchor;
  Pivot bandSide = Pivot::Top;
  ScreenArea bandArea = ScreenArea::Frame;
  Vec2 bandOffset;
  const ToastPlace* bandPlace = nullptr;
  // Whether the place that was current as it opened is the lobby's own: only there does it take the band.
  bool hasBand = true;
  const ToastPlace* shownPlace = nullptr;
  float hiddenY = 0;
};

}  // namespace tambrel
