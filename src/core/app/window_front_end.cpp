/*
 * Supplies the windows that stand in while none are registered: each opening does nothing, its
 * callbacks are dropped without being called, and IsShown answers false for each popup.
 */
#include "core/app/window_front_end.h"

namespace tambrel {
namespace {

class NoWindows final : public WindowFrontEnd {
 public:
  void OpenServerPopup(UISystemPopupData) override {}
  void OpenMessage(std::string, Callback<>) override {}
  void OpenQuestion(std::string, Callback<>, Callback<>) override {}
  void OpenNotice(std::string) override {}
  void OpenAdvert(Callback<>, Callback<>) override {}
  bool IsShown(const SystemPopupManager&, KeptPopup) override { return false; }
  void DestroyKeptPopups(SystemPopupManager&) override {}
};

const WindowFrontEnd::StandIn<NoWindows> kNoWindows;

}  // namespace

}  // namespace tambrel
