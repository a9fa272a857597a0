#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/strings.h"
#include "engine/scene/component.h"

namespace tambrel {

class CharacterAnimation;
class Renderer;
class Widget;

// Shows a character, ride, pet, capsule, NPC or boss on a screen, optionally mirrored in the floor. It keeps all that
// it has loaded, so going back to an id is instant. Each screen that hosts previews has a subclass of its own.
class UIPreviewBase : public Component {
  COMPONENT(UIPreviewBase, Component);

 public:
  // Is told the name of each animation that finishes.
  using CompletionHandler = Callback<std::string_view>;

  // An id keeps the handler of its first load. An unknown id shows nothing.
  void LoadPreview(std::string previewId, bool withReflection, CompletionHandler onCompleteAnimation);
  // Forgets the renderers: until the next load, nothing changes the look or the order.
  void Init();
  void DisableAllAnimation();
  void Disable();
  // Of the present id. Its reflection is kept.
  void DestroyCharAni();

  Ref<CharacterAnimation> CharAni() const;
  // Empty unless the present load asked for a reflection.
  Ref<CharacterAnimation> ReflectedCharAni() const;

  void StartAnimation(std::string_view aniName, bool isLoop);
  // Loops "front_idle" for a character and "idle" for anything else.
  void StartDefaultAnimation() { StartAnimation(DefaultAnimation(), true); }

  // The brightness counts only in black and white.
  void SetSaturation(bool isBlackAndWhite, float brightness);
  void SetBlur(float blurValue);
  // The reflection fades between two heights above where the preview stands now, in world units.
  void SetReflect(float reflectTop, float reflectBottom, float reflectAlpha);
  // The glossy floor of most screens.
  void SetFloorReflect() { SetReflect(0, -0.2f, 0.35f); }
  // Numbers the renderers from `sortingOrder` up. The effects are drawn above them all.
  void SetSortingOrder(int sortingOrder, bool isReflectedCharAniSortingOrder);
  void SetActiveNormalEffects(bool isActive);
  void StartRefreshEffect();

  std::string id;
  // The first order that SetSortingOrder gave out, and one past the last.
  int minOrder = 0;
  int maxOrder = 0;
  Color ghostColor;
  // When given, the preview is drawn just above this widget until it gets a sorting order of its own.
  Ref<Widget> targetSprite;

 protected:
  // A character shows only its front view.
  bool IsCharacter() const { return id.starts_with('C'); }
  std::string_view DefaultAnimation() const { return IsCharacter() ? "front_idle" : "idle"; }
  // The bubble over a speaker's head, below this node; empty when there is no such asset.
  Ref<CharacterAnimation> LoadEmoticon();

 private:
  using Cache = StringMap<Ref<CharacterAnimation>>;

  void ShowFrom(Cache& cache, const CompletionHandler& onCompleteAnimation);
  Ref<CharacterAnimation> LoadCharacterAnimation(const CompletionHandler& onCompleteAnimation);
  void Adopt(CharacterAnimation& animation);
  Task RefreshEffectProcess();

  bool useReflect = false;
  bool hasOwnOrder = false;
  // A load that failed leaves an empty entry, and is not tried again.
  Cache charAniDic;
  Cache reflectedCharAniDic;
  std::vector<Ref<Renderer>> charAniRendererList;
  std::vector<Ref<Renderer>> reflectedCharAniRendererList;
  TaskSlot refreshEffect{this};
};

}  // namespace tambrel
