/*
 * Shows the boss's health as a bar, a number and a portrait. Init takes the starting values,
 * StartOpening counts the number up, and Refresh then shows each new health. A hit on a visible
 * gauge starts two tasks side by side: one lets the back strip run down after the bar, the other
 * flashes the portrait. They share lastBossHp, the health at which the strip stands, and
 * isBerserked, which picks the set of portraits.
 */
#include "run/boss/ui_boss_hp_gauge.h"

#include <cmath>

#include "core/app/math_datas.h"
#include "engine/animation/tween.h"
#include "engine/base/format.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "engine/widgets/slider.h"
#include "run/objects/game_time_object.h"
#include "run/stage/game_object_manager.h"
#include "run/stage/stage_clock.h"

namespace tambrel {
namespace {

constexpr float kTrailSec = 0.5f;

// The portraits of a boss: calm, angry, and hit while calm or angry. A boss without a row keeps its portrait.
struct BossPortraits {
  BossType type;
  std::string_view normal, berserk, hit, berserkHit;
};

constexpr BossPortraits kPortraits[] = {
    {BossType::Morro, "Boss_BossImage_Morro01", "Boss_BossImage_Morro02", "Boss_BossImage_Morro03",
     "Boss_BossImage_Morro04"},
    {BossType::BlueDragon, "Boss_BossImage_Dragon02", "Boss_BossImage_Dragon01", "Boss_BossImage_Dragon04",
     "Boss_BossImage_Dragon03"},
};

// Returns null for a boss without a row, and the callers then leave the portrait alone.
const BossPortraits* PortraitsOf(BossType type) {
  for (const BossPortraits& row : kPortraits) {
    if (row.type == type) return &row;
  }
  return nullptr;
}

float Now() { return StageClock::Get().time; }

// A maximum of 0, as when there is no boss, gives an empty bar instead of a division by zero.
float Fraction(float value, float max) { return max > 0 ? value / max : 0; }

}  // namespace

DEFINE_COMPONENT(UIBossHpGauge) {
  FIELDS(pgbHpBar, lblBossHp, spriteBoss, spriteVs, spriteRed, spriteBack, spriteColor, tweenFills);
}

void UIBossHpGauge::Init(BossType type, Ref<BossCommon> boss) {
  isOpeing = false;
  isBerserked = false;
  bossType = type;
  // Without a boss from the caller, the one on the stage is used; if there is none either, health
  // and maximum are both 0.
  if (!boss) boss = GameObjectManager::Instance()->GetBoss();
  bossHp = lastBossHp = boss ? boss->GetHealth() : 0;
  bossMaxHp = boss ? boss->GetMaxHealth() : 0;
  // The opening fill ends at the boss's present share of health: 300 of 400 fills to 0.75.
  for (const Ref<TweenFill>& tween : tweenFills) tween->to = Fraction(bossHp, bossMaxHp);
}

void UIBossHpGauge::StartOpening() { opening.Restart(StartOpeingProcess()); }

Task UIBossHpGauge::StartOpeingProcess() {
  GameTimeObject count;
  // The count aims half a point past the health because its value is cut to a whole number. With a
  // health of 100, a count of 100.2 already shows 100 before the time is up.
  for (count.StartTime(opeingTotalSec, bossHp + 0.5f); !count.IsEndTime(); co_await NextFrame()) {
    bossHpText = std::trunc(count.GetLinearValue());
    lblBossHp->SetText(Format("{0:f0}/{1}", bossHpText, bossMaxHp));
  }
  // Writes the real health at the end, whatever the last counted frame showed.
  lblBossHp->SetText(Format("{0:f0}/{1}", bossHp, bossMaxHp));
  isOpeing = true;
}

void UIBossHpGauge::ShowHealth() {
  lblBossHp->SetText(Format("{0}/{1}", bossHp, bossMaxHp));
  pgbHpBar->SetValue(Fraction(bossHp, bossMaxHp));
}

// The bar and the number jump to the new health at once; only the strip behind them trails.
void UIBossHpGauge::Refresh(float health, bool attack) {
  bossHp = health;
  ShowHealth();
  if (attack && IsActiveInHierarchy()) {
    // The trail moves lastBossHp along as it runs, so a second hit during it starts from where the
    // strip stands and not from the old health.
    trailing.Restart(StartDamageEffect(lastBossHp, bossHp));
    flashing.Restart(HitProcess());
    return;
  }
  // On a hidden gauge the strip is set directly, with no trail or flash. A change that is not an
  // attack leaves the strip as it is.
  if (attack) spriteBack->fillAmount = Fraction(bossHp, bossMaxHp);
  lastBossHp = bossHp;
}

Task UIBossHpGauge::StartDamageEffect(float startHp, float endHp) {
  co_await NextFrame();
  effectStartValue = startHp;
  effectEndValue = endHp;
  effectStartTime = Now();
  effectEndTime = effectStartTime + kTrailSec;
  // Elapsed starts at 0, so the first pass draws the start value; after each frame it is read
  // again from the clock. A hit from 100 to 80 eases the strip down over half a second.
  for (float elapsed = 0; elapsed < kTrailSec; co_await NextFrame(), elapsed = Now() - effectStartTime) {
    lastBossHp = MathDatas::easeOut(elapsed, startHp, endHp - startHp, 1, kTrailSec);
    spriteBack->fillAmount = Fraction(lastBossHp, bossMaxHp);
  }
  // The loop ends before drawing the end point, so the strip is closed up here. It uses bossHp and
  // not endHp, because the health may have changed without an attack in the meantime.
  spriteBack->fillAmount = Fraction(bossHp, bossMaxHp);
}

Task UIBossHpGauge::HitProcess() {
  const BossPortraits* portraits = PortraitsOf(bossType);
  if (portraits) spriteBoss->SetSprite(isBerserked ? portraits->berserkHit : portraits->hit);
  spriteColor->color = redColor;
  waitingStartTime = Now();
  waitingEndTime = waitingStartTime + waitingSec;
  // This is the actual wait; the two times above only record it.
  co_await StageSeconds(waitingSec);
  // The flag is read again after the wait, so a boss that turned berserk during the flash gets its
  // angry face.
  if (portraits) spriteBoss->SetSprite(isBerserked ? portraits->berserk : portraits->normal);
  spriteColor->color = normalColor;
}

// Switches to the angry look. The flag stays set until the next Init, so later flashes also return
// to the angry portrait.
void UIBossHpGauge::SetSpriteBoss() {
  isBerserked = true;
  if (const BossPortraits* portraits = PortraitsOf(bossType)) spriteBoss->SetSprite(portraits->berserk);
  spriteVs->SetSprite("Boss_Text_VS_Anger");
}

// Ends the trail and the flash; the opening count is not stopped here.
void UIBossHpGauge::Stop() {
  trailing.Stop();
  flashing.Stop();
}

void UIBossHpGauge::OnDestroy() {
  pgbHpBar = nullptr;
  lblBossHp = nullptr;
  spriteBoss = nullptr;
  spriteVs = nullptr;
  spriteRed = nullptr;
  spriteBack = nullptr;
  spriteColor = nullptr;
  tweenFills.clear();
}

}  // namespace tambrel
