/*
 * Loads animations by id, keeps them in two caches, one for the body and one for its reflection,
 * and shows only those of the present id. LoadPreview also collects the renderers of what it
 * shows, and the setters for look and order write to these lists. They must therefore be called
 * after a load, and again when a new id comes in. A task then runs each frame to keep the effects
 * on their bones and drawn above the body.
 */
#include "run/runner/previews/ui_preview_base.h"

#include "core/app/game_options.h"
#include "core/app/layers.h"
#include "core/resources/resource_manager.h"
#include "engine/effects/effect_renderer.h"
#include "engine/widgets/widget.h"
#include "run/runner/character_animation/character_animation.h"
#include "run/stage/game_effect.h"

namespace tambrel {

namespace {

// Places above the target sprite.
enum Tier { kReflectionTier = 1, kBodyTier, kEffectTier };

// From back to front.
std::vector<Ref<Renderer>> RenderersOf(Ref<CharacterAnimation> animation) {
  // The front skeleton's parts come last, so SetSortingOrder, which numbers in list order, gives
  // them the higher numbers.
  std::vector<Ref<Renderer>> renderers;
  if (!animation) return renderers;
  for (const Ref<Skeleton>& skeleton : {animation->skelAni, animation->skelAni_Front}) {
    if (!skeleton) continue;
    for (const Ref<Renderer>& part : skeleton->Parts()) renderers.push_back(part);
  }
  return renderers;
}

void SetFloat(const std::vector<Ref<Renderer>>& renderers, std::string_view name, float value) {
  for (const Ref<Renderer>& renderer : renderers) renderer->shaderValues.SetFloat(name, value);
}

}  // namespace

DEFINE_COMPONENT(UIPreviewBase) {
  FIELDS(ghostColor);
  OPTIONAL_FIELDS(targetSprite);
}

void UIPreviewBase::LoadPreview(std::string previewId, bool withReflection, CompletionHandler onCompleteAnimation) {
  SetActive(true);
  Init();
  DisableAllAnimation();
  id = std::move(previewId);
  useReflect = withReflection;

  ShowFrom(charAniDic, onCompleteAnimation);
  // The reflection is an animation of its own, since both show at once. It gets no handler, or the
  // caller would hear of each finish from the mirror image too.
  if (useReflect) ShowFrom(reflectedCharAniDic, {});
  // Flipped only now, because Adopt resets the pose of a newly loaded animation.
  if (const Ref<CharacterAnimation> reflection = ReflectedCharAni()) reflection->GetNode().SetLocalScale(1, -1);
  if (!CharAni()) return;

  charAniRendererList = RenderersOf(CharAni());
  reflectedCharAniRendererList = RenderersOf(ReflectedCharAni());
  for (const auto& renderer : charAniRendererList) renderer->DrawBeside(targetSprite, kBodyTier, !hasOwnOrder);
  for (const auto& renderer : reflectedCharAniRendererList) renderer->DrawBeside(targetSprite, kReflectionTier);
  StartRefreshEffect();
}

void UIPreviewBase::ShowFrom(Cache& cache, const CompletionHandler& onCompleteAnimation) {
  const auto [entry, isNew] = cache.try_emplace(id);
  // A cached animation still has its handler; adding one at every load would report a single
  // finish several times.
  if (isNew) entry->second = LoadCharacterAnimation(onCompleteAnimation);
  if (entry->second) entry->second->SetActive(true);
}

Ref<CharacterAnimation> UIPreviewBase::LoadCharacterAnimation(const CompletionHandler& onCompleteAnimation) {
  ResourceManager& resources = *ResourceManager::Instance();
  const Ref<CharacterAnimation> animation =
      IsCharacter() ? resources.CreateCharacterAnimationFront(id) : resources.GetCharacterAnimation(id);
  if (!animation) return {};
  Adopt(*animation);
  for (const Ref<Skeleton>& skeleton : {animation->skelAni, animation->skelAni_Front}) {
    // Both skeletons report, so an animation that has two can call the handler once for each.
    if (skeleton && onCompleteAnimation) skeleton->onComplete.Add(onCompleteAnimation);
  }
  return animation;
}

// The emoticon goes into neither cache, so DisableAllAnimation does not hide it and the caller
// must keep the reference.
Ref<CharacterAnimation> UIPreviewBase::LoadEmoticon() {
  const Ref<CharacterAnimation> emoticon = ResourceManager::Instance()->GetCharacterAnimation("Emoticon");
  if (!emoticon) return {};
  Adopt(*emoticon);
  for (const auto& renderer : RenderersOf(emoticon)) renderer->DrawBeside(targetSprite, kEffectTier, !hasOwnOrder);
  return emoticon;
}

void UIPreviewBase::Adopt(CharacterAnimation& animation) {
  Node& node = animation.GetNode();
  node.SetParent(GetNode());
  // Reset after the change of parent, so that the animation sits at this node's origin.
  node.ResetLocalPose();
  node.SetLayerRecursively(Layers::UI());
  animation.Init();
}

void UIPreviewBase::Init() {
  charAniRendererList.clear();
  reflectedCharAniRendererList.clear();
}

void UIPreviewBase::DisableAllAnimation() {
  for (const Cache* cache : {&charAniDic, &reflectedCharAniDic}) {
    for (const auto& [cachedId, animation] : *cache) {
      if (animation) animation->SetActive(false);
    }
  }
}

// The caches and the id stay, so a later load of the same id needs no new animation.
void UIPreviewBase::Disable() {
  SetActive(false);
  DisableAllAnimation();
  Init();
}

void UIPreviewBase::DestroyCharAni() {
  if (const Ref<CharacterAnimation> animation = CharAni()) animation->GetNode().DestroyNow();
  // With the entry gone, the next load of this id builds the body anew, even if an earlier try had
  // failed.
  charAniDic.erase(id);
  charAniRendererList.clear();
}

Ref<CharacterAnimation> UIPreviewBase::CharAni() const {
  const auto entry = charAniDic.find(id);
  return entry == charAniDic.end() ? nullptr : entry->second;
}

Ref<CharacterAnimation> UIPreviewBase::ReflectedCharAni() const {
  const auto entry = reflectedCharAniDic.find(id);
  // The cache may still hold a reflection from an earlier load of this id, so useReflect decides
  // whether it counts.
  return !useReflect || entry == reflectedCharAniDic.end() ? nullptr : entry->second;
}

void UIPreviewBase::StartAnimation(std::string_view aniName, bool isLoop) {
  for (const Ref<CharacterAnimation>& animation : {CharAni(), ReflectedCharAni()}) {
    if (animation) animation->StartAnimation(aniName, isLoop);
  }
}

void UIPreviewBase::SetSaturation(bool isBlackAndWhite, float brightness) {
  for (const auto* renderers : {&charAniRendererList, &reflectedCharAniRendererList}) {
    SetFloat(*renderers, "_BlackAndWhite", isBlackAndWhite ? 1 : 0);
    // In colour the brightness goes back to 1, which undoes an earlier dimming.
    SetFloat(*renderers, "_Brightness", isBlackAndWhite ? brightness : 1);
  }
}

// Only the body is blurred; the reflection keeps its look.
void UIPreviewBase::SetBlur(float blurValue) {
  SetFloat(charAniRendererList, "_Blur", blurValue);
  SetFloat(charAniRendererList, "_IsHighQuality",
           GameOptions::GetGamePerformanceLevel() == GameOptions::GAME_PERFORMANCE_HIGH ? 1 : 0);
}

void UIPreviewBase::SetReflect(float reflectTop, float reflectBottom, float reflectAlpha) {
  // The height is read once, so a preview that moves later needs another call. At height 2,
  // SetFloorReflect fades between 2 and 1.8.
  const float floor = GetNode().WorldPosition().y;
  // The factor scales all four channels, not alpha alone.
  const Vec4 tint = Vec4(ghostColor.r, ghostColor.g, ghostColor.b, ghostColor.a) * reflectAlpha;
  for (const Ref<Renderer>& renderer : reflectedCharAniRendererList) {
    renderer->shaderValues.SetFloat("_IsUseReflect", 1);
    renderer->shaderValues.SetFloat("_ReflectWorldPosYTop", floor + reflectTop);
    renderer->shaderValues.SetFloat("_ReflectWorldPosYBottom", floor + reflectBottom);
    renderer->shaderValues.SetVector("_Color", tint);
  }
}

void UIPreviewBase::SetSortingOrder(int sortingOrder, bool isReflectedCharAniSortingOrder) {
  // Nothing here clears this again, so later loads also count as having their own order, but their
  // renderers get numbers only from a new call.
  hasOwnOrder = true;
  minOrder = maxOrder = sortingOrder;
  const auto number = [this](const std::vector<Ref<Renderer>>& renderers, Tier tier) {
    for (const Ref<Renderer>& renderer : renderers) {
      // From 10, three body parts get 10, 11 and 12, and maxOrder ends at 13, which the effects
      // then use if the reflection is not numbered.
      renderer->sortingOrder = maxOrder++;
      renderer->DrawBeside(targetSprite, tier, false);
    }
  };
  number(charAniRendererList, kBodyTier);
  if (isReflectedCharAniSortingOrder) number(reflectedCharAniRendererList, kReflectionTier);
}

void UIPreviewBase::SetActiveNormalEffects(bool isActive) {
  // Turning the effects back on does not start the task again; StartRefreshEffect does that.
  if (!isActive) refreshEffect.Stop();
  if (!CharAni()) return;
  for (const Ref<GameEffect>& effect : CharAni()->normalEffects) {
    if (effect) effect->SetActive(isActive);
  }
}

void UIPreviewBase::StartRefreshEffect() {
  if (CharAni() && CharAni()->IsActiveSelf()) refreshEffect.Restart(RefreshEffectProcess());
}

// Runs until its slot is stopped or restarted. The animation is looked up afresh each frame, so
// the task follows a change of id and idles while there is none.
Task UIPreviewBase::RefreshEffectProcess() {
  for (;; co_await NextFrame()) {
    const Ref<CharacterAnimation> animation = CharAni();
    if (!animation) continue;
    animation->RefreshEffectFollowingBone(0);
    for (const Ref<GameEffect>& effect : animation->normalEffects) {
      if (!effect) continue;
      // Walked every frame, so a node that becomes active after the load, or a new maxOrder, is
      // picked up too.
      effect->GetNode().Walk(Search::ActiveOnly, [this](Node& node) {
        EffectRenderer* particles = node.FindComponent<EffectRenderer>();
        if (!particles) return;
        particles->sortingOrder = maxOrder;
        particles->DrawBeside(targetSprite, kEffectTier, !hasOwnOrder);
      });
    }
  }
}

}  // namespace tambrel
