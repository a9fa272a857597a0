// Starting, stopping and timing the runner's skills, and what each type does as it starts and stops.

#include <bit>
#include <cmath>

#include "core/app/game_options.h"
#include "core/web/state/game_play_data.h"
#include "run/boss/ui_game_boss_info.h"
#include "run/boss/ui_game_play_boss_a.h"
#include "run/boss/ui_ride_sec_gauge.h"
#include "run/hud/hud_parts.h"
#include "run/hud/ui_game_character_info.h"
#include "run/hud/ui_game_play_base.h"
#include "run/hud/ui_game_play_common.h"
#include "run/runner/character_animation/character_animation.h"
#include "run/runner/player.h"
#include "run/runner/ride.h"
#include "run/stage/game_effect.h"
#include "run/stage/game_play.h"
#include "run/stage/stage_clock.h"
#include "socket/socket_manager.h"

namespace tambrel {
namespace {

using AbilityIcon = UIGameCharacterInfo::AbilityUITypes;

constexpr float kFeverComboGain = 10;
constexpr float kRideAlertSec = 3.5f;
// When flight ends, a jump younger than this keeps its arc.
constexpr float kFreshJumpSec = 0.2f;
constexpr float kUnlimitedTimerSec = 99999;

// A race's peer may send any number.
bool IsKnown(SkillType type) { return type >= SkillType{} && static_cast<int>(type) < kSkillTypeCount; }

// The effect that shows while the skill is on.
std::optional<RunnerEffect> EffectOf(SkillType type) {
  switch (type) {
    case SkillType::MAGNET:
    case SkillType::RIDEMAGNET: return RunnerEffect::MAGNET;
    case SkillType::SHIELD: return RunnerEffect::SHIELD_1;
    case SkillType::ICE_DEBUFF: return RunnerEffect::ICE_DEBUFF;
    case SkillType::POISON_DEBUFF: return RunnerEffect::POISON;
    case SkillType::SLOW_DEBUFF: return RunnerEffect::SLOW;
    case SkillType::FAST_BUFF: return RunnerEffect::BOOSTER;
    case SkillType::ITEMBUBBLE:
      // At any other performance level the item bubble has no effect to start or to stop.
      if (GameOptions::GetGamePerformanceLevel() != GameOptions::GAME_PERFORMANCE_HIGH) return std::nullopt;
      return RunnerEffect::ITEMBUBBLE;
    default: return std::nullopt;
  }
}

AbilityIcon IconOf(SkillType type, const Ref<Ride>& ride) {
  switch (type) {
    case SkillType::MAGNET: return AbilityIcon::Magnet;
    case SkillType::OBJECTGRADECHANGE: return AbilityIcon::GradeChangeObject;
    case SkillType::MONSTERGRADECHANGE: return AbilityIcon::GradeChangeMonster;
    case SkillType::COMBOFEVER: return AbilityIcon::ComboFever;
    case SkillType::SCOREBONUS: return AbilityIcon::ScoreBonus;
    case SkillType::ITEMBUBBLE: return AbilityIcon::ItemBubble;
    case SkillType::GIANT: return AbilityIcon::Giant;
    case SkillType::RIDESCOREBUFF:
      // Without a ride, the buff gets the same icon as for rides other than R003.
      return ride && ride->GetRideType() == Ride::RideType::R003 ? AbilityIcon::R003 : AbilityIcon::R001;
    default: return AbilityIcon::None;
  }
}

}  // namespace

void Player::ResetSkillDatas() { skills.Reset(); }

bool Player::IsSkillOn(SkillType type) const { return skills.IsOn(type); }

// A skill that is off gives -1, which tells it from one with 0 seconds left.
float Player::GetSkillLeftSec(SkillType type) const { return IsSkillOn(type) ? FindSkillData(type).GetLeftSec() : -1; }

float Player::GetSkillTotalSec(SkillType type) const { return FindSkillData(type).GetDurationTotalSec(); }

// Going through this keeps other runners from drawing on the player's HUD: they get null and the
// callers skip their HUD step.
Ref<UIGamePlayCommon> Player::OwnHud() const { return isControllPlayer ? CommonHud() : nullptr; }

float Player::CalculateSkillTime(SkillType type, float sec) const {
  // The two bonuses are added before they multiply: 10 seconds with 0.2 for all items and 0.1 of
  // its own become 13.
  const auto lengthened = [&](float ownBonus) { return sec * (1 + abilityData.GetAddItemTimeAll() + ownBonus); };
  switch (type) {
    case SkillType::MAGNET: return lengthened(abilityData.GetAddItemTimeMagnet());
    case SkillType::OBJECTGRADECHANGE: return lengthened(abilityData.GetAddItemTimeObjectGradeChange());
    case SkillType::MONSTERGRADECHANGE: return lengthened(abilityData.GetAddItemTimeMonsterGradeChange());
    case SkillType::COMBOFEVER: return lengthened(abilityData.GetAddItemTimeFever());
    case SkillType::SCOREBONUS: return lengthened(abilityData.GetAddItemTimeScore());
    case SkillType::ITEMBUBBLE: return lengthened(abilityData.GetAddItemTimeBubble());
    case SkillType::CANDYCHANGE: return lengthened(abilityData.GetAddItemTimeCandy());
    // There is no bonus of its own for this type, but the one for all items still counts.
    case SkillType::GIANT: return lengthened(0);
    default: return sec;
  }
}

void Player::SetSkillDuration(SkillType type, float sec) {
  // When the slots turn the change down, the HUD is left as it was.
  if (!skills.SetDurationSec(type, sec)) return;
  const GameSkillData& slot = skills[type];
  // The player's own runner alone: in a race the others' runners start the skills that their racers report, which
  // would otherwise stand in the player's own row of abilities.
  const auto hud = OwnHud();
  if (!hud || !hud->charInfo) return;
  // An unlimited skill has no real end to show, so the HUD gets a time far ahead of now.
  const float endTime = slot.IsUnlimited() ? StageClock::Get().time + kUnlimitedTimerSec : slot.GetEndTime();
  hud->charInfo->AddAbilityTime(IconOf(type, ride), endTime);
}

void Player::StartSkill(SkillType type, float totalSec) {
  // Both checks come before any slot is touched: an unknown type has no slot, and a NaN or
  // infinite time would spoil the sums below.
  if (!IsKnown(type) || !std::isfinite(totalSec)) return;
  const GameSkillData& slot = FindSkillData(type);
  // Only the new seconds are lengthened, since the time left got its bonus when it was added. With
  // 4 seconds left, 10 more at a bonus of 0.3 make 4 + 13 = 17.
  const float sec = CalculateSkillTime(type, totalSec);
  // Poison alone does not add up.
  SetSkillDuration(type, type == SkillType::POISON_DEBUFF ? sec : sec + slot.GetLeftSec());
  if (const auto effect = EffectOf(type)) StartGameEffect(*effect);
  // This has to follow the new duration and the effect: COMBOFEVER reads the seconds left, the
  // bubbles ask whether their skill is on, and GIANT stops a magnet effect that may be showing.
  OnSkillStarted(type);

  const auto socket = SocketManager::Instance();
  if (!socket || !IsSocketDataSendable()) return;
  // What is sent is the seconds added by this start, not the sum with the time that was left.
  if (slot.IsSpeedSkillType()) socket->SendDebuff(static_cast<int>(type), sec);
  if (type == SkillType::CANDYWORLD) socket->SendDebuff(static_cast<int>(type), 0);
}

void Player::OnSkillStarted(SkillType type) {
  switch (type) {
    case SkillType::MAGNET: PlaceMagnetEffect(isRide); break;
    case SkillType::RIDEMAGNET: PlaceMagnetEffect(true); break;
    // Only the effect goes; the magnet skill keeps its slot and its time.
    case SkillType::GIANT: EffectSlot(RunnerEffect::MAGNET).StopEffect(); break;
    case SkillType::RIDE:
      // The shield itself is kept while riding. OnSkillStopped shows its effect again after the
      // ride if the shield is still there.
      if (IsShield()) StopGameEffect(RunnerEffect::SHIELD_1);
      break;
    case SkillType::FIRE_DEBUFF: StartTask(BurnProcess()); break;
    case SkillType::POISON_DEBUFF: ShowPoison(true); break;
    case SkillType::GHOST_DEBUFF: ghostDebuffJumpCount = 0; break;
    case SkillType::COMBOFEVER: SetComboFever(kFeverComboGain, FindSkillData(type).GetLeftSec()); break;
    case SkillType::ABSOLUTEBUBBLE:
    case SkillType::ITEMBUBBLE:
      // Both bubble skills share one wave, so a second start leaves a running wave alone.
      if (IsSkillOn(type) && !bubbleWave.IsRunning()) bubbleWave.Restart(BubbleChangeSizeProcess());
      break;
    case SkillType::HARDLANDING: {
      const GamePlayData& play = GamePlayData::Get();
      if (const auto hud = OwnHud(); hud && !play.isBonusPlay && play.readyBossId != "B") hud->ShowHardLandingBtn();
      break;
    }
    default: break;
  }
}

void Player::StopSkill(SkillType type) {
  if (!IsKnown(type)) return;
  // A duration of 0 is what ends the skill, by the same path as a start. Nothing here asks whether
  // the skill was on, so the steps below also run for an idle slot and have to bear that.
  SetSkillDuration(type, 0);
  if (const auto effect = EffectOf(type)) StopGameEffect(*effect);
  OnSkillStopped(type);

  // Only these two ends are reported; the speed skills were sent with their seconds when they
  // started.
  const bool isReported = type == SkillType::GHOST_DEBUFF || type == SkillType::CANDYWORLD;
  const auto socket = SocketManager::Instance();
  if (isReported && socket && IsSocketDataSendable()) socket->SendEndDebuff(static_cast<int>(type));
}

void Player::StopSkills(std::initializer_list<SkillType> types) {
  for (const SkillType type : types) StopSkill(type);
}

void Player::OnSkillStopped(SkillType type) {
  switch (type) {
    case SkillType::RIDE:
      RemoveRide(true);
      // The ride is removed first, then the effect that RIDE hid at its start comes back.
      if (IsShield()) StartGameEffect(RunnerEffect::SHIELD_1);
      break;
    case SkillType::POISON_DEBUFF: ShowPoison(false); break;
    // With the last jump at 10.0, flight ending at 10.1 passes false and at 10.3 true. The fall
    // into GLIDE is meant: both end with SkipNowJump.
    case SkillType::FLY: UnlockFlySpeed(StageClock::Get().time > lastJumpTime + kFreshJumpSec); [[fallthrough]];
    case SkillType::GLIDE: SkipNowJump(); break;
    case SkillType::GHOST_DEBUFF: ghostDebuffMonster = {}; break;
    case SkillType::HARDLANDING:
      if (const auto hud = OwnHud()) hud->HideHardLandingBtn();
      break;
    case SkillType::ABSOLUTEBUBBLE: PopAbsoluteBubble(); break;
    case SkillType::CANDYWORLD: LeaveCandyWorld(); break;
    default: break;
  }
}

void Player::ShowPoison(bool isPoisoned) {
  if (const auto hud = UIGamePlayBase::Instance(); hud && hud->uiBossA && hud->uiBossA->bossInfo) {
    hud->uiBossA->bossInfo->rideSecGauge->SetSpriteRide(isPoisoned ? "green" : "");
  }
  if (ride) isPoisoned ? ride->ShowPoison() : ride->HidePosion();
}

void Player::CheckSkills() {
  // In the order of the types, as each slot stood when its turn came. A slot that is not activated has nothing to do
  // but the ride's, which warns while riding; a stop or start on the way is seen by the slots after it.
  constexpr int kRide = static_cast<int>(SkillType::RIDE);
  for (int index = 0; index < kSkillTypeCount; ++index) {
    // Shifting down and back up clears the slots already passed: 10110 in binary at index 2 leaves
    // 10100. The mask is read anew each round, so changes made by earlier slots are seen.
    SkillSlots::Mask due = skills.Activated() >> index << index;
    // The ride's bit is added only until its turn has passed; later it would pull the index back
    // and the loop would not end.
    if (isRide && index <= kRide) due |= SkillSlots::Mask{1} << kRide;
    // This must come before the bit count, which for an empty mask gives the mask's width and not
    // a slot.
    if (due == 0) break;
    // Jumps to the next due slot, and the loop's own step then moves past it.
    index = std::countr_zero(due);

    const auto type = static_cast<SkillType>(index);
    const GameSkillData& slot = skills[type];
    // The end is tested first, so a slot whose time is over does not shoot again in the same
    // frame. The activation is asked because the ride may be here without it.
    if (slot.IsActivated() && slot.IsTimeOver()) {
      StopSkill(type);
    } else if (skills.CheckPreAutoTime(type)) {
      StartPreAutoFireball();
    } else if (skills.CheckAutoTime(type)) {
      // Every type but AUTOBUBBLE that reaches its shot time fires a fireball.
      type == SkillType::AUTOBUBBLE ? StartAutoBubble() : StartAutoFireball();
    } else if (skills.CheckPostAutoTime(type)) {
      StartPostAutoFireball();
    } else if (type == SkillType::RIDE && isRide) {
      WarnOfRideEnd(slot.GetLeftSec());
    }
  }
  // A glide also has an end time of its own, tested apart from the slot's duration.
  if (isGlide && FindSkillData(SkillType::GLIDE).IsActivated() && glideEndTime < StageClock::Get().time) SkipNowJump();
}

void Player::WarnOfRideEnd(float leftSec) {
  // True only in the frame that crosses the limit: 3.52 seconds and then 3.49 warns, 3.47 after
  // that does not. A ride lengthened past the limit can warn again.
  const bool isRunningOut = leftSec <= kRideAlertSec && rideLeftSec > kRideAlertSec;
  if (isRunningOut && !GamePlayData::Get().isBossPlay && ride->charAni) ride->charAni->StartAlertEffect(leftSec);
  // Stored last, because the test above needs the value of the frame before.
  rideLeftSec = leftSec;
}

}  // namespace tambrel
