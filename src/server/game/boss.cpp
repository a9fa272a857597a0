/*
 * Offers each player one boss a day, opens runs against it and pays them when they finish. Every
 * entry point calls CatchUp first, which renews the offer when the server day has changed. Open
 * copies the offer into the run fields, and Finish judges the run by that copy, so a run that
 * crosses midnight is still paid without touching the new day's offer.
 */
#include "server/game/boss.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/base/log.h"
#include "records/tables/shop_rows.h"
#include "records/tables/stage_rows.h"
#include "records/tables/static_data.h"
#include "server/game/box_draw.h"
#include "server/game/calendar.h"
#include "server/game/collection.h"
#include "server/game/game_content.h"
#include "server/game/seed.h"
#include "server/game/special_tickets.h"

namespace tambrel::server {
namespace {

// Indexed by weekday, Monday first; Sunday's index, 6, lies past the end and leads to the draw in
// BossOfDay.
constexpr std::string_view kBossOfWeekday = "ABCDEF";
// What the cube's and the starfish's stages hold at most of each gem that they pay.
constexpr int64_t kMostGemsOfABonusRun = 200;
constexpr std::string_view kBonusGems[] = {"RUBY", "CRYSTAL"};

// 1 January 1970 was a Thursday: Monday is 0.
int WeekdayOf(int day) { return (day + 3) % 7; }

int64_t MaxHpOf(int level) { return kBossHpPerLevel * level; }

// The exception leaves the command's turn before its commit, so nothing saved earlier in the same
// command is stored.
[[noreturn]] void Refuse(std::string_view textKey) { throw Refusal(textKey, Refusal::Then::Continue); }

}  // namespace

std::string BossOfDay(int day) {
  const int weekday = WeekdayOf(day);
  if (weekday < static_cast<int>(kBossOfWeekday.size())) return std::string(kBossOfWeekday.substr(weekday, 1));
  // Seeded by the day and no account, so every player meets the same boss on a Sunday.
  RandomSource random(SeedOf(day, kBossOfWeekday.size()));
  return std::string(kBossOfWeekday.substr(random.Range(0, static_cast<int>(kBossOfWeekday.size())), 1));
}

bool PaysGems(std::string_view id) { return id == "D" || id == "F"; }

int BossTopLevel(std::string_view id) { return id == "E" ? 5 : 7; }

// Leaves the run fields alone, since a run begun yesterday may still finish. The empty id marks a
// record that has never had an offer.
void BossStages::CatchUp(Call& call) {
  const int today = DayOf(call.now);
  if (day == today && !id.empty()) return;
  day = today;
  id = BossOfDay(today);
  level = std::clamp(levels.ValueOr(id, 1), 1, BossTopLevel(id));
  damage = 0;
  isClosed = false;
  call.account.Save(*this);
}

P_BossStage BossStages::Record(Call& call) {
  CatchUp(call);
  return {.stageId = id,
          .passibleToPlay = !isClosed,
          .level = level,
          .bossHP = MaxHpOf(level),
          .leftSec = SecondsLeftOfDay(call.now),
          .bossStats = TextMap<int64_t>{{"DAMAGE", damage}, {"CLEAR", clears.ValueOr(id)}}};
}

void BossStages::Open(Call& call, Purse& purse, const ToS_PLAY_BOSSSTAGE& request) {
  CatchUp(call);
  if (purse.Level() < kBossLevel) Refuse("TEXT_SERVER_BOSS_LEVEL");
  if (request.stageId != id || isClosed) Refuse("TEXT_SERVER_BOSS_OVER");
  if (!Collection::Of(call).CanField(request.playSetting.value_or(P_PlaySetting{}))) {
    Refuse("TEXT_SERVER_CHALLENGE_LOCKED_MEMBER");
  }
  // The last step that can refuse: the checks above cost the player nothing.
  SpecialTickets(call, purse).SpendOne();
  runId = id;
  runDay = day;
  runLevel = level;
  runDamage = damage;
  call.account.Save(*this);
}

std::vector<std::string> BossStages::Finish(Call& call, Purse& purse, const ToS_FINISH_BOSSSTAGE& request) {
  CatchUp(call);
  std::vector<std::string> results;
  if (!IsRunOf(request.stageId)) return results;
  // Emptying the id closes the run, so a second finish of it pays nothing.
  const std::string boss = std::exchange(runId, {});
  purse.AddRunGold(request.playGold);

  // Heals may make this try's damage negative; the HP taken stays within the boss's.
  const int64_t maxHp = MaxHpOf(runLevel);
  const int64_t dealt = OrEmpty(request.playData).ValueOr("DAMAGE");
  // The inner clamp keeps a huge reported figure from overflowing the sum. At level 3 the boss has
  // 3000 HP: 2500 taken before and 800 dealt give 3000, while a try of -400 gives 2100.
  const int64_t taken = std::clamp(runDamage + std::clamp(dealt, -maxHp, maxHp), int64_t{0}, maxHp);
  // False for a run left over from an earlier day; it must not wound or close today's boss.
  const bool isToday = runDay == day && boss == id;
  if (BossDetailData::IsBonus(boss)) {
    if (isToday) isClosed = true;
    // The rubies and crystals that the run picked up; its other counters are the missions' and pay nothing.
    if (PaysGems(boss)) {
      for (const std::string_view gem : kBonusGems) {
        const int64_t picked = std::clamp(OrEmpty(request.playData).ValueOr(gem), int64_t{0}, kMostGemsOfABonusRun);
        if (picked > 0) purse.Add(gem, picked);
      }
    }
  } else {
    if (isToday) damage = taken;
    if (request.isClear && taken >= maxHp) {
      if (isToday) isClosed = true;
      clears[boss] = clears.ValueOr(boss) + 1;
      // Today's `level` stays as it is; CatchUp reads this one for the boss's next offer. The box
      // below goes by the level that was beaten.
      levels[boss] = std::min(runLevel + 1, BossTopLevel(boss));
      const std::string code = fmt::format("LV{}", runLevel);
      const BoxInfoData* box = call.content.Shared().GetBoxInfoData(code);
      if (box && box->boxType == "BOSS") {
        results = OpenBox(call, *box, purse);
      } else {
        Log::Error("server: the boss {} was beaten at level {}, but there is no boss box {}", boss, runLevel, code);
      }
    }
  }
  call.account.Save(*this);
  return results;
}

}  // namespace tambrel::server
