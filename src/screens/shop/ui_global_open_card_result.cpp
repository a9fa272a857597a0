/*
 * Plays one card of the table: its way in, its turn from cover to picture, and what follows the
 * turn. The screen calls RefreshData first, then one of the motions, and later StartFlip, directly
 * or through a click. The turn swaps sides while the card is edge-on, then counts up, fills a
 * gauge or raises a platform with a name and a badge, depending on the result. At its end it calls
 * the screen's ShowButtons. A costume locks clicks on the other cards until its badge is done. The
 * motions share one task slot, so a new motion replaces the one before.
 */
#include "screens/shop/ui_global_open_card_result.h"

#include <cmath>
#include <utility>

#include "core/app/math_datas.h"
#include "core/resources/ui_util.h"
#include "core/web/state/game_data.h"
#include "core/web/state/open_box_result_data.h"
#include "engine/animation/animator.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/scene/time.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "engine/widgets/texture_image.h"
#include "screens/shop/card_table_sound.h"
#include "screens/shop/ui_card.h"
#include "screens/shop/ui_costume_rarity.h"
#include "screens/shop/ui_global_open_card.h"
#include "screens/shop/ui_global_unlock.h"
#include "ui/effects/ui_effect.h"
#include "ui/widgets/captions.h"
#include "ui/widgets/ui_custom_button.h"

namespace tambrel {
namespace {

using MathDatas::easeIn;
using MathDatas::easeOut;
using MathDatas::easeOutBack;

constexpr float kCountUpSec = 0.35f;
constexpr float kFadeBackgroundSec = 0.35f;
constexpr float kCostumeWaitSec = 0.95f;
constexpr float kEquipmentWaitSec = 0.25f;
constexpr float kPlatformSec = 0.5f;
// Starts and length are fractions of kPlatformSec. The second sprite begins last, at 0.3, and is
// done at 0.9, which is 0.45 s of the 0.5 s.
constexpr float kPlatformStart[] = {0, 0.3f, 0.2f};
constexpr float kPlatformLength = 0.6f;
// How far the platform lifts the picture, in the picture's own units.
constexpr float kCostumeLift = 30;
constexpr float kEquipmentLift = 40;
constexpr int kIdleEffectOrder = 20;

// The spin's path, in the cards' parent.
constexpr float kSpinX = 420;
constexpr float kSpinRotation = 40;
// The resting place on the left where the half spin and the full spin both leave a card, and from
// which DrawCard then picks it up.
constexpr Vec3 kSpinEnd{-kSpinX, 0, 500};

// In the order of `platforms` and kPlatformStart: the first sprite grows in height and the other
// two in width.
struct PlatformSprites {
  std::string_view grows[3];
};

constexpr PlatformSprites kCostumeLevelUpPlatform{{"UIPopupCardOpen_Image_Platform_CLv_S02",
                                                   "UIPopupCardOpen_Image_Platform_CLv_S01",
                                                   "UIPopupCardOpen_Image_Platform_CLv_S03"}};
constexpr PlatformSprites kCostumePlatform{{"UIPopupCardOpen_Image_Platform_Small02",
                                            "UIPopupCardOpen_Image_Platform_Small01",
                                            "UIPopupCardOpen_Image_Platform_Small03"}};
constexpr PlatformSprites kEquipmentPlatform{{"UIPopupCardOpen_Image_Platform_Acc_S02",
                                              "UIPopupCardOpen_Image_Platform_Acc_S01",
                                              "UIPopupCardOpen_Image_Platform_Acc_S03"}};

// Gauge fill and effect place before a card lands on a piece of equipment, by what the piece already holds.
struct GaugeStart {
  int awakeCount, count;
  float fillAmount, effectX;
};

// PrepareFlip looks for an exact match of both counts. Pieces with a count of 1 or less do not
// come here; they start from an empty gauge.
constexpr GaugeStart kGaugeStarts[] = {{1, 2, 0.38f, -11}, {2, 2, 0.38f, -22}, {2, 3, 0.615f, 0}};

// Elapsed scaled seconds since `start`, to be compared with a phase's length.
float Since(float start) { return Time::Now() - start; }

}  // namespace

DEFINE_COMPONENT(UIGlobalOpenCardResult) {
  FIELDS(animator, objBadge, objNewBadge, objCrystalBadge, lblCrystal, objCostumeLevelUp, lblCostumeLevel, uiCard);
  FIELDS(newEff, costumeEff, rareCardEff, accessoryEff, idleCharacterEff, idleRideEff, idleAccEff, gaugeEff,
         gaugeStartEff, btnFlip, objPlatform, platforms, lblPlatformName, uiCostumeRarity);
  OPTIONAL_FIELDS(lblNewText, lblLevelUpText);
}

// Only x changes later, when PrepareFlip places a gauge effect; the height stays as set here.
void UIGlobalOpenCardResult::OnCreate() { tmpVec = {0, -70, 0}; }

void UIGlobalOpenCardResult::OnStart() {
  btnFlip->SetDelegateOnClick({this, &UIGlobalOpenCardResult::OnClickFlipCard});
  btnFlip->SetPlaySound("SFX_BOX_CARDONE");
}

// Looked up through the parents at each use. It can be null, so each caller checks it.
Ref<UIGlobalOpenCard> UIGlobalOpenCardResult::Screen() const {
  return GetNode().GetComponentInParents<UIGlobalOpenCard>();
}

// Draws the picture ahead of the opening, while nothing is shown yet. The screen's InitProcess
// calls it for one card at a time.
void UIGlobalOpenCardResult::Init(const OpenBoxResultData& data) {
  // An object that the player has no record of has no picture to draw.
  if (GameData::Get().GetObjectData(data.id)) {
    uiCard->RefreshCardRenderTexture(data.isCostume ? data.id : UIUtil::GetCardPreviewID(data.id));
  }
  ResetEffects();
}

void UIGlobalOpenCardResult::ResetEffects() {
  for (const Ref<UIEffect>& effect : {newEff, costumeEff, rareCardEff, accessoryEff, idleCharacterEff, idleRideEff,
                                      idleAccEff, gaugeEff, gaugeStartEff}) {
    effect->Init();
  }
}

// Prepares the card, face down, for a new result. It must run before any turn, since StartFlip
// does nothing without a result. The card shares ownership of the result, because its tasks read
// it long after this call.
void UIGlobalOpenCardResult::RefreshData(std::shared_ptr<OpenBoxResultData> data) {
  resultData = std::move(data);
  const OpenBoxResultData& result = *resultData;
  if (result.isCostume) {
    uiCard->RefreshDataForCostume(result.id);
  } else if (result.isEquipment) {
    uiCard->RefreshDataForEquipment(result.id);
  } else if (auto object = GameData::Get().GetObjectData(result.id)) {
    uiCard->RefreshData(std::move(object));
    uiCard->RefreshCardAcquireCount(result.acquireCount);
  } else {
    // Shown face up with nothing on it.
    Log::Warning("A card of {} that the player has no record of", result.id);
    uiCard->RefreshData(nullptr);
    uiCard->uiTexture->texture = nullptr;
  }
  SetCaptions({{lblNewText, "POPUP_OPEN_CARD_NEW"}, {lblLevelUpText, "POPUP_OPEN_CARD_LEVEL_UP"}});
  // The picture stays off until the middle of the turn, or it would show through on the cover
  // side.
  uiCard->uiTexture->SetActive(false);
  btnFlip->SetButtonEnabled(true);
  SetCoverSide();

  // Stops what the last result left running before the idle effect of this kind begins.
  ResetEffects();
  if (result.IsCharacterCard()) {
    idleCharacterEff->StartEffectWithForcedOrder(kIdleEffectOrder);
  } else if (result.IsRideCard()) {
    idleRideEff->StartEffectWithForcedOrder(kIdleEffectOrder);
  } else if (result.isEquipment) {
    idleAccEff->StartEffectWithForcedOrder(kIdleEffectOrder);
  }
  // A turn squeezes only x, so y still holds the true size. Taking it for all axes repairs a card
  // whose last turn was cut short.
  const float height = uiCard->GetNode().LocalScale().y;
  uiCard->GetNode().SetLocalScale(Vec3(height));
}

void UIGlobalOpenCardResult::SetCoverSide() {
  for (const Ref<Node>& part : {objBadge, objNewBadge, objCrystalBadge, objCostumeLevelUp, objPlatform}) {
    part->SetActive(false);
  }
  uiCard->SetCoverSide();
  isFlipped = false;
}

// Called when the card is edge-on. It picks the kind of badge, but objBadge itself stays off until
// AnimateBadgeProcess grows it.
void UIGlobalOpenCardResult::SetInfoSide() {
  const OpenBoxResultData& result = *resultData;
  objBadge->SetActive(false);
  objNewBadge->SetActive(result.isNew);
  objCrystalBadge->SetActive(result.isCrystal);
  if (result.isEquipment) {
    objCostumeLevelUp->SetActive(result.isEquipmentLevelUp);
    // A piece that only adds to its gauge takes the other form of the info side, which goes with
    // FillGaugeProcess.
    const bool isReveal = result.isNew || result.isEquipmentLevelUp;
    uiCard->SetInfoSide(isReveal || result.isCrystal);
  } else {
    objCostumeLevelUp->SetActive(result.isCostumeLevelUp);
    uiCard->SetInfoSide(result.isCostume || !uiCard->GetObjectData());
  }
}

void UIGlobalOpenCardResult::OnClickFlipCard() {
  const Ref<UIGlobalOpenCard> screen = Screen();
  // The lock is on during the dealing and while a costume is being revealed.
  if (isFlipped || !screen || screen->IsBtnClickLock()) return;
  StartFlip(false);
}

// Does not look at the screen's lock, so skipping can turn the remaining cards while a costume
// holds it.
void UIGlobalOpenCardResult::StartFlip(bool isAutoFlip_p) {
  if (isFlipped || !resultData) return;
  isAutoFlip = isAutoFlip_p;
  btnFlip->SetButtonEnabled(false);
  // Set before the motion begins, so that a second call during the turn returns at once.
  isFlipped = true;
  flip.Restart(FlipProcess());
}

// Puts the numbers back to what they were before this card, since the records already include it.
// It runs before the turn so that the old value is what appears first.
void UIGlobalOpenCardResult::PrepareFlip() {
  const OpenBoxResultData& result = *resultData;
  if (result.isCostume) {
    if (const Ref<UIGlobalOpenCard> screen = Screen()) screen->SetBtnClickLock(true);
  } else if (!result.isEquipment) {
    // With a total of 130 of which 30 came from this card, the count starts at 100 and
    // CountUpProcess brings it to 130.
    startCount = result.totalCount - result.acquireCount;
    uiCard->RefreshCardExp(static_cast<float>(startCount));
  } else if (!result.isNew && !result.isEquipmentLevelUp) {
    if (const auto piece = GameData::Get().GetEquipmentData(result.id)) {
      Ref<UIEffect> placed;
      if (piece->count <= 1) {
        startFillAmount = 0;
        placed = gaugeStartEff;
        // The effect moves 11 units to the left for each awakening: with an awakeCount of 1 it
        // stands at -22.
        tmpVec.x = -11.0f * static_cast<float>(piece->awakeCount + 1);
      } else {
        for (const GaugeStart& start : kGaugeStarts) {
          if (start.awakeCount != piece->awakeCount || start.count != piece->count) continue;
          startFillAmount = start.fillAmount;
          placed = gaugeEff;
          tmpVec.x = start.effectX;
        }
      }
      // With no matching entry in kGaugeStarts the effect stays where it was.
      if (placed) placed->GetNode().SetLocalPosition(tmpVec);
    } else {
      Log::Warning("A card of the piece {} that the player has no record of", result.id);
    }
    uiCard->RefreshEquipmentCount(startFillAmount);
  }
}

// Narrows the card to nothing, swaps its sides and widens it again, then plays what suits the
// result. The later steps are awaited one after another, so the screen hears of the end only once
// they are through.
Task UIGlobalOpenCardResult::FlipProcess() {
  PrepareFlip();
  Node& card = uiCard->GetNode();
  // Read from y, because x is the axis being animated.
  const float scale = card.LocalScale().y;
  const float half = CARD_FLIP_SEC * 0.5f;

  for (const float start = Time::Now(); Since(start) < half; co_await NextFrame()) {
    card.SetLocalScale(easeIn(Since(start), scale, -scale, 1, half), scale, scale);
  }
  // The swap must come at a width of exactly 0, where neither side can be seen.
  card.SetLocalScale(0, scale, scale);
  SetInfoSide();
  uiCard->uiTexture->SetActive(true);
  for (const float start = Time::Now(); Since(start) < half; co_await NextFrame()) {
    card.SetLocalScale(easeOut(Since(start), 0, scale, 1, half), scale, scale);
  }
  card.SetLocalScale(Vec3(scale));

  const OpenBoxResultData& result = *resultData;
  // Three ways from here: costumes and pieces with something to reveal raise the platform, cards
  // of an object count up, and ordinary pieces fill their gauge.
  if (result.isCostume) {
    idleCharacterEff->StopEffect();
    idleRideEff->StopEffect();
    // Plays for every costume, whether or not it is flagged as new.
    newEff->StartEffect(false);
    PlayCardTableSound("SFX_EFFECT_CARDGET");
    PlayOwnerVoice();
    co_await Seconds(kCostumeWaitSec);
    co_await PlatformProcess();
  } else if (!result.isEquipment) {
    co_await CountUpProcess();
  } else if (!result.isNew && !result.isEquipmentLevelUp && !result.isCrystal) {
    co_await FillGaugeProcess();
  } else {
    idleAccEff->StopEffect();
    accessoryEff->StartEffect(false);
    PlayCardTableSound("SFX_EFFECT_CARDGET");
    co_await Seconds(kEquipmentWaitSec);
    co_await PlatformProcess();
  }
  // Called by each card; the screen acts only when all of them are turned.
  if (const Ref<UIGlobalOpenCard> screen = Screen()) screen->ShowButtons();
}

Task UIGlobalOpenCardResult::CountUpProcess() {
  const OpenBoxResultData& result = *resultData;
  const float from = static_cast<float>(startCount);
  // Equal to the cards acquired, as startCount was set to the total less those.
  const float move = static_cast<float>(result.totalCount - startCount);
  for (const float start = Time::Now(); Since(start) < kCountUpSec; co_await NextFrame()) {
    // Rounded down so that only whole cards are shown on the way.
    uiCard->RefreshCardExp(std::floor(easeIn(Since(start), from, move, 1, kCountUpSec)));
  }
  uiCard->RefreshCardExp(static_cast<float>(result.totalCount));
  // The badge runs in its own slot and is not waited for, so the turn ends while it is still
  // growing.
  if (result.isCrystal) StartCrystalBadge();
}

Task UIGlobalOpenCardResult::FillGaugeProcess() {
  // A gauge that starts full has no way to go.
  if (startFillAmount >= 1) co_return;
  (startFillAmount != 0 ? gaugeEff : gaugeStartEff)->StartEffect(false);
  const float from = startFillAmount;
  for (const float start = Time::Now(); Since(start) < kCountUpSec; co_await NextFrame()) {
    // easeIn takes a start and a distance, not an end: from 0.38 the distance is 0.62.
    uiCard->RefreshEquipmentCount(easeIn(Since(start), from, 1 - from, 1, kCountUpSec));
  }
  uiCard->RefreshEquipmentCount(1);
}

// Fades the card's background away, raises the platform under the picture, and ends with the name,
// the stars and the first badge. It serves costumes and equipment, which differ in sprites, lift
// and text.
Task UIGlobalOpenCardResult::PlatformProcess() {
  const OpenBoxResultData& result = *resultData;
  const Ref<Image> background = uiCard->sprBackground;
  for (const float start = Time::Now(); Since(start) < kFadeBackgroundSec; co_await NextFrame()) {
    background->SetAlpha(easeOut(Since(start), 1, -1, 1, kFadeBackgroundSec));
  }
  background->SetAlpha(0);

  objPlatform->SetActive(true);
  // Hidden until the platform stands, since the card may still carry the stars and name of an
  // earlier result.
  uiCostumeRarity->SetActive(false);
  lblPlatformName->SetText("");
  const PlatformSprites& sprites = !result.isCostume         ? kEquipmentPlatform
                                   : result.isCostumeLevelUp ? kCostumeLevelUpPlatform
                                                             : kCostumePlatform;
  // Bounded by both the list from the scene and the three names in PlatformSprites.
  for (size_t index = 0; index < platforms.size() && index < 3; ++index) {
    platforms[index]->SetActive(false);
    platforms[index]->GetNode().SetLocalScale(Vec3(0));
    platforms[index]->SetSprite(sprites.grows[index]);
  }

  const float lift = result.isCostume ? kCostumeLift : kEquipmentLift;
  Node& picture = uiCard->uiTexture->GetNode();
  bool isNamed = false;
  // Each sprite waits for its start, then grows for the same length.
  const auto grow = [&](float r) {
    for (size_t index = 0; index < platforms.size() && index < 3; ++index) {
      const float from = kPlatformStart[index];
      if (r < from) continue;
      Node& sprite = platforms[index]->GetNode();
      platforms[index]->SetActive(true);
      // Eases within the sprite's own span and holds at 1 after it. At r 0.5 the second sprite is
      // 0.2 into its 0.6, a third of its time.
      const float c = r >= from + kPlatformLength ? 1 : easeOut(r - from, 0, 1, 1, kPlatformLength);
      if (index == 0) {
        sprite.SetLocalScale(1, c, 1);
        // The picture rises with the first sprite, by the same share, so that it seems to stand on
        // it.
        picture.SetLocalPosition(0, lift * c);
      } else {
        sprite.SetLocalScale(c, 1, 1);
      }
      // The name appears when the third sprite is past half its width. The flag keeps the text
      // from being set again each frame.
      if (index == 2 && c > 0.5f && !isNamed) {
        isNamed = true;
        SetPlatformName();
      }
    }
  };
  for (const float start = Time::Now(); Since(start) < kPlatformSec; co_await NextFrame()) {
    grow(Since(start) / kPlatformSec);
  }
  // 1.6 lies beyond the end of all three spans, so each sprite gets its full size however the
  // frames fell.
  grow(1 + kPlatformLength);
  // With fewer than three platforms the step above never sets the name.
  if (!isNamed) SetPlatformName();

  if (result.isCostume) {
    // Switched on before the layout, for costumes alone; equipment has no stars.
    uiCostumeRarity->SetActive(true);
    uiCostumeRarity->Reposition(result.id);
  }
  // When a badge does start, its task releases the screen's lock at its end.
  const bool hasBadge = StartFirstBadge();
  costumeEff->StartEffect(false);
  // A costume that came with no flag would otherwise leave the other cards locked.
  if (!hasBadge && result.isCostume) {
    if (const Ref<UIGlobalOpenCard> screen = Screen()) screen->SetBtnClickLock(false);
  }
}

void UIGlobalOpenCardResult::SetPlatformName() {
  const OpenBoxResultData& result = *resultData;
  // A costume's plate holds its prefix over its name; an equipment's holds one line, and a long name shrinks on it
  // rather than wrap below the plate.
  lblPlatformName->maxLines = result.isCostume ? 2 : 1;
  lblPlatformName->SetText(result.isCostume
                               ? UIUtil::GetCostumePrefix(result.id) + "\n" + UIUtil::GetObjectNameText(result.id)
                               : UIUtil::GetEquipmentNameText(result.id));
}

// Starts at most one badge, though a result may carry several flags. New comes first. After that
// equipment prefers its level-up to crystals, while a costume prefers crystals to its level-up.
// False means that nothing was started and no badge will release the lock.
bool UIGlobalOpenCardResult::StartFirstBadge() {
  const OpenBoxResultData& result = *resultData;
  if (result.isNew) {
    StartNewBadge();
  } else if (result.isEquipment ? result.isEquipmentLevelUp : result.isCrystal) {
    result.isEquipment ? StartEquipmentLevelUpBadge() : StartCrystalBadge();
  } else if (result.isEquipment ? result.isCrystal : result.isCostumeLevelUp) {
    result.isEquipment ? StartCrystalBadge() : StartCostumeLevelUpBadge();
  } else {
    return false;
  }
  return true;
}

// The first four characters of a costume's id name its owner, and the first letter picks the kind
// of clip: C001 would play C001_IDLE, an owner with P takes _SOUND, and others take _SELECT.
void UIGlobalOpenCardResult::PlayOwnerVoice() const {
  const std::string owner = resultData->id.substr(0, 4);
  if (owner.starts_with('C')) return PlayCardTableVoice(owner + "_IDLE", true);
  PlayCardTableVoice(owner + (owner.starts_with('P') ? "_SOUND" : "_SELECT"), false);
}

// The sound plays for any result; only the effect depends on the card being rare.
void UIGlobalOpenCardResult::StartRareEffect() {
  if (resultData && resultData->IsRareCard()) rareCardEff->StartEffect(false);
  PlayCardSound();
}

void UIGlobalOpenCardResult::PlayCardSound() {
  if (!resultData) return;
  PlayCardTableSound(resultData->IsCharacterCard() ? "SFX_UI_CARD_CHAR"
                     : resultData->IsRideCard()    ? "SFX_UI_CARD_RIDE"
                                                   : "SFX_UI_CARD_NORMAL");
}

// ---- Badges

void UIGlobalOpenCardResult::StartNewBadge() { AnimateBadge({this, &UIGlobalOpenCardResult::OnCompleteNewBadge}); }

void UIGlobalOpenCardResult::StartCrystalBadge() {
  lblCrystal->SetText(Format("x{0}", resultData->crystalCount));
  AnimateBadge({this, &UIGlobalOpenCardResult::OnCompleteCrystalBadge});
}

void UIGlobalOpenCardResult::StartCostumeLevelUpBadge() {
  // The label keeps its former text when the player has no record of the costume; the badge still
  // plays, because the lock is released at its end.
  if (const auto costume = GameData::Get().GetCostumeData(resultData->id)) {
    lblCostumeLevel->SetText(std::to_string(costume->level));
  }
  AnimateBadge({this, &UIGlobalOpenCardResult::OnCompleteCostumeLevelUpBadge});
}

void UIGlobalOpenCardResult::StartEquipmentLevelUpBadge() {
  if (const auto piece = GameData::Get().GetEquipmentData(resultData->id)) {
    // Equipment shares the level label with costumes and shows its awakenings there.
    lblCostumeLevel->SetText(std::to_string(piece->awakeCount));
  }
  AnimateBadge({this, &UIGlobalOpenCardResult::OnCompleteEquipmentLevelUpBadge});
}

// Opens the reveal from the player's own record, not from the result. Without a record there is
// only a warning, and AnimateBadgeProcess goes on to release the lock.
void UIGlobalOpenCardResult::OnCompleteNewBadge() {
  const GameData& data = GameData::Get();
  if (resultData->isEquipment) {
    if (const auto piece = data.GetEquipmentData(resultData->id))
      return UIGlobalUnLock::Instance()->OpenNewEquipment(*piece, false);
  } else if (const auto costume = data.GetCostumeData(resultData->id)) {
    return UIGlobalUnLock::Instance()->OpenNewCostume(*costume, false);
  }
  Log::Warning("No record to reveal the new {}", resultData->id);
}

void UIGlobalOpenCardResult::OnCompleteCrystalBadge() {
  // A card turned by skipping leaves its crystals to ShowButtons, which collects them in one sum.
  // Adding them here too would count them twice.
  if (isAutoFlip) return;
  if (const Ref<UIGlobalOpenCard> screen = Screen()) screen->StartAcquireCrystal(resultData->crystalCount);
}

void UIGlobalOpenCardResult::OnCompleteCostumeLevelUpBadge() {
  if (const auto costume = GameData::Get().GetCostumeData(resultData->id)) {
    UIGlobalUnLock::Instance()->OpenLevelUpCostume(*costume, false);
  }
}

void UIGlobalOpenCardResult::OnCompleteEquipmentLevelUpBadge() {
  if (const auto piece = GameData::Get().GetEquipmentData(resultData->id)) {
    UIGlobalUnLock::Instance()->OpenLevelUpEquipment(*piece, false);
  }
}

// The callback is stored before the restart, as the task reads it when the badge has grown. A
// second badge replaces a running one along with its callback.
void UIGlobalOpenCardResult::AnimateBadge(Callback<> onComplete) {
  onCompleteBadge = std::move(onComplete);
  badge.Restart(AnimateBadgeProcess());
}

Task UIGlobalOpenCardResult::AnimateBadgeProcess() {
  objBadge->SetActive(true);
  Node& node = *objBadge;
  for (const float start = Time::Now(); Since(start) < BADGE_SEC; co_await NextFrame()) {
    // easeOutBack runs past full size and comes back, so the badge pops; the line after the loop
    // settles it at 1.
    node.SetLocalScale(Vec3(easeOutBack(Since(start), 0, 1, 1, BADGE_SEC)));
  }
  node.SetLocalScale(Vec3(1));
  const Callback<> done = onCompleteBadge;
  done();
  // Ends the lock that PrepareFlip took for a costume. It comes after the callback, so the cards
  // stay locked while a reveal is being opened.
  if (const Ref<UIGlobalOpenCard> screen = Screen()) screen->SetBtnClickLock(false);
}

// ---- Motions

void UIGlobalOpenCardResult::StartCardCoroutine(Task task) { cardCoroutine.Restart(std::move(task)); }

// Used by the direct dealing, where the animator brings the card in instead of the tasks below.
void UIGlobalOpenCardResult::AppearCard() {
  animator->Play(resultData && resultData->IsRareCard() ? "UIGlobalOpenCardResult_Rare"
                                                        : "UIGlobalOpenCardResult_Normal");
}

// Used for the first card of the zoom staging. halfSec is the length of the half spin that follows
// the zoom without a further call.
void UIGlobalOpenCardResult::ZoomCard(float zoomSec, float halfSec_p, Callback<> onComplete) {
  totalSec = zoomSec;
  halfSec = halfSec_p;
  onCompleteAction = std::move(onComplete);
  StartCardCoroutine(ZoomProcess());
}

Task UIGlobalOpenCardResult::ZoomProcess() {
  Node& node = GetNode();
  // In front of the camera, in the middle, since the card was waiting off the table.
  node.SetLocalPosition(0, 0, 500);
  node.SetLocalEuler(Vec3(0));
  if (resultData && resultData->IsRareCard()) StartRareEffect();
  for (const float start = Time::Now(); Since(start) < totalSec; co_await NextFrame()) {
    node.SetLocalScale(Vec3(easeOutBack(Since(start), 0, 1, 1, totalSec)));
  }
  node.SetLocalScale(Vec3(1));
  const Callback<> done = std::move(onCompleteAction);
  // Begins before the callback, so the card is already moving aside when the screen sends the
  // others past.
  SpinHalf();
  done();
}

void UIGlobalOpenCardResult::SpinHalf() { StartCardCoroutine(SpinHalfProcess()); }

// Carries the zoomed card from the middle to where a full spin ends: x from 0 to -420, turning
// from 0 to -40 degrees. All cards thus leave from the same place when they are drawn.
Task UIGlobalOpenCardResult::SpinHalfProcess() {
  Node& node = GetNode();
  const float length = halfSec;
  for (const float start = Time::Now(); Since(start) < length; co_await NextFrame()) {
    const float r = Since(start) / length;
    node.SetLocalPosition(-kSpinX * r, 0, 400 + 100 * MathDatas::Sin(90 + 90 * r));
    node.SetLocalEuler({0, -kSpinRotation * r, 0});
  }
  node.SetLocalPosition(kSpinEnd);
  node.SetLocalEuler({0, -kSpinRotation, 0});
}

void UIGlobalOpenCardResult::SpinCard(float sec) {
  totalSec = sec;
  StartCardCoroutine(SpinProcess());
}

// Sweeps the card across from right to left, x from 420 to -420, while it turns from 40 to -40
// degrees. Halfway it is at x 0 and faces the camera.
Task UIGlobalOpenCardResult::SpinProcess() {
  PlayCardTableSound("SFX_UI_CARD_SPIN");
  Node& node = GetNode();
  const float length = totalSec;
  for (const float start = Time::Now(); Since(start) < length; co_await NextFrame()) {
    const float r = Since(start) / length;
    node.SetLocalPosition(kSpinX - 2 * kSpinX * r, 0, 420 + 100 * MathDatas::Sin(180 * r));
    node.SetLocalEuler({0, kSpinRotation - 2 * kSpinRotation * r, 0});
  }
  node.SetLocalPosition(kSpinEnd);
  node.SetLocalEuler({0, -kSpinRotation, 0});
}

// Takes the card from wherever the last motion left it to its place on the table.
void UIGlobalOpenCardResult::DrawCard(float sec, Vec3 position) {
  totalSec = sec;
  startPos = GetNode().LocalPosition();
  endPos = position;
  // Up to two full turns in either direction, chosen anew for each card, so that the cards do not
  // spin in step as they fly.
  startRotation = Random::Value() > 0.5f ? Random::Range(-720.0f, 0.0f) : Random::Range(0.0f, 720.0f);
  StartCardCoroutine(DrawProcess());
}

Task UIGlobalOpenCardResult::DrawProcess() {
  Node& node = GetNode();
  const float length = totalSec;
  // Turns a start and an end into the start and distance that easeOut expects: from -420 to 220 is
  // a distance of 640.
  const auto ease = [&](float elapsed, float from, float to) { return easeOut(elapsed, from, to - from, 1, length); };
  for (const float start = Time::Now(); Since(start) < length; co_await NextFrame()) {
    const float elapsed = Since(start);
    node.SetLocalPosition(ease(elapsed, startPos.x, endPos.x), ease(elapsed, startPos.y, endPos.y),
                          ease(elapsed, startPos.z, endPos.z));
    // The spin runs down to 0 as the flight slows, so the card lands straight whatever turn it
    // began with.
    node.SetLocalEuler({0, ease(elapsed, startRotation, 0), 0});
  }
  node.SetLocalPosition(endPos);
  node.SetLocalEuler(Vec3(0));
  // Played only once the card has landed, because until then the task moves and turns it.
  animator->Play("UIGlobalOpenCardResult_Idle");
  PlayCardSound();
}

}  // namespace tambrel
