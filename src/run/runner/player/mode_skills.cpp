// What the skill button does in guild battles: a booster, a bomb, or boomerangs that come back one by one.

#include <algorithm>

#include "core/app/audio/audio_manager.h"
#include "core/web/state/game_data.h"
#include "run/hud/ui_game_play_common.h"
#include "run/hud/ui_game_skill.h"
#include "run/runner/player.h"
#include "run/stage/game_camera_manager.h"
#include "run/stage/game_object_manager.h"
#include "run/stage/game_play.h"
#include "run/stage/stage_clock.h"

namespace tambrel {
namespace {

// This one figure is the cap on the points, the threshold at which a skill is ready and the
// divisor of the gauge, so a gauge of 1 means ready.
constexpr float kFullBattlePoints = 100;
constexpr float kBombEffectSec = 2;
constexpr std::string_view kBoosterSound = "SFX_GUILD_SPEEDRUN_BOOSTER";

}  // namespace

// While poisoned the runner collects nothing: neither the star's grade nor addValue is counted.
void Player::AddGuildBattleSkillPoint(ItemType type, int addValue) {
  if (IsPoison()) return;
  // A star is worth its grade.
  const int starPoints = type >= ItemType::STAR1 && type <= ItemType::STAR5 ? static_cast<int>(type) : 0;
  SetGuildBattleSkillPoint(curGuildBattleSkillPoint + starPoints + addValue);
}

// Points above the cap are lost: 95 plus a gain of 10 is stored as 100 and shown as a gauge of 1.
// The points are kept even when there is no button to show them.
void Player::SetGuildBattleSkillPoint(float points) {
  curGuildBattleSkillPoint = std::min(points, kFullBattlePoints);
  if (const auto button = SkillButton()) button->SetSkillBtnGauge(curGuildBattleSkillPoint / kFullBattlePoints);
}

// A test play may start the booster at any time, passing over both the full gauge and the check
// for dying.
void Player::StartSpeedRunSkill() {
  const bool isReady = !isDieProcessing && curGuildBattleSkillPoint >= kFullBattlePoints;
  if (!isReady && !GameData::Get().IsTestPlay()) return;
  using enum SkillType;
  // The ghost and the debuffs end before the buff starts, so the boost does not begin under a slow
  // or an ice effect.
  StopSkills({GHOST, GHOST_DEBUFF, SLOW_DEBUFF, ICE_DEBUFF, POISON_DEBUFF});
  StartSkill(FAST_BUFF, PLAYER_SPEEDRUN_BUFF_SCE);
  SetActiveBossterDust(!IsAir());
  SetGuildBattleSkillPoint(0);
  boosterSound.Restart(BoosterSoundProcess());
}

Task Player::BoosterSoundProcess() {
  const Ref<AudioManager> audio = GamePlay::Instance()->audioManager;
  audio->PlayLoopSound(kBoosterSound);
  co_await StageSeconds(PLAYER_SPEEDRUN_BUFF_SCE);
  // StopLoopSound names no sound, so without this check it would cut off another loop that had
  // started during the wait.
  if (audio->IsLoopSoundPlaying(kBoosterSound)) audio->StopLoopSound();
}

// Boomerangs are paid for from curSkillCount and leave the battle points alone; the bomb needs a
// full gauge and empties it.
void Player::StartHuntingSkill() {
  if (GamePlay::IsHuntingBoomerangMode()) return StartHuntingBoomerangSkill();
  if (curGuildBattleSkillPoint < kFullBattlePoints) return;
  GameCameraManager::Instance()->StartEffect(GameCameraManager::EFFECT_BOMB, kBombEffectSec);
  GameObjectManager::Instance()->RemoveInnerCameraMosters();
  PlayOwnSound("SFX_GUILD_PICOBOMB");
  SetGuildBattleSkillPoint(0);
  // There is one bomb to a race.
  if (const auto button = SkillButton()) {
    button->SetActive(false);
    OwnHud()->HideSkillBtn();
  }
}

void Player::StartHuntingBoomerangSkill() {
  if (curSkillCount < 1) return;
  --curSkillCount;
  StartSkillBoomerang();
  ShowHuntingBoomerangs();
}

// The count is capped at maxSkillCount in every mode, but the button shows it only in boomerang
// mode.
void Player::AddSkillCount() {
  curSkillCount = std::min(maxSkillCount, curSkillCount + 1);
  if (GamePlay::IsHuntingBoomerangMode()) ShowHuntingBoomerangs();
}

// The button's gauge times the next one's return.
void Player::ShowHuntingBoomerangs() const {
  const auto button = SkillButton();
  if (!button) return;
  button->SetSkillCount(curSkillCount);
  // With a full stock no boomerang is due back, so no gauge is started.
  if (curSkillCount < maxSkillCount) button->StartHuntingBoomerangSkillGague();
}

}  // namespace tambrel
