/*
 * Registers the practice curtain, which has no fields to bind.
 */
#include "screens/modes/ui_popup_practice_loading.h"

namespace tambrel {

DEFINE_COMPONENT(UIPopupPracticeLoading) {}

}  // namespace tambrel
