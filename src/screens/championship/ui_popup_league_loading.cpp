/*
 * Defines the league curtain's component, which lists no fields of its own.
 */
#include "screens/championship/ui_popup_league_loading.h"

namespace tambrel {

DEFINE_COMPONENT(UIPopupLeagueLoading) {}

}  // namespace tambrel
