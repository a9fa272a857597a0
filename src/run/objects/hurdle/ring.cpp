// A hoop to jump through. Touching its rim spoils it, and the rim of a fire ring burns.

#include <algorithm>
#include <cmath>

#include "core/app/math_datas.h"
#include "engine/base/format.h"
#include "engine/render/animated_sprite.h"
#include "run/objects/hurdle.h"
#include "run/runner/player.h"
#include "run/stage/game_camera_manager.h"
#include "run/stage/game_object_manager.h"
#include "run/stage/game_play.h"
#include "run/stage/stage_clock.h"

namespace tambrel {
namespace {

// Both are final for the runner's touch: RefreshRing tests the opening and the rim only at
// kStepReady.
enum Step { kFailed = 2, kPassed = 4 };

// A ring's own effects; those that destroy it follow by grade.
enum OwnEffect : size_t { EFFECT_FIRERING, EFFECT_RING_OBJECTCHANGE, EFFECT_RING_DESTRUCTION_RING1 };

constexpr int kPurpleGrade = 4;
constexpr int kCrystalGrade = 5;
// By grade, from 1.
constexpr float kScores[] = {500, 750, 1000, 1250, 2500, 2500};

// From the middle: the opening that counts as a pass, and where the rim begins and ends.
struct Size {
  float scale;
  float opening;
  float rimInside;
  float rimOutside;
};
constexpr Size kFullSize{1, 6, 6.7f, 8.5f};
// Not simply the full size times 0.8, which would give an opening of 4.8, so a change to one row
// has to be worked out for the other too.
constexpr Size kSmallSize{0.8f, 4.4f, 4.96f, 6.4f};

constexpr float kCoinIntervalSec = 0.2f;

// Grades run from 1 to the length of kScores. Any other grade has no entry there and must not be
// used as an index.
bool IsGrade(int grade) { return grade >= 1 && grade <= std::ssize(kScores); }

}  // namespace

void Hurdle::SetUpRing() {
  actionStep = kStepReady;
  SetRingSize(true);
  // Without a valid grade the ring keeps the score it already had.
  if (IsGrade(optionGrade)) scorePoint = kScores[optionGrade - 1];
  isRingSizeUpOff = options.contains("SIZEUPOFF");
}

void Hurdle::ShowRing() {
  LookNode(Look::Ring).SetActive(true);
  // A ring without a valid grade is drawn as grade 1.
  const int shown = IsGrade(optionGrade) ? optionGrade : 1;
  sprRingFront->Play(Format("RNG_F_{0}", shown));
  sprRingBack->Play(Format("RNG_B_{0}", shown));
  if (optionGrade == kFireRingGrade && HasEffects()) RestartOwnEffect(EFFECT_FIRERING);
}

// The main box is the opening, and the two sub boxes are the rim above and below it: at full size
// 6.7 to 8.5 from the middle. The boxes and the drawn scale must change together.
void Hurdle::SetRingSize(bool isFull) {
  const Size& size = isFull ? kFullSize : kSmallSize;
  hurdleObject->SetLocalScale(Vec3(size.scale));
  hitbox.SetBoxRange(-size.scale, size.scale, size.opening, -size.opening);
  hitboxSub0.SetBoxRange(-size.scale, size.scale, size.rimOutside, size.rimInside);
  hitboxSub1.SetBoxRange(-size.scale, size.scale, -size.rimInside, -size.rimOutside);
}

// Grade and size are brought up to date before the touch is tested, so the boxes match this
// frame's size. Both still follow the runner after the ring has been passed or spoilt.
void Hurdle::RefreshRing(Player& runner) {
  if (std::abs(runner.GetX() - GetX()) < SkillReach()) CheckRingGrade(runner);
  SetRingSize(runner.IsRide() && !isRingSizeUpOff);
  if (actionStep != kStepReady) return;

  const bool isInOpening = Touches(runner);
  hitboxSub0.RefreshData(GetX(), GetY(), 0);
  hitboxSub1.RefreshData(GetX(), GetY(), 0);
  const bool isOnRim =
      hitboxSub0.IsHit(runner.hitbox, runner.IsDying()) || hitboxSub1.IsHit(runner.hitbox, runner.IsDying());
  // The rim is tested first, so a runner touching both rim and opening spoils the ring. A giant
  // passes on either.
  if (isOnRim && !runner.IsGiant()) {
    ClipRim(runner);
  } else if (isOnRim || isInOpening) {
    PassRing(runner);
  }
}

void Hurdle::CheckRingGrade(const Player& runner) {
  // Tested in this order so that crystal wins when both powers are active.
  if (runner.IsGradeChangeRing()) {
    RaiseRingGrade(kCrystalGrade);
  } else if (runner.IsGradeChangeObject()) {
    RaiseRingGrade(kPurpleGrade);
  } else if (!isCheckChangeGrade) {
    const GameAbilityData& ability = runner.abilityData;
    // The better of the two chances counts, not their sum: 10 and 25 give 25.
    const float chance = std::max(ability.GetPurpleRingChangePercent(), ability.GetPurpleObjcetChangePercent());
    // The draw can be 0, and a runner with no chance at all would see one ring in a hundred turn purple.
    if (chance > 0 && chance >= DrawPercent()) RaiseRingGrade(kPurpleGrade);
  }
  // Set by the powers too, so the chance is drawn at most once, and not at all after a power has
  // been at work.
  isCheckChangeGrade = true;
}

// Grades only go up: asked for 4, a ring of 3 rises, while one of 4 or 5 and one without a grade
// stay as they are.
void Hurdle::RaiseRingGrade(int grade) {
  if (optionGrade < 1 || optionGrade >= grade) return;
  options["GRD"] = std::to_string(grade);
  // A ring that has been passed or spoilt stays so.
  const int step = actionStep;
  SetEtcDatas();
  SetGraphicObject();
  // SetUpRing sets kStepReady, and a ring put back to that step could be passed and scored again.
  actionStep = step;
  if (HasEffects()) RestartOwnEffect(EFFECT_RING_OBJECTCHANGE);
}

void Hurdle::ClipRim(Player& runner) {
  GameCameraManager::Instance()->ShakeCamera(0.7f, 0, 0.25f, 80);
  PlaySound("SFX_GET_FAILRING");
  actionStep = kFailed;
  // A strong runner isn't burnt; it gets the sound of a spoilt ring instead.
  if (optionGrade == kFireRingGrade && !runner.IsStrong()) {
    runner.DamageWithAnimation(damagePower);
  } else if (IsGrade(optionGrade)) {
    runner.PlaySound_CONFUSION(true);
  }
}

void Hurdle::PassRing(Player& runner) {
  GamePlay& run = *GamePlay::Instance();
  // Set first, so that the next frame doesn't reward the same ring again.
  actionStep = kPassed;
  const float draw = DrawPercent();
  if (runner.abilityData.GetCoinPassRingCount() > 0) StartTask(RingPassGetCoinProcess());
  // With a strict comparison a chance of 0 can't win even on a draw of 0, so no separate test is
  // needed.
  if (draw < runner.abilityData.GetRandomItemPassRingPercent()) runner.StartRandomSkill(kRandomSkillSec, "");
  CountRing();
  if (run.IsCorrectSkillCondition("GETRING")) runner.AddSkillPoint(run.recoverSkillPoint, false);
  AddScore();
  StartEffectRingSuccess();

  if (optionGrade == kFireRingGrade) run.AllKillReservation();
  if (!runner.IsGiant()) {
    runner.StartScoreRingEffect();
  } else if (IsGrade(optionGrade)) {
    LookNode(Look::Ring).SetActive(false);
    // Picks the effect by grade: grade 1 takes the first destruction effect and grade 3 the one
    // two places on. Their order in the effect list must follow the grades.
    RestartOwnEffect(EFFECT_RING_DESTRUCTION_RING1 + optionGrade - 1);
  }
}

void Hurdle::CountRing() const {
  MissionCounters& counters = GamePlay::Instance()->counters;
  ++counters.ringCount_inplay;
  // Purple, crystal and fire rings are counted here in addition to the total above.
  if (optionGrade == kPurpleGrade) ++counters.purpleRingCount;
  if (optionGrade == kCrystalGrade) ++counters.crystalringCount_inplay;
  if (optionGrade == kFireRingGrade) ++counters.fireRingCount;
}

void Hurdle::StartEffectRingSuccess() {
  if (!IsGrade(optionGrade)) return;
  if (HasEffects()) RestartOwnEffect(EFFECT_RING_OBJECTCHANGE);
  PlaySound(Format("SFX_GET_RING{0}", optionGrade));
}

// The number of coins and their speed are fixed when the ring is passed, but each coin appears
// where the runner is by then. Five coins take 0.8 seconds from first to last.
Task Hurdle::RingPassGetCoinProcess() {
  const Ref<Player> runner = GamePlay::Instance()->LocalRunner();
  const int count = MathDatas::RoundToInt(runner->abilityData.GetCoinPassRingCount());
  const OptionDictionary coinOptions = {
      {"AQUIRETIMER", "0.2"}, {"APPEAR", "BLOCK"}, {"DX", Format("{0}", runner->GetNowSpeed())}};
  for (int i = 0; i < count; ++i) {
    GameObjectManager::Instance()->SetNewItemCoin(ItemType::COIN1, runner->GetX(), runner->GetY(), false, -1,
                                                  coinOptions, false, false);
    co_await StageSeconds(kCoinIntervalSec);
  }
}

}  // namespace tambrel
