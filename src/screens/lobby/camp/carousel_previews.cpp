/*
 * Drives the figures in the slots of the camp's and the guild's carousels. Both kinds of slot load
 * through LoadSlot and hand it a handler, which puts the figure back to idling when a reaction
 * ends. A slot's scale decides its drawing order and its angle decides its blur. The camp's slot
 * also darkens objects that are not available and picks at most one of three badges from the
 * object's record.
 */
#include "screens/lobby/camp/carousel_previews.h"

#include <algorithm>
#include <cmath>

#include "core/app/game_options.h"
#include "core/app/math_datas.h"
#include "core/web/state/game_data.h"
#include "core/web/state/object_base_data.h"
#include "engine/base/random.h"
#include "engine/render/sprite.h"
#include "run/runner/character_animation/character_animation.h"
#include "screens/lobby/camp/ui_camp_panel.h"
#include "screens/lobby/lobby.h"

namespace tambrel {

namespace {

// How each kind of object reacts in the camp. An empty name is no reaction.
struct Reactions {
  // The first letter of the object's id.
  char kind;
  std::string_view select;
  std::string_view levelUp;
};

constexpr Reactions kReactions[] = {
    {'C', "front_reaction_1", "front_lvup"},
    {'K', "open", "open"},
    {'P', "idle_reaction", "idle_reaction"},
    {'R', "", "lvup"},
};
// Used for an id whose letter has no row, so a reaction asked of it is simply its idle animation.
constexpr Reactions kOtherReactions = {'\0', "idle", "idle"};
constexpr std::string_view kRareReaction = "front_reaction_2";

// Reads the first letter, so the id must not be empty; the callers test that before they get here.
const Reactions& ReactionsOf(std::string_view id) {
  const auto row = std::ranges::find(kReactions, id.front(), &Reactions::kind);
  return row == std::end(kReactions) ? kOtherReactions : *row;
}

// The badges' place and size in a slot of the reference scale.
constexpr float kBadgeReferenceScale = 30;
constexpr Vec3 kBadgePosition{2.2f, -0.1f, 0};
constexpr float kBadgeScale = 3;

constexpr float kLockedBrightness = 0.75f;
constexpr float kComingSoonBrightness = 0.05f;

// The full size of the slot in front, with the panel's extra scale added. Without a lobby or a
// camp panel it is 1, which keeps the division in RefreshBadge valid.
float FrontSlotScale() {
  const Ref<Lobby> lobby = Lobby::Instance();
  if (!lobby || !lobby->uiCampPanel) return 1;
  const auto& option = lobby->uiCampPanel->CurScrollOption();
  return option.maxScale + option.addMaxScale;
}

}  // namespace

DEFINE_COMPONENT(CarouselPreview) {}

void CarouselPreview::LoadSlot(std::string previewId, CompletionHandler onCompleteAnimation) {
  const bool reflects = GameOptions::GetGamePerformanceLevel() == GameOptions::GAME_PERFORMANCE_HIGH;
  LoadPreview(std::move(previewId), reflects, std::move(onCompleteAnimation));
  SetFloorReflect();
}

// Ten steps for each unit of scale: 1.26 gives 12 and 1.31 gives 13. Slots whose scales fall
// within the same tenth share an order.
void CarouselPreview::SetSortingOrder() {
  Base::SetSortingOrder(static_cast<int>(std::floor(GetNode().LocalScale().x * 10)), false);
}

// Brings the sine from -1..1 to 0..1 and then to the blur's range: 270 degrees gives 0, 0 degrees
// gives 0.75 and 90 degrees gives the full 1.5.
void CarouselPreview::SetBlur(float angle) { Base::SetBlur((MathDatas::Sin(angle) + 1) * 0.5f * MAX_BLUR_VALUE); }

void CarouselPreview::RefreshReflectAnimation(bool isActive) {
  if (const Ref<CharacterAnimation> reflection = ReflectedCharAni()) reflection->SetActive(isActive);
}

DEFINE_COMPONENT(UIPreviewCamp) { FIELDS(objBage, sprNew, sprLevelUp, sprAwaken); }

// The id is copied to objectID before LoadSlot takes it by move. maxScale has to be set before
// RefreshBadge, which divides by it.
void UIPreviewCamp::LoadPreview(std::string previewId, bool isOpen, bool isComingSoon) {
  if (previewId.empty()) return Disable();
  objectID = previewId;
  maxScale = FrontSlotScale();
  LoadSlot(std::move(previewId), {this, &UIPreviewCamp::OnCompleteAnimation});
  // Coming soon goes before locked: such an object is drawn at 0.05 even if it counts as open,
  // while one that is merely locked gets 0.75.
  SetSaturation(isComingSoon || !isOpen, isComingSoon ? kComingSoonBrightness : kLockedBrightness);
  SetSortingOrder();
  SetActiveNormalEffects(isOpen);
  StartDefaultAnimation();
  RefreshBadge();
}

// Hides the base's method and does not override it, so a call through a CarouselPreview would
// leave the badges behind. The base goes first, as the badges are placed one step above minOrder.
void UIPreviewCamp::SetSortingOrder() {
  Base::SetSortingOrder();
  for (const Ref<Sprite>& badge : {sprNew, sprLevelUp, sprAwaken}) badge->sortingOrder = minOrder + 1;
}

// With no badge to show, `shown` is null and equals none of the three, so all go off. The group
// itself is switched on again here, which undoes DisableBadge.
void UIPreviewCamp::RefreshBadge() {
  const auto objData = GameData::Get().GetObjectData(objectID);
  const Ref<Sprite> shown = objData ? BadgeFor(*objData) : nullptr;
  for (const Ref<Sprite>& badge : {sprNew, sprLevelUp, sprAwaken}) badge->SetActive(badge == shown);

  // The badges grow with their slot, so they are scaled the opposite way to look equally large in
  // every carousel. With a front scale of 60 the rate is 0.5 and the badge's scale 1.5; 60 * 1.5
  // is the same 90 as 30 * 3.
  const float rate = kBadgeReferenceScale / maxScale;
  objBage->SetLocalPosition(kBadgePosition * rate);
  objBage->SetLocalScale(Vec3(kBadgeScale * rate));
  objBage->SetActive(true);
}

// The states are tested in order: finished or coming soon, locked, due for awakening, then an
// ordinary level. Only cards are counted and exactly enough will do; the price plays no part, so a
// badge does not promise that the step can be paid.
Ref<Sprite> UIPreviewCamp::BadgeFor(const ObjectBaseData& object) const {
  if (object.IsCompleteLevelUp() || object.isComingSoon) return {};
  if (!object.isOpen) return object.IsOpenable() ? sprNew : nullptr;
  if (object.IsNeedAwakening()) return object.cardCount >= object.GetAwakenRequireCardCount() ? sprAwaken : nullptr;
  return object.cardCount >= object.GetLevelUpRequireCardCount() ? sprLevelUp : nullptr;
}

// A ride has an empty select reaction, so choosing it starts nothing.
void UIPreviewCamp::StartSelectAnimation() {
  if (id.empty()) return;
  const std::string_view reaction = IsCharacter() ? ChooseCharacterReaction() : ReactionsOf(id).select;
  if (!reaction.empty()) StartAnimation(reaction, false);
}

// The rare reaction always comes first, and seven times in ten after that.
std::string_view UIPreviewCamp::ChooseCharacterReaction() {
  // A front skeleton without the rare animation, or no figure at all, gives the ordinary reaction
  // and leaves the flag untouched.
  const Ref<Skeleton> front = CharAni() ? CharAni()->skelAni_Front : nullptr;
  if (front && front->HasAnimation(kRareReaction) && (Random::Range(0, 10) < 7 || !isPlayedSuperRareReaction)) {
    isPlayedSuperRareReaction = true;
    return kRareReaction;
  }
  return ReactionsOf(id).select;
}

void UIPreviewCamp::StartComingSoonAnimation() {
  if (IsCharacter()) StartAnimation("front_reaction_1", false);
}

void UIPreviewCamp::StartLevelUpAnimation() {
  if (!id.empty()) StartAnimation(ReactionsOf(id).levelUp, false);
}

// Front-facing reactions end in "front_idle", the others in "idle". A reaction added to the table
// must be named here as well, or the figure will not return to idling. The idle names are absent,
// so a loop is not restarted by its own end.
void UIPreviewCamp::OnCompleteAnimation(std::string_view aniName) {
  if (aniName == "front_reaction_1" || aniName == kRareReaction || aniName == "front_lvup") {
    StartAnimation("front_idle", true);
  } else if (aniName == "awake" || aniName == "idle_reaction" || aniName == "open" || aniName == "lvup") {
    StartAnimation("idle", true);
  }
}

DEFINE_COMPONENT(UIPreviewGuildFairy) { EVENTS(LoadPreview); }

void UIPreviewGuildFairy::LoadPreview(std::string previewId) {
  if (previewId.empty()) return Disable();
  LoadSlot(std::move(previewId), {this, &UIPreviewGuildFairy::OnCompleteAnimation});
  StartAnimation("idle", true);
}

// A fairy has one idle animation, so whatever else ends, "emotion_happy" among it, leads back to
// that.
void UIPreviewGuildFairy::OnCompleteAnimation(std::string_view aniName) {
  if (aniName != "idle") StartAnimation("idle", true);
}

}  // namespace tambrel
