/*
 * Plays the rise into the sky: a pause, the climb of the stage's camera and of this sky's own,
 * then an effect, then the cards. Init leaves the node hidden until CameraMoving is called, except
 * in test play, which starts at once and shows no cards. The waits follow the stage clock and come
 * to about 2.65 seconds together.
 */
#include "run/stage/scenery/game_gradation_back_ground.h"

#include "core/app/layers.h"
#include "core/app/math_datas.h"
#include "core/web/state/game_data.h"
#include "engine/render/camera.h"
#include "engine/templates/templates.h"
#include "run/stage/game_background_manager.h"
#include "run/stage/game_camera_manager.h"
#include "run/stage/scenery/card_reveal.h"
#include "run/stage/stage_clock.h"

namespace tambrel {

namespace {

constexpr float kSkyHeight = 190;
constexpr float kStageCameraSize = 15;
constexpr Vec3 kSkyEffectPosition{51, 180, 0};
constexpr float kSkyEffectScale = 0.055f;

constexpr float kPauseSec = 0.15f;
constexpr float kStageRiseSec = 1;
constexpr float kSkyRiseSec = 1.5f;
constexpr float kSkyEffectSec = 1;

}  // namespace

DEFINE_COMPONENT(GameGradationBackGround) { FIELDS(bgCamera, targetObj, skyEffSrc); }

void GameGradationBackGround::Init() {
  bgCamera->GetNode().SetLocalPosition(0, 0);
  if (GameData::Get().IsTestPlay()) {
    CameraMoving();
  } else {
    SetActive(false);
  }
}

void GameGradationBackGround::CameraMoving() {
  SetActive(true);
  GetNode().SetWorldPosition(GameBackgroundManager::Instance()->GetCameraPos());
  const Ref<GameCameraManager> camera = GameCameraManager::Instance();
  targetObj->SetWorldPosition({camera->GetX(), camera->GetY(), 0});
  rise.Restart(CameraMovingProcess());
}

void GameGradationBackGround::MakeSkyEffect() {
  skyEff = Templates::Instantiate(skyEffSrc, GetNode());
  skyEff->SetLocalPosition(kSkyEffectPosition);
  skyEff->SetLocalAngle(0);
  skyEff->SetLocalScale(Vec3(kSkyEffectScale));
  skyEff->SetLayerRecursively(Layers::Default());
}

Task GameGradationBackGround::CameraMovingProcess() {
  // Made once and kept for later plays, so it has to be hidden again before each rise.
  if (!skyEff) MakeSkyEffect();
  skyEff->SetActive(false);
  co_await StageSeconds(kPauseSec);

  const StageClock& clock = StageClock::Get();
  const float start = clock.time;
  GameCameraManager::Instance()->SetSomeTarget(targetObj, 0, kSkyHeight, kStageCameraSize, kStageRiseSec);
  for (; clock.time <= start + kSkyRiseSec; co_await NextFrame()) {
    bgCamera->GetNode().SetLocalPosition(0, MathDatas::easeOut(clock.time - start, 0, kSkyHeight, 1, kSkyRiseSec));
  }
  // The last frame of the loop can fall short of 1.5 seconds, so the end height is set exactly.
  bgCamera->GetNode().SetLocalPosition(0, kSkyHeight);
  skyEff->SetActive(true);
  co_await StageSeconds(kSkyEffectSec);

  // The hold is read only here, so it still counts if it is set during the rise.
  if (!GameData::Get().IsTestPlay() && !isCardRevealHeld) RevealOpenedCards();
}

}  // namespace tambrel
