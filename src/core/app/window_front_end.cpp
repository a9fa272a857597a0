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

NoWindows noWindows;
constinit WindowFrontEnd* installed = nullptr;

}  // namespace

WindowFrontEnd& WindowFrontEnd::Current() { return installed ? *installed : noWindows; }

void WindowFrontEnd::Install(WindowFrontEnd& frontEnd) { installed = &frontEnd; }

}  // namespace tambrel
