/*
 * Copies the grey settings and the position of one node into the shader values of the target
 * renderers, so a changed field or a moved node takes effect only with the next RefreshShader
 * call.
 */
#include "run/objects/game_stage_grayer.h"

#include "engine/render/renderer.h"
#include "run/runner/player.h"
#include "run/stage/game_play.h"

namespace tambrel {

DEFINE_COMPONENT(GameStageGrayer) {
  FIELDS(isGray, isColorReverse, curveGrayValue, curveGrayWeight);
  OPTIONAL_FIELDS(grayObj, targetRenderers);
}

void GameStageGrayer::RefreshShader() {
  // Static, so the names are turned into keys once and not on each call.
  static const ShaderValues::Key kIsGray = ShaderValues::KeyOf("_IsCurveGray");
  static const ShaderValues::Key kReverse = ShaderValues::KeyOf("_IsCurveGrayColorReverse");
  static const ShaderValues::Key kX = ShaderValues::KeyOf("_CurveGrayWorldPosX");
  static const ShaderValues::Key kY = ShaderValues::KeyOf("_CurveGrayWorldPosY");
  static const ShaderValues::Key kValue = ShaderValues::KeyOf("_CurveGrayValue");
  static const ShaderValues::Key kWeight = ShaderValues::KeyOf("_CurveGrayWeight");
  if (!IsActiveInHierarchy()) return;
  for (const auto& renderer : targetRenderers) {
    if (!renderer) continue;
    ShaderValues& values = renderer->shaderValues;
    // Written when grey is off too, since otherwise an earlier 1 would stay; the remaining values
    // are then left as they are.
    values.SetFloat(kIsGray, isGray ? 1 : 0);
    if (!isGray) continue;
    // Found on first need and then kept, so later calls follow the same node.
    if (!grayObj) grayObj = GamePlay::Instance()->LocalRunner().shieldRoot;
    values.SetFloat(kReverse, isColorReverse ? 1 : 0);
    values.SetFloat(kX, grayObj->WorldPosition().x);
    values.SetFloat(kY, grayObj->WorldPosition().y);
    values.SetFloat(kValue, curveGrayValue);
    values.SetFloat(kWeight, curveGrayWeight);
  }
}

}  // namespace tambrel
