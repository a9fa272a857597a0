/*
 * Puts overlays on the GlobalUIManager's stack, which must exist by then.
 */
#include "ui/windows/ui_global_base.h"

#include "ui/windows/global_ui_manager.h"

namespace tambrel {

DEFINE_COMPONENT(UIGlobalBase) {}

PopupStack& UIGlobalBase::Stack() const { return *GlobalUIManager::Instance(); }

}  // namespace tambrel
