// The auras: a touched cloud sends four into the boss, rainbow ones that eat its health and dark ones that heal it.

#include <algorithm>

#include "core/app/audio/audio_manager.h"
#include "run/boss/boss_c.h"
#include "run/boss/boss_c_item.h"
#include "run/boss/ui_game_boss_info_c.h"
#include "run/boss/ui_game_play_boss_c.h"
#include "run/runner/player.h"
#include "run/stage/game_camera_manager.h"
#include "run/stage/game_object_manager.h"
#include "run/stage/game_play.h"
#include "run/stage/stage_clock.h"

namespace tambrel {
namespace {

// The four auras of a touch fan out above and below the straight way to the boss.
constexpr float kAuraPowers[] = {-25, -10, 10, 25};

}  // namespace

void BossC::ActivateBossAction(int type, float x, float y) {
  BossCItemType kind = BossCItemType::None;
  if (type == BOSS_ACTION_RAINBOWAURA_SPREAD) kind = BossCItemType::RainbowAura;
  if (type == BOSS_ACTION_DARKAURA_SPREAD) kind = BossCItemType::DarkAura;
  if (kind == BossCItemType::None) return;
  for (const float power : kAuraPowers) MakeAuraBossCItem(kind, power, x, y);
}

void BossC::MakeAuraBossCItem(BossCItemType type, float power, float x, float y) {
  if (const Ref<BossCItem> aura = GameObjectManager::Instance()->SetNewBossCItem(type, x, y, 0)) aura->SetHoming(power);
}

void BossC::Damage(float damage, int type) {
  if (bossStatus == BOSS_STATUS::CLEAR || bossStatus == BOSS_STATUS::OVER) return;
  // A negative damage heals, never above the full health.
  SetHealth(std::clamp(GetHealth() - damage, 0.0f, maxHealth));
  const float now = StageClock::Get().time;
  AudioManager& audio = *GamePlay::Instance()->audioManager;
  if (type == static_cast<int>(BossCItemType::DarkAura) && now > lastPickEffectDark + PICK_EFFECT_DELAY_TIME) {
    lastPickEffectDark = now;
    RestartEffect(EFFECT_INDEX_PICK_DARK);
    audio.PlaySound("SFX_EFFECT_BOSS_BLACK_EAT");
  }
  if (type == static_cast<int>(BossCItemType::RainbowAura) && now > lastPickEffectRainbow + PICK_EFFECT_DELAY_TIME) {
    lastPickEffectRainbow = now;
    RestartEffect(EFFECT_INDEX_PICK_RAINBOW);
    audio.PlaySound("SFX_EFFECT_BOSS_WHITE_EAT");
  }
  if (UIGamePlayBossC* hud = Hud(); hud && hud->bossInfo) hud->bossInfo->RefreshHealth();
  if (GetHealth() <= 0 && actionStep != ACTION_STEP::CHANGE) StartBossDie();
}

void BossC::DamagePlayer(float seconds, int type) {
  BossCommon::DamagePlayer(seconds, type);
  if (targetPlayer) targetPlayer->PlaySound_DAMAGE();
  GameCameraManager::Instance()->ShakeCamera(1, 0.375f, 0.5f, 80);
}

}  // namespace tambrel
