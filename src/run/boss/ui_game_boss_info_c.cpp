/*
 * Shows the time left and the health lost against a boss that Init binds once. Refresh updates the
 * timer alone, and only while the panel is activated; the health bar moves through RefreshHealth
 * or SetHealthBar. The timer is more than display, since RefreshTimer also tells the boss that the
 * game is over. With no bound boss, both refreshes return without touching the labels or the bar.
 */
#include "run/boss/ui_game_boss_info_c.h"

#include <fmt/format.h>
#include <cmath>

#include "core/resources/text_data_manager.h"
#include "engine/animation/animator.h"
#include "engine/widgets/label.h"
#include "engine/widgets/slider.h"
#include "run/boss/boss_c.h"
#include "run/stage/game_object_manager.h"

namespace tambrel {

DEFINE_COMPONENT(UIGameBossInfoC) {
  FIELDS(animator, pbBossHealth, lblBossName1, lblBossName2, lblBossTime1, lblBossTime2);
}

void UIGameBossInfoC::Init() {
  const Ref<GameObjectManager> field = GameObjectManager::Instance();
  const Ref<BossCommon> boss = field ? field->GetBoss() : nullptr;
  targetBoss = boss ? boss->GetComponent<BossC>() : nullptr;
  if (targetBoss) {
    lastHealth = static_cast<int>(targetBoss->GetHealth());
    pbBossHealth->SetValue(1);
  }
  lblBossName1->SetText(TextDataManager::GetText("TEXT_STORY_BOSS_INGAME_NAME_C1"));
  lblBossName2->SetText(TextDataManager::GetText("TEXT_STORY_BOSS_INGAME_NAME_C2"));
  RefreshTimer();
  Hide();
}

void UIGameBossInfoC::Show() {
  SetActive(true);
  isActivated = true;
}

void UIGameBossInfoC::Hide() {
  SetActive(false);
  isActivated = false;
}

void UIGameBossInfoC::AnimateShow() {
  Show();
  animator->SetEnabled(true);
  animator->SetTrigger("start");
}

void UIGameBossInfoC::Refresh() {
  if (isActivated) RefreshTimer();
}

void UIGameBossInfoC::RefreshTimer() {
  if (!targetBoss) return;
  leftSec = targetBoss->GetBossLeftSec();
  // Time at or below zero ends the fight and is then clamped, so the labels never show a negative
  // number.
  if (leftSec <= 0) {
    targetBoss->GameOver(true);
    leftSec = 0;
  }
  const int whole = static_cast<int>(std::floor(leftSec));
  lblBossTime1->SetText(std::to_string(whole));
  // The hundredths of the time written with two decimals.
  const std::string written = fmt::format("{:.2f}", leftSec);
  // The substring keeps the dot: 12.34 seconds show as "12" in the first label and ".34" in the
  // second.
  lblBossTime2->SetText(written.substr(written.find('.')));
  Vec3 shift{};
  // Fewer whole digits move both labels left. From 100 up there is no shift; 45 seconds put them
  // at x -28 and 24, and 7 seconds at -38 and 14. The shift is added to the fixed default places,
  // so repeated calls don't add up.
  if (leftSec < 100) shift = leftSec >= 10 ? leftSec2Gab : leftSec1Gab;
  lblBossTime1->GetNode().SetLocalPosition(leftSecDefaultPos1 + shift);
  lblBossTime2->GetNode().SetLocalPosition(leftSecDefaultPos2 + shift);
}

void UIGameBossInfoC::RefreshHealth() {
  if (!targetBoss) return;
  curHealth = static_cast<int>(targetBoss->GetHealth());
  if (curHealth == lastHealth) return;
  lastHealth = curHealth;
  const float full = targetBoss->GetMaxHealth();
  // The bar holds the share lost: 150 left of 200 gives 0.25. A maximum of zero gives 0 rather
  // than a division by zero.
  pbBossHealth->SetValue(full > 0 ? (full - static_cast<float>(lastHealth)) / full : 0);
}

void UIGameBossInfoC::SetHealthBar(float value) { pbBossHealth->SetValue(value); }

void UIGameBossInfoC::OnDestroy() {
  animator = nullptr;
  pbBossHealth = nullptr;
  lblBossName1 = lblBossName2 = lblBossTime1 = lblBossTime2 = nullptr;
  targetBoss = nullptr;
}

}  // namespace tambrel
