#pragma once

#include "core/app/math_datas.h"
#include "run/runner/previews/ui_preview_base.h"

namespace tambrel {

// One of a player's team in the waiting room. An emotion makes it speak and swell for as long as the emotion lasts.
class UIPreviewChampionshipWating final : public UIPreviewBase {
  COMPONENT(UIPreviewChampionshipWating, UIPreviewBase);

 public:
  static constexpr float GIANT_SEC = 0.3f;
  static constexpr float RECOVER_SEC = 0.2f;
  static constexpr float GIANT_SIZE = 40;
  static constexpr float DEFAULT_CHARACTER_SIZE = 20;
  static constexpr float DEFAULT_PET_SIZE = 15;
  static constexpr float DEFAULT_CAPSULE_SIZE = 10;

  void LoadPreview(std::string previewId, bool withReflection);
  void StartDefaultAnimation() { StartAnimation(DefaultAnimation(), true); }
  void StartAnimation(std::string_view aniName, bool isLoop);

 private:
  void OnCompleteAnimation(std::string_view aniName);
  Task ResizeProcess(MathDatas::EASING easing, float from, float to, float sec);
  void ShowCuriousEmoticon();
  Task CuriousProcess();
  void HideEmoticon();

  Ref<CharacterAnimation> emoticonAni;
  TaskSlot resize{this};
  TaskSlot curious{this};
};

}  // namespace tambrel
