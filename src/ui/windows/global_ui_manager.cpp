/*
 * Defines the overlay stack, which adds no fields to PopupStack's.
 */
#include "ui/windows/global_ui_manager.h"

namespace tambrel {

DEFINE_COMPONENT(GlobalUIManager) {}

}  // namespace tambrel
