#include "run/boss/ui_game_boss_intro.h"

#include <string>

#include "core/app/audio/audio_manager.h"
#include "core/resources/text_data_manager.h"
#include "core/web/state/game_play_data.h"
#include "engine/base/format.h"
#include "engine/widgets/label.h"
#include "run/stage/game_play.h"

namespace tambrel {
namespace {

// The last boss has no levels of its own: its banner always reads the top one.
constexpr int kStarFishLevel = 7;

int ShownLevel() { return GamePlayData::Get().readyBossLevel; }

}  // namespace

DEFINE_COMPONENT(UIGameBossIntro) { FIELDS(lblBossSubName, lblBossLevel); }

void UIGameBossIntro::SetData() {
  const GamePlayData& play = GamePlayData::Get();
  const std::string letter = play.readyBossId.substr(0, 1);
  // The bonus bosses are one being at every level; the others grow a title with theirs.
  if (letter == "B" || letter == "D") {
    lblBossSubName->SetText(TextDataManager::GetText(Format("TEXT_STORY_BOSS_INGAME_NAME_{0}", letter)));
    return;
  }
  lblBossLevel->SetText(Format("Lv.{0}", letter == "F" ? kStarFishLevel : ShownLevel()));
  lblBossSubName->SetText(
      TextDataManager::GetText(Format("TEXT_STORY_BOSS_INGAME_NAME_{0}_{1}", letter, ShownLevel())));
}

void UIGameBossIntro::StartAni() {
  SetActive(true);
  if (const Ref<GamePlay> play = GamePlay::Instance()) play->audioManager->PlaySound("SFX_EFFECT_BOSS_INTRO");
}

void UIGameBossIntro::EndAni() { SetActive(false); }

void UIGameBossIntro::OnDestroy() {
  lblBossSubName = nullptr;
  lblBossLevel = nullptr;
}

}  // namespace tambrel
