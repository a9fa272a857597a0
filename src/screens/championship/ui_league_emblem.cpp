/*
 * Puts a league's sprite on the icons and sets its numeral at the height that belongs to the
 * league's step.
 */
#include "screens/championship/ui_league_emblem.h"

#include "core/resources/ui_util.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"

namespace tambrel {

DEFINE_COMPONENT(UILeagueEmblem) { FIELDS(sprIcons, lblNumber, numberHeights); }

void UILeagueEmblem::Show(int league) {
  for (const Ref<Image>& icon : sprIcons) icon->SetSprite(UIUtil::GetChampionshipLeagueIconSpriteName(league));
  lblNumber->SetText(UIUtil::GetChampionshipLeagueNumberText(league));
  // Steps count from 1: step 1 reads numberHeights[0], and step 0 or one past the list puts the
  // numeral at 0.
  const int step = UIUtil::GetChampionshipLeagueStep(league);
  lblNumber->GetNode().SetLocalPosition(0,
                                        step >= 1 && step <= std::ssize(numberHeights) ? numberHeights[step - 1] : 0);
}

}  // namespace tambrel
