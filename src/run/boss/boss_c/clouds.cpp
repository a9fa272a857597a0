// The clouds: the one the stage lays ahead of the runner every second, and the boss's two ordinary skills that shoot
// them, one at a time or in a volley.

#include <algorithm>

#include "core/app/audio/audio_manager.h"
#include "engine/base/random.h"
#include "run/boss/boss_c.h"
#include "run/boss/boss_c_item.h"
#include "run/runner/player.h"
#include "run/stage/game_object_manager.h"
#include "run/stage/game_play.h"
#include "run/stage/stage_clock.h"

namespace tambrel {
namespace {

// A laid cloud waits this far ahead of the boss, which rests 43 behind the runner.
constexpr float kLaidCloudAhead = 80;
// Of 99 draws in the upper lanes, the first 76 lay a dark cloud.
constexpr int kLaidDarkDraws = 76;
constexpr int kLaidKindDraws = 99;
constexpr float kOneCloudLowest = 3.8f;
constexpr float kOneCloudHighest = 120;
constexpr int kOneCloudShots = 3;
constexpr int kRapidShots = 10;
// The volley's marks are counted in frames at this rate: a mark of 15 falls half a second in.
constexpr float kFramesPerSecond = 30;

Player& Runner() { return GamePlay::Instance()->LocalRunner(); }

void PlaySound(std::string_view name) { GamePlay::Instance()->audioManager->PlaySound(name); }

// Index 0 of each cloud weight list stands for the rainbow cloud; any other index gives a dark
// one.
BossCItemType KindOf(int index) { return index == 0 ? BossCItemType::RainbowCloud : BossCItemType::DarkCloud; }

}  // namespace

// Draws an index by weight, walking the running sum until it passes the draw. With weights 30 and
// 70 and maxNum 100, a draw of 29 gives 0 and a draw of 30 gives 1. If the weights add up to less
// than maxNum, draws beyond their sum fall back to 0. The lower limit of 1 keeps the range from
// being empty.
int BossC::GetRandomIndex(int maxNum, const std::vector<int>& weights) {
  const int r = Random::Range(0, std::max(1, maxNum));
  int sum = 0;
  for (int i = 0; i < std::ssize(weights); ++i) {
    sum += weights[i];
    if (sum > r) return i;
  }
  return 0;
}

void BossC::MakeCloud(BossCItemType type, float x, float y, float dx, bool flip) {
  // The manager may return no cloud; the shot is then dropped.
  if (const Ref<BossCItem> cloud = GameObjectManager::Instance()->SetNewBossCItem(type, x, y, dx)) {
    cloud->SetFlipX(flip);
  }
}

// --- the choice ---

void BossC::StartSkill(SKILL_TYPE type) {
  SkillEnd();
  // Below 70% health the boss changes form instead of drawing a skill: 69 left of 100 changes it,
  // 71 does not. The test on maxHealth keeps the division from a zero, and isBerserked keeps a
  // berserk boss from changing again.
  if (!isBerserked && maxHealth > 0 && GetHealth() / maxHealth < 0.7f) {
    SetAction(ACTION_STEP::CHANGE);
    return;
  }
  lastSkillType = curSkillType;
  SetAction(ACTION_STEP::SKILL);
  // NONE asks for a draw; a caller that names a skill gets that one.
  if (type == SKILL_TYPE::NONE) type = DrawSkill();
  curSkillType = type;
  switch (type) {
    case SKILL_TYPE::ONE_CLOUD: StartSkillOneCloud(); break;
    case SKILL_TYPE::RAPID_CLOUD: StartSkillRapidCloud(); break;
    case SKILL_TYPE::LIGHTNING: StartSkillLightning(); break;
    case SKILL_TYPE::BOSS_C_POLYMORPH: SetAction(ACTION_STEP::CHANGE); break;
    // SKILL_END leads back to StartSkill with NONE, so a type without a case here ends in a new
    // draw.
    default: SetAction(ACTION_STEP::SKILL_END); break;
  }
}

BossCommon::SKILL_TYPE BossC::DrawSkill() {
  // The first draw after turning berserk is always lightning. The flag then stays set until Init,
  // so later draws use the weights.
  if (isBerserked && !isAlreadyWideLightning) {
    isAlreadyWideLightning = true;
    return SKILL_TYPE::LIGHTNING;
  }
  normalSkillProb = {SKILL_PROB_SHOT_ONE_CLOUD, SKILL_PROB_SHOT_RAPID_CLOUD};
  int sum = 0;
  for (const int weight : normalSkillProb) sum += weight;
  // The drawn index is added to ONE_CLOUD, so the order of the weights must follow the order of
  // the enum from there on.
  return static_cast<SKILL_TYPE>(static_cast<int>(SKILL_TYPE::ONE_CLOUD) + GetRandomIndex(sum, normalSkillProb));
}

// Stops the coroutine and nothing else: flags that a skill has changed, such as isFollowPlayer,
// keep their values.
void BossC::SkillEnd() { coSkill.Stop(); }

// --- the laid clouds ---

void BossC::GenerateCloud() {
  const float now = StageClock::Get().time;
  // The time is not advanced while laying is off, so once it is switched on a cloud can come at
  // the very next refresh.
  if (!isGenerateCloud || now <= lastGeneratedCloudTime + BOSS_GENERATE_CLOUD_TIME) return;
  // One of the two other lanes.
  const int lane = (lastGeneratedCloudRand + 1 + Random::Range(0, 2)) % 3;
  // After lane 2 the sum is 3 or 4, which gives lane 0 or 1, so a lane never comes twice running.
  lastGeneratedCloudRand = lane;
  int height = 0;
  BossCItemType kind = BossCItemType::DarkCloud;
  // Lane 0 keeps height 0 and a dark cloud. Lane 1 picks among heights 1 to 4 and lane 2 among 5
  // to 8, so generatePositions needs nine entries.
  if (lane != 0) {
    height = lane == 1 ? Random::Range(1, 5) : Random::Range(5, 9);
    kind = Random::Range(0, kLaidKindDraws) < kLaidDarkDraws ? BossCItemType::DarkCloud : BossCItemType::RainbowCloud;
  }
  // With the boss at its rest of 43 behind, the cloud appears 37 ahead of the runner.
  MakeCloud(kind, GetX() + kLaidCloudAhead, generatePositions[height], GENERATED_CLOUD_SPEED, true);
  lastGeneratedCloudTime = now;
}

// --- one cloud at a time ---

void BossC::StartSkillOneCloud() { coSkill.Restart(SkillOneCloudProcess()); }

Task BossC::SkillOneCloudProcess() {
  // Following would overwrite the height that StartMoving sets, so it stays off until the last
  // shot is away.
  isFollowPlayer = false;
  for (int shots = 0; shots < kOneCloudShots; ++shots) {
    static constexpr float kAim[] = {ONE_CLOUD_MOVE_Y_0, ONE_CLOUD_MOVE_Y_1, ONE_CLOUD_MOVE_Y_2};
    // The aim is the runner's height plus a weighted offset, kept within the limits: a sum of 1
    // becomes 3.8.
    const float target =
        std::clamp(Runner().GetY() + kAim[GetRandomIndex(100, oneCloudMoveProb)], kOneCloudLowest, kOneCloudHighest);
    StartMoving(ACTION_STEP::NONE, baseDx, target, 0.5f, 0);
    // As long as the move itself, so the shot animation begins when the boss has arrived.
    co_await Wait(0.5f);

    StartAnimation("skill1", false);
    co_await Wait(0.633f);

    StartAnimation("idle_1", true);
    const BossCItemType kind =
        KindOf(GetRandomIndex(100, isBerserked ? berserkOneCloudTypeProb : normalOneCloudTypeProb));
    // The runner's base speed is added, so the cloud gains on the runner by the same amount
    // however fast the run is.
    const float speed = Runner().GetBaseSpeed() + (isBerserked ? BERSERK_ONE_CLOUD_SPEED : NORMAL_ONE_CLOUD_SPEED);
    if (isBerserked) {
      MakeCloud(kind, GetX() + 5, GetY() + 5, speed, false);
    } else {
      MakeCloud(kind, GetX() + 7, GetY() + 3, speed, false);
    }
    PlaySound("SFX_EFFECT_BOSS_BABY_CLOUD");
  }
  isFollowPlayer = true;
  co_await Wait(2);
  SetAction(ACTION_STEP::SKILL_END);
}

// --- a volley ---

void BossC::StartSkillRapidCloud() { coSkill.Restart(SkillRapidCloudProcess()); }

Task BossC::SkillRapidCloudProcess() {
  // Set here rather than assumed, since a one-cloud skill that was cut short would leave it off.
  isFollowPlayer = true;
  StartAnimation("skill2", false);
  // Read once, so the timings, kinds and offset stay those of one form for the whole volley.
  const bool berserk = isBerserked;
  const std::vector<int>& marks = berserk ? berserkRapidTinmings : normalRapidTimings;
  const std::vector<int>& kinds = berserk ? berserkRapidCloudTypeProb : normalRapidCloudTypeProb;
  int lastMark = 0;
  for (int i = 0; i < kRapidShots; ++i) {
    // Marks count from the start of the skill, so each wait covers only the difference: marks of
    // 12 and 18 mean 0.4 and then 0.2 seconds. Both timing lists need at least ten entries in
    // rising order.
    co_await Wait(static_cast<float>(marks[i] - lastMark) / kFramesPerSecond);
    lastMark = marks[i];
    // Each half of the volley is of one kind.
    if (i == 0 || i == kRapidShots / 2) randIndex = GetRandomIndex(100, kinds);
    const float speed = Runner().GetBaseSpeed() + RAPID_CLOUD_SPEED;
    MakeCloud(KindOf(randIndex), GetX() + (berserk ? 0 : 1.5f), GetY() + 5, speed, false);
    PlaySound("SFX_EFFECT_BOSS_BABY_CLOUD");
  }
  StartAnimation("idle_1", true);
  co_await Wait(1);
  SetAction(ACTION_STEP::SKILL_END);
}

}  // namespace tambrel
