#include "engine/base/log.h"
#include "engine/base/math.h"
#include "records/shop_records.h"
#include "server/game/box_draw.h"
#include "server/game/career.h"
#include "server/game/collection.h"
#include "server/game/game_content.h"
#include "server/game/purse.h"
#include "server/game/shop_prices.h"
#include "server/handlers/handlers.h"

namespace tambrel::server {
namespace {

// The box as the box table would write it: its cards and its costume chance, at the odds that every box discloses.
BoxInfoData BoxOf(const ChampionshipBoxData& row, const ChampionshipBoxData::Contents& contents) {
  return {.boxType = "CHAMPIONSHIP",
          .objectCard = contents.cards,
          // The row's chance is in per cent, the box table's in tenths of one.
          .costumeslot1 = RoundToInt(row.costumeChance * 10)};
}

// The box has filled since the league was first reached, or since it was last opened.
ToC_OPEN_CHAMPIONSHIP_BOX OpenChampionshipBox(Call& call, const ToS_OPEN_CHAMPIONSHIP_BOX& request) {
  if (request.adView != 0 && request.adView != 1) throw MalformedRequest();
  Career career = call.account.Load<Career>();
  const int64_t filled = call.now - career.boxFillsSince;
  if (career.term.league < 1 || filled < ChampionshipBoxData::MINIMUM_TIME) {
    throw Refusal("TEXT_SERVER_BOX_NOT_READY", Refusal::Then::Continue);
  }
  const ChampionshipBoxData* row = call.content.Shared().GetChampionshipBoxData(career.term.league);
  if (!row) {
    Log::Error("no box row for league {}", career.term.league);
    throw Refusal("TEXT_SERVER_BOX_NOT_READY", Refusal::Then::Continue);
  }

  const ChampionshipBoxData::Contents contents = row->ContentsAfter(filled);
  Purse purse(call);
  purse.Add("GOLD", contents.gold + (request.adView == 1 ? contents.adGold : 0));
  ToC_OPEN_CHAMPIONSHIP_BOX answer{.champBoxSec = call.now};
  answer.result = OpenBox(call, BoxOf(*row, contents), purse);
  // Filling starts again from now, which also turns away a second opening of the same box.
  career.boxFillsSince = call.now;
  call.account.Save(career);
  Collection::Of(call).Report(call, answer);
  AddPriceSections(call, purse, answer);
  purse.Settle(answer);
  return answer;
}

}  // namespace

void AddLeagueBoxCommands(CommandTable& commands) { commands.Add(OpenChampionshipBox); }

}  // namespace tambrel::server
