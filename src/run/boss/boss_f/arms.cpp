// A spinning phase: the five rewards hang on the starfish's arms, it spins along its path while the player fires its
// five bubble shots, and it winds down and reacts to how many rewards were bubbled.

#include <cmath>

#include "core/app/audio/audio_manager.h"
#include "core/app/math_datas.h"
#include "core/resources/text_data_manager.h"
#include "engine/base/format.h"
#include "run/boss/boss_f.h"
#include "run/boss/boss_f_item.h"
#include "run/hud/ui_game_play_base.h"
#include "run/hud/ui_game_play_common.h"
#include "run/runner/character_animation/character_animation.h"
#include "run/stage/game_effect.h"
#include "run/stage/game_play.h"
#include "run/stage/stage_clock.h"
#include "run/stage/stage_screen.h"

namespace tambrel {
namespace {

// Balances the path's vertical offset. At full strength and mid-screen RefreshBossSpinMoving gives
// about 10 * 0.5 = 5 upwards, which cancels this -5.
constexpr float kSpinDownY = -5;
constexpr float kAccelerateMax = 10;
constexpr float kAccelerateRate = 5;
constexpr float kFullTurn = 360;
constexpr int kSpeechFont = 1;

// The spin path of each main phase.
struct SpinPath {
  // Cycles over seconds give the sway's rate: 3 cycles in 3 seconds is one a second, and 0 cycles
  // means no sway on that axis. The phase is a part of a full turn, so 0.25 shifts the vertical
  // wave by 90 degrees.
  float scale, widthSec, heightSec, cyclesWidth, cyclesHeight, phase;
  float finishAngle;
  const char* loopSound;
};
// The finish angles are spread over PHASETIME, 15 s, so the phases turn at 90, 180 and 360 degrees
// a second.
constexpr SpinPath kSpinPaths[] = {
    {3, 1, 3, 0, 1, 0, -1350, "SFX_6BOSS_SPIN_2_A"},
    {3, 2, 2, 1, 1, 0.25f, -2700, "SFX_6BOSS_SPIN_2_B"},
    {3, 2, 3, 1, 3, 0.25f, -5400, "SFX_6BOSS_SPIN_2_C"},
};

// Main phases count from 1. A number outside 1 to 3 takes the nearest path instead of reading past
// the table.
const SpinPath& PathOf(int phase) { return kSpinPaths[std::clamp(phase, 1, 3) - 1]; }

AudioManager& Audio() { return *GamePlay::Instance()->audioManager; }

}  // namespace

// Each reward becomes a child of its slot's effect node, so moving that node to the arm's bone
// carries the reward along. Bone names count from 1, slots from 0. The bone is looked up before
// the checks, so it is set even for a slot without a reward.
void BossF::SetItemPos() {
  for (int i = 0; i < kSlotCount; ++i) {
    itemBones[i] = charAni ? charAni->GetBone(Format("itembone_{0}", i + 1)) : Bone();
    if (i >= std::ssize(bossFItems) || i >= std::ssize(effectObjs) || !effectObjs[i]) continue;
    Node& item = bossFItems[i]->GetNode();
    item.SetParent(Ref<Node>(&effectObjs[i]->GetNode()));
    item.SetLocalPosition(0, 0);
  }
  centerBone = charAni ? charAni->GetBone("bone") : Bone();
}

void BossF::RefreshItemPos() {
  for (int i = 0; i < kSlotCount && i < std::ssize(effectObjs); ++i) {
    if (effectObjs[i] && itemBones[i]) effectObjs[i]->GetNode().SetLocalPosition(Vec3(itemBones[i].WorldPosition(), 0));
  }
}

// The arms are placed first, so the world positions read here come from the current bones. Each
// reward's own x and y are then set from its node. A bubbled reward is skipped and no longer
// follows its arm.
void BossF::RefreshItemsHitboxPos() {
  RefreshItemPos();
  for (int i = 0; i < std::ssize(bossFItems) && i < std::ssize(effectObjs); ++i) {
    BossFItem& item = *bossFItems[i];
    if (item.IsBubbled() || !effectObjs[i]) continue;
    const Vec3 place = effectObjs[i]->GetNode().WorldPosition();
    item.SetX(place.x);
    item.SetY(place.y);
    item.RefreshBossAttached();
  }
}

int BossF::CountBubbledSlotItems() const {
  int count = 0;
  for (const Ref<BossFItem>& item : bossFItems) count += item->IsBubbleHit() ? 1 : 0;
  return count;
}

// Rewards appear one by one, 0.2 s apart, which with the last 0.5 s makes 5 * 0.2 + 0.5 = 1.5 s
// before the spin starts.
Task BossF::ItemSetProcess() {
  SetItemPos();
  StartAnimation("spin_1", false);
  Audio().PlaySound("SFX_6BOSS_SPIN");
  for (int i = 0; i < kSlotCount; ++i) {
    if (i < std::ssize(effectObjs) && effectObjs[i]) effectObjs[i]->SetActive(true);
    if (i < std::ssize(bossFItems)) bossFItems[i]->SetBossSlot(bossPhase, i);
    co_await StageSeconds(ITEMSETTING_TIME);
  }
  // Clears the angle left by the previous wind-down, as the spin counts from 0.
  SetAngle(0);
  co_await StageSeconds(0.5f);
  StartSkill(SKILL_TYPE::SPIN);
}

void BossF::SetBossMovingData() {
  const SpinPath& path = PathOf(bossPhase);
  relativeScale = path.scale;
  patternWidthSec = path.widthSec;
  patternHeightSec = path.heightSec;
  cycleNumWidth = path.cyclesWidth;
  cycleNumHeight = path.cyclesHeight;
  patternValue = path.phase;
  relativeCenterViewportX = 0.65f;
  relativeCenterViewportY = 0.5f;
}

void BossF::RefreshBossSpinMoving() {
  // Grows by 5 a second, so the path reaches full strength after about 2 s. SpinProcess sets it to
  // 0, which makes the offset start at zero and grow instead of jumping.
  if (accelaccelerateValue < kAccelerateMax) accelaccelerateValue += StageClock::Get().deltaTime * kAccelerateRate;
  // The sway reads the stage's clock, not the time since the spin began, so a spin can start at
  // any point of the wave.
  const float t = StageClock::Get().time;
  // With scale 3 the sway reaches 0.05625 * 3 = 0.16875 of the view to each side, and 0.1 * 3 =
  // 0.3 up and down.
  relativePosRateX = MathDatas::Sin(t * kFullTurn / patternWidthSec * cycleNumWidth) * relativeWidth * relativeScale;
  relativePosRateY = MathDatas::Sin(patternValue * kFullTurn + t * kFullTurn / patternHeightSec * cycleNumHeight) *
                     relativeHeight * relativeScale;
  const float vx = relativeCenterViewportX + relativePosRateX;
  const float vy = relativeCenterViewportY + relativePosRateY;
  const StageScreen& screen = StageScreen::Get();
  // The division rescales the distance from mid-screen for the screen's shape. With a rate of 1
  // and vx at 0.65, full strength gives x = 10 * 0.65 = 6.5.
  newPos.x = accelaccelerateValue * ((vx - 0.5f) / screen.screenWidthRateFromDefault + 0.5f);
  newPos.y = accelaccelerateValue * ((vy - 0.5f) / screen.screenHeightRateFromDefault + 0.5f);
}

void BossF::StartSpin() {
  StartAnimation("idle", true);
  coSkill.Restart(SpinProcess());
}

// This task turns the starfish but does not end the phase. BossF::Refresh does that, once the
// shots or the time are used up and no bubble is in flight. If the timer runs out first, the last
// angle stays.
Task BossF::SpinProcess() {
  StartMoving(ACTION_STEP::SKILL, baseDx, kSpinDownY, 0.5f, 0);
  accelaccelerateValue = 0;
  startAngle = 0;
  const SpinPath& path = PathOf(bossPhase);
  FinishAngle = path.finishAngle;
  loopSound = path.loopSound;
  Audio().PlayLoopSound(loopSound);
  itemSetTimer.StartTime(PHASETIME, FinishAngle, startAngle);
  StartAnimation("spin_2", true);
  while (!itemSetTimer.IsEndTime()) {
    SetAngle(itemSetTimer.GetLinearValue());
    co_await NextFrame();
  }
}

Task BossF::ItemRemoveProcess() {
  Audio().StopLoopSound();
  StartMoving(ACTION_STEP::SKILL_END, baseDx, baseDy, 1, 0);
  const float angle = FieldObject::GetAngle();
  // The target lies whole turns away from the current angle, so the starfish ends facing as it did
  // when the wind-down began: from -100 it goes to -100 - 720 = -820.
  itemSetTimer.StartTime(PHASESETTING_TIME, std::fmod(angle, kFullTurn) - 2 * kFullTurn, angle);
  itemRemovePosX.StartTime(PHASESETTING_TIME, -newPos.x, newPos.x);
  itemRemovePosY.StartTime(PHASESETTING_TIME, -newPos.y, newPos.y);
  // Counted before RemoveItem touches the rewards, so the reaction rests on what was bubbled
  // during the spin.
  const int bubbled = CountBubbledSlotItems();
  for (const Ref<BossFItem>& item : bossFItems) item->RemoveItem();
  StartAnimation("spin_3", false);
  while (!itemSetTimer.IsEndTime()) {
    SetAngle(itemSetTimer.GetLinearValue());
    newPos.x = itemRemovePosX.GetLinearValue();
    newPos.y = itemRemovePosY.GetLinearValue();
    co_await NextFrame();
  }
  // The loop leaves without applying the timer's last value, so it is set once more here. The
  // offset is then zeroed because Refresh adds newPos to the position during ITEM_REMOVE.
  SetAngle(itemSetTimer.GetLinearValue());
  newPos.x = newPos.y = 0;
  ItemRemoveReaction(bubbled);
  co_await StageSeconds(PHASESETTING_TIME);
  StartAnimation("idle", true);
  if (bossPhase >= kMainPhases) {
    GameOver(true);
  } else {
    // Runs in the follow slot, which SkillEnd leaves alone; SkillEnd stops coSkill only.
    follow.Restart(DisAppearProcess());
  }
}

// The sounds are in the same order as the tables of ReactionAnimation and ReactionText, one entry
// for each count from 0 to 5, so a change to one needs the others changed too. Without a HUD just
// the speech bubble is dropped.
void BossF::ItemRemoveReaction(int count) {
  static constexpr const char* kSounds[] = {"SFX_6BOSS_MOCKING", "SFX_6BOSS_MOCKING",   "SFX_6BOSS_HAPPY",
                                            "SFX_6BOSS_DIZZY",   "SFX_6BOSS_CONFUSION", "SFX_6BOSS_SCARY"};
  StartAnimation(ReactionAnimation(count), false);
  if (const Ref<UIGamePlayBase> root = UIGamePlayBase::Instance(); root && root->uiCommon) {
    root->uiCommon->StartSpeechBubble(UISpeechbubble::TARGET::BOSS, TextDataManager::GetText(ReactionText(count)), 0.5f,
                                      1, kSpeechFont);
  }
  Audio().PlaySound(kSounds[std::clamp(count, 0, kSlotCount)]);
}

}  // namespace tambrel
