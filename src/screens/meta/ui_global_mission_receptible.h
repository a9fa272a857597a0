#pragma once

#include <memory>
#include <string>

#include "core/web/state/mission_data.h"
#include "ui/windows/ui_global_base.h"

namespace tambrel {

class Image;
class Label;
class TextureImage;

// The toast that slides down from the top of the lobby to name a mission whose reward can newly be claimed, and how
// many more there are. Its button opens the screen where they are claimed.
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

 private:
  void RefreshIcon();
  void RefreshLayout();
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
  TaskSlot moving{this};
};

}  // namespace tambrel
