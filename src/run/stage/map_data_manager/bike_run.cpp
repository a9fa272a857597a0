// The candy world: a long flat stretch with floating platforms, and things drawn from the character's own table.

#include <algorithm>
#include <array>

#include "core/app/math_datas.h"
#include "core/resources/game_tables.h"
#include "engine/base/random.h"
#include "run/hud/hud_parts.h"
#include "run/runner/player.h"
#include "run/stage/game_background_manager.h"
#include "run/stage/game_object_manager.h"
#include "run/stage/game_play.h"
#include "run/stage/map_data_manager.h"

namespace tambrel {
namespace {

// In blocks.
constexpr int MAXIMUM_BIKEMAP_LENGTH = 400;
constexpr int kPlatformPeriod = 3;
constexpr int kStretchPeriod = 5;

// In columns.
constexpr int kStretchLength = 20;
constexpr int kRunnerMargin = 5;
constexpr int kRedrawLength = 40;

constexpr float kEmptyLeadSeconds = 0.6f;
constexpr float kFadeSeconds = 1;

struct CandyKind {
  std::string_view id;
  std::string_view code;
  std::string_view options;
  // It needs no platform below it.
  bool floats;
};

constexpr CandyKind kCandyKinds[] = {
    {"CSTAR", "S_5", "", true},
    {"CWSTAR", "S_5", "GR#0;WG#Y", true},
    {"GPICO", "PCO_1",
     "TTP#PCO;SEE_R#N;GD#Y;UP#OK;DN#OK;LT#OK;RT#OK;ALM_DX_F#48;ALM_DX_B#0;PCO_DX_F#20;PCO_DX_B#42;FL#Y;SKILL#Y", false},
    {"CRING", "RNG", "GRD#5;SIZEUPOFF#Y", true},
    {"TIKET5", "ST_1", "", true},
    {"PET", "PET", "CODE#RAN", true},
    {"GBUBBLE", "BMONS_2", "UP#OK;DN#OK;LT#OK;RT#OK;FL#Y;SKILL#Y", false},
    {"RINGCANDY", "RINGCANDY", "DX#0;DY#0;FL#N;GD#N;TIX#-20;LT#PSH;UP#PSH;DN#PSH;SKILL#Y", false},
    {"SPEEDUP", "ALARROW", "", true},
    {"THORN", "CANDYSTK", "DIR#U;THR#N;THM#0;TIX#-7;G#53", false},
    {"TANK", "CANDYFUEL", "", true},
    {"SPEEDDOWN", "DLARROW", "", true},
};

// The three heights of a stretch in a random order; 0 is the ground's.
std::array<int, 3> DrawHeightOrder() {
  // Swaps each place with itself or a later one, so that no height is lost or doubled. Drawing 2
  // and then 2 turns 0, 1, 2 into 2, 1, 0 and then into 2, 0, 1.
  std::array order = {0, 1, 2};
  std::swap(order[0], order[Random::Range(0, 3)]);
  std::swap(order[1], order[Random::Range(1, 3)]);
  return order;
}

// Draws rows of the table by weight, each at most once.
class CandyDraw {
 public:
  // Keeps pointers to the rows, which must outlive the draw. A negative PERCENT counts as 0, so
  // such a row is never drawn unless it is the first.
  explicit CandyDraw(std::span<const CandyworldData> rows) {
    for (const CandyworldData& row : rows) {
      // The first row has one chance more than its weight.
      const int weight = std::clamp(row.PERCENT, 0, kMaxWeight) + (chances.empty() ? 1 : 0);
      chances.push_back({&row, weight});
      total += weight;
    }
  }

  // Null when no row is left that could be drawn.
  const CandyworldData* Next() {
    int ticket = Random::Range(0, total);
    for (Chance& chance : chances) {
      // Each weight takes up its own range of tickets. With weights 3, 0 and 2, ticket 3 falls to
      // 0 at the first row, stays there at the second and drops to -2 at the third, which is
      // drawn.
      ticket -= chance.weight;
      if (ticket >= 0) continue;
      // The weight leaves the total as well, which thus stays the sum of what can still be drawn;
      // otherwise a later ticket could run past the last row.
      total -= std::exchange(chance.weight, 0);
      return chance.row;
    }
    return nullptr;
  }

 private:
  static constexpr int kMaxWeight = 1'000'000;

  struct Chance {
    const CandyworldData* row;
    int weight;
  };

  std::vector<Chance> chances;
  int total = 0;
};

void RedrawAround(int runnerIndex, int lastKeptIndex) {
  GameObjectManager& objects = *GameObjectManager::Instance();
  objects.SetLandBuildedIndex(lastKeptIndex);
  objects.landRing.RemoveLands(runnerIndex + kRunnerMargin, kRedrawLength);
  objects.DrawMap(runnerIndex + kRedrawLength);
}

}  // namespace

void MapDataManager::InsertBikeGameMapData(bool isFirstInsert) {
  GameObjectManager::Instance()->LoadTileSpriteCollectionData_CandyWorld();
  Player& runner = GamePlay::Instance()->LocalRunner();
  if (isFirstInsert) {
    InsertBikeRun(runner.GetIndexX(), runner.GetNowSpeed(), runner.GetCharAniName());
    if (startBikeMapIndex != 0) GameBackgroundManager::Instance()->SetBgBikeFade(true, kFadeSeconds);
  }
  RedrawAround(runner.GetIndexX(), runner.GetIndexX() + kRunnerMargin);
}

void MapDataManager::BikeMapEnd() {
  if (startBikeMapIndex == 0) return;
  const int runnerIndex = GamePlay::Instance()->LocalRunner().GetIndexX();
  CutBikeRun(runnerIndex);
  GameObjectManager::Instance()->RemoveAllFieldObjects();
  // Starts behind the runner, unlike the redraw after an insert, because the cut can change the
  // land right under the runner.
  RedrawAround(runnerIndex, runnerIndex - kRunnerMargin);
  GameBackgroundManager::Instance()->SetBgBikeFade(false, kFadeSeconds);
  if (const Ref<UIGamePlayCommon> hud = CommonHud()) hud->EndCandyWorld();
}

void MapDataManager::InsertBikeRun(int runnerIndex, float speed, const std::string& characterId) {
  // The run goes in before the first tile of a piece of land, so that no piece is split. If there
  // is none, the -1 becomes 0, which stands for no run everywhere in this class.
  startBikeMapIndex = std::max(FindFieldStart(runnerIndex + kRunnerMargin), 0);
  if (startBikeMapIndex == 0) return;
  InsertFlatBlocks(startBikeMapIndex, MAXIMUM_BIKEMAP_LENGTH, LandTheme::kBikeRun);

  // The tiles covered in the lead time serve as a number of blocks. At ten tiles a second that is
  // 6, so the first platform can come at block 9 and the first candies at block 10.
  const int emptyBlocks =
      std::clamp(MathDatas::RoundToInt(speed / TILE_SIZE * kEmptyLeadSeconds), 0, MAXIMUM_BIKEMAP_LENGTH);
  const auto forEvery = [&](int period, auto fill) {
    for (int block = emptyBlocks + 1; block < MAXIMUM_BIKEMAP_LENGTH; ++block) {
      if (block % period == 0) fill(startBikeMapIndex + block * kBlockTiles);
    }
  };
  const int row = gameLandDatas[startBikeMapIndex].indexY;
  const std::vector<CandyworldData> candyRows = Tables().GetCandyWorldDatas(characterId);
  // Platforms have to come first, because PlaceCandyRow looks for them below the candies that need
  // support.
  forEvery(kPlatformPeriod, [&](int index) { InsertSublandDatas(index, row); });
  forEvery(kStretchPeriod, [&](int index) { InsertElementDatas(index, candyRows); });
}

void MapDataManager::CutBikeRun(int runnerIndex) {
  if (startBikeMapIndex == 0) return;
  // The runner ends up one tile into the map that was pushed back.
  const int first = std::max(runnerIndex - 1, std::exchange(startBikeMapIndex, 0));
  int past = first;
  // Both tests are needed: the land of a calculate zone is inserted too, but has another theme and
  // must stay.
  while (past < TileCount() && gameLandDatas[past].isInserted && gameLandDatas[past].theme == LandTheme::kBikeRun) {
    ++past;
  }
  if (past > first) RemoveColumns(first, past - first);
}

void MapDataManager::InsertSublandDatas(int indexX, int indexY) {
  for (const int height : {7, 13}) {
    // The draws from 90 to 100, 11 out of 101, leave this height bare. Each height is decided on
    // its own.
    const bool isSkipped = Random::Range(0, 101) > 89;
    if (isSkipped) continue;
    for (int piece = 0; piece < kPlatformPeriod; ++piece) {
      const int column = indexX + piece * kBlockTiles;
      if (IsOutOfMapIndex(column)) break;
      GameElementData platform("SL_1", column, indexY + height, "THM#998");
      // Pieces are laid from left to right, so the one before already stands in its column when
      // LinkHurdle looks for it there.
      LinkHurdle(platform, gameElementDatas, column);
      gameElementDatas[column].push_back(std::move(platform));
    }
  }
}

void MapDataManager::InsertElementDatas(int indexX, std::span<const CandyworldData> candyRows) {
  CandyDraw draw(candyRows);
  for (const int heightSlot : DrawHeightOrder()) {
    if (const CandyworldData* row = draw.Next()) PlaceCandyRow(*row, indexX, heightSlot);
  }
}

void MapDataManager::PlaceCandyRow(const CandyworldData& row, int indexX, int heightSlot) {
  const auto kind = std::ranges::find(kCandyKinds, row.ID, &CandyKind::id);
  if (kind == std::end(kCandyKinds)) return;
  const int height = std::array{row.INDEXY_1, row.INDEXY_2, row.INDEXY_3}[heightSlot];
  const int skipped = std::clamp(row.FIRST_VALUE, -1, kStretchLength);
  const int spacing = std::clamp(row.MID_VALUE, 0, kStretchLength + 1);

  int placed = 0;
  int lastColumn = 0;
  // Until the first candy stands, each attempt tries one column further right; after that the
  // column follows from the last candy. Counting attempts also limits a row with a spacing of 0,
  // whose candies all share one column.
  for (int attempt = skipped + 1; attempt < kStretchLength && placed < row.NUMBER; ++attempt) {
    const int column = placed == 0 ? indexX + attempt : lastColumn + spacing;
    // With FIRST_VALUE 2 and MID_VALUE 4, candies that find support at once stand at offsets 3, 7,
    // 11, 15 and 19. For a sixth, 2 + 5 * 4 is 22, so the row ends.
    if (skipped + placed * spacing >= kStretchLength || IsOutOfMapIndex(column)) return;
    if (heightSlot != 0 && !kind->floats && !IsLandableHurdleExist(column, height)) continue;
    gameElementDatas[column].emplace_back(kind->code, column, height, kind->options);
    lastColumn = column;
    ++placed;
  }
}

}  // namespace tambrel
