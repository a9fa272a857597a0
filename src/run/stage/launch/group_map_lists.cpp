/*
 * Puts together the group maps of a run and leaves what else the run needs in the shared
 * GamePlayData. The chained runs make a StageChain, whose constructor writes the opening values,
 * and then add their stages in order, because the chain finds a stage's table row from how many it
 * already holds. In the keyed runs DrawPool picks worlds by chance, while the key's digits settle
 * their order and the middle maps. A battle uses no chain and picks a start, a middle and a finish
 * straight from its BattleData.
 */
#include "run/stage/launch/group_map_lists.h"

#include <algorithm>
#include <cstdlib>

#include "core/app/util.h"
#include "core/resources/descriptions.h"
#include "core/resources/game_tables.h"
#include "core/web/state/game_data.h"
#include "core/web/state/game_play_data.h"
#include "engine/base/format.h"
#include "engine/base/random.h"
#include "engine/base/strings.h"
#include "run/stage/launch/start_refusal.h"

namespace tambrel {
namespace {

constexpr int kLastStage = 25;
constexpr int kThemaRunStages = 3;
constexpr int kPoolSize = 4;
constexpr int kVariantCount = 3;
constexpr int kHuntingKeyPairs = 20;

// A world, at day, dusk or night.
struct Background {
  std::string Id() const { return Format("BG{0}_{1}", theme, variant); }
  // The stage rows count the worlds from 0.
  int ThemeIndex() const { return theme - 1; }

  int theme;
  // Drawn when a Background is built from its theme alone, whereas a copy keeps the variant of its
  // source.
  int variant = Random::Range(1, kVariantCount + 1);
};

template <class T>
T TakeAt(std::vector<T>& bag, int position) {
  // The bag must not be empty, nor the position negative. Position 7 takes entry 3 from a bag of
  // four and entry 1 from a bag of three.
  const auto entry = bag.begin() + position % std::ssize(bag);
  // Copied out first, since erasing invalidates the iterator.
  const T taken = *entry;
  bag.erase(entry);
  return taken;
}

std::string GetRandomCalculateMap() { return Random::Range(0, 2) == 1 ? "G_CALC_B" : "G_CALC_A"; }

// Collects the stages of one chained run, in order.
class StageChain {
 public:
  StageChain(int startStage, std::string randomKey) : startStage(startStage) {
    const std::vector<ChampionshipData> rows = Tables().GetChampionshipDataList();
    // Refuses before anything is written to the play parameters, so a bad start leaves them as
    // they were.
    if (startStage < 0 || startStage >= std::ssize(rows)) {
      throw StartRefusal(Format("no run starts after stage {0}", startStage));
    }
    for (size_t i = startStage; i < rows.size(); ++i) play.readyChampionShipSpeeds.push_back(rows[i].speed);
    // Rows count from 0 and levels from 1: a startStage of 3 reads rows[3] and gives level 4.
    play.readyChampionShipLevel = startStage + 1;
    play.readyChampionShipStartScore = rows[startStage].startScore;
    play.readyChampionShipGoldBonus = rows[startStage].goldBonus;
    play.readyRandomKey = std::move(randomKey);
  }

  // The row of the stage that is added next.
  const ChampionshipData& NextStage() const {
    // With startStage 3 the first stage has id "4" and, once Add has counted it, the next has "5".
    const std::string id = std::to_string(startStage + stageCount + 1);
    const ChampionshipData* row = Tables().GetChampionshipData(id);
    if (!row) throw StartRefusal("there is no championship stage " + id);
    return *row;
  }

  void Add(Background background, std::string middleMap) {
    const std::string id = background.Id();
    const ChampionshipMapData* row = Tables().GetChampionshipMapData(id);
    if (!row) throw StartRefusal("there is no championship background " + id);

    // The split goes by stages added, not by stage number. A run of 25 stages returns 40 names and
    // parks 60, while one of five returns 20 and parks none.
    GroupMapList& list = stageCount < kStagesLoadedAtStart ? groupMaps : play.readyChampionShipMaps;
    list.push_back(stageCount == 0 ? row->GetLongStartMap(0) : row->GetShortStartMap(0));
    list.push_back(std::move(middleMap));
    list.push_back(row->GetFinishMap(0));
    list.push_back(GetRandomCalculateMap());
    play.readyChampionShipBgs.push_back({id, row->tileThemes});
    ++stageCount;
  }

  void AddByKey(Background background, int middleKey) {
    Add(background, NextStage().GetMiddleMap(background.ThemeIndex(), middleKey));
  }

  // Those to load at once.
  GroupMapList groupMaps;

 private:
  GamePlayData& play = GamePlayData::Get();
  int startStage;
  int stageCount = 0;
};

// Four different worlds, of which the first is `ownTheme` unless that is 0. There are as many worlds as characters.
std::vector<Background> DrawPool(int ownTheme) {
  std::vector<Background> pool;
  if (ownTheme > 0) pool.push_back({ownTheme});
  std::vector<int> candidates;
  for (int theme = 1; theme <= std::ssize(GameData::Get().characterDataList); ++theme) {
    // Leaving out the own world keeps the pool free of repeats.
    if (theme != ownTheme) candidates.push_back(theme);
  }
  while (pool.size() < kPoolSize) {
    if (candidates.empty()) throw StartRefusal("there are too few characters to draw four worlds");
    pool.push_back({TakeAt(candidates, Random::Range(0, static_cast<int>(candidates.size())))});
  }
  return pool;
}

// Goes through the whole pool again and again, each time in an order that the key gives.
void ExtendSequence(std::vector<Background>& sequence, const std::vector<Background>& pool, int length,
                    std::string_view randomKey) {
  std::vector<Background> bag;
  while (std::ssize(sequence) < length) {
    if (bag.empty()) bag = pool;
    // The sequence's length is also the index of the digit, so entries already there use up their
    // positions in the key. From an empty sequence, a pool of A B C D and the key "7312": 7 % 4
    // takes D, 3 % 3 takes A, 1 % 2 takes C, and B is left. The bag is then filled again.
    sequence.push_back(TakeAt(bag, GetSubRandomKey(randomKey, static_cast<int>(sequence.size()))));
  }
}

// The number in "C003_C1"; 0 for none.
int OwnThemeOf(std::string_view character) {
  return character.empty() ? 0 : std::max(Util::ParseInt(character.substr(1, 3)), 0);
}

// Beginners stay longer in the world they know.
int OwnStageCount(int league) {
  if (league < 6) return 3;
  return league <= 10 ? 2 : 1;
}

// A hunt needs more digits than the key has.
std::string HuntingKey(const std::string& randomKey) {
  std::string key = randomKey;
  for (int i = 1; i <= kHuntingKeyPairs; ++i) {
    // Reads the original key, not the growing one, so the same key always gives the same result
    // and stays its prefix. With "4821", pair 1 takes digit 8 and adds "79", and pair 3 takes
    // digit 1 and adds "24", where abs keeps the minus sign out.
    const int digit = GetSubRandomKey(randomKey, i);
    key += Format("{0}{1}", std::abs(digit - i) % 10, (digit + i) % 10);
  }
  return key;
}

}  // namespace

int GetSubRandomKey(std::string_view randomKey, int index) {
  // The modulo below would divide by zero.
  if (randomKey.empty()) throw StartRefusal("the random key is empty");
  return Util::ParseInt(randomKey.substr(std::max(index, 0) % randomKey.size(), 1));
}

GroupMapList GetChampionshipMapGroupFiles(std::string_view character, int startStage, const std::string& randomKey) {
  StageChain chain(startStage, randomKey);
  const int ownTheme = OwnThemeOf(character);
  const std::vector<Background> pool = DrawPool(ownTheme);
  // The opening stages are copies of one Background, so they share its variant too. Without an own
  // world the sequence starts empty.
  std::vector<Background> sequence(ownTheme > 0 ? OwnStageCount(GameData::Get().championshipLeague) : 0, pool.front());
  ExtendSequence(sequence, pool, kLastStage - startStage, randomKey);
  // The same digit that drew a world in ExtendSequence also picks its middle map.
  for (int i = 0; i < std::ssize(sequence); ++i) chain.AddByKey(sequence[i], GetSubRandomKey(randomKey, i));
  return chain.groupMaps;
}

GroupMapList GetExperienceMapGroupFiles(int startStage, int themaCode, const std::string& randomKey) {
  StageChain chain(startStage, randomKey);
  std::vector<Background> pool;
  // Any other code fills the pool with four entries of that one world, each with a variant of its
  // own.
  if (themaCode == 0) pool = DrawPool(0);
  while (pool.size() < kPoolSize) pool.push_back({themaCode});
  std::vector<Background> sequence;
  ExtendSequence(sequence, pool, kLastStage, randomKey);
  // The sequence is built from stage 0 even for a later start, so a stage's place in the order and
  // its digit do not depend on where the run begins.
  for (int i = startStage; i < kLastStage; ++i) chain.AddByKey(sequence[i], GetSubRandomKey(randomKey, i));
  return chain.groupMaps;
}

GroupMapList GetChampionshipMapGroupFilesForTest(int startStage, int themaCode, int groupFileRandomKey,
                                                 int mapFileRandomKey) {
  StageChain chain(startStage, Format("TEST:{0}", mapFileRandomKey));
  // Made once outside the loop, so the stages share one variant.
  const Background background{themaCode};
  for (int i = startStage; i < kLastStage; ++i) chain.AddByKey(background, groupFileRandomKey);
  return chain.groupMaps;
}

GroupMapList GetThemaRunMapGroupFiles(int startStage, int themaCode) {
  StageChain chain(startStage, "");
  int lastVariant = 0;
  for (int i = 0; i < kThemaRunStages; ++i) {
    Background background{themaCode};
    // Moves on to the next variant, and from 3 back to 1, so that two neighbouring stages never
    // look the same. The initial 0 matches no variant.
    if (background.variant == lastVariant) background.variant = lastVariant % kVariantCount + 1;
    lastVariant = background.variant;
    chain.Add(background, chain.NextStage().GetThemeMiddleMap(background.ThemeIndex(), Random::Range(0, 10)));
  }
  return chain.groupMaps;
}

GroupMapList GetBattleMapGroupFiles(const BattleData& battleData, const std::string& randomKey) {
  // One index picks both the start and the finish, so there must be a finish for each start.
  if (battleData.startMaps.empty() || battleData.mapGroups.empty() ||
      battleData.finishMaps.size() < battleData.startMaps.size()) {
    throw StartRefusal("the battle lacks maps");
  }
  GamePlayData& play = GamePlayData::Get();
  play.readyBattleZoomValue = battleData.zoomValue;
  play.readyRandomKey = randomKey;
  play.readyBattleText = ReplaceAll(GetTitle(battleData), "|", "-");
  if (battleData.battlePlayType == BattleData::BattlePlayType::Hunting) {
    GameData::Get().battleMonsterCount = 0;
    play.readyBattleRandomKey = HuntingKey(randomKey);
  }

  // A start and a finish belong together.
  const size_t ends = GetSubRandomKey(randomKey, 0) % battleData.startMaps.size();
  const size_t middle = GetSubRandomKey(randomKey, 1) % battleData.mapGroups.size();
  return {battleData.startMaps[ends], battleData.mapGroups[middle], battleData.finishMaps[ends]};
}

}  // namespace tambrel
