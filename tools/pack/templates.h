#pragma once

#include "pack/plan.h"

namespace tambrel::pack {

// Packs each *.prefab.xml as a template.
void PlanTemplates(const Sources& sources, Plan& plan);
// Joins the *.styles.xml files into one.
void PlanStyles(const Sources& sources, Plan& plan);
// Lists the built-in templates below AssetResources/. Runs after everything that makes templates.
void PlanResourceIndex(Plan& plan);

}  // namespace tambrel::pack
