/*
 * Lets a run start directly while enough of the term is left, and otherwise holds its start
 * callback until the player presses OK.
 */
#include "run/stage/launch/ui_global_championship_end.h"

#include <utility>

#include "core/web/state/game_data.h"
#include "ui/widgets/captions.h"

namespace tambrel {
namespace {

constexpr int kSafeMinutes = 30;

}  // namespace

DEFINE_COMPONENT(UIGlobalChampionshipEnd) { FIELDS(btnOk, lblText, lblOkText, lblCloseText); }

void UIGlobalChampionshipEnd::StartOrWarn(Callback<> start) {
  // Exactly 30 minutes still starts at once; 29 opens the window.
  if (GameData::Get().GetChampionshResetLeftMinute() >= kSafeMinutes) return start();
  Instance()->Open(std::move(start));
}

void UIGlobalChampionshipEnd::OnStart() {
  Base::OnStart();
  btnOk->SetDelegateOnClick({this, &UIGlobalChampionshipEnd::OnClickOk});
}

void UIGlobalChampionshipEnd::Open(Callback<> start) {
  Base::Open();
  // Replaces a callback kept from an earlier opening.
  onComepleteStartProcess = std::move(start);
  SetCaptions({{lblText, "POPUP_CHAMPIONSHIP_END_WARNING"},
               {lblOkText, "TEXT_COMMON_OK"},
               {lblCloseText, "TEXT_COMMON_CLOSE"}});
}

void UIGlobalChampionshipEnd::OnClickOk() {
  // The start is called before the window closes.
  onComepleteStartProcess();
  Close();
}

}  // namespace tambrel
