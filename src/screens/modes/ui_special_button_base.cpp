/*
 * Holds what the mode buttons share: the locked look, the countdown, the card flip and the release
 * that is played once. A subclass supplies its level and texts through LockInfo and its own
 * RefreshData and OnClick. The lock depends on both the player's level and a confirmation stored
 * in GameOptions, which CheckReleaseAnimation sets. The release clip's events then cover the card
 * and flip it face up.
 */
#include <algorithm>
#include <utility>

#include "core/app/audio/audio_manager.h"
#include "core/app/game_options.h"
#include "core/app/math_datas.h"
#include "core/resources/text_data_manager.h"
#include "core/web/state/game_data.h"
#include "core/web/web_server/web_server.h"
#include "engine/animation/animator.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "screens/lobby/lobby.h"
#include "screens/modes/ui_popup_special_loading.h"
#include "screens/modes/ui_special_button.h"
#include "ui/effects/ui_effect.h"
#include "ui/interval.h"
#include "ui/widgets/ui_custom_button.h"
#include "ui/widgets/ui_timer.h"

namespace tambrel {
namespace {

using TextDataManager::GetText;

// The gap between the state's mark and the time, which stand this far below the button's middle.
constexpr float kStateGap = 15;
constexpr float kStateY = -109;

}  // namespace

DEFINE_COMPONENT(UISpecialButtonBase) {
  FIELDS(animator, objBadges, sprFlipCover, uiEffectLevel, uiEffectBackground, btnSelect, objLock, lblLockTitle,
         lblLockLevel, sprLockGauge, sprLockLevel, lblLockDesc, objUnlock, lblTitle, objState, sprState, lblState,
         lblTimeCaption, uiTimer, lblDesc);
  EVENTS(OnCompleteReleaseEffect, OnCompleteReleaseAnimation);
}

// OnClick is virtual, so the pointer to member reaches the subclass's version.
void UISpecialButtonBase::OnStart() { btnSelect->SetDelegateOnClick({this, &UISpecialButtonBase::OnClick}); }

// Reaching the level is not enough: until the release has been confirmed, the button still counts
// as locked, and RefreshLock keeps the locked look ready for the release to start from.
bool UISpecialButtonBase::IsUnlocked() const {
  const Lock& lock = LockInfo();
  return GameData::Get().level >= lock.level && GameOptions::IsConfirmedSpecialUlockAnimation(lock.modeName);
}

bool UISpecialButtonBase::RefreshLock() {
  if (IsUnlocked()) return false;
  const Lock& lock = LockInfo();
  objLock->SetActive(true);
  objUnlock->SetActive(false);
  const bool isJapanese = GameOptions::GetLanguageCode() == GameOptions::kJapanese;
  lblLockTitle->fontStyle = isJapanese ? FontStyle::Italic : FontStyle::Normal;
  lblLockTitle->SetText(GetText(lock.title));
  lblLockLevel->SetText(std::to_string(lock.level));
  // The cast avoids an integer division, which would give 0 below the level. Level 5 of 20 fills
  // 0.25, and level 25 is held at 1.
  sprLockGauge->fillAmount = std::clamp(static_cast<float>(GameData::Get().level) / lock.level, 0.0f, 1.0f);
  sprLockLevel->SetGrey(true);
  lblLockDesc->SetText(GetText(lock.desc));
  PlayLockButton();
  return true;
}

void UISpecialButtonBase::SetState(bool isRunning, std::string_view text, std::string_view timeCaption) {
  sprState->color = *Color::FromHex(isRunning ? "ff4536" : "cfd6e6");
  lblState->SetText(GetText(text));
  lblTimeCaption->SetText(GetText(timeCaption));
}

void UISpecialButtonBase::StartCountdown(int deadline) {
  uiTimer->Init(deadline, {this, &UISpecialButtonBase::OnCompleteTimer}, {this, &UISpecialButtonBase::OnUpdateTimer});
}

// The state's mark stays left of the centred time.
void UISpecialButtonBase::OnUpdateTimer() {
  // Runs as the timer's update callback because the width changes with the text. A time 80 wide
  // puts the mark at -40 - 15 = -55.
  objState->SetLocalPosition(-uiTimer->lblTime->Size().x / 2 - kStateGap, kStateY);
}

void UISpecialButtonBase::OnCompleteTimer() {
  WebServer::Instance()->SendRequestSpecialData({this,
                                                 [] {
                                                   // The lobby may be gone by the time the answer
                                                   // arrives, hence the test.
                                                   if (const Ref<Lobby> lobby = Lobby::Instance())
                                                     lobby->RefreshMenuDatas();
                                                 }},
                                                {});
}

void UISpecialButtonBase::OpenCurtain(Callback<> onCovered) {
  UIPopupSpecialLoading::Instance()->Open(GetNode().LocalPosition(), std::move(onCovered));
}

void UISpecialButtonBase::CheckReleaseAnimation() {
  const Lock& lock = LockInfo();
  if (GameData::Get().level < lock.level || GameOptions::IsConfirmedSpecialUlockAnimation(lock.modeName)) return;
  // Confirmed before the refresh, since IsUnlocked reads this flag and RefreshData would otherwise
  // still find the button locked. It also makes the test above return on later calls, so the
  // release plays once.
  GameOptions::SetConfirmSpecialUnlockAnimation(lock.modeName);
  RefreshData();
  PlayReleaseButton();
}

// ---- Looks

void UISpecialButtonBase::SetCover() {
  sprFlipCover->SetActive(true);
  for (const Ref<Node>& badge : objBadges) badge->SetActive(false);
}

void UISpecialButtonBase::StartFlip(OnCompleteFlip onComplete) {
  onCompleteFlip = std::move(onComplete);
  flip.Restart(FlipProcess());
}

Task UISpecialButtonBase::FlipProcess() {
  sprFlipCover->SetActive(true);
  for (const Interval span(kFlipOutSec); span.IsRunning(); co_await NextFrame()) {
    // Narrows the card from full width towards 0 by easing from 1 with a change of -1.
    GetNode().SetLocalScale(MathDatas::easeIn(span.Elapsed(), 1, -1, 2, kFlipOutSec), 1);
  }
  // The cover is removed at zero width, where the change of face can't be seen. The loop may end
  // slightly short of zero, so the scale is set exactly.
  GetNode().SetLocalScale(0, 1);
  sprFlipCover->SetActive(false);
  for (const Interval span(kFlipInSec); span.IsRunning(); co_await NextFrame()) {
    GetNode().SetLocalScale(MathDatas::easeOut(span.Elapsed(), 0, 1, 1, kFlipInSec), 1);
  }
  GetNode().SetLocalScale(Vec3(1));
  for (const Ref<Node>& badge : objBadges) badge->SetActive(true);
  // The member is emptied before the call, so a callback that starts another flip can store its
  // own without losing it here.
  std::exchange(onCompleteFlip, {})();
}

// Puts the card in the state a finished flip leaves, face up at full scale with its badges, but
// does not run the completion callback.
void UISpecialButtonBase::StopFlip() {
  flip.Stop();
  GetNode().SetLocalScale(Vec3(1));
  sprFlipCover->SetActive(false);
  for (const Ref<Node>& badge : objBadges) badge->SetActive(true);
}

void UISpecialButtonBase::InitEffects() {
  uiEffectLevel->Init();
  uiEffectBackground->Init();
}

void UISpecialButtonBase::PlayLockButton() { animator->Play("UISpecialButton_Lock"); }

void UISpecialButtonBase::PlayUnlockButton() { animator->Play("UISpecialButton_Unlock"); }

void UISpecialButtonBase::PlayReleaseButton() {
  animator->Play("UISpecialButton_Release");
  uiEffectLevel->StartEffect(false);
  uiEffectBackground->StartEffect(false);
  Lobby::Instance()->audioManager->PlaySound("SFX_UI_UNLOCK_SPECIALMODE");
}

void UISpecialButtonBase::OnCompleteReleaseEffect() { sprFlipCover->SetActive(true); }

void UISpecialButtonBase::OnCompleteReleaseAnimation() {
  // Hides the badges as well as covering the card; the flip brings them back when it ends.
  SetCover();
  StartFlip();
}

}  // namespace tambrel
