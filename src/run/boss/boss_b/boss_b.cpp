// The ghost king's set-up, frame, wand effects and test hook.

#include "run/boss/boss_b.h"

#include "core/app/math_datas.h"
#include "run/boss/ui_game_play_boss_b.h"
#include "run/hud/ui_game_play_base.h"
#include "run/objects/item.h"
#include "run/runner/character_animation/character_animation.h"
#include "run/runner/player.h"
#include "run/stage/game_effect.h"

namespace tambrel {
namespace {

constexpr float kHomeDx = 52.5f;
// It hovers higher than the other bosses.
constexpr float kHoverRise = 1;
constexpr Vec3 kSpeechOffset{-10, 3, 0};
// Has to cover the indexes kCountCoin1 to kCountGoldTicket, 0 to 3.
constexpr int kResultCounters = 4;
constexpr float kDegreesPerRadian = 57.29578f;
// The laser points at the top of the ticket, not its middle.
constexpr float kLaserAimAbove = 4;

}  // namespace

DEFINE_COMPONENT(BossB) {}

// Null while there is no root UI or it holds no panel for this boss, so callers test the result.
std::shared_ptr<UIGamePlayBossB> BossB::Hud() const {
  const Ref<UIGamePlayBase> root = UIGamePlayBase::Instance();
  return root ? root->uiBossB : nullptr;
}

void BossB::Init(const std::string& code, int level) {
  BossCommon::Init(code, level);
  InitBossResultObjects(kResultCounters);
  // A second initialisation raises it once more: it plays at 13.4 + 2.
  baseDy += kHoverRise;
  isSpeechRight = false;
  bossType = BossType::Ghost;
  baseDx = kHomeDx;
  speechPosition = kSpeechOffset;
  hitbox.SetBoxRange(-6, 7, 10, 0.1f);
}

// Without a charAni the wand becomes an empty Bone, which RefreshEffectObjs takes as a sign to
// place nothing.
void BossB::SetBoneObject() {
  BossCommon::SetBoneObject();
  ghost_wand = charAni ? charAni->GetBone("fx_bone1") : Bone();
}

// The step being left is saved before the base class takes over the new one. IDLE needs it to tell
// the end of the opening from a later return to idle, which must not start the fight again.
void BossB::SetAction(ACTION_STEP step) {
  lastActionStep = actionStep;
  BossCommon::SetAction(step);
  switch (step) {
    case ACTION_STEP::OPENING: openingStep = OPENING_STEP::START; break;
    case ACTION_STEP::OPENING_END: StartMoving(ACTION_STEP::IDLE, baseDx, baseDy, 0.5f, 0); break;
    case ACTION_STEP::IDLE:
      // The fight begins, and with it the time budget, when the opening's last move has brought it home.
      if (bossStatus == BOSS_STATUS::OPENING && lastActionStep == ACTION_STEP::OPENING_END) {
        StartGhostKingState();
        openingStep = OPENING_STEP::NONE;
        bossStatus = BOSS_STATUS::PLAY;
      }
      break;
    default: break;
  }
}

// The order matters: the position is set first, then RenderPos applies it, and only then are the
// effects placed from the wand bone. During the opening RefreshOpening does the positioning
// instead. RefreshCheckMapEnd can end the stage in the middle of this call.
void BossB::Refresh(Player& player) {
  if (bossStatus != BOSS_STATUS::OPENING) {
    SetX(player.GetX() + moveX + player.GetScrollDamage());
    SetY(moveY);
  } else {
    RefreshOpening(player);
  }
  if (isGhostKingState) RefreshGhostKingState();
  RefreshSlotCoins();
  RefreshCheckMapEnd(player);
  RenderPos();
  RefreshEffectObjs();
  RefreshTime();
}

// An index beyond the loaded effects, or an empty entry, counts as off.
bool BossB::IsEffectOn(int index) const {
  return index < std::ssize(effectObjs) && effectObjs[index] && effectObjs[index]->IsActiveSelf();
}

void BossB::SetEffect(int index, bool on) {
  if (index < std::ssize(effectObjs) && effectObjs[index]) effectObjs[index]->SetActive(on);
}

void BossB::GhostKingEffectOff() { StopAllEffects(); }

// The two wand effects exclude each other here: while the base one is on, the wand's laser one is
// not moved. The long laser starts at the wand too but takes its angle from GetAngleLager.
void BossB::RefreshEffectObjs() {
  if (!ghost_wand) return;
  const Vec2 wand = ghost_wand.WorldPosition();
  const float wandAngle = ghost_wand.WorldRotation();
  if (IsEffectOn(EFFECT_INDEX_GHOSTKING_WAND_BASE)) {
    EffectObjsRenderPos(EFFECT_INDEX_GHOSTKING_WAND_BASE, wand.x, wand.y, 0, wandAngle, 0, 0);
  } else if (IsEffectOn(EFFECT_INDEX_GHOSTKING_WAND_LASER)) {
    EffectObjsRenderPos(EFFECT_INDEX_GHOSTKING_WAND_LASER, wand.x, wand.y, 0, wandAngle, 0, 0);
  }
  if (IsEffectOn(EFFECT_INDEX_GHOSTKING_LASER)) {
    EffectObjsRenderPos(EFFECT_INDEX_GHOSTKING_LASER, wand.x, wand.y, 0, GetAngleLager(), 0, 0);
  }
  if (IsEffectOn(EFFECT_INDEX_GHOSTKING_SUMMON_COIN)) {
    EffectObjsRenderPos(EFFECT_INDEX_GHOSTKING_SUMMON_COIN, wand.x, wand.y, 0, wandAngle, 0, 0);
  }
}

// Measures from the aim point to the laser and adds 90 degrees. A laser 10 straight above that
// point gives 90 + 90 = 180.
float BossB::GetAngleLager() const {
  if (!jackpotItem || EFFECT_INDEX_GHOSTKING_LASER >= std::ssize(effectObjs) ||
      !effectObjs[EFFECT_INDEX_GHOSTKING_LASER]) {
    return 0;
  }
  const Vec3 from = effectObjs[EFFECT_INDEX_GHOSTKING_LASER]->GetNode().WorldPosition();
  return MathDatas::Atan2(from.y - jackpotItem->GetY() - kLaserAimAbove, from.x - jackpotItem->GetX()) *
             kDegreesPerRadian +
         90;
}

// The slot coins are advanced by Refresh and not by a task, so stopping the tasks alone would
// leave them falling.
void BossB::StopEverything() {
  StopAllTasks();
  slotCoinCount = 0;
}

// Refused while a reward is being paid or once the stage is over. The argument serves as a plain
// step number, and running tasks are stopped even for a number without a case.
void BossB::TestSetStatus(BOSS_STATUS status) {
  if (isMoneyProcessFlag || bossStatus == BOSS_STATUS::OVER) return;
  StopEverything();
  const auto killFive = [this](const char* code) {
    // Emptied first, so that exactly these five kills are graded and none left from play.
    ClearBonusKillMonsters();
    for (int i = 0; i < kSlotCount; ++i) KillMonster(code);
  };
  switch (static_cast<int>(status)) {
    case 0: SetAction(ACTION_STEP::OPENING); break;
    case 1: killFive("MONS_1_1"); break;
    case 2: killFive("GOLD_1_1"); break;
    case 3: ClearBonusKillMonsters(); break;
    default: break;
  }
}

}  // namespace tambrel
