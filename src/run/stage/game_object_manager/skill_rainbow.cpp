/*
 * Builds the rainbow path of a skill as a chain of hurdles and later closes it. MakeSkillRainbow
 * adds the pieces to rainbowMakeHurdles, and ClearSkillRainbow judges from their action steps
 * whether to hide them or trigger the boss's action, then empties the list.
 */
#include <fmt/format.h>
#include <algorithm>

#include "core/web/state/game_play_data.h"
#include "run/boss/boss_common.h"
#include "run/objects/hurdle.h"
#include "run/runner/player.h"
#include "run/stage/game_object_manager.h"
#include "run/stage/game_play.h"

namespace tambrel {

void GameObjectManager::MakeSkillRainbow(float x, float y, bool isControllPlayer) {
  constexpr int kPieces = 6;
  constexpr float kPieceWidth = 3 * FieldObject::kTileSize;
  // The running index keeps the codes of successive rainbows apart: with index 7 the pieces are
  // R_7_0 to R_7_5.
  const auto codeOf = [this](int piece) { return fmt::format("R_{}_{}", rainbowMakeIndex, piece); };

  for (int piece = 0; piece < kPieces; ++piece) {
    OptionDictionary options{{"LNUM", std::to_string(piece)}, {"VAL", "1.5"}};
    if (piece == 0) options.Add("HEAD", "Y");
    // Each piece names the next one, which GetUsingHurdle can follow backwards; the last has no
    // link.
    if (piece + 1 < kPieces) options.Add("LCODE", codeOf(piece + 1));
    const Ref<Hurdle> hurdle =
        SetNewHurdle("RL_1", codeOf(piece), x + static_cast<float>(piece) * kPieceWidth, y, options);
    rainbowMakeHurdles.push_back(hurdle);
    // Another player's rainbow carries its runner, but is not seen.
    if (!isControllPlayer) hurdle->GetNode().SetLocalPosition(0, 0);
  }
  ++rainbowMakeIndex;
}

void GameObjectManager::ClearSkillRainbow() {
  if (rainbowMakeHurdles.empty()) return;
  const auto isUntrodden = [](const Ref<Hurdle>& piece) { return piece->GetActionStep() == Hurdle::kStepReady; };
  // A single piece still in the ready step is enough to hide the whole rainbow.
  if (std::ranges::any_of(rainbowMakeHurdles, isUntrodden)) {
    for (const auto& piece : rainbowMakeHurdles) piece->SetActive(false);
  } else if (curBoss && GamePlayData::Get().readyBossId == "C") {
    Player& runner = GamePlay::Instance()->LocalRunner();
    curBoss->ActivateBossAction(0, runner.GetCenterX(), runner.GetCenterY());
  }
  // Only the references are dropped here. Hidden pieces are still in the hurdle pool and go back
  // with ReturnSwitchedOff.
  rainbowMakeHurdles.clear();
}

}  // namespace tambrel
