#pragma once

#include "pack/plan.h"
#include "pack/source.h"

// Each of these source files is also an audio pack: a template of the file's name that lists its clips.
namespace tambrel::pack {

// A "*.tune" file is one clip.
void PlanTunes(const Sources& sources, Plan& plan);
// A "*.sounds" file is a clip for each effect in it.
void PlanEffects(const Sources& sources, Plan& plan);

}  // namespace tambrel::pack
