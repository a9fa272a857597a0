#include "run/hud/ui_game_damage_effect.h"

#include <cmath>

#include "core/app/math_datas.h"
#include "engine/widgets/widget.h"
#include "run/objects/game_time_object.h"

namespace tambrel {

DEFINE_COMPONENT(UIGameDamageEffect) { FIELDS(body, sprites); }

Task UIGameDamageEffect::DamageEffectProcess() {
  body->SetActive(true);
  // In degrees of a sine: from just before its crest down to nothing.
  GameTimeObject angle;
  for (angle.StartTime(0.5f, 100, 80); !angle.IsEndTime(); co_await NextFrame()) {
    for (const Ref<Widget>& sprite : sprites) sprite->SetAlpha(std::abs(MathDatas::Sin(angle.GetLinearValue())));
  }
  // The flash stays shown, clear.
  for (const Ref<Widget>& sprite : sprites) sprite->SetAlpha(0);
}

}  // namespace tambrel
