// Reads a chain of map texts. Each has three lines:
//
//   options   NAME:Meadow,THEME:1
//   land      0:1_1,0:3_1,-1        fields of row:type_theme; a bare row is one tile of gap
//   elements  ,4:S_1|2:BB:DX#0,     a field for each tile, with entries of row:code:options
//
// No text is refused: a number that cannot be read is 0, and an entry that names nothing is skipped.

#include <algorithm>

#include "core/app/game_options.h"
#include "core/web/state/game_play_data.h"
#include "engine/base/strings.h"
#include "run/stage/element_options.h"
#include "run/stage/game_play.h"
#include "run/stage/map_data_manager.h"

namespace tambrel {
namespace {

// Far beyond any stage, and far from overflowing when rows are added up.
constexpr int kRowLimit = 100'000;
// The land that the runner starts on is left as it is written.
constexpr int kLastUnsmoothedIndex = 10;
constexpr float kForegroundZ = -30;

int ParseRow(std::string_view text) { return std::clamp(Util::ParseInt(text), -kRowLimit, kRowLimit); }

// These bosses are fought on the first map alone.
bool IsSingleMapBoss(std::string_view bossId) {
  return bossId == "A" || bossId == "C" || bossId == "E" || bossId == "F";
}

// Decides what counts as a cliff, for the smoothing too.
void SwitchGround(int theme) {
  const Ref<GamePlay> game = GamePlay::Instance();
  if (!game || theme == 0 || LandTheme::IsUnderground(theme) == game->IsUndergroundMapDraw()) return;
  if (LandTheme::IsUnderground(theme)) {
    game->SetUnderGroundSetting();
  } else {
    game->SetNormalGroundSetting();
  }
}

// Slow devices do without scenery, and a race without what would hide the runners.
bool IsLeftOut(const GameElementData& element) {
  if (GameOptions::GetGamePerformanceLevel() < 2) return element.elementType == GameElementData::ElementType::DECO;
  return GamePlayData::Get().IsMultiPlay() && FloatOption(element.options, "Z", 0) <= kForegroundZ;
}

}  // namespace

DEFINE_COMPONENT(MapDataManager) {}

void MapDataManager::LoadMapData() {
  const GamePlayData& play = GamePlayData::Get();
  GameElementData::ClearStageNeeds();
  ClearAllDatas();

  nowGameMapData = play.readyMapData;
  if (!nowGameMapData || nowGameMapData->landDatas.empty()) {
    nowGameMapData = std::make_shared<GameMapData>();
    nowGameMapData->AddMap("NAME:NO_DATAS,SPEED:35,THEME:0", "", "");
  }
  const GameMapData& chain = *nowGameMapData;
  const size_t mapCount = IsSingleMapBoss(play.readyBossId) ? 1 : chain.landDatas.size();
  for (size_t i = 0; i < mapCount; ++i) AddMap(chain.optionDatas[i], chain.landDatas[i], chain.elementDatas[i]);

  GameElementData::MakeObjectPoolCount();
}

void MapDataManager::AddGameMapData(const GameMapData& newData) {
  const size_t mapCount = newData.landDatas.size();
  for (size_t i = 0; i < mapCount; ++i) {
    nowGameMapData->AddMap(newData.optionDatas[i], newData.landDatas[i], newData.elementDatas[i]);
    AddMap(newData.optionDatas[i], newData.landDatas[i], newData.elementDatas[i]);
  }
}

void MapDataManager::ClearAllDatas() {
  gameOptionDatas.clear();
  stageLimitIndexes.clear();
  gameLandDatas.clear();
  gameElementDatas.clear();
  gameLandHoleIndexes.clear();
  bigStageStartIndexes.clear();
  bigStageEndIndexes.clear();
  finishGameElementDatas.clear();
  nowStageIndex = 0;
  nowBigStageIndex = 0;
  playerSpeed = BASE_SPEED;
  startBikeMapIndex = 0;
  finishMapStartIndex = -1;
  finishMapEndIndex = -1;
}

void MapDataManager::AddMap(std::string_view options, std::string_view lands, std::string_view elements) {
  SyncLandAndElementDatas();
  AddLandDatas(lands, options);
  AddElementDatas(elements, gameElementDatas, 0);
  SyncLandAndElementDatas();
}

void MapDataManager::AddLandDatas(std::string_view landLine, std::string_view optionLine) {
  stageLimitIndexes.push_back(TileCount());
  const bool isCalculateZone =
      Util::ParseInt(gameOptionDatas.emplace_back(optionLine).theme) == LandTheme::kCalculateZone;
  for (const std::string& field : Split(landLine, ',')) AddLandField(field, isCalculateZone);
}

void MapDataManager::AddLandField(std::string_view field, bool isCalculateZone) {
  const std::vector<std::string> pieces = Split(field, ':');
  const int row = ParseRow(pieces[0]);
  LandType type = LandType::Gap;
  int theme = 0;
  if (pieces.size() > 1) {
    const std::vector<std::string> look = Split(pieces[1], '_');
    if (row != -1) type = ParseLandType(look[0]);
    if (look.size() > 1) theme = isCalculateZone ? LandTheme::kCalculateZone : Util::ParseInt(look[1]);
  }
  SwitchGround(theme);

  const int start = TileCount();
  const bool isGap = type == LandType::Gap;
  for (int i = 0; i < TileCountOf(type); ++i) {
    gameLandDatas.push_back(
        {.indexX = start + i, .indexY = row, .type = type, .theme = isGap ? 0 : theme, .baseTileIndex = i});
  }

  if (start <= kLastUnsmoothedIndex) return;
  if (isGap) {
    SmoothGap(start);
  } else {
    SmoothStep(start);
  }
}

void MapDataManager::AddElementDatas(std::string_view elementLine, ElementColumns& columns, int firstIndex) {
  for (const std::string& field : Split(elementLine, ',')) {
    const int column = static_cast<int>(columns.size());
    columns.emplace_back();
    if (field.empty()) continue;

    for (const std::string& entry : Split(field, '|')) {
      const std::vector<std::string> pieces = Split(entry, ':');
      if (pieces.size() < 2) continue;
      GameElementData element(pieces[1], firstIndex + column, ParseRow(pieces[0]), pieces.size() > 2 ? pieces[2] : "");
      if (IsLeftOut(element)) continue;
      NoteBigStageLimit(element);
      if (element.elementType == GameElementData::ElementType::HURDLE) LinkHurdle(element, columns, column);
      columns[column].push_back(std::move(element));
    }
  }
}

void MapDataManager::NoteBigStageLimit(const GameElementData& element) {
  if (element.elementCode == "TRG_GO") bigStageStartIndexes.push_back(element.indexX);
  // An end closes every big stage that is still open, and no other.
  if (element.elementCode == "TRG_END") bigStageEndIndexes.resize(bigStageStartIndexes.size(), element.indexX);
}

}  // namespace tambrel
