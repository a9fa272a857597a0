/*
 * Gives the mode buttons their common title, tap and entrance. A derived class calls InitButton
 * from its own Init and then fills lblDesc itself, which is not touched here. StartAppearProcess
 * is separate and moves only the button's node.
 */
#include "screens/lobby/home/ui_lobby_button_base.h"

#include <string_view>
#include <utility>

#include "core/app/math_datas.h"
#include "core/resources/text_data_manager.h"
#include "engine/widgets/label.h"
#include "ui/effects/ui_effect.h"
#include "ui/interval.h"
#include "ui/widgets/ui_custom_button.h"

namespace tambrel {
namespace {

constexpr float kAppearDistance = 600;
constexpr float kAppearSeconds = 0.2f;

}  // namespace

DEFINE_COMPONENT(UILobbyButtonBase) { FIELDS(btnBase, uiEffectButton, lblTitle, lblDesc); }

void UILobbyButtonBase::InitButton(std::string_view titleKey, Callback<> onClick) {
  btnBase->SetDelegateOnClick(std::move(onClick));
  lblTitle->SetText(TextDataManager::GetText(titleKey));
  lblTitle->GetNode().SetLocalPosition(0, TextDataManager::IsJapanese() ? 21 : 24);
  uiEffectButton->StartEffect(false);
}

void UILobbyButtonBase::StartAppearProcess(float delay, Callback<> onComplete) {
  // The slot holds one slide, so a new start takes the place of one that is still under way.
  appearing.Restart(ButtonAppearProcess(delay, std::move(onComplete)));
}

Task UILobbyButtonBase::ButtonAppearProcess(float delay, Callback<> onComplete) {
  // Set before the delay, so that the button waits at 600 to the right instead of showing at rest
  // and then jumping.
  GetNode().SetLocalPosition(kAppearDistance, 0);
  co_await Seconds(delay);
  for (const Interval span(kAppearSeconds); span.IsRunning(); co_await NextFrame()) {
    GetNode().SetLocalX(MathDatas::easeOutBack(span.Elapsed(), kAppearDistance, -kAppearDistance, 1, kAppearSeconds));
  }
  // The easing overshoots and the last frame seldom falls on the exact end, so the resting place
  // is set outright.
  GetNode().SetLocalX(0);
  onComplete();
}

}  // namespace tambrel
