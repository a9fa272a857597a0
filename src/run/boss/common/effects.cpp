// The boss's own effect objects and its dissolve.

#include "engine/animation/skeleton.h"
#include "engine/render/renderer.h"
#include "run/boss/boss_common.h"
#include "run/stage/game_effect.h"

namespace tambrel {

void BossCommon::StopAllEffects() {
  for (const Ref<GameEffect>& effect : effectObjs) {
    if (effect) effect->SetActive(false);
  }
}

// Places one effect relative to its parent. An index out of range or an empty slot is ignored.
void BossCommon::EffectObjsRenderPos(int index, float x, float y, float z, float rot, float scaleX, float scaleY) {
  if (index < 0 || static_cast<size_t>(index) >= effectObjs.size() || !effectObjs[index]) return;
  Node& node = effectObjs[index]->GetNode();
  effectPos = {x, y, z};
  // A scaleX of 0 means that the scale stays as it is, and scaleY is then ignored too. The z of
  // effectScale is not touched here.
  if (scaleX != 0) {
    effectScale.x = scaleX;
    effectScale.y = scaleY;
    node.SetLocalScale(effectScale);
  }
  node.SetLocalPosition(effectPos);
  node.SetLocalEuler({0, 0, rot});
}

void BossCommon::ChangeDissolveValue(float value) {
  if (!spineRenderer) return;
  // A skeleton split into parts is drawn by each of them.
  if (const Ref<Skeleton> skeleton = spineRenderer.As<Skeleton>()) {
    // With a skeleton, the value goes to its parts alone and not to the skeleton's own shader
    // values.
    for (const Ref<Renderer>& part : skeleton->Parts()) part->shaderValues.SetFloat("_DissolveAmount", value);
  } else {
    spineRenderer->shaderValues.SetFloat("_DissolveAmount", value);
  }
}

}  // namespace tambrel
