/*
 * Fills the banner of a cleared episode stage from the play data and keeps it hidden until Show,
 * which also plays its sound. Init has to run first, as Show sets neither text nor picture.
 */
#include "run/hud/ui_game_episode_finish.h"

#include <array>
#include <utility>

#include "core/app/audio/audio_manager.h"
#include "core/web/state/game_play_data.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "run/stage/game_play.h"

namespace tambrel {
namespace {

constexpr std::array<std::pair<std::string_view, size_t>, 8> kAtlasOfCharacter{
    {{"C001", 0}, {"C002", 0}, {"C003", 0}, {"C004", 0}, {"C005", 1}, {"C006", 1}, {"C007", 1}, {"C008", 1}}};

}  // namespace

DEFINE_COMPONENT(UIGameEpisodeFinish) {
  FIELDS(lblEpisodeStage, sprEpisodeCharacter, characterAtlasList);
  EVENTS(FinishAnimation);
}

void UIGameEpisodeFinish::Init() {
  const GamePlayData& play = GamePlayData::Get();
  // The second and third parts are the chapter and the stage: "X_2_5" gives "CHAPTER 2 - 5". An ID
  // with fewer parts leaves the label's text alone.
  if (const std::vector<std::string> parts = Split(play.episodeID, '_'); parts.size() >= 3) {
    lblEpisodeStage->SetText(Format("CHAPTER {0} - {1}", parts[1], parts[2]));
  }
  // The first four characters choose the picture, so a longer code that begins with "C005" also
  // finds index 1.
  const std::string character = play.readyCharCode.substr(0, 4);
  const auto found = std::ranges::find(kAtlasOfCharacter, character, &std::pair<std::string_view, size_t>::first);
  if (found != kAtlasOfCharacter.end() && found->second < characterAtlasList.size()) {
    sprEpisodeCharacter->SetCollection(characterAtlasList[found->second]);
  } else {
    Log::Error("No Image - Ingame_EP_Image_{}", character);
  }
  sprEpisodeCharacter->SetSprite("Ingame_EP_Image_" + character);
  Hide();
}

void UIGameEpisodeFinish::Show() {
  SetActive(true);
  GamePlay::Instance()->audioManager->PlaySound("SFX_UI_EPISODE_CLEAR");
}

void UIGameEpisodeFinish::OnDestroy() {
  lblEpisodeStage = nullptr;
  sprEpisodeCharacter = nullptr;
}

}  // namespace tambrel
