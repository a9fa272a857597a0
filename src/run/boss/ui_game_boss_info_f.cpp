/*
 * Runs the starfish's panel, its shot buttons and the marks over the runner. A press, from the
 * pointer or the skill key, ends in FinishCharge, which locks the button for a while and starts
 * the attack as a timed task. That task fires the shot, takes one bubble from the boss and writes
 * the new count on the button. The panel switches pieces between main and bonus phases, and
 * NextPhaseUI moves the phase animation on.
 */
#include "run/boss/ui_game_boss_info_f.h"

#include <string>

#include "core/app/game_options.h"
#include "core/app/util.h"
#include "engine/animation/animator.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "engine/widgets/pointer_listener.h"
#include "engine/widgets/slider.h"
#include "run/boss/boss_f.h"
#include "run/hud/ui_game_play_base.h"
#include "run/hud/ui_ride_gauge.h"
#include "run/runner/player.h"
#include "run/stage/game_object_manager.h"
#include "run/stage/game_play.h"
#include "run/stage/stage_clock.h"

namespace tambrel {
namespace {

// Must stay longer than the attack, which takes 0.203 + 0.15 = 0.353 seconds, or a new press could
// come before the run clip is back.
constexpr float kButtonPauseSec = 0.5f;
// The shot leaves as the attack clip swings, and the run clip comes back after it.
constexpr float kShotAfterSec = 0.333f - 0.13f;
constexpr float kRunAgainSec = 0.15f;
constexpr float kBulletGaugeAbove = 0.5f;
constexpr float kOnceSec = 0.1f;

float Now() { return StageClock::Get().time; }

Player& FirstRunner() { return GamePlay::Instance()->LocalRunner(); }

void ShowNode(const Ref<Node>& node, bool shown) {
  if (node) node->SetActive(shown);
}

}  // namespace

// --- the shot buttons ---

DEFINE_COMPONENT(UIBossFSkill) {
  FIELDS(btnSkill, bgEnable, bgDisable);
  OPTIONAL_FIELDS(lblbossFbuleetCount);
}

void UIBossFSkill::Init(Ref<UIBossFSkillGauge> /*gauge*/) {
  const Ref<UIGamePlayBase> root = UIGamePlayBase::Instance();
  const bool left = GameOptions::IsLeftDirectionInGameSkillButton();
  Node& node = GetNode();
  node.SetParent(left ? root->anchorLeft_Depth30 : root->anchorRight_Depth30);
  node.SetLocalPosition(left ? leftPos : rightPos);
  node.SetLocalScale(Vec3(1));
  // The handler is attached once, though Init may run again to move the button to the other side.
  if (!isBound && btnSkill) {
    PointerListener::Of(*btnSkill).onPress = {this, &UIBossFSkill::OnPressSkill};
    isBound = true;
  }
}

void UIBossFSkill::Show() {
  SetActive(true);
  EnableSkill(true);
}

void UIBossFSkill::Hide() {
  SetActive(false);
  skillKey.Forget();
}

// Sets more than the look: IsEnabled accepts only Ready, so this also decides whether a press can
// fire.
void UIBossFSkill::EnableSkill(bool enable) {
  ShowNode(bgEnable, enable);
  ShowNode(bgDisable, !enable);
  if (lblbossFbuleetCount) lblbossFbuleetCount->color = Util::HexToColor(enable ? "ECF0F1FF" : "2E2E2EFF");
  buttonState = enable ? ButtonState::Ready : ButtonState::None;
}

void UIBossFSkill::SetBulletCount(int count) {
  if (lblbossFbuleetCount) lblbossFbuleetCount->SetText(std::to_string(count));
}

void UIBossFSkill::Update() {
  // An empty result means the key has nothing to report. Otherwise it goes through the same
  // handler as the pointer, so both obey the same checks.
  if (const std::optional<bool> isPress = skillKey.Poll(btnSkill)) OnPressSkill(btnSkill, *isPress);
}

void UIBossFSkill::OnPressSkill(Ref<Node> /*go*/, bool isPress) {
  if (isPress) FinishCharge();
}

// A press counts only while the button is ready and the boss has a bubble left. The boss is looked
// up at the first such press and kept, so a press made before it exists is ignored and the next
// one looks again.
void UIBossFSkill::FinishCharge() {
  if (!IsEnabled()) return;
  if (!curboss) {
    const Ref<BossCommon> boss = GameObjectManager::Instance()->GetBoss();
    curboss = boss ? boss->GetComponent<BossF>() : nullptr;
  }
  if (!curboss || curboss->GetBubbleBullet() <= 0) return;
  // Set before the task starts, because the task waits on this value. A press at 20.0 makes the
  // button ready once stage time has passed 20.5.
  endButtonTime = Now() + kButtonPauseSec;
  enableAgain.Restart(EnableAgainProcess());
  EnableSkill(false);
  attack.Restart(AttackAnimation());
}

Task UIBossFSkill::EnableAgainProcess() {
  co_await Until([this] { return Now() > endButtonTime; });
  EnableSkill(true);
}

Task UIBossFSkill::AttackAnimation() {
  Player& runner = FirstRunner();
  runner.StartAnimation("atk", false);
  co_await StageSeconds(kShotAfterSec);
  runner.StartBossFSkill();
  // The bubble is spent when the shot leaves, not at the press, so the count on the button drops
  // about 0.2 seconds after it.
  curboss->AddBubbleBullet(-1);
  SetBulletCount(curboss->GetBubbleBullet());
  co_await StageSeconds(kRunAgainSec);
  runner.StartAnimation("run", true);
}

// --- the marks and the gauge over the runner ---

DEFINE_COMPONENT(UIBossFBulletGauge) { FIELDS(bullets); }

void UIBossFBulletGauge::Init() {
  UIObjectToWorldPos::Init();
  targetObject = Ref<Node>(&FirstRunner().GetNode());
  SetCalucateY(kBulletGaugeAbove);
  InitBullets();
}

void UIBossFBulletGauge::InitBullets() {
  for (const Ref<Node>& mark : bullets) ShowNode(mark, true);
}

// The count left doubles as the index of the mark to hide. With five marks, going from five shots
// to four hides bullets[4], the last one. Only that mark changes, so each lower count has to be
// passed in turn, and InitBullets brings them all back.
void UIBossFBulletGauge::SetBullets(int bulletCount) {
  if (bulletCount >= 0 && bulletCount < std::ssize(bullets)) ShowNode(bullets[bulletCount], false);
}

DEFINE_COMPONENT(UIBossFSkillGauge) { OPTIONAL_FIELDS(sliderSkill, goMax, spGauge, spBackground); }

void UIBossFSkillGauge::Init() {
  UIObjectToWorldPos::Init();
  targetObject = Ref<Node>(&FirstRunner().GetNode());
  if (sliderSkill) sliderSkill->SetValue(0);
}

// --- the panel ---

DEFINE_COMPONENT(UIGameBossInfoF) {
  FIELDS(rideSecGauge, bossFSkill, bossFSkill_infinite, bossFSkillGauge, bossFBulletGauge, uiPhaseIcon);
}

void UIGameBossInfoF::Init() {
  bossFSkill->Init(bossFSkillGauge);
  bossFSkill_infinite->Init(bossFSkillGauge);
  bossFSkillGauge->Init();
  bossFSkill->Hide();
  bossFSkill_infinite->Hide();
  bossFBulletGauge->Init();
  // The time gauge is put in bonus mode but hidden; ShowBonusPhaseUI or ShowRideSecGauge brings it
  // up.
  rideSecGauge->SetBonusMode(true);
  rideSecGauge->HideRideGague();
  phaseIconPos = Vec3(uiPhasePosX[0], 0, 0);
  uiPhaseIcon->SetLocalPosition(phaseIconPos);
  phase = 0;
  // The animator sits on the panel's own node and may be absent, which is why later uses test it.
  phaseAni = GetNode().GetComponent<Animator>();
  Hide();
}

void UIGameBossInfoF::Show() {
  isActivated = true;
  SetActive(true);
}

void UIGameBossInfoF::Hide() {
  isActivated = false;
  SetActive(false);
}

void UIGameBossInfoF::Refresh() {
  if (!isActivated) return;
  rideSecGauge->Refresh();
  bossFSkill->Refresh();
}

void UIGameBossInfoF::ShowMainPhaseUI() {
  bossFSkill->Show();
  bossFSkill_infinite->Hide();
  bossFSkillGauge->Hide();
  bossFBulletGauge->StartShow();
}

void UIGameBossInfoF::HideMainPhaseUI() {
  bossFSkill->Hide();
  bossFBulletGauge->Hide();
  rideSecGauge->HideRideGague();
}

// Hides the main phase's button and marks itself, so the change from main to bonus needs no call
// to HideMainPhaseUI first.
void UIGameBossInfoF::ShowBonusPhaseUI() {
  bossFSkill->Hide();
  bossFSkill_infinite->Show();
  bossFBulletGauge->Hide();
  rideSecGauge->ShowRideGague();
}

void UIGameBossInfoF::HideBonusPhaseUI() {
  bossFSkill_infinite->Hide();
  bossFSkillGauge->Hide();
  rideSecGauge->HideRideGague();
}

void UIGameBossInfoF::ShowRideSecGauge() { rideSecGauge->ShowRideGague(); }

void UIGameBossInfoF::InitBossFBulletGauge() { bossFBulletGauge->InitBullets(); }

// Reaches the counted button only; the other one's label changes just when it fires.
void UIGameBossInfoF::SetBossFBulletCount(int count) { bossFSkill->SetBulletCount(count); }

void UIGameBossInfoF::NextPhaseUI() {
  // Counted even without an animator, so GetPhase stays right when there is nothing to animate.
  ++phase;
  if (!phaseAni) return;
  phaseAni->SetInteger("phase", phase);
  phaseAni->SetBool("once", true);
  // The "once" flag is a pulse of 0.1 seconds. Restarting the task lets a second phase change
  // within that time begin a full pulse of its own.
  onceOff.Restart(OnceOffProcess());
}

Task UIGameBossInfoF::OnceOffProcess() {
  co_await Seconds(kOnceSec);
  if (phaseAni) phaseAni->SetBool("once", false);
}

}  // namespace tambrel
