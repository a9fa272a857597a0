// Chooses the pets that wait to be rescued in this run.

#include <fmt/format.h>
#include <algorithm>
#include "core/web/state/championship_party_data.h"
#include "core/web/state/game_data.h"
#include "core/web/state/game_play_data.h"
#include "core/web/state/object_base_data.h"
#include "engine/base/random.h"
#include "run/stage/game_element_data.h"
#include "run/stage/game_play.h"

namespace tambrel {
namespace {

// Fills the shared list of pet codes for a normal run; for other runs it is left empty. The pets
// chosen by the player and the party come first, and random candidates then fill the list up to
// four. Each chosen pet is also taken out of the candidates, so it cannot be drawn a second time.
constexpr size_t kFieldPetKindCount = 4;
constexpr size_t kIdLength = 4;
constexpr int kTestPetCount = 12;

std::vector<std::string> AllPetIds() {
  std::vector<std::string> ids;
  if (GameData::Get().IsTestPlay()) {
    // The number is padded to three digits, so the IDs run from P001 to P012.
    for (int number = 1; number <= kTestPetCount; ++number) ids.push_back(fmt::format("P{:03}", number));
  } else {
    for (const auto& pet : GameData::Get().petDataList) ids.push_back(pet->id);
  }
  return ids;
}

// The player's own, and with it those of the party.
std::vector<std::string> ChosenPetCodes() {
  const GameData& user = GameData::Get();
  const std::string& ownCode = GamePlayData::Get().readyPetCode;
  // A player without a pet gets none of the party's choices either, and the whole list is drawn at
  // random.
  if (ownCode.empty()) return {};
  std::vector codes{ownCode};
  if (GamePlay::IsChampionshipMulti() && !user.championshipPartyPlayerDatas.empty() && user.championshipPartyRoomData) {
    for (const auto& [id, member] : user.championshipPartyRoomData->playerList) {
      if (member->playSetting.pet.size() >= kIdLength) codes.push_back(member->playSetting.pet);
    }
  }
  return codes;
}

}  // namespace

void GamePlay::InitAvailablePetCodes() {
  std::vector<std::string>& codes = GameElementData::AvailablePetCodes();
  codes.clear();
  if (!GamePlayData::Get().IsNormalPlay()) return;

  std::vector<std::string> candidates = AllPetIds();
  for (const std::string& code : ChosenPetCodes()) {
    const std::string id = code.substr(0, kIdLength);
    // Only the ID counts, not the rest of the code: once P003_C2 is in, P003_C1 is skipped.
    if (std::ranges::any_of(codes, [&](const std::string& taken) { return taken.starts_with(id); })) continue;
    codes.push_back(code);
    std::erase(candidates, id);
  }
  // A large party may already exceed four, and then nothing is drawn. The list stays shorter if
  // the candidates run out.
  while (codes.size() < kFieldPetKindCount && !candidates.empty()) {
    const auto drawn = candidates.begin() + Random::Range(0, static_cast<int>(candidates.size()));
    codes.push_back(CostumeData::DefaultIdOf(*drawn));
    candidates.erase(drawn);
  }
}

}  // namespace tambrel
