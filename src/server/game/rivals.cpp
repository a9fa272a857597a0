#include "server/game/rivals.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "server/game/collection.h"
#include "server/game/game_content.h"
#include "server/game/seed.h"

namespace tambrel::server {
namespace {

constexpr size_t kRivalCount = 29;

// A rival's final score, in multiples of the cut line. A player who was just placed stands near the middle.
constexpr float kWeakest = 0.55f;
constexpr float kStrongest = 2.4f;
// The first league's line is a token one, so its rivals go by the next.
constexpr int kLowestRealLine = 2;
// The share of the final score that a rival starts the term with, at the least.
constexpr float kSlowestStart = 0.7f;
constexpr int kRunsPerTerm = 6;

std::vector<RivalRow> DrawRivals(std::vector<RivalRow> pool, size_t count, RandomSource& random) {
  std::vector<RivalRow> drawn;
  while (!pool.empty() && drawn.size() < count) {
    const auto chosen = pool.begin() + random.Range(0, static_cast<int>(pool.size()));
    drawn.push_back(*chosen);
    pool.erase(chosen);
  }
  return drawn;
}

// The costumes that a new player may start with, of one kind: listed once for a whole league, not for each rival.
std::vector<std::string> StartersOf(const ServerTables& tables, char kind) {
  std::vector<std::string> costumes;
  for (const ObjectRow& object : tables.objects) {
    if (object.isStarter && object.id.starts_with(kind)) costumes.push_back(BaseCostumeOf(object.id));
  }
  return costumes;
}

// Every character, shuffled and then dealt out in turn, so that a league shows each face about as often and neighbours
// rarely share one. The characters a new player does not own yet are rivals' too.
std::vector<std::string> DealFaces(const ServerTables& tables, RandomSource& random) {
  std::vector<std::string> faces;
  for (const ObjectRow& object : tables.objects) {
    if (object.id.starts_with('C')) faces.push_back(BaseCostumeOf(object.id));
  }
  for (size_t i = faces.size(); i > 1; --i) {
    std::swap(faces[i - 1], faces[random.Range(0, static_cast<int>(i))]);
  }
  return faces;
}

}  // namespace

int64_t DrawTermScore(int64_t cutLine, double strength, double progress, RandomSource& random) {
  const double finalScore = static_cast<double>(cutLine) * kWeakest * std::pow(kStrongest / kWeakest, strength);
  const double start = random.Range(kSlowestStart, 1.0f);
  const double runsDone = std::min<double>(std::floor(progress * kRunsPerTerm + random.Value()), kRunsPerTerm);
  return std::llround(finalScore * std::lerp(start, 1.0, runsDone / kRunsPerTerm));
}

TextMap<P_LeagueData> RivalsOf(Call& call, int termNumber, int league, double progress) {
  return RivalsOf(call, SeedOf(call.account.Id(), termNumber, league), fmt::format("RIVAL{}_", league), kRivalCount,
                  league, progress);
}

TextMap<P_LeagueData> RivalsOf(Call& call, uint32_t seed, std::string_view idPrefix, size_t count, int league,
                               double progress) {
  const ServerTables& tables = call.content.Own();
  const int64_t cutLine = call.content.Shared().GetChampionshipCutLineScore(std::max(league, kLowestRealLine));
  RandomSource random(seed);

  const std::vector<std::string> faces = DealFaces(tables, random);
  const std::vector<std::string> starters[] = {StartersOf(tables, 'R'), StartersOf(tables, 'P'),
                                               StartersOf(tables, 'K')};
  TextMap<P_LeagueData> rivals;
  for (const RivalRow& row : DrawRivals(tables.rivals, count, random)) {
    // Evenly spread, so that there is always somebody just ahead.
    const double strength = (static_cast<double>(rivals.size()) + random.Value()) / static_cast<double>(count);
    P_LeagueData rival{.nickname = row.nickname, .termClass = static_cast<ChampionShipGrade>(league)};
    rival.termScore = DrawTermScore(cutLine, strength, progress, random);
    rival.rank = league + random.Range(1, 6);
    rival.picture = faces.at(rivals.size() % std::max<size_t>(faces.size(), 1));
    rival.termOptions = fmt::format("{}:{}:0", rival.picture, league);
    for (const std::vector<std::string>& costumes : starters) {
      rival.termOptions += fmt::format(",{}:{}:0", PickOne(costumes, random), league);
    }
    rivals.Add(fmt::format("{}{}", idPrefix, rivals.size() + 1), std::move(rival));
  }
  return rivals;
}

}  // namespace tambrel::server
