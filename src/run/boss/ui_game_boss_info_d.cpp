/*
 * Keeps the cube boss's panel up to date and gives pick-ups their targets on screen. Init binds
 * the boss, readies the three counters and stores where their icons stand in the viewport; Refresh
 * then advances the counters and redraws the health bar. The CountTo methods give the counters new
 * scores. Pick-up effects take turns within a list for each currency, while the gauge and thunder
 * effects are limited by stage time.
 */
#include "run/boss/ui_game_boss_info_d.h"

#include "engine/base/format.h"
#include "engine/render/camera.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "engine/widgets/slider.h"
#include "run/boss/boss_d.h"
#include "run/boss/ui_game_play_boss_d.h"
#include "run/hud/ui_continuity_label.h"
#include "run/hud/ui_game_play_base.h"
#include "run/stage/game_effect.h"
#include "run/stage/game_object_manager.h"
#include "run/stage/stage_clock.h"

namespace tambrel {
namespace {

constexpr float kPickupSec = 0.2f;
constexpr float kGaugeEffectGapSec = 0.1f;
constexpr float kThunderEffectGapSec = 0.5f;

// Gives a zero vector when the icon, the HUD or its main camera is missing, so Init can go on
// without them.
Vec3 ViewportOf(const Ref<Image>& icon) {
  const Ref<UIGamePlayBase> root = UIGamePlayBase::Instance();
  if (!icon || !root || !root->mainCamera) return {};
  return root->mainCamera->WorldToViewport(icon->GetNode().WorldPosition());
}

}  // namespace

DEFINE_COMPONENT(UIGameBossInfoD) {
  FIELDS(sprBossIcon, sprGoldIcon, sprRubyIcon, sprCrystalIcon, lblGold, lblRuby, lblCrystal, effPickupGolds,
         effPickupRubys, effPickupCrystals, barBossHp, sprBossHp, lblBossHp, bossGaugeEffect, bossThunderEffect);
}

// Empty when there is no HUD or the HUD has no panel for this boss, so callers must test the
// result.
Ref<UIGameBossInfoD> UIGameBossInfoD::OfHud() {
  const Ref<UIGamePlayBase> root = UIGamePlayBase::Instance();
  return root && root->uiBossD ? root->uiBossD->bossInfo : nullptr;
}

void UIGameBossInfoD::OnDestroy() {
  sprBossIcon = sprGoldIcon = sprRubyIcon = sprCrystalIcon = sprBossHp = nullptr;
  lblGold = lblRuby = lblCrystal = nullptr;
  effPickupGolds.clear();
  effPickupRubys.clear();
  effPickupCrystals.clear();
  barBossHp = nullptr;
  lblBossHp = nullptr;
  bossGaugeEffect = bossThunderEffect = nullptr;
  targetBoss = nullptr;
}

void UIGameBossInfoD::Init() {
  const Ref<GameObjectManager> field = GameObjectManager::Instance();
  const Ref<BossCommon> boss = field ? field->GetBoss() : nullptr;
  targetBoss = boss ? boss->GetComponent<BossD>() : nullptr;
  for (const Ref<UIContinuityLabel>& label : {lblGold, lblRuby, lblCrystal}) label->Init();
  // The icons' places are taken once, here. An icon that moves later keeps its old target until
  // Init runs again.
  coinViewPortVecGold = ViewportOf(sprGoldIcon);
  coinViewPortVecRuby = ViewportOf(sprRubyIcon);
  coinViewPortVecCrystal = ViewportOf(sprCrystalIcon);
  // Set last, because Refresh does nothing until this flag is up and so can't reach counters that
  // aren't initialised.
  isInit = true;
}

void UIGameBossInfoD::Show() { SetActive(true); }

void UIGameBossInfoD::Hide() { SetActive(false); }

void UIGameBossInfoD::Refresh() {
  if (!isInit) return;
  for (const Ref<UIContinuityLabel>& label : {lblGold, lblRuby, lblCrystal}) label->RefreshToScoreProcess();
  RefreshBossHpBar();
}

void UIGameBossInfoD::RefreshBossHpBar() {
  if (!targetBoss) return;
  const float health = targetBoss->GetHealth();
  const float maxHealth = targetBoss->GetMaxHealth();
  // The bar shows the share of health present: 30 of 120 gives 0.25. A maximum of zero shows an
  // empty bar instead of dividing by it.
  barBossHp->SetValue(maxHealth > 0 ? health / maxHealth : 0);
  lblBossHp->SetText(ToText(health, "##0"));
}

void UIGameBossInfoD::SetCubeColorUI() {
  if (!targetBoss) return;
  const std::string& color = BossD::Shared().cubeColor;
  // Sprites are named here for these two colours only; with another value, or none, the current
  // icon and bar stay.
  if (color != "O" && color != "G") return;
  // The 0 in the name is literal and steps count from zero, so colour "G" at step 0 picks
  // Ingame_Stage4_Boss_G01 and at step 1 Ingame_Stage4_Boss_G02.
  sprBossIcon->SetSprite(Format("Ingame_Stage4_Boss_{0}0{1}", color, targetBoss->GetBerserkStep() + 1));
  sprBossHp->SetSprite(Format("Ingame_Gage_Stage4_{0}", color));
}

// The stored viewport point is turned into world space through the caller's camera on each call,
// so the result follows that camera. A result kept across frames goes stale once the camera moves.
Vec3 UIGameBossInfoD::GetCoinStoragePos(const Camera& camera) const {
  return camera.ViewportToWorld(coinViewPortVecGold);
}

Vec3 UIGameBossInfoD::GetRubyStoragePos(const Camera& camera) const {
  return camera.ViewportToWorld(coinViewPortVecRuby);
}

Vec3 UIGameBossInfoD::GetCrystalStoragePos(const Camera& camera) const {
  return camera.ViewportToWorld(coinViewPortVecCrystal);
}

// Takes the next effect of the list on each call, so pick-ups close together can overlap instead
// of cutting one another off. Three effects run in the order 0, 1, 2, 0. An empty list plays
// nothing, and an index beyond the end starts again at 0.
void UIGameBossInfoD::Replay(std::vector<Ref<GameEffect>>& ring, int& index) {
  if (ring.empty()) return;
  if (index >= std::ssize(ring)) index = 0;
  GameEffect& effect = *ring[index];
  // After a full round this effect may still be running from its last turn, so it is stopped
  // before it starts again.
  effect.StopEffect();
  effect.StartEffect(kPickupSec);
  index = (index + 1) % static_cast<int>(ring.size());
}

void UIGameBossInfoD::StartEffectPickupGold() { Replay(effPickupGolds, effPickupGold_Index); }

void UIGameBossInfoD::StartEffectPickupRuby() { Replay(effPickupRubys, effPickupRuby_Index); }

void UIGameBossInfoD::StartEffectPickupCrystal() { Replay(effPickupCrystals, effPickupCrystal_Index); }

void UIGameBossInfoD::CountRubiesTo(int count) { lblRuby->SetToScore(count); }

void UIGameBossInfoD::CountCrystalsTo(int count) { lblCrystal->SetToScore(count); }

void UIGameBossInfoD::CountGoldTo(double gold) { lblGold->SetToScore(gold); }

// The timer holds the earliest stage time for the next replay, not the time of the last one. With
// a gap of 0.5, a replay at 10.0 refuses calls until 10.5 and returns false for them. Each effect
// needs a timer of its own.
bool UIGameBossInfoD::ReplayAtMostEvery(const Ref<Node>& effect, float& timer, float seconds) {
  const float now = StageClock::Get().time;
  if (now < timer) return false;
  timer = now + seconds;
  // Switched off first, since activating a node that is already active would not restart it.
  effect->SetActive(false);
  effect->SetActive(true);
  return true;
}

void UIGameBossInfoD::StartGaugeEffect() { ReplayAtMostEvery(bossGaugeEffect, gagueEffectTimer, kGaugeEffectGapSec); }

void UIGameBossInfoD::StartThunderEffect() {
  ReplayAtMostEvery(bossThunderEffect, thunderEffectTimer, kThunderEffectGapSec);
}

}  // namespace tambrel
