/*
 * Plays a timed button game in rows of slots. Show starts FightPhaseProcess, which waits out the
 * opening, deals a row and then calls CheckFight every frame; a finished row restarts the process
 * without the opening. Pointers and keys both end in OnPress, which only records what is down, and
 * CheckFight turns that record into results that SetFightResultOne applies to the current slot. A
 * wrong answer locks input until missTime. CheckPhaseTimer runs beside the rows and shows the time
 * left but ends nothing itself: the rows go on until Hide stops them.
 */
#include "run/boss/ui_game_boss_fight_phase.h"

#include <fmt/format.h>
#include <cmath>

#include "core/app/audio/audio_manager.h"
#include "engine/animation/animator.h"
#include "engine/base/random.h"
#include "engine/input/input.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "engine/widgets/panel.h"
#include "engine/widgets/pointer_listener.h"
#include "engine/widgets/slider.h"
#include "run/hud/ui_game_etc_text.h"
#include "run/hud/ui_game_play_base.h"
#include "run/hud/ui_game_play_common.h"
#include "run/runner/player.h"
#include "run/stage/effects/effect_kind.h"
#include "run/stage/effects/game_global_effect_manager.h"
#include "run/stage/game_play.h"
#include "run/stage/stage_clock.h"

namespace tambrel {
namespace {

constexpr float kSlotEffectSec = 1;

// Deadlines such as missTime and targetTime are points on this clock, so they may be compared only
// with it.
float Now() { return StageClock::Get().time; }

void PlaySound(std::string_view name) {
  if (const Ref<GamePlay> play = GamePlay::Instance()) play->audioManager->PlaySound(name);
}

}  // namespace

// --- a slot ---

DEFINE_COMPONENT(UIFightPhaseSlot) { FIELDS(pnlSlot, spColorCenter, spColorLeft, spIcon, effects); }

// An index past the list or an empty entry is passed over, so a slot may be set up with fewer
// effects.
void UIFightPhaseSlot::ShowEffect(int index, bool on) {
  if (index < static_cast<int>(effects.size()) && effects[index]) effects[index]->SetActive(on);
}

void UIFightPhaseSlot::SetSlot(FightSlotType type) {
  slotType = type;
  SetActive(true);
  spColorCenter->SetActive(true);
  spIcon->SetActive(true);
  spColorLeft->SetActive(false);
  SetOrder(false);
  for (int i = 0; i < static_cast<int>(effects.size()); ++i) ShowEffect(i, false);
  // A success flight left running would end by hiding the slot that has just been dealt again. The
  // lines after this undo the turn, shift and fade that a flight leaves on the panel.
  coSuccess.Stop();
  Node& panel = pnlSlot->GetNode();
  panel.SetLocalAngle(0);
  panel.SetLocalPosition(0, 0, 0);
  panel.SetLocalScale(Vec3(1));
  pnlSlot->alpha = 1;
  switch (type) {
    case FightSlotType::Fire:
      spIcon->SetSprite("Boss05_Icon_FireBall");
      spColorCenter->color = colorFire;
      break;
    case FightSlotType::Ice:
      spIcon->SetSprite("Boss05_Icon_IceBall");
      spColorCenter->color = colorIce;
      break;
    case FightSlotType::Median:
      spIcon->SetSprite("Boss05_Icon_FireIceBall");
      // The left half shows only for a slot that wants both buttons; the centre keeps the ice
      // colour beside it.
      spColorLeft->SetActive(true);
      spColorCenter->color = colorIce;
      break;
    default: break;
  }
}

void UIFightPhaseSlot::SetOrder(bool isOrder) { ShowEffect(4, isOrder); }

bool UIFightPhaseSlot::IsOrder() const { return effects.size() > 4 && effects[4] && effects[4]->IsActiveSelf(); }

void UIFightPhaseSlot::SetResult(bool isSuccess) {
  spColorLeft->SetActive(false);
  if (!isSuccess) {
    spColorCenter->SetActive(false);
    spIcon->SetActive(false);
    // slotType still holds what the slot asked for, since the panel marks a failure only in its
    // own slotTypeList. That is how the matching effect is found.
    if (slotType == FightSlotType::Fire) ShowEffect(0, true);
    if (slotType == FightSlotType::Ice) ShowEffect(1, true);
    if (slotType == FightSlotType::Median) ShowEffect(2, true);
    return;
  }
  spColorCenter->color = colorSuccess;
  ShowEffect(3, true);
  coSuccess.Restart(SuccessDirectionProcess());
}

Task UIFightPhaseSlot::SuccessDirectionProcess() {
  Node& panel = pnlSlot->GetNode();
  const float startTime = Now();
  const Vec3 startPos = panel.WorldPosition();
  // The pose at f = 1 is drawn for one frame before the loop ends. Halfway, at 0.2 seconds, the
  // slot has turned 180 degrees and its alpha is 0.75; it fades only to 0.5 and is then switched
  // off.
  for (float f = 0; f < 1; co_await NextFrame()) {
    f = std::min((Now() - startTime) / kSuccessSec, 1.0f);
    const Vec3 curPos = startPos + (destPos - startPos) * f;
    // Depth stays at the start's value, so destPos gives only x and y.
    panel.SetWorldPosition({curPos.x, curPos.y, startPos.z});
    pnlSlot->alpha = 1 - 0.5f * f;
    panel.SetLocalAngle(360 * f);
  }
  SetActive(false);
  if (const Ref<GamePlay> play = GamePlay::Instance(); play && !play->players.empty()) {
    const Player& runner = play->LocalRunner();
    GameGlobalEffectManager::Instance()->StartModeEffect(ModeEffectKind::BOSS_FIGHT_SLOT_SUCCESS, runner.GetCenterX(),
                                                         runner.GetCenterY(), kSlotEffectSec);
  }
}

// --- the panel ---

DEFINE_COMPONENT(UIGameBossFightPhase) {
  FIELDS(uiAnimator, pnlFightBtns, btnFightFire, btnFightIce, pnlSlots, fightPhaseSlots, pnlFightInfo, sliderRemainTime,
         lblBigRemainTime, lblSmallRemainTime, effects);
  OPTIONAL_FIELDS(slotCount);
  EVENTS(EventSoundPlay);
}

void UIGameBossFightPhase::OnStart() {
  if (isBound) return;
  isBound = true;
  PointerListener::Of(*btnFightFire).onPress = {this, &UIGameBossFightPhase::OnPressFightFire};
  PointerListener::Of(*btnFightIce).onPress = {this, &UIGameBossFightPhase::OnPressFightIce};
}

// On a desktop, F and J press and release the two buttons as pointers would.
void UIGameBossFightPhase::Update() {
  // The keys follow the buttons: with the buttons hidden, neither presses nor releases are passed
  // on.
  if (!pnlFightBtns->IsActiveInHierarchy()) return;
  if (Input::WasKeyPressed(Key::F)) OnPressFightFire(btnFightFire, true);
  if (Input::WasKeyReleased(Key::F)) OnPressFightFire(btnFightFire, false);
  if (Input::WasKeyPressed(Key::J)) OnPressFightIce(btnFightIce, true);
  if (Input::WasKeyReleased(Key::J)) OnPressFightIce(btnFightIce, false);
}

void UIGameBossFightPhase::Init() {
  buttonsHome = &GetNode();
  // missTime starts at zero, so on a fresh panel this hides at once instead of waiting out a miss.
  Hide();
}

void UIGameBossFightPhase::Show(Callback<> callback) {
  onDirection = std::move(callback);
  SetActive(true);
  uiAnimator->SetEnabled(true);
  uiAnimator->SetTrigger("start");
  totalSuccessCount = 0;
  isAnimationTime = false;
  PlaySound("SFX_EFFECT_BOSS_UI");
  isFirst = true;
  coPhase.Restart(FightPhaseProcess());
}

// Runs the opening again but, unlike Show, leaves the success count, the callback and the animator
// as they are.
void UIGameBossFightPhase::StartFightPhase() {
  isFirst = true;
  coPhase.Restart(FightPhaseProcess());
}

void UIGameBossFightPhase::Restart() {
  isFirst = false;
  coPhase.Restart(FightPhaseProcess());
}

Task UIGameBossFightPhase::FightPhaseProcess() {
  slotIndex = 0;
  isFinished = false;
  slotTypeList.clear();
  if (isFirst) {
    pnlSlots->SetActive(true);
    fightPhaseSlots.at(0)->SetActive(false);
    Node& first = fightPhaseSlots[0]->GetNode();
    // Only missing slots are cloned from the first, so a later opening reuses the row. With six
    // slots the copies stand at x = -200, -100, 0, 100 and 200.
    for (int i = 1; i < slotCount; ++i) {
      phaseSlotPos.x += kSlotSpacing;
      if (i < static_cast<int>(fightPhaseSlots.size())) continue;
      const Ref<Node> copy = first.Clone(first.Parent(), false);
      copy->SetLocalScale(first.LocalScale());
      copy->SetLocalPosition(phaseSlotPos);
      fightPhaseSlots.push_back(copy->GetComponent<UIFightPhaseSlot>());
    }
    // Both deadlines count from the same moment, so dealing the row uses up part of the opening.
    // Six slots at 0.1 seconds take from about 4.08 to 4.68, which leaves some 0.42 seconds until
    // 5.1.
    waitTime = Now() + FIGHT_PHASE_SLOT_ANIMATION_TIME;
    finishTime = Now() + FIGHT_PHASE_TOTAL_ANIMATION_TIME;
    co_await Until([this] { return Now() >= waitTime; });
    Node& buttons = *pnlFightBtns;
    // The buttons move to a HUD panel for the length of the phase; End and DoHide take them back.
    // Position and scale are set after the move because they are relative to the new parent.
    buttons.SetParent(UIGamePlayBase::Instance()->pnlDepth30);
    buttons.SetLocalPosition(0, 0, 0);
    buttons.SetLocalScale(Vec3(1));
    buttons.SetActive(false);
    buttons.SetActive(true);
  }
  // OnPress ignores the buttons while this is set, so a row cannot be answered before it is
  // complete.
  isAnimationTime = true;
  for (int i = 0; i < static_cast<int>(fightPhaseSlots.size()) && i < slotCount; ++i) {
    randNum = Random::Range(1, 4);
    const auto type = static_cast<FightSlotType>(randNum);
    slotTypeList.push_back(type);
    fightPhaseSlots[i]->SetSlot(type);
    co_await StageSeconds(FIGHT_PHASE_MAKESLOT_TERM);
  }
  isAnimationTime = false;
  if (isFirst) {
    co_await Until([this] { return Now() >= finishTime; });
    // The member is emptied before the call, so a callback that sets a new one does not have it
    // wiped afterwards.
    const Callback<> callback = std::exchange(onDirection, nullptr);
    callback();
    // The animator rests during play; a miss and End each enable it again before setting their
    // triggers.
    uiAnimator->SetEnabled(false);
    // Started only after the opening, so the fifteen seconds run on across all later rows.
    coTimeCheck.Restart(CheckPhaseTimer());
    isFirst = false;
  }
  fightPhaseSlots[0]->SetOrder(true);
  isFinished = false;
  for (;; co_await NextFrame()) {
    if (isFinished) {
      // Restart puts a fresh run in coPhase, and this one must end here rather than judge the new
      // row as well.
      Restart();
      co_return;
    }
    CheckFight();
  }
}

Task UIGameBossFightPhase::CheckPhaseTimer() {
  targetTime = Now() + kPlaySec;
  for (; Now() < targetTime; co_await NextFrame()) {
    // With 12.34 seconds left the slider stands at about 0.82, the big label reads 12 and the
    // small one .34.
    const float r = targetTime - Now();
    sliderRemainTime->SetValue(r / kPlaySec);
    const int whole = static_cast<int>(std::floor(r));
    lblBigRemainTime->SetText(fmt::format("{}", whole));
    const std::string written = fmt::format("{:.2f}", r);
    lblSmallRemainTime->SetText(written.substr(written.find('.')));
  }
}

bool UIGameBossFightPhase::IsMissing() const { return Now() < missTime; }

void UIGameBossFightPhase::OnPressFightFire(Ref<Node> /*button*/, bool isPress) { OnPress(true, isPress); }

void UIGameBossFightPhase::OnPressFightIce(Ref<Node> /*button*/, bool isPress) { OnPress(false, isPress); }

void UIGameBossFightPhase::OnPress(bool isFire, bool isPress) {
  // Releases are dropped here too. After a miss this loses nothing, as SetFightResultOne lowered
  // both flags before it set missTime.
  if (isAnimationTime || Now() < missTime) return;
  bool& held = isFire ? isFirePressed : isIcePressed;
  if (!isPress) {
    held = false;
    return;
  }
  // Only the first press of an answer sets the time; a second button joining it does not extend
  // the wait for a pair.
  if (!isPressStarted) {
    isPressStarted = true;
    pressStartTime = Now();
  }
  held = true;
  const int effect = isFire ? 0 : 1;
  if (effect < static_cast<int>(effects.size()) && effects[effect]) {
    effects[effect]->SetActive(false);
    effects[effect]->SetActive(true);
  }
}

// Judges the current slot from the recorded presses. A button let go before the check counts as a
// wrong answer, whatever the slot wanted.
void UIGameBossFightPhase::CheckFight() {
  if (!isPressStarted || Now() < missTime) return;
  if (slotIndex >= static_cast<int>(slotTypeList.size())) return;
  if (!isFirePressed && !isIcePressed) {
    SetFightResultOne(false);
    return;
  }
  const FightSlotType type = slotTypeList[slotIndex];
  if (type == FightSlotType::Median) {
    if (isFirePressed && isIcePressed) {
      SetFightResultOne(true);
    } else if (Now() - pressStartTime > FIGHT_PHASE_FIGHT_CHECK_TIME) {
      SetFightResultOne(false);
    }
    return;
  }
  // Single slots are judged at the first check after the press, and having both buttons down is
  // wrong for them.
  SetFightResultOne((type == FightSlotType::Fire && isFirePressed && !isIcePressed) ||
                    (type == FightSlotType::Ice && isIcePressed && !isFirePressed));
}

void UIGameBossFightPhase::SetFightResultOne(bool isSuccess) {
  // Clearing the flags makes every slot need a new press: a button still held from this answer
  // does not answer the next one.
  isPressStarted = isFirePressed = isIcePressed = false;
  if (isSuccess) {
    // This count is what End returns; the +15 below is a fixed text and does not enter it.
    ++totalSuccessCount;
    if (const Ref<UIGamePlayBase> root = UIGamePlayBase::Instance(); root && root->uiCommon) {
      root->uiCommon->SetEtcText(UIGameEtcText::TextType::BOSS_E_DAMAGE, damageUIPos, "+15", "");
    }
    PlaySound("SFX_EFFECT_BOSS_BTN_OK");
  } else {
    slotTypeList[slotIndex] = FightSlotType::Failed;
    uiAnimator->SetEnabled(true);
    uiAnimator->SetTrigger("miss");
    missTime = Now() + kMissSec;
    PlaySound("SFX_EFFECT_BOSS_BTN_MISS");
  }
  UIFightPhaseSlot& slot = *fightPhaseSlots[slotIndex];
  slot.SetResult(isSuccess);
  slot.SetOrder(false);
  // A wrong answer moves the row on as well, so no slot is tried twice. At the last slot the index
  // stays put, and the process sees isFinished on the next frame before it would check again.
  if (slotIndex + 1 >= static_cast<int>(slotTypeList.size())) {
    isFinished = true;
  } else {
    ++slotIndex;
    fightPhaseSlots[slotIndex]->SetOrder(true);
  }
}

int32_t UIGameBossFightPhase::End() {
  Node& buttons = *pnlFightBtns;
  buttons.SetParent(&GetNode());
  buttons.SetLocalPosition(0, 0, 0);
  buttons.SetLocalScale(Vec3(1));
  uiAnimator->SetEnabled(true);
  uiAnimator->SetTrigger("end");
  // The rows and the timer are not stopped here; Hide does that.
  return totalSuccessCount;
}

void UIGameBossFightPhase::DisableSlots() {
  for (const Ref<UIFightPhaseSlot>& slot : fightPhaseSlots) {
    if (slot) slot->SetActive(false);
  }
}

void UIGameBossFightPhase::Hide() {
  // Judging stops at once even if hiding has to wait. As misses are set only from within this
  // task, missTime can no longer move while HideProcess waits for it, and the miss animation gets
  // its full second.
  coPhase.Stop();
  if (Now() < missTime) {
    coHide.Restart(HideProcess());
  } else {
    DoHide();
  }
}

Task UIGameBossFightPhase::HideProcess() {
  co_await Until([this] { return Now() >= missTime; });
  DoHide();
}

void UIGameBossFightPhase::DoHide() {
  coTimeCheck.Stop();
  // Without this a phase hidden before its end would leave its buttons on the HUD, to be pressed after the phase.
  if (pnlFightBtns->Parent() != &GetNode()) pnlFightBtns->SetParent(&GetNode());
  SetActive(false);
  pnlSlots->SetActive(false);
}

void UIGameBossFightPhase::EventSoundPlay() { PlaySound("SFX_EFFECT_BOSS_UI_SET"); }

}  // namespace tambrel
