/*
 * Turns an element's text options into camera changes and applies them when asked. The constructor
 * keeps a value only where the options give one, and ActiveCameraOptions passes on just those, so
 * the rest of the camera's state is untouched. Reading happens once, and applying can be repeated,
 * since it changes nothing in the object.
 */
#include "run/stage/game_play_camera_options.h"

#include "run/stage/element_options.h"
#include "run/stage/game_camera_manager.h"
#include "run/stage/game_play.h"

namespace tambrel {
namespace {

// A map may write it for "no change".
constexpr float DISACTIVE_VALUE = -999;

// A missing key falls back to the same number that a map may write, so one exact comparison
// catches both.
std::optional<float> GivenValue(const OptionDictionary& options, std::string_view key) {
  const float value = FloatOption(options, key, DISACTIVE_VALUE);
  return value == DISACTIVE_VALUE ? std::nullopt : std::optional(value);
}

}  // namespace

// A switch that is there but not "Y" applies zeros.
GamePlayCameraOptions::GamePlayCameraOptions(const OptionDictionary& options)
    : cameraSize(GivenValue(options, "C_SIZE")), cameraOffsetX(GivenValue(options, "C_OFFSET")) {
  const auto valueOf = [&](std::string_view onKey, std::string_view valueKey, float fallback) {
    return OptionIs(options, onKey, "Y") ? FloatOption(options, valueKey, fallback) : 0;
  };
  // The member's own default serves as the fallback, so 0.4 seconds remain when no time is given.
  cameraTotalSec = FloatOption(options, "C_SEC", cameraTotalSec);
  if (options.contains("C_FIXY"))
    cameraFixPosY = {OptionIs(options, "C_FIXY", "Y"), valueOf("C_FIXY", "C_FIXY_VAL", 0)};
  if (options.contains("C_COMEY")) cameraComePosY = valueOf("C_COMEY", "C_COMEY_VAL", 0);
  // A switch set to Y without values gives -1 for both limits, while any other setting gives 0 for
  // both.
  if (options.contains("C_VPY"))
    limitViewPortY = {valueOf("C_VPY", "C_VPY_MAX", -1), valueOf("C_VPY", "C_VPY_MIN", -1)};
}

void GamePlayCameraOptions::ActiveCameraOptions(float posY) const {
  GameCameraManager& camera = *GameCameraManager::Instance();
  if (cameraSize) camera.SetCameraSize(*cameraSize, cameraTotalSec);
  // A speed run shifts the camera by rank, and a championship keeps it centred.
  if (cameraOffsetX && !GamePlay::IsSpeedRunMode()) {
    // In a championship an offset still has an effect: it moves the camera back to 0.
    camera.SetCameraTechOffset(GamePlay::IsChampionShip() ? 0 : *cameraOffsetX, 0, cameraTotalSec);
  }
  if (cameraFixPosY) camera.SetFixPosY(cameraFixPosY->isFixed, cameraFixPosY->posY);
  // The stored value is relative: 2 on an element at height 3 moves the camera to 5.
  if (cameraComePosY) camera.SetMovePosY(posY + *cameraComePosY, cameraTotalSec, false);
  if (limitViewPortY) camera.SetLimitViewPortY(limitViewPortY->max, limitViewPortY->min, cameraTotalSec);
}

}  // namespace tambrel
