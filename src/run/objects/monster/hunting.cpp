/*
 * Sets up monsters for a battle and reports their kills. The digits of a shared key decide which
 * ones are golden or big, and a count of the monsters met so far picks the digit. That count must
 * rise once for each monster, or the racers' draws drift apart.
 */
#include "core/web/state/game_data.h"
#include "core/web/state/game_play_data.h"
#include "run/hud/hud_parts.h"
#include "run/hud/ui_game_play_battle.h"
#include "run/objects/monster.h"
#include "run/objects/monster/monster_kind.h"
#include "run/runner/character_animation/character_animation.h"
#include "run/runner/player.h"
#include "run/stage/game_play.h"

namespace tambrel {
namespace {

constexpr float kBigScale = 1.5f;

// All racers share the key and meet the monsters in one order, so that their draws agree. -1 without a key.
int KeyDigit(bool fromEnd) {
  const std::string& key = GamePlayData::Get().readyBattleRandomKey;
  if (key.empty()) return -1;
  // The count wraps round the key. With the key 4071 and a count of 6 the index is 2, which reads
  // 7 from the front and 0 from the end.
  const size_t index = static_cast<size_t>(GameData::Get().battleMonsterCount) % key.size();
  const char digit = key[fromEnd ? key.size() - index - 1 : index];
  return digit >= '0' && digit <= '9' ? digit - '0' : 0;
}

}  // namespace

bool Monster::MakeGuildBattleGoldMonster() {
  const int digit = KeyDigit(false);
  return digit == 0 || digit == 1;
}

bool Monster::MakeGuildBattleBigMonster() { return KeyDigit(true) == 5; }

void Monster::SetUpHunting() {
  if (!kind->goldenTwin.empty() && monsterCode != "MONS_6_1" && MakeGuildBattleGoldMonster()) GradeChange();
  if (!GamePlay::IsHuntingBoomerangMode() && MakeGuildBattleBigMonster()) {
    SetAniScale(Vec3(kBigScale));
    hitbox.SetBoxRange(-4.2f, 4.2f, 6, 0);
  }
  // It comes from behind, so it is not there until the runner has passed.
  if (IsPcoMonster() && state.optionDx > 0) {
    aniRoot->SetActive(false);
    // Contact is switched off along with the looks, so the runner cannot hit what is not shown.
    state.isHitChecked = true;
  }
  state.isJumpingMonster = IsOptionOn("JUMP");
  // Raised last, because both draws above must read the same count.
  ++GameData::Get().battleMonsterCount;
}

void Monster::CheckHuntingJump(const Player& runner) {
  if (!state.isJumpingMonster || !IsPcoMonster() || state.isHitChecked) return;
  // One moving left at 50 jumps once the runner reaches 34; one moving right at 50 jumps when the
  // runner is at 62 or less.
  const bool isNear = GetMoveDx() > 0 ? runner.GetX() <= GetX() + 12 : runner.GetX() >= GetX() - 16;
  if (!isNear) return;
  state.isJumpingMonster = false;
  SetJump(63);
}

void Monster::AddHuntingPoint() const {
  const auto hud = BattleHud();
  if (!hud) return;
  using enum DAMAGE_TYPE;
  const DAMAGE_TYPE type = state.lastDamageType;
  // Size is read back from the scale that SetUpHunting gave the art, so another scale at this
  // moment would also count as big.
  const bool isBig = charAni && charAni->GetNode().LocalScale().x != 1;
  hud->AddHuntingPoint(monsterCode, isBig, IsGoldenMonster(), type == STAMP || type == FIREBALL || type == GLIDECRASH,
                       type == BOOMERANG,
                       GamePlay::Instance()->GetNode().LocalToWorld({GetCenterX(), GetCenterY(), 0}));
}

}  // namespace tambrel
