/*
 * Runs the shot button of the dragon's stage and the small gauge over the runner. Two states work
 * together: buttonState tells how far the charge has come, and skillState tells whether the button
 * is idle, charging or attacking. EnableSkill only arms the button; Refresh, which has to be
 * called regularly, starts the charge, fills both bars and later sends the shot. A press, by touch
 * or key, goes through OnPressSkill to FinishCharge, which fixes the power and hands over to the
 * attack steps in Refresh. All times are read from the stage clock.
 */
#include "run/boss/ui_boss_e_skill.h"

#include <algorithm>

#include "core/app/audio/audio_manager.h"
#include "core/app/game_options.h"
#include "core/resources/text_data_manager.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "engine/widgets/pointer_listener.h"
#include "engine/widgets/slider.h"
#include "run/boss/boss_e.h"
#include "run/boss/boss_e_bullet_type.h"
#include "run/hud/ui_game_play_base.h"
#include "run/objects/game_time_object.h"
#include "run/runner/player.h"
#include "run/stage/game_play.h"
#include "run/stage/stage_clock.h"
#include "run/stage/stage_constants.h"

namespace tambrel {
namespace {

// The slider values at which the gauge shows as empty and as full.
constexpr float kGaugeLow = 0.167f;
constexpr float kGaugeHigh = 0.834f;
constexpr float kFadeSec = 0.3f;
constexpr float kMaxMarkDim = 0.3f;
constexpr Vec2 kGaugeOverRunner{0.02f, 0.42f};

float Now() { return StageClock::Get().time; }

Player& Runner() { return GamePlay::Instance()->LocalRunner(); }

// Two parabolas that meet at 0.5: 0.25 gives 0.125 and 0.75 gives 0.875.
float EaseInOut(float t) { return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t); }

}  // namespace

DEFINE_COMPONENT(UIBossESkillGauge) { FIELDS(sliderSkill, goMax, spGauge, spBackground); }

void UIBossESkillGauge::Init() {
  UIObjectToWorldPos::Init();
  // Over the runner's head, clear of its ride.
  SetCalucateX(kGaugeOverRunner.x);
  SetCalucateY(kGaugeOverRunner.y);
  // Without a player the gauge gets no target here.
  if (const Ref<GamePlay> play = GamePlay::Instance(); play && !play->players.empty()) {
    targetObject = &play->players.front()->GetNode();
  }
  sliderSkill->SetValue(0);
  goMax->GetComponent<Label>()->SetText(TextDataManager::GetText("TEXT_INGAME_MAX"));
}

void UIBossESkillGauge::SetTimeValue(float t) {
  const bool isMax = t > BossE::PLAYER_CHARGING_TIME_MAX;
  goMax->SetActive(isMax);
  // The 0.5 is one over the two seconds of a full charge and has to change along with them. One
  // second gives 0.167 + 0.5 * 0.667, about 0.5.
  sliderSkill->SetValue(isMax ? kGaugeHigh : kGaugeLow + t * 0.5f * (kGaugeHigh - kGaugeLow));
  // A time of 0 makes both sprites fully transparent, so resetting the time also hides the gauge.
  if (t < kFadeSec) {
    spriteEaseValue = EaseInOut(std::clamp(t / kFadeSec, 0.0f, 1.0f));
    spGauge->SetAlpha(spriteEaseValue);
    spBackground->SetAlpha(spriteEaseValue);
  } else {
    spBackground->SetAlpha(1);
  }
}

DEFINE_COMPONENT(UIBossESkill) {
  FIELDS(btnSkill, bgEnable, bgDisable, barCharge, spChargeBackground, spChargeForeground, spMaxBackground,
         spMaxForeground, lblMax);
}

void UIBossESkill::OnStart() {
  lblMax->SetText(TextDataManager::GetText("TEXT_INGAME_MAX"));
  PointerListener::Of(*btnSkill).onPress = {this,
                                            [this](Ref<Node> node, bool isPress) { OnPressSkill(node, isPress); }};
}

void UIBossESkill::Update() {
  // The key goes through the same handler as a touch, so both follow the same rules.
  if (const std::optional<bool> isPress = skillKey.Poll(btnSkill)) OnPressSkill(btnSkill, *isPress);
}

// The player's option decides the side of the screen, and is read only here. The parent is set
// first, since the position is local to the anchor.
void UIBossESkill::Init(Ref<UIBossESkillGauge> gauge) {
  const Ref<UIGamePlayBase> root = UIGamePlayBase::Instance();
  const bool isLeft = GameOptions::IsLeftDirectionInGameSkillButton();
  GetNode().SetParent(isLeft ? root->anchorLeft_Depth30 : root->anchorRight_Depth30);
  GetNode().SetLocalPosition(isLeft ? leftPos : rightPos);
  GetNode().SetLocalScale(Vec3(1));
  bossESkillGauge = gauge;
}

void UIBossESkill::Show() {
  SetActive(true);
  bgEnable->SetActive(false);
  bgDisable->SetActive(true);
  // Empties both bars as well as dimming the MAX mark.
  EnableMax(false);
  if (bossESkillGauge) bossESkillGauge->StartShow();
}

void UIBossESkill::Hide() {
  SetActive(false);
  skillKey.Forget();
  if (bossESkillGauge) bossESkillGauge->Hide();
}

// Ready does not start the charge by itself: Refresh does so once skillState is None, so an attack
// under way is finished first.
void UIBossESkill::EnableSkill(bool enable) {
  bgEnable->SetActive(enable);
  bgDisable->SetActive(!enable);
  buttonState = enable ? ButtonState::Ready : ButtonState::None;
}

void UIBossESkill::StartPossibleBossERideSkill() { EnableSkill(true); }

void UIBossESkill::ClearBossERideSkill() {
  EnableMax(false);
  EnableSkill(false);
  buttonState = ButtonState::None;
  // Clearing this also calls off a shot that is still waiting in StartAttack.
  skillState = SkillState::None;
}

// Turning the mark off is a full reset of the display: it empties both bars and puts the runner
// back to running. An animation that should follow has to be started after this call.
void UIBossESkill::EnableMax(bool enable) {
  const float alpha = enable ? 1 : kMaxMarkDim;
  spMaxBackground->SetAlpha(alpha);
  spMaxForeground->SetAlpha(alpha);
  lblMax->SetAlpha(alpha);
  spChargeBackground->color = enable ? colorBottomMax : colorBottomNonMax;
  spChargeForeground->color = enable ? colorBottomMax : colorBottomNonMax;
  if (!enable) {
    barCharge->SetValue(0);
    if (bossESkillGauge) bossESkillGauge->SetTimeValue(0);
    if (const Ref<GamePlay> play = GamePlay::Instance(); play && !play->players.empty()) {
      Runner().StartAnimation("run", true, 1);
    }
  }
}

// Refresh measures the charge from this time on every call, so nothing is added up from frame to
// frame.
void UIBossESkill::StartCharge() {
  skillStartTime = Now();
  buttonState = ButtonState::PreCharging;
}

// Fires only from Charging or ChargingMax. The reset comes before that test, so an earlier press
// still empties the bars; skillStartTime is kept, so the next Refresh of a running charge fills
// them again.
void UIBossESkill::FinishCharge() {
  EnableMax(false);
  if (buttonState != ButtonState::Charging && buttonState != ButtonState::ChargingMax) return;
  // The button is armed again at once, but the next charge waits until the attack has run its
  // course and skillState is None.
  buttonState = ButtonState::Ready;
  skillState = SkillState::StartAttack;
  // Comes after EnableMax(false), which would otherwise replace it with the run.
  Runner().StartAnimation("atk", true);
  startTime = Now();
  // Measured anew, because Refresh stops updating curChargingTime at the maximum. A charge held
  // for 5 s counts as 2 s.
  curChargingTime =
      std::clamp(Now() - skillStartTime, BossE::PLAYER_CHARGING_TIME_MIN, BossE::PLAYER_CHARGING_TIME_MAX);
  attackPower =
      BossE::GetValuePerTime(BossE::POWER_FIREBALL_MAX, BossE::POWER_FIREBALL_MIN, BossE::PLAYER_CHARGING_TIME_MAX,
                             BossE::PLAYER_CHARGING_TIME_MIN, curChargingTime);
}

// Only the press counts; a disabled button still takes it, and its states decide.
void UIBossESkill::OnPressSkill(Ref<Node> /*button*/, bool isPress) {
  if (isPress) FinishCharge();
}

void UIBossESkill::Refresh() {
  const auto showCharge = [this] {
    barCharge->SetValue(std::min(curChargingTime / BossE::PLAYER_CHARGING_TIME_MAX, 1.0f));
    if (bossESkillGauge) bossESkillGauge->SetTimeValue(curChargingTime);
  };
  switch (skillState) {
    case SkillState::None:
      // An armed button starts charging by itself, without a press.
      if (buttonState == ButtonState::Ready) {
        skillState = SkillState::Charging;
        StartCharge();
      }
      break;
    case SkillState::Charging:
      // Until the minimum time is reached the bars already fill, but a press does not fire.
      if (buttonState == ButtonState::PreCharging) {
        curChargingTime = Now() - skillStartTime;
        if (curChargingTime >= BossE::PLAYER_CHARGING_TIME_MIN) {
          buttonState = ButtonState::Charging;
          Runner().StartAnimation("charge", true);
        }
        showCharge();
      } else if (buttonState == ButtonState::Charging) {
        curChargingTime = Now() - skillStartTime;
        // Once past the maximum, neither branch runs again, so the full bars and the lit mark stay
        // until a press or a clear.
        if (curChargingTime > BossE::PLAYER_CHARGING_TIME_MAX) {
          buttonState = ButtonState::ChargingMax;
          EnableMax(true);
        }
        showCharge();
      }
      break;
    // The dragon ride's attack: its shot leaves after the wait before, and its run comes back after the wait after.
    case SkillState::StartAttack:
      // Both waits are counted from startTime, the moment of the press, so the wait after includes
      // the wait before.
      if (Now() > startTime + PLAYER_R005_ATTACK_PREWAIT_TIME) {
        GamePlay::Instance()->audioManager->PlaySound("SFX_FIREBALL");
        Runner().StartBossESkill(BossEBulletType::BossESkill, attackPower);
        skillState = SkillState::PostAttack;
      }
      break;
    case SkillState::PostAttack:
      if (Now() > startTime + PLAYER_R005_ATTACK_POSTWAIT_TIME) {
        barCharge->SetValue(0);
        if (bossESkillGauge) bossESkillGauge->SetTimeValue(0);
        Runner().StartAnimation("run", true);
        // If the button is still Ready, the next Refresh begins a new charge.
        skillState = SkillState::None;
      }
      break;
  }
}

}  // namespace tambrel
