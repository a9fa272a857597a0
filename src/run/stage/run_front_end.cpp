#include "run/stage/run_front_end.h"

namespace tambrel {
namespace {

// A run without the screens: nothing plays over it.
class NoScreens final : public RunFrontEnd {
 public:
  bool CanPlayDialogue() override { return false; }
  bool IsDialoguing() override { return false; }
  void PlayDialogue(const std::string&, Dialogue, const std::string&, const std::string&, int, Callback<>) override {}
  bool OpenBoxCards(const Cards&) override { return false; }
};

const RunFrontEnd::StandIn<NoScreens> kNoScreens;

}  // namespace

}  // namespace tambrel
