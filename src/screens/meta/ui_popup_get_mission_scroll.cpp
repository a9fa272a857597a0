/*
 * Shows one acquired mission as a scroll and takes it from unrolled to gone, with animationStep
 * recording how far it has come. Open fills the widgets in the plain look and plays the opening
 * clip. Taps and the back key reach NextStepImmediate, which turns a golden scroll gold and then
 * plays the closing clip. That clip's event calls AbsorbMissionScroll, whose flying or shrinking
 * task ends by closing the popup. Close stops the running tasks before it tells the caller.
 */
#include "screens/meta/ui_popup_get_mission_scroll.h"

#include <algorithm>
#include <utility>

#include "core/app/audio/audio_manager.h"
#include "core/app/math_datas.h"
#include "core/app/system_popup_manager.h"
#include "core/app/util.h"
#include "core/resources/text_data_manager.h"
#include "engine/animation/animator.h"
#include "engine/base/format.h"
#include "engine/effects/particle_emitter.h"
#include "engine/scene/time.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "engine/widgets/panel.h"
#include "engine/widgets/slider.h"
#include "screens/lobby/lobby.h"
#include "ui/currency/ui_reward.h"
#include "ui/effects/ui_effect.h"
#include "ui/widgets/ui_timer.h"

namespace tambrel {
namespace {

// Where the rolled scroll ends its flight: the mission button of the top bar, and beyond.
constexpr float kFlyToX = 580;
constexpr float kFlyFromY = -8;
// A change from the start value, not an end value: the flight rises from -8 by 368 to 360. In the
// same way kFlyShrink takes the scale from 1 down to 0.3.
constexpr float kFlyRiseY = 368;
constexpr float kFlyShrink = -0.7f;
constexpr float kFlyTurns = 1080;
constexpr float kGuildShrinkSec = 0.5f;
constexpr float kGoldUpgradeSec = 0.2f;
constexpr Vec3 kScrollIconEffectAt{0, -8, 0};
// From one reward to the next.
constexpr float kRewardStep = 96;

struct ScrollLook {
  const char* background;
  const char* backgroundColor;
  const char* background2Color;
  const char* foregroundColor;
  // Left to right over the foreground; none when empty.
  const char* gradientFrom;
  // Read only when gradientFrom is not empty.
  const char* gradientTo;
  const char* timerColor;
  const char* scrollIcon;
  const char* deco;
};

constexpr ScrollLook kGuildLook{
    "Popup_Scroll_Bg_01",           "ac95ff", "ac95ff", "9d82ff", "", "", "9d82ff", "nomal_roll",
    "Popup_Scroll_Guild_DecoNormal"};
constexpr ScrollLook kGuildGoldLook{
    "Popup_Scroll_Bg_01", "fac82f", "fac82f", "efbb1d", "", "", "efbb1d", "gold_roll", "Popup_Scroll_Guild_DecoGold"};
constexpr ScrollLook kSpecialLook{
    "Popup_Scroll_Bg_Special", "ffffff", "ebf2ff", "ffffff", "ff5269", "ff9854", "ff9754", "Special_roll",
    "Popup_Scroll_DecoSpecial"};
constexpr ScrollLook kNormalLook{"Popup_Scroll_Bg_01",     "3aa5ff", "289dff", "21b8ff", "", "", "48a6f5", "nomal_roll",
                                 "Popup_Scroll_DecoNormal"};
constexpr ScrollLook kNormalGoldLook{
    "Popup_Scroll_Bg_01", "fac82f", "fac82f", "efbb1d", "", "", "efbb1d", "gold_roll", "Popup_Scroll_DecoGold"};

// Guild missions come first; special ones ignore the gold.
const ScrollLook& LookOf(const MissionData& mission, bool isGold) {
  if (mission.IsGuildMission()) return isGold ? kGuildGoldLook : kGuildLook;
  if (mission.IsSpecialMission()) return kSpecialLook;
  return isGold ? kNormalGoldLook : kNormalLook;
}

// The popup can also be shown where there is no lobby, or one without an audio manager; the system
// popup manager's audio then plays the sound.
void PlaySound(std::string_view name) {
  const Ref<Lobby> lobby = Lobby::Instance();
  if (lobby && lobby->audioManager) return lobby->audioManager->PlaySound(name);
  SystemPopupManager::Instance()->audioManager->PlaySound(name);
}

}  // namespace

DEFINE_COMPONENT(UIPopupGetMissionScroll) {
  FIELDS(btnAbsorb, pnlBackground, sprBackground, sprBackground2, sprScrollIcon, sprScrollDeco, lblTitle, lblDesc,
         lblLeftTimeText, uiTimer, sprTimerIcon, uiRewards, sldProgress, sprForeground, lblProgress);
  FIELDS(scrollMissionAnimator, absorbScroll, goldScrollEff, goldScrollAuraEff, rewardEff, rewardExpEff, absorbEff,
         absorbSpecialEff, scrollIconEff, scrollIconSpecialEff);
  // These methods are called by name from the animation clip, so a renamed method needs the same
  // change in the clip's events.
  EVENTS(PlayScrollCloseSound, ScrollIconEffect, AbsorbMissionScroll, PlayAbsorbSound, OnCompleteCountRewardExp);
}

void UIPopupGetMissionScroll::OnStart() {
  Base::OnStart();
  btnAbsorb->SetPlaySound("");
  btnAbsorb->SetDelegateOnClick({this, &UIPopupGetMissionScroll::NextStepImmediate});
}

void UIPopupGetMissionScroll::OnDestroy() {
  missionData.reset();
  onComepleteCloseProcess = {};
  Base::OnDestroy();
}

void UIPopupGetMissionScroll::Open(const std::shared_ptr<MissionData>& record, OnComepleteCloseProcess onClosed) {
  Base::Open();
  // Stored before the check for a null record, because Close runs it: the caller hears back even
  // when there was nothing to show.
  onComepleteCloseProcess = std::move(onClosed);
  missionData = record;
  animationStep = 0;
  // GoldUpgradeProcess disables the button and enables it again only at its end. If a close cut it
  // short, the button would otherwise stay dead in this opening.
  btnAbsorb->SetButtonEnabled(true);
  goldUpgrade.Stop();
  if (!missionData) return Close();
  const MissionData& shown = *missionData;

  const int rewardCount = static_cast<int>(std::min(shown.rewardDatas.size(), uiRewards.size()));
  // Rewards beyond the number of slots are not shown, and spare slots are hidden. Three rewards
  // stand at -96, 0 and 96, two at -48 and 48.
  for (int slot = 0; slot < std::ssize(uiRewards); ++slot) {
    const bool hasReward = slot < rewardCount;
    uiRewards[slot]->GetNode().SetActive(hasReward);
    if (!hasReward) continue;
    uiRewards[slot]->RefreshData(shown.rewardDatas[slot]);
    // The shown rewards stand together in the middle.
    uiRewards[slot]->GetNode().SetLocalX((static_cast<float>(slot) - static_cast<float>(rewardCount - 1) * 0.5f) *
                                         kRewardStep);
  }
  lblTitle->SetText(shown.GetMissionTitle());
  lblDesc->SetText(shown.GetMissionDesc());
  lblLeftTimeText->SetText(TextDataManager::GetText("TEXT_COMMON_LEFT_SEC"));
  // A goal of zero gives an empty bar instead of a division by zero; 3 of 12 gives 0.25.
  sldProgress->SetValue(shown.goal > 0 ? static_cast<float>(shown.progress) / static_cast<float>(shown.goal) : 0);
  lblProgress->SetText(Format("{0} / {1}", shown.progress, shown.goal));

  uiTimer->RefreshTimeOnce(shown.leftSec);

  // Even a golden mission opens in its plain look, as the change to gold belongs to the first tap.
  RefreshWidgets(false);
  ResetAbsorbScroll();
  // The window is used again for later missions, so its effects are initialised at the first
  // opening only.
  if (!isEffectsMade) {
    for (const Ref<UIEffect>& effect : {goldScrollEff, goldScrollAuraEff, rewardEff, rewardExpEff, absorbEff,
                                        absorbSpecialEff, scrollIconEff, scrollIconSpecialEff}) {
      effect->Init();
    }
    isEffectsMade = true;
  }

  // Shown again, the animator starts its clip from the beginning.
  Node& animated = scrollMissionAnimator->GetNode();
  if (animated.IsActiveSelf()) {
    animated.SetActive(false);
    animated.SetActive(true);
  }
  scrollMissionAnimator->Play("PopupUI_MissionScroll_Activate");
  PlaySound("SFX_EFFECT_SCROLL_OPEN");
}

// Writes everything that differs between looks, so no part of an earlier mission's look remains.
// missionData must be set.
void UIPopupGetMissionScroll::RefreshWidgets(bool isGold) {
  const ScrollLook& look = LookOf(*missionData, isGold);
  sprBackground->SetSprite(look.background);
  sprBackground->color = Util::HexToColor(look.backgroundColor);
  sprBackground2->color = Util::HexToColor(look.background2Color);
  sprForeground->color = Util::HexToColor(look.foregroundColor);
  // The gradient is written even when the look has none, as white at both ends; otherwise a
  // special mission's gradient would stay on the next scroll.
  const bool hasGradient = *look.gradientFrom != '\0';
  sprForeground->gradientLeft = Util::HexToColor(hasGradient ? look.gradientFrom : "ffffff");
  sprForeground->gradientRight = Util::HexToColor(hasGradient ? look.gradientTo : "ffffff");
  const Color timerColor = Util::HexToColor(look.timerColor);
  sprTimerIcon->color = timerColor;
  lblLeftTimeText->color = timerColor;
  uiTimer->lblTime->color = timerColor;
  sprScrollIcon->SetSprite(look.scrollIcon);
  sprScrollDeco->SetSprite(look.deco);
}

void UIPopupGetMissionScroll::ResetAbsorbScroll() {
  // The task has to stop first, or it would move the scroll again after the reset. The reset then
  // undoes the hidden, shrunken or turned state that the last closing left.
  absorbing.Stop();
  absorbScroll->SetActive(true);
  absorbScroll->ResetLocalPose();
}

void UIPopupGetMissionScroll::NextStepImmediate() {
  if (!missionData) return Close();
  switch (animationStep) {
    // The first tap cuts the opening clip short and goes to the idle one. A plain scroll is then
    // ready to roll up, while a golden one stays at step 0 until its upgrade has finished.
    case 0:
      scrollMissionAnimator->Play("PopupUI_MissionScroll_Idle");
      if (missionData->isGolden) {
        goldUpgrade.Restart(GoldUpgradeProcess());
      } else {
        animationStep = 1;
      }
      uiTimer->RefreshTimeOnce(missionData->leftSec);
      break;
    case 1:
      animationStep = 2;
      // The aura was set to loop when the scroll turned gold; without looping it can run out while
      // the scroll rolls up.
      SetAuraLooping(false);
      scrollMissionAnimator->Play("PopupUI_MissionScroll_Close");
      break;
    // A tap during the roll-up closes at once and skips the rest of the flight.
    default: Close(); break;
  }
}

void UIPopupGetMissionScroll::CloseByEscape() {
  // The back key does not pass through the button, so the button's lock has to be checked here.
  if (btnAbsorb->IsButtonEnabled()) NextStepImmediate();
}

Task UIPopupGetMissionScroll::GoldUpgradeProcess() {
  btnAbsorb->SetButtonEnabled(false);
  RefreshWidgets(true);
  PlaySound("SFX_EFFECT_SCROLL_GRADE");
  goldScrollEff->StartEffect(true);
  goldScrollAuraEff->StartEffect(true);
  SetAuraLooping(true);
  co_await Seconds(kGoldUpgradeSec);
  // The step and the button change together after the wait, so a tap cannot start the upgrade
  // twice.
  animationStep = 1;
  btnAbsorb->SetButtonEnabled(true);
}

// Looping is a setting of each emitter, so all emitters below the effect's node are visited.
void UIPopupGetMissionScroll::SetAuraLooping(bool loop) {
  for (const auto& emitter : goldScrollAuraEff->GetNode().GetComponentsInChildren<ParticleEmitter>()) {
    emitter->loop = loop;
  }
}

void UIPopupGetMissionScroll::PlayScrollCloseSound() { PlaySound("SFX_EFFECT_SCROLL_CLOSE"); }

void UIPopupGetMissionScroll::ScrollIconEffect() {
  const bool isSpecial = missionData && missionData->IsSpecialMission();
  const Ref<UIEffect>& effect = isSpecial ? scrollIconSpecialEff : scrollIconEff;
  effect->GetNode().SetLocalPosition(kScrollIconEffectAt);
  effect->StartEffect(true);
}

void UIPopupGetMissionScroll::AbsorbMissionScroll() {
  if (!missionData) return;
  // A guild mission gets neither the flying sound nor the absorb effect.
  if (missionData->IsGuildMission()) return absorbing.Restart(ShrinkProcess());
  (missionData->IsSpecialMission() ? absorbSpecialEff : absorbEff)->StartEffect(true);
  PlaySound("SFX_EFFECT_SCROLL_FLY");
  absorbing.Restart(AbsorbProcess());
}

Task UIPopupGetMissionScroll::ShrinkProcess() {
  const float startTime = Time::Now();
  while (Time::Now() - startTime < kGuildShrinkSec) {
    // The scale swells a little above 1 before it falls towards 0. The loop may end just short of
    // 0, so the scroll is hidden afterwards.
    const float scale = MathDatas::easeInBack(Time::Now() - startTime, 1, -1, 1, kGuildShrinkSec);
    absorbScroll->SetLocalScale(Vec3(scale));
    co_await NextFrame();
  }
  absorbScroll->SetActive(false);
  co_await Seconds(0.25f);
  // Must stay last, because Close stops the slot in which this very task runs.
  Close();
}

Task UIPopupGetMissionScroll::AbsorbProcess() {
  const float startTime = Time::Now();
  for (;;) {
    // Time is capped so that the last pass draws the exact end pose: a frame at 1.03 s counts as
    // 1.0 and then leaves the loop. Easing out sideways and in upwards bends the path, first
    // across and then up.
    const float t = std::min(Time::Now() - startTime, ABSORB_SCROLL_SEC);
    absorbScroll->SetLocalPosition(MathDatas::easeOut(t, 0, kFlyToX, 1, ABSORB_SCROLL_SEC),
                                   MathDatas::easeIn(t, kFlyFromY, kFlyRiseY, 1, ABSORB_SCROLL_SEC));
    absorbScroll->SetLocalScale(Vec3(MathDatas::easeIn(t, 1, kFlyShrink, 1, ABSORB_SCROLL_SEC)));
    absorbScroll->SetLocalAngle(MathDatas::easeIn(t, 0, kFlyTurns, 1, ABSORB_SCROLL_SEC));
    if (t >= ABSORB_SCROLL_SEC) break;
    co_await NextFrame();
  }
  absorbScroll->SetActive(false);
  co_await Seconds(0.5f);
  Close();
}

// The callback runs last, after the tasks have stopped and the window has closed. If it ran
// earlier, a scroll that it opened in this same window would be closed again straight away.
void UIPopupGetMissionScroll::Close() {
  goldUpgrade.Stop();
  absorbing.Stop();
  Base::Close();
  // A copy: the callback may open the next scroll, which stores its own.
  const OnComepleteCloseProcess onClosed = onComepleteCloseProcess;
  onClosed();
}

}  // namespace tambrel
