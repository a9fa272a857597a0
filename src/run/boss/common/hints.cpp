// Boss A's hints, spoken by the runner.

#include <algorithm>

#include "core/resources/text_data_manager.h"
#include "run/boss/boss_common.h"
#include "run/hud/hud_parts.h"
#include "run/hud/ui_game_play_common.h"

namespace tambrel {
namespace {

// Above this level, less 2 while berserk, no hints are given.
constexpr int kHintLevel = 2;
constexpr float kHintTypeSec = 0.1f;
constexpr float kHintStaySec = 2;

}  // namespace

void BossCommon::TutorialText(const std::string& key) {
  if (bossType != BossType::Morro) return;
  if (bossLevel - (isBerserked ? 2 : 0) > kHintLevel) return;
  if (std::ranges::find(tutorialTexts, key) != tutorialTexts.end()) return;
  const Ref<UIGamePlayCommon> hud = CommonHud();
  if (!hud || hud->IsSpeechBubble(UISpeechbubble::TARGET::PLAYER)) return;
  tutorialTexts.push_back(key);
  hud->StartSpeechBubble(UISpeechbubble::TARGET::PLAYER, TextDataManager::GetText(key), kHintTypeSec, kHintStaySec, 0);
}

}  // namespace tambrel
