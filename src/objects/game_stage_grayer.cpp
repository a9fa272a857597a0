/*
 * Passes the gray effect's settings and its centre to the shader of each target renderer. The
 * centre is an object's world position, read again on every refresh, so RefreshShader has to be
 * called repeatedly for the effect to follow it.
 */
#include "objects/game_stage_grayer.h"

#include "engine/render/renderer.h"
#include "runner/player.h"
#include "stage/game_play.h"

namespace tambrel {

DEFINE_COMPONENT(GameStageGrayer) {
  FIELDS(isGray, isColorReverse, curveGrayValue, curveGrayWeight);
  OPTIONAL_FIELDS(grayObj, targetRenderers);
}

void GameStageGrayer::RefreshShader() {
  // An inactive object leaves the shader values as they were. To end the effect, clear isGray and
  // refresh while the object is still active.
  if (!IsActiveInHierarchy()) return;
  for (const auto& renderer : targetRenderers) {
    if (!renderer) continue;
    ShaderValues& values = renderer->shaderValues;
    values.SetFloat("_IsCurveGray", isGray ? 1 : 0);
    if (!isGray) continue;
    // Without a centre of its own, the effect takes the local runner's shieldRoot on the first
    // gray refresh and keeps it from then on.
    if (!grayObj) grayObj = GamePlay::Instance()->LocalRunner().shieldRoot;
    values.SetFloat("_IsCurveGrayColorReverse", isColorReverse ? 1 : 0);
    values.SetFloat("_CurveGrayWorldPosX", grayObj->WorldPosition().x);
    values.SetFloat("_CurveGrayWorldPosY", grayObj->WorldPosition().y);
    values.SetFloat("_CurveGrayValue", curveGrayValue);
    values.SetFloat("_CurveGrayWeight", curveGrayWeight);
  }
}

}  // namespace tambrel
