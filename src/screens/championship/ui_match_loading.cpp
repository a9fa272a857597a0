#include "screens/championship/ui_match_loading.h"

#include "app/system_popup_manager.h"

namespace tambrel {

Ref<UIMatchLoading> UIMatchLoading::Instance() {
  const auto popups = SystemPopupManager::Instance();
  return popups ? popups->matchPopup : Ref<UIMatchLoading>();
}

}  // namespace tambrel
