#pragma once

#include "pack/plan.h"

namespace tambrel::pack {

// Joins the *.texts files into the game, system and nickname text tables, one asset for each language.
void PlanTexts(const Sources& sources, Plan& plan);

}  // namespace tambrel::pack
