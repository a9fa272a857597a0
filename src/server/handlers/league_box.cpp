#include <algorithm>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "resources/tables/parsing.h"
#include "server/game/career.h"
#include "server/game/collection.h"
#include "server/game/game_content.h"
#include "server/game/purse.h"
#include "server/game/seed.h"
#include "server/handlers/handlers.h"
#include "web/records/shop_records.h"

namespace tambrel::server {
namespace {

constexpr size_t kMostResults = 10;

struct KindOfCard {
  std::string_view objType;
  char kind;
};
constexpr KindOfCard kKinds[] = {{"CHARCARD", 'C'}, {"RIDECARD", 'R'}, {"PETCARD", 'P'}, {"CAPSULECARD", 'K'}};

// Every listed object of the kinds that the odds table weighs, locked ones too, with the weight of one of its cards.
struct Candidate {
  std::string id;
  float weight = 0;
};

std::vector<Candidate> Candidates(Call& call) {
  const ServerTables& tables = call.content.Own();
  std::vector<Candidate> candidates;
  for (const ObjCardProbData& row : call.content.Shared().GetObjCardProbDatas()) {
    const auto kind = std::ranges::find(kKinds, row.objType, &KindOfCard::objType);
    const float percent = Util::ParseFloat(row.probAbility);
    if (kind == std::end(kKinds) || !(percent > 0)) continue;
    const auto count = std::ranges::count_if(tables.objects, [&](const ObjectRow& o) { return o.id[0] == kind->kind; });
    for (const ObjectRow& object : tables.objects) {
      if (object.id[0] == kind->kind) candidates.push_back({object.id, percent / static_cast<float>(count)});
    }
  }
  // Without odds every object is as likely as another.
  if (candidates.empty()) {
    for (const ObjectRow& object : tables.objects) candidates.push_back({object.id, 1});
  }
  return candidates;
}

const std::string& DrawOne(const std::vector<Candidate>& candidates, RandomSource& random) {
  float total = 0;
  for (const Candidate& candidate : candidates) total += candidate.weight;
  float draw = random.Range(0.0f, total);
  for (const Candidate& candidate : candidates) {
    draw -= candidate.weight;
    if (draw <= 0) return candidate.id;
  }
  return candidates.back().id;
}

// The box's cards, drawn one at a time; the cards of one object make one result.
std::vector<std::string> DealCards(Call& call, int count, uint32_t seed) {
  const std::vector<Candidate> candidates = Candidates(call);
  if (candidates.empty() || count <= 0) return {};
  RandomSource random(seed);
  std::vector<std::pair<std::string, int>> dealt;
  for (int card = 0; card < count; ++card) {
    const std::string& id = DrawOne(candidates, random);
    auto entry = std::ranges::find(dealt, id, &std::pair<std::string, int>::first);
    // Past the last result that the box can show, further cards go to the last object drawn.
    if (entry == dealt.end() && dealt.size() == kMostResults) entry = dealt.end() - 1;
    if (entry == dealt.end()) entry = dealt.insert(dealt.end(), {id, 0});
    ++entry->second;
  }

  Collection collection = Collection::Of(call);
  std::vector<std::string> results;
  for (const auto& [id, got] : dealt) {
    Holding& holding = collection.holdings[id];
    const bool isFirst = holding.level == 0 && holding.cards == 0;
    holding.cards += got;
    results.push_back(fmt::format("{}@{}*{}={}{}", results.size(), id, got, holding.cards, isFirst ? "#NEW" : ""));
  }
  call.account.Save(collection);
  return results;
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
  answer.result = DealCards(call, contents.cards, SeedOf(call.account.Id(), career.boxFillsSince, call.now));
  // Filling starts again from now, which also turns away a second opening of the same box.
  career.boxFillsSince = call.now;
  call.account.Save(career);
  Collection::Of(call).Report(call, answer);
  purse.Settle(answer);
  return answer;
}

}  // namespace

void AddLeagueBoxCommands(CommandTable& commands) { commands.Add(OpenChampionshipBox); }

}  // namespace tambrel::server
