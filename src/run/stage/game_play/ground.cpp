// What the land's theme means for the run: how deep the ground goes, and which region it lies in.

#include "core/web/state/game_data.h"
#include "run/stage/game_background_manager.h"
#include "run/stage/game_play.h"
#include "run/stage/land.h"

namespace tambrel {
namespace {

// By land theme.
constexpr int kRegionOfTheme[] = {1, 0, 2, 3, 3, 2, 3, 5, 5, 3, 5, 2, 4, 1, 1, 4, 4, 0, 0, 6, 6, 6, 7, 7, 7};

constexpr bool IsUndergroundTheme(int theme) { return theme >= 19 && theme <= 21; }

}  // namespace

void GamePlay::SetGroundSetting(int theme, bool lock) {
  if (isGroundSettingLock) return;
  isGroundSettingLock = lock;
  if (!IsUndergroundTheme(theme)) {
    SetNormalGroundSetting();
    return;
  }
  Land::SpecialLandTheme() = theme;
  SetUnderGroundSetting();
  if (GameData::Get().IsTestPlay()) backgroundManager->Init(true, "BG6_1");
}

void GamePlay::SetNormalGroundSetting() {
  isUnderGroundSetting = false;
  limitDieMinPosY = DIEMINPOSY_NORMALGROUND;
  limitDrawMinIndexY = DRAWMININDEXY_NORMALGROUND;
}

void GamePlay::SetUnderGroundSetting() {
  isUnderGroundSetting = true;
  limitDieMinPosY = DIEMINPOSY_UNDERGROUND;
  limitDrawMinIndexY = DRAWMININDEXY_UNDERGROUND;
}

void GamePlay::SetCurrentPlayRegion() {
  const int theme = Land::SpecialLandTheme();
  currentPlayRegion = theme >= 0 && theme < std::ssize(kRegionOfTheme) ? kRegionOfTheme[theme] : 0;
}

}  // namespace tambrel
