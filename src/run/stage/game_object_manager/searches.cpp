/*
 * Answers questions about what is on the stage now: hurdles by code, column, row or height, NPCs
 * by code or region, and whether an object is within the camera's range. The hurdle searches read
 * the pool's active list and return references to the live objects, not copies of them.
 * AlarmAllPicos is the one method here that acts on what it finds.
 */
#include <algorithm>
#include <cmath>
#include <iterator>
#include <utility>

#include "core/web/state/game_play_data.h"
#include "run/objects/hurdle.h"
#include "run/objects/monster.h"
#include "run/objects/npc.h"
#include "run/stage/game_camera_manager.h"
#include "run/stage/game_object_manager.h"
#include "run/stage/stage_screen.h"

namespace tambrel {
namespace {

using Hurdles = std::vector<Ref<Hurdle>>;

// By the first letter of the boss's id. Every other region has the guide, "NPC_1".
constexpr std::pair<char, std::string_view> kRegionNpcs[] = {
    {'B', "NPC_4"}, {'C', "NPC_5"}, {'D', "NPC_6"}, {'E', "NPC_7"}};

Hurdles Select(const Hurdles& all, const auto& matches) {
  Hurdles selected;
  // Keeps the order of the list it is given, and yields an empty list when nothing matches.
  std::ranges::copy_if(all, std::back_inserter(selected), [&](const Ref<Hurdle>& hurdle) { return matches(*hurdle); });
  return selected;
}

}  // namespace

Ref<Hurdle> GameObjectManager::GetUsingHurdle(std::string_view uniqueCode, bool isSearchParent) const {
  return hurdles.Find([&](const Hurdle& hurdle) {
    // In parent mode the search follows links backwards: it finds the hurdle whose LCODE option
    // names the given code. A hurdle without that option gives a null pointer, hence the check
    // before the comparison.
    if (!isSearchParent) return hurdle.GetUniqueCode() == uniqueCode;
    const std::string* link = hurdle.GetOptionValue("LCODE");
    return link && *link == uniqueCode;
  });
}

// The hurdles of one column were spawned together, so they stand together.
Hurdles GameObjectManager::GetUsingHurdles_Search_IndexX(int indexX) const {
  const Hurdles& all = hurdles.Active();
  const auto isInColumn = [&](const Ref<Hurdle>& hurdle) { return hurdle->GetIndexX() == indexX; };
  const auto first = std::ranges::find_if(all, isInColumn);
  // Only the first unbroken run is taken, so the scan stops at the next column. If no hurdle is in
  // the column, both ends are the end of the list and the result is empty.
  return {first, std::find_if_not(first, all.end(), isInColumn)};
}

Hurdles GameObjectManager::GetUsingHurdles_InCamera() const {
  const GameCameraManager& camera = *GameCameraManager::Instance();
  const int middle = FloorToInt(camera.GetCameraWorldPos().x / FieldObject::kTileSize);
  // Reach is counted in columns: a camera size of 6 gives 8.4 - 3 = 5.4, so hurdles up to 5
  // columns from the middle are taken.
  const float reach = 1.4f * camera.GetCameraSize() - 3;
  return Select(hurdles.Active(), [&](const Hurdle& hurdle) {
    return static_cast<float>(std::abs(hurdle.GetIndexX() - middle)) < reach;
  });
}

Hurdles GameObjectManager::FindHurdleInIndexY(int indexY) const {
  return Select(hurdles.Active(), [&](const Hurdle& hurdle) { return std::abs(hurdle.GetIndexY() - indexY) <= 1; });
}

Hurdles GameObjectManager::FindHurdleInSmallArea(int indexX, int indexY) const {
  // Column 10 and row 4 give the hurdles in columns 9 to 11 and rows 3 to 5.
  return Select(FindHurdleInIndexY(indexY),
                [&](const Hurdle& hurdle) { return std::abs(hurdle.GetIndexX() - indexX) <= 1; });
}

Ref<Hurdle> GameObjectManager::FindLandableHurdle(int indexX, float posY) const {
  return hurdles.Find([&](const Hurdle& hurdle) {
    // Looks at the given column and the three ahead of it, so 10 covers columns 10 to 13. The
    // height band below is uneven: for posY 5 the surface may lie from 4.8 to 5.4.
    if (hurdle.GetIndexX() < indexX || hurdle.GetIndexX() > indexX + 3) return false;
    // The runner is about to reach its left end.
    const float surfaceY = hurdle.GetLandingPosY(0) + hurdle.GetLandingHeight();
    return surfaceY >= posY - 0.2f && surfaceY <= posY + 0.4f && hurdle.IsLandable() &&
           hurdle.GetHurdleType() != Hurdle::TYPE::RAINBOWLAND;
  });
}

bool GameObjectManager::IsInnerCamera(const FieldObject& object) {
  const GameCameraManager& camera = *GameCameraManager::Instance();
  // The camera's x is multiplied by screenReverse to bring it to the side on which the objects' x
  // is counted.
  const float middle = camera.GetCameraWorldPos().x * StageScreen::Get().screenReverse;
  return std::abs(object.GetX() - middle) < 1.9f * camera.GetCameraSize();
}

void GameObjectManager::AlarmAllPicos() {
  monsters.ForEach([](Monster& monster) {
    if (monster.IsPicoTriggerReady() && IsInnerCamera(monster)) monster.StartAlarm();
  });
}

Ref<Npc> GameObjectManager::GetNpc(std::string_view npcCode) const {
  return npcs.Find([&](Npc& npc) { return npc.GetNpcCode() == npcCode; });
}

Ref<Npc> GameObjectManager::GetRegionNpc() const {
  for (const auto& [letter, code] : kRegionNpcs) {
    // The first matching letter decides, so "C2" asks for NPC_5. If that NPC is not on the stage,
    // the search does not go on to NPC_1.
    if (GamePlayData::Get().readyBossId.starts_with(letter)) return GetNpc(code);
  }
  return GetNpc("NPC_1");
}

}  // namespace tambrel
