#pragma once

#include <string_view>

#include "engine/scene/ref.h"

namespace tambrel {

class UIGameBossIntro;
class UIGameStartBoss;
class UIResultBoss;

// What the HUD of a boss stage loads once into the HUD root's panels, whichever the boss: the start banner, and the
// result screen, shown and waiting for its animations.
void LoadBossStartAndResult(Ref<UIGameStartBoss>& banner, Ref<UIResultBoss>& result);
// The boss's own intro, ended at once and filled with its data until the opening plays it.
void LoadBossIntro(Ref<UIGameBossIntro>& intro, std::string_view path);

}  // namespace tambrel
