// The slot machine: the stage's monsters are drawn from six kinds, five kills fill the slots and are graded, and a
// grade is paid as rounds of coins that drop out of the panel's slots.

#include <algorithm>
#include <array>
#include <string_view>

#include "core/app/audio/audio_manager.h"
#include "engine/base/random.h"
#include "run/boss/boss_b.h"
#include "run/boss/ui_game_bonus_info.h"
#include "run/boss/ui_game_play_boss_b.h"
#include "run/objects/item/item_type.h"
#include "run/stage/game_camera_manager.h"
#include "run/stage/game_object_manager.h"
#include "run/stage/game_play.h"
#include "run/stage/stage_clock.h"

namespace tambrel {
namespace {

constexpr std::array<const char*, 3> kGroundMonsters = {"MONS_1_1", "MONS_5_1", "GOLD_1_1"};
constexpr std::array<const char*, 3> kAirMonsters = {"MONS_2_1", "MONS_4_1", "GOLD_2_1"};
// A draw below this picks by the weights.
constexpr int kDrawBeyond = 100;
constexpr int kKinds = 4;
// A coin of the panel reaches the stage on this frame of its fall.
constexpr int kSlotCoinFrames = 9;

struct Grade {
  std::string_view code;
  int rounds;
  const char* sound;
};

constexpr Grade kGrades[] = {
    {"SAMEGOLD", 25, "SFX_EFFECT_BOSS_JACKPOT"}, {"ALLGOLD", 25, "SFX_EFFECT_BOSS_SLOT"},
    {"SAME5", 20, "SFX_EFFECT_BOSS_SLOT"},       {"ANY4", 16, "SFX_EFFECT_BOSS_SLOT"},
    {"ANY3", 10, "SFX_EFFECT_BOSS_SLOT"},        {"ANY2", 8, "SFX_EFFECT_BOSS_SLOT"},
};

// The kinds that the grades of several of one kind look for, from the most.
constexpr std::pair<int, std::string_view> kKindGrades[] = {{4, "ANY4"}, {3, "ANY3"}, {2, "ANY2"}};

float Now() { return StageClock::Get().time; }

// A gold monster counts for its plain kind.
char KindDigitOf(std::string_view code) {
  if (code.find("_1_1") != std::string_view::npos) return '1';
  if (code.find("_2_1") != std::string_view::npos) return '2';
  if (code == "MONS_5_1") return '3';
  if (code == "MONS_4_1") return '4';
  return 0;
}

}  // namespace

std::string BossB::GetRandomMonster(bool isOnGround) const {
  const auto& weights = isOnGround ? bonusGroundMonsterProbability : bonusAirMonsterProbability;
  const auto& codes = isOnGround ? kGroundMonsters : kAirMonsters;
  const auto draw = static_cast<float>(Random::Range(0, kDrawBeyond));
  float sum = 0;
  for (size_t i = 0; i < weights.size() && i < codes.size(); ++i) {
    sum += weights[i];
    if (draw <= sum) return codes[i];
  }
  return {};
}

void BossB::KillMonster(const std::string& monsterCode) {
  if (actionStep == ACTION_STEP::END || bossStatus == BOSS_STATUS::OVER) return;
  BossCommon::KillMonster(monsterCode);
  if (std::ssize(bonusKillMonsters) >= kSlotCount) return;
  bonusKillMonsters.push_back(monsterCode);
  if (const auto hud = Hud()) hud->SetBossInfoSlot();
  if (std::ssize(bonusKillMonsters) == kSlotCount) StartTask(BonusCheckProcess());
}

void BossB::ClearBonusKillMonsters() {
  bonusKillMonsters.clear();
  if (const auto play = GamePlay::Instance()) play->SetBonusDelay(false);
  if (const auto hud = Hud()) hud->ClearBossInfoSlot();
}

std::string BossB::CheckBonusKillMonsterReward() {
  std::string mask;
  std::array<int, kKinds> counts{};
  int gold = 0;
  for (const std::string& code : bonusKillMonsters) {
    if (const char digit = KindDigitOf(code)) {
      mask += digit;
      ++counts[digit - '1'];
    }
    if (code.find("GOLD") != std::string::npos) ++gold;
  }
  const auto hud = Hud();
  const auto light = [&hud](std::string_view slots) {
    if (hud) hud->SlotEffectActive(slots);
  };
  const auto kindWith = [&counts](int count) {
    const auto found = std::ranges::find(counts, count);
    return found == counts.end() ? 0 : static_cast<int>(found - counts.begin()) + 1;
  };

  std::string grade = "FAIL";
  if (gold == kSlotCount && (counts[0] == kSlotCount || counts[1] == kSlotCount)) {
    grade = "SAMEGOLD";
    light("11111");
  } else if (gold == kSlotCount) {
    grade = "ALLGOLD";
    light("11111");
  } else if (const int kind = kindWith(kSlotCount)) {
    grade = "SAME5";
    light("11111");
    rewardMonsterType = kind;
  } else {
    rewardMonsterType = 0;
    for (const auto& [count, code] : kKindGrades) {
      const int kind = kindWith(count);
      if (!kind) continue;
      grade = code;
      // Only the slots of the winning kind light.
      std::ranges::replace_if(mask, [kind](char digit) { return digit != '0' + kind; }, '0');
      rewardMonsterType = kind;
      light(mask);
      break;
    }
  }
  if (hud && hud->bonusinfo) hud->bonusinfo->SetRewardMonsterType(rewardMonsterType);
  return grade;
}

Task BossB::BonusCheckProcess() {
  co_await Seconds(1);
  const std::string grade = CheckBonusKillMonsterReward();
  const auto found = std::ranges::find(kGrades, grade, &Grade::code);
  if (found == std::end(kGrades)) {
    ClearBonusKillMonsters();
    co_return;
  }
  GamePlay::Instance()->audioManager->PlaySound(found->sound);
  StartTask(StartBonusRewardProcess(found->rounds));
  if (found->code == "SAMEGOLD") StartTask(StartJackpotProcess());
  // Grading again hands the same lights and kind to the HUD.
  const auto hud = Hud();
  const std::string shown = CheckBonusKillMonsterReward();
  if (hud && hud->bonusinfo) hud->bonusinfo->BonusSuccess(shown);
  if (found->code == "SAMEGOLD") ++jackpotCount;
}

Task BossB::StartBonusRewardProcess(int rounds) {
  isGhostKingState = false;
  coinoptions_p.clear();
  coinoptions_p["APPEAR"] = "GRAVITY";
  GamePlay::Instance()->SetBonusDelay(true);
  isMoneyProcessFlag = true;
  // Every round drops one coin from each slot, and all rounds together take a second for each coin of a slot.
  const float stepSec = 1.0f / static_cast<float>(rounds);
  int slot = 0;
  // The coins keep to their times from the start, a frame apart at least, so that all of them take 5 s.
  float next = Now();
  for (int round = 0; round < rounds && bossStatus != BOSS_STATUS::OVER; ++round) {
    std::array<bool, kSlotCount> used{};
    for (int coin = 0; coin < kSlotCount; ++coin) {
      while (used[slot]) slot = Random::Range(0, kSlotCount);
      used[slot] = true;
      StartSlotCoin(slot);
      next += stepSec;
      do {
        co_await NextFrame();
      } while (Now() < next);
    }
  }
  co_await NextFrame();
  isMoneyProcessFlag = false;
  ClearBonusKillMonsters();
  co_await Seconds(1);
  if (bossStatus != BOSS_STATUS::OVER) RestartGhostKingState();
}

void BossB::StartSlotCoin(int slot) {
  if (const auto hud = Hud()) hud->DropGoldUIMove_Slot(slot);
  if (slotCoinCount < std::ssize(slotCoins)) slotCoins[slotCoinCount++] = {slot, kSlotCoinFrames};
}

void BossB::RefreshSlotCoins() {
  const auto hud = Hud();
  const auto cameras = GameCameraManager::Instance();
  for (int i = 0; i < slotCoinCount;) {
    if (--slotCoins[i].framesLeft > 0) {
      ++i;
      continue;
    }
    if (hud && cameras) {
      const Vec3 at = hud->GetCoinOutPos(slotCoins[i].slot, *cameras->GetMainGameCamera());
      GameObjectManager::Instance()->SetNewItemCoin(ItemType::COIN4, at.x, at.y, false, -1, coinoptions_p, false,
                                                    false);
      ++rewardCoinCount;
    }
    slotCoins[i] = slotCoins[--slotCoinCount];
  }
}

}  // namespace tambrel
