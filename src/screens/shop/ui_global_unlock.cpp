/*
 * Fills one popup with a costume, a piece of equipment or an object, and plays its sound, platform
 * animation and badge. Costume and equipment requests that arrive while isOpened is set wait in
 * four queues; OpenNewObject shows its object at once, without the queues. Each opening runs Init
 * first to clear what the last reveal left, then sets the texts, picture and platform, and starts
 * the animations last. Close takes the next waiting reveal through OpenNextInQueue, and the
 * callback given to OpenNewObject runs when none follows.
 */
#include "screens/shop/ui_global_unlock.h"

#include <algorithm>
#include <utility>

#include "core/app/audio/audio_manager.h"
#include "core/app/game_options.h"
#include "core/app/math_datas.h"
#include "core/app/util.h"
#include "core/resources/text_data_manager.h"
#include "core/resources/ui_util.h"
#include "core/web/state/game_data.h"
#include "core/web/state/open_box_result_data.h"
#include "engine/animation/animator.h"
#include "engine/base/log.h"
#include "engine/scene/time.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "engine/widgets/texture_image.h"
#include "run/runner/previews/render_texture_manager.h"
#include "run/stage/game_play.h"
#include "screens/lobby/lobby.h"
#include "screens/shop/ui_content_equipment.h"
#include "screens/shop/ui_costume_rarity.h"
#include "ui/effects/ui_effect.h"
#include "ui/widgets/ui_share_screen_shot.h"
#include "ui/widgets/ui_widget_align_helper.h"

namespace tambrel {
namespace {

constexpr char kPlatformClip[] = "GlobalUnlock_Platform";
constexpr char kEquipmentClip[] = "GlobalUnlock_Equipment";
// Height of both equipment effects; their x comes from the slot being revealed, in
// AnimateEquipment.
constexpr float kEquipmentEffectY = -216;

// The decorations around the platform, by the kind of reveal. The platform itself is sprite 0.
constexpr int kNewCostumeDecorations[] = {1, 2, 3, 4, 5};
// Indexes into objPlatform_Sprites. A costume that comes only as crystals uses the same platform
// sprite but none of these.
constexpr int kLevelUpDecorations[] = {6, 7};
constexpr int kEquipmentDecorations[] = {8, 9};

// Keeps what stands before the first underscore, so "a1_02" gives "a1". With no underscore, find
// returns npos and substr returns the whole id.
std::string ObjectIdOfEquipment(const std::string& equipmentID) { return equipmentID.substr(0, equipmentID.find('_')); }

// Whichever of the lobby and the stage has an audio manager plays the sound, the lobby being asked
// first. With neither, the reveal goes on in silence.
void PlayUnlockSound() {
  if (const Ref<Lobby> lobby = Lobby::Instance(); lobby && lobby->audioManager) {
    lobby->audioManager->PlaySound("SFX_COMMON_LOCK");
  } else if (const Ref<GamePlay> stage = GamePlay::Instance(); stage && stage->audioManager) {
    stage->audioManager->PlaySound("SFX_COMMON_LOCK");
  }
}

}  // namespace

DEFINE_COMPONENT(UIGlobalUnLock) {
  FIELDS(lblTitle, objBadge, objNew, objCrystal, objLvUp, objPlatform_Sprites, platformAnimator, uiTexture,
         uiCostumeRarity);
  FIELDS(objCostume, lblCostumeName, lblScoreBonusText, lblScoreBonusDesc, lblCostumeHelp, lblCostumeLvUp, bonusLine);
  FIELDS(objEquipment, objEquipmentObjectAwaken, objEquipmentObjectLevel, objEquipmentObjectValue,
         objEquipmentObjectName, lblEquipmentObjectAwaken, lblEquipmentObjectLevel, lblEquipmentObjectValue,
         lblEquipmentObjectName, uiContentEquipmentList, equipmentAni, effUnLockEquip, effUnLockEquipLoop);
  FIELDS(lblCloseText, objObject, lblObjectName, lblObjectDesc, uiEffectNew, uiEffectPlatformBlue, uiEffectPlatformRed,
         uiShareScreenShot);
}

void UIGlobalUnLock::OnStart() {
  Base::OnStart();
  btnClose->SetPlaySound("SFX_COMMON_CLOSE");
}

void UIGlobalUnLock::OpenNewCostume(const CostumeData& costumeData, bool isQueue) {
  OpenCostume({costumeData, CostumeKind::New}, isQueue);
}

void UIGlobalUnLock::OpenLevelUpCostume(const CostumeData& costumeData, bool isQueue) {
  OpenCostume({costumeData, CostumeKind::LevelUp}, isQueue);
}

// Passes along the queue in which the equipment has to wait if another reveal is showing;
// OpenLevelUpEquipment differs only in that queue.
void UIGlobalUnLock::OpenNewEquipment(const EquipmentData& equipmentData, bool isQueue) {
  OpenEquipment(equipmentData, isQueue, newEquipmentDataQueue);
}

void UIGlobalUnLock::OpenLevelUpEquipment(const EquipmentData& equipmentData, bool isQueue) {
  OpenEquipment(equipmentData, isQueue, levelUpEquipmentDataQueue);
}

// isQueue is true when the entry comes out of a queue: it then skips the waiting test and is shown
// at once. Crystal entries wait in the same queue as level-ups, since only New has its own.
void UIGlobalUnLock::OpenCostume(const WaitingCostume& entry, bool isQueue) {
  Base::Open();
  if (!isQueue && isOpened) {
    (entry.kind == CostumeKind::New ? newCostumeDataQueue : levelUpCostumeDataQueue).push_back(entry);
    return;
  }
  // Has to run before ShowCostume, which switches on just the parts it needs and relies on the
  // rest being hidden.
  Init();
  isOpened = true;
  // Read half a second later by AnimateBadge to choose the red platform effect over the blue one.
  isCostume = true;
  isEquipment = false;
  ShowCostume(entry);
}

void UIGlobalUnLock::OpenEquipment(const EquipmentData& equipmentData, bool isQueue, std::deque<EquipmentData>& queue) {
  // Equipment of no object has nothing to show: it opens nothing, and holds back no later reveal.
  const std::string objectID = ObjectIdOfEquipment(equipmentData.id);
  // Tested before Base::Open, so the window stays closed and isOpened stays as it was.
  // ShowEquipment and RefreshEquipmentInfo use the object without a test of their own and depend
  // on this one.
  if (!GameData::Get().GetObjectData(objectID)) {
    Log::Warning("No object {} for the equipment {}", objectID, equipmentData.id);
    return;
  }
  Base::Open();
  if (!isQueue && isOpened) {
    queue.push_back(equipmentData);
    return;
  }
  Init();
  isOpened = true;
  isCostume = false;
  isEquipment = true;
  ShowEquipment(equipmentData);
}

// A new costume takes precedence over a level-up, and a level-up over crystals alone. isCrystal is
// also passed on separately, so a result that is both new and crystal gets the new costume's
// platform but the crystal title and badge. A result with none of the three flags opens nothing.
void UIGlobalUnLock::OpenCostumeFromReward(const OpenBoxResultData& result) {
  const std::optional<CostumeData> costume = GameData::Get().GetCostumeData(result.id);
  if (!costume) {
    Log::Warning("No costume {} to reveal", result.id);
    return;
  }
  // A costume past its last level comes as crystals: it has a reveal of its own, so that the crystals are never
  // told over whatever else is showing.
  if (!result.isNew && !result.isCostumeLevelUp && !result.isCrystal) return;
  const CostumeKind kind = result.isNew              ? CostumeKind::New
                           : result.isCostumeLevelUp ? CostumeKind::LevelUp
                                                     : CostumeKind::Crystal;
  OpenCostume({*costume, kind, result.isCrystal}, false);
}

// Neither reads nor sets isOpened, so the object takes over the window straight away.
void UIGlobalUnLock::OpenNewObject(const std::string& objectID, Callback<> onClose) {
  Base::Open();
  Init();
  // Must follow Init, which clears the callback.
  onClosePopup = std::move(onClose);
  // Both false: AnimateBadge then plays the blue platform effect.
  isCostume = isEquipment = false;
  objNew->SetActive(true);
  objObject->SetActive(true);
  uiShareScreenShot->Init();
  SetPicture(UIUtil::GetCardPreviewID(objectID));

  lblTitle->SetText(TextDataManager::GetText("POPUP_UNLOCK_OBJECT_TITLE"));
  // The first character of the id picks the type's text, so an id "c12" reads TEXT_OBJECT_TYPE_c.
  const std::string kind = TextDataManager::GetText(Format("TEXT_OBJECT_TYPE_{0}", objectID.substr(0, 1)));
  lblObjectName->SetText(kind + " - " + UIUtil::GetObjectNameText(objectID));
  lblObjectName->fontStyle = TextDataManager::IsJapanese() ? FontStyle::Italic : FontStyle::Normal;
  lblObjectDesc->SetText(TextDataManager::GetText(Format("POPUP_UNLOCK_OBJECT_DESC_{0}", objectID)));
  SetPlatform("Popup_Unlock_Image_Platform", {});
  StartPlatformAnimation();
  GameData::Get().CheckReceptibleCostumeCollection(objectID);
}

// Hides every part that belongs to just some reveals, and drops the previous close callback.
// objBadge stays hidden until AnimateBadge brings it in; the icons inside the reveal are chosen
// earlier, while it can't be seen.
void UIGlobalUnLock::Init() {
  onClosePopup = nullptr;
  lblCloseText->SetText(TextDataManager::GetText("TEXT_COMMON_CLOSE"));
  for (const Ref<Node>& part : {objBadge, objNew, objCrystal, objCostume, objObject, objEquipment, objLvUp}) {
    part->SetActive(false);
  }
  uiCostumeRarity->SetActive(false);
  for (const Ref<UIEffect>& effect : {uiEffectNew, uiEffectPlatformBlue, uiEffectPlatformRed}) effect->Init();
}

// Lays out the parts common to all costume reveals, then those of the kind, then the crystal
// changes, which overwrite some of what the kind has set.
void UIGlobalUnLock::ShowCostume(const WaitingCostume& entry) {
  const CostumeData& costume = entry.costume;
  objCostume->SetActive(true);
  SetPicture(costume.id);
  uiCostumeRarity->SetActive(true);
  uiCostumeRarity->Reposition(costume.id);
  lblCostumeName->SetText(UIUtil::GetCostumeNameText(costume.id));
  lblScoreBonusDesc->SetText(costume.GetCostumeAbilityDesc());
  lblScoreBonusText->SetText(TextDataManager::GetText("POPUP_UNLOCK_COSTUME_BONUS"));

  switch (entry.kind) {
    case CostumeKind::New:
      // Also decides whether AnimateBadge ends with the uiEffectNew effect.
      objNew->SetActive(true);
      lblTitle->SetText(TextDataManager::GetText("POPUP_UNLOCK_COSTUME_TITLE"));
      lblScoreBonusText->color = Util::HexToColor("C61162");
      lblCostumeHelp->SetText(TextDataManager::GetText("POPUP_UNLOCK_COSTUME_HELP"));
      lblCostumeHelp->color = Util::HexToColor("FFFFFF");
      SetPlatform("UIPopupCardOpen_Image_Platform03", kNewCostumeDecorations);
      break;
    case CostumeKind::LevelUp:
    case CostumeKind::Crystal: {
      const bool isLevelUp = entry.kind == CostumeKind::LevelUp;
      objLvUp->SetActive(isLevelUp);
      lblTitle->SetText(TextDataManager::GetText("POPUP_UNLOCK_COSTUME_LEVELUP_TITLE"));
      lblCostumeLvUp->SetText(std::to_string(costume.level));
      lblScoreBonusText->color = Util::HexToColor("EE9800");
      lblCostumeHelp->SetText(isLevelUp ? TextDataManager::GetText("POPUP_UNLOCK_COSTUME_LEVELUP_HELP") : "");
      lblCostumeHelp->color = Util::HexToColor("FFFFFF");
      // Arrows only for a level that went up.
      SetPlatform("Popup_Unlock_Image_Platform_CostumeLv",
                  isLevelUp ? std::span<const int>(kLevelUpDecorations) : std::span<const int>());
      break;
    }
  }
  bonusLine->Reposition();
  // Has to come after the switch, which has already set a title and perhaps the new badge. With
  // objNew off again, AnimateBadge leaves out uiEffectNew.
  if (entry.isCrystal) {
    lblTitle->SetText(TextDataManager::GetText("POPUP_UNLOCK_COSTUME_CRYSTAL_TITLE"));
    objNew->SetActive(false);
    objCrystal->SetActive(true);
  }
  StartPlatformAnimation();
  GameData::Get().CheckReceptibleCostumeCollection(costume.id);
}

// Expects an object to exist for the equipment, as OpenEquipment has checked. The picture is the
// costume currently selected for that object, not the equipment itself.
void UIGlobalUnLock::ShowEquipment(const EquipmentData& equipmentData) {
  const std::string objectID = ObjectIdOfEquipment(equipmentData.id);
  const std::shared_ptr<ObjectBaseData> object = GameData::Get().GetObjectData(objectID);
  objEquipment->SetActive(true);
  effUnLockEquip->Init();
  effUnLockEquipLoop->Init();
  const std::string costumeID = object->GetCurrentSelectedCostume();
  SetPicture(costumeID);
  lblTitle->SetText(TextDataManager::GetText("POPUP_UNLOCK_EQUIPMENT_TITLE"));
  RefreshEquipmentInfo(objectID, costumeID);
  SetPlatform("Popup_Unlock_Image_Platform_Acc", kEquipmentDecorations);
  StartPlatformAnimation();

  // Finds the slot that AnimateEquipment will highlight. RefreshEquipmentInfo must have filled the
  // slots by now. Hidden slots are passed over, as they aren't refreshed and may still carry the
  // id of an earlier object's piece.
  for (size_t i = 0; i < uiContentEquipmentList.size(); ++i) {
    if (uiContentEquipmentList[i]->IsActiveSelf() && uiContentEquipmentList[i]->GetEqupmentID() == equipmentData.id) {
      selectEqupmentNumber = static_cast<int>(i);
    }
  }
  equipmentTask.Restart(AnimateEquipment());
}

// Slots beyond the object's pieces are hidden: with 4 slots and 3 pieces, slots 0 to 2 are filled
// and slot 3 is switched off. Pieces beyond the number of slots are not shown.
void UIGlobalUnLock::RefreshEquipmentInfo(const std::string& objectID, const std::string& costumeID) {
  const std::shared_ptr<ObjectBaseData> object = GameData::Get().GetObjectData(objectID);
  const std::vector<EquipmentData>& pieces = object->equipmentDatas;
  for (size_t i = 0; i < uiContentEquipmentList.size(); ++i) {
    UIContentEquipment& slot = *uiContentEquipmentList[i];
    slot.SetActive(i < pieces.size());
    if (i < pieces.size()) slot.RefeshData(pieces[i], true, false);
  }

  lblEquipmentObjectAwaken->SetText(std::to_string(object->awakenCount));
  lblEquipmentObjectLevel->SetText(Format("Lv.{0}", object->level));
  lblEquipmentObjectValue->SetText(Format("+{0}", object->equipmentLevel));
  lblEquipmentObjectName->SetText(UIUtil::GetObjectNameText(costumeID));
  // The server type decides the italics here, whereas OpenNewObject asks TextDataManager.
  const bool isJapaneseServer = GameOptions::GetServerType() == GameOptions::eServerType::JA;
  lblEquipmentObjectName->fontStyle = isJapaneseServer ? FontStyle::Italic : FontStyle::Normal;

  // The widths depend on the texts and font style, so they are read after all of those are set.
  const float levelWidth = lblEquipmentObjectLevel->Width();
  const float valueWidth = lblEquipmentObjectValue->Width();
  const float nameWidth = lblEquipmentObjectName->Width();
  // The awakening's mark is 63 wide, and 3 parts each later part from the last.
  const float left = -(levelWidth + valueWidth + nameWidth + 72) / 2;
  // For widths of 40, 30 and 100, left is -(170 + 72) / 2 = -121. The level then goes to -58, the
  // value to -58 + 40 + 3 = -15 and the name to -15 + 30 + 3 = 18.
  const float valueX = left + 63 + levelWidth + 3;
  objEquipmentObjectAwaken->SetLocalPosition(Vec3(left, 0, 0));
  objEquipmentObjectLevel->SetLocalPosition(Vec3(left + 63, 0, 0));
  objEquipmentObjectValue->SetLocalPosition(Vec3(valueX, -5, 0));
  objEquipmentObjectName->SetLocalPosition(Vec3(valueX + valueWidth + 3, 0, 0));
}

// shownDecorations holds sprite indexes from 1 up. Every decoration is set on or off, so those of
// an earlier reveal don't linger, and an empty span hides them all. At least one sprite must
// exist, for the platform itself.
void UIGlobalUnLock::SetPlatform(const std::string& sprite, std::span<const int> shownDecorations) {
  objPlatform_Sprites[0]->SetSprite(sprite);
  objPlatform_Sprites[0]->SetActive(true);
  for (size_t i = 1; i < objPlatform_Sprites.size(); ++i) {
    objPlatform_Sprites[i]->SetActive(std::ranges::find(shownDecorations, static_cast<int>(i)) !=
                                      shownDecorations.end());
  }
}

void UIGlobalUnLock::SetPicture(const std::string& id) {
  const Ref<RenderTextureManager> views = RenderTextureManager::Instance();
  // Without a manager the texture is set to null, so the previous reveal's picture isn't kept.
  uiTexture->texture = views ? views->GetRenderTexture(id, "POPUP_UNLOCK", false, false) : nullptr;
}

void UIGlobalUnLock::StartPlatformAnimation() {
  PlayUnlockSound();
  platformAnimator->Play(kPlatformClip);
  // Restart replaces a badge animation still running from the reveal before, which would otherwise
  // scale the same badge.
  badgeTask.Restart(AnimateBadge());
}

// Timeline in real seconds: the platform effect at 0.5, the badge at 1.0, then its growth over
// BADGE_SEC. The flags and icons are read as each step comes, so they must hold the current
// reveal's state throughout.
Task UIGlobalUnLock::AnimateBadge() {
  co_await RealSeconds(0.5f);
  (isCostume ? uiEffectPlatformRed : uiEffectPlatformBlue)->StartEffect(true);
  co_await RealSeconds(0.5f);
  objBadge->SetActive(true);
  const float start = Time::RealNow();
  for (float elapsed = 0; elapsed < BADGE_SEC; elapsed = Time::RealNow() - start) {
    // On the first pass elapsed is 0, and the scale is set before the first wait, so the badge
    // isn't drawn at the size it had before.
    objBadge->SetLocalScale(Vec3(MathDatas::easeOutBack(elapsed, 0, 1, 1, BADGE_SEC)));
    co_await NextFrame();
  }
  // The loop stops once elapsed reaches BADGE_SEC, and its last step was computed for an earlier
  // moment; this sets the exact final size.
  objBadge->SetLocalScale(Vec3(1));
  if (objNew->IsActiveSelf()) uiEffectNew->StartEffect(true);
}

Task UIGlobalUnLock::AnimateEquipment() {
  // Stopped first so that the clip starts afresh when one equipment reveal follows another.
  equipmentAni->Stop();
  equipmentAni->Play(kEquipmentClip);
  co_await RealSeconds(0.55f);
  // The index is used only after the wait, and is checked here against the slots; out of range,
  // the clip plays on without the highlight.
  if (selectEqupmentNumber < 0 || selectEqupmentNumber >= static_cast<int>(uiContentEquipmentList.size())) co_return;
  UIContentEquipment& slot = *uiContentEquipmentList[selectEqupmentNumber];
  // Both effects are placed at the chosen slot's x, so they follow whichever piece is revealed.
  const Vec3 place(slot.GetNode().LocalPosition().x, kEquipmentEffectY, 0);
  effUnLockEquip->GetNode().SetLocalPosition(place);
  effUnLockEquip->StartEffect(true);
  slot.StartScaleing();
  effUnLockEquipLoop->GetNode().SetLocalPosition(place);
  effUnLockEquipLoop->StartEffect(true);
}

void UIGlobalUnLock::Close() {
  Base::Close();
  // Cleared before the queues are tried, because the loop below reads it to learn whether a reveal
  // really opened.
  isOpened = false;
  // Copied first, since opening the next reveal runs Init, which clears onClosePopup.
  const Callback<> onClose = onClosePopup;
  // One call may take an equipment entry that opens nothing. The loop then tries the next, and
  // ends when a reveal is showing or the queues are empty.
  while (OpenNextInQueue()) {
    if (isOpened) break;
  }
  if (!isOpened) onClose();
  // Happens at each close, even if another reveal has just opened; waiting reveals are shown from
  // their own queue entries, not from this list.
  GameData::Get().openBoxResultDatas.clear();
}

// Takes new costumes first, then level-up and crystal ones, then new equipment, then levelled
// equipment; within a queue, the oldest goes first. So a new costume that arrived after a level-up
// is still shown before it. True means that an entry was taken, not that the window opened.
bool UIGlobalUnLock::OpenNextInQueue() {
  for (std::deque<WaitingCostume>* queue : {&newCostumeDataQueue, &levelUpCostumeDataQueue}) {
    if (queue->empty()) continue;
    // A copy, because pop_front destroys the element that front refers to.
    const WaitingCostume entry = queue->front();
    queue->pop_front();
    OpenCostume(entry, true);
    return true;
  }
  for (std::deque<EquipmentData>* queue : {&newEquipmentDataQueue, &levelUpEquipmentDataQueue}) {
    if (queue->empty()) continue;
    const EquipmentData entry = queue->front();
    queue->pop_front();
    // One with nothing to show leaves the window closed, and the next is taken.
    OpenEquipment(entry, true, *queue);
    return true;
  }
  return false;
}

}  // namespace tambrel
