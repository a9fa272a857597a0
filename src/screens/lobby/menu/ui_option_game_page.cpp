/*
 * Connects the volume sliders and the setting toggles to the stored game options. Refresh copies
 * the stored values into the widgets and hands each toggle its handler; OnStart wires the sliders.
 * A toggle does not move its own marker on a tap, so each handler decides when to call SetToggle:
 * at once, after the server's answer, or not at all where the title scene is loaded instead.
 */
#include "screens/lobby/menu/ui_option_game_page.h"

#include "core/app/audio/audio_manager.h"
#include "core/app/game_options.h"
#include "core/app/scene_manager.h"
#include "core/app/system_popup_manager.h"
#include "core/resources/text_data_manager.h"
#include "core/web/web_server/web_server.h"
#include "engine/widgets/label.h"
#include "engine/widgets/slider.h"
#include "run/stage/video_guide_manager.h"
#include "screens/lobby/lobby.h"
#include "screens/lobby/menu/ui_popup_option_toggle.h"
#include "ui/widgets/ui_custom_button.h"
#include "ui/windows/ui_system_popup.h"

namespace tambrel {
namespace {

using TextDataManager::GetText;

// For the settings that take effect at the title.
Callback<int> StoreAndRestartIfConfirmed(const char* questionKey, void (*store)(int)) {
  // Only the pointer to the key is captured, so the key must outlive the callback, as a string
  // literal does.
  return [questionKey, store](int index) {
    const auto restart = [store, index] {
      // Stored before the title scene is loaded, so that the title starts with the new value.
      store(index);
      SceneManager::Instance()->LoadTitleScene();
    };
    // Until the player agrees, nothing is stored and SetToggle is not called, so declining leaves
    // the marker on the old choice.
    UISystemPopup::Instance()->Open(GetText(questionKey), [] {}, restart);
  };
}

}  // namespace

DEFINE_COMPONENT(UIOptionGamePage) {
  FIELDS(lblBGM, lblSFX, sldBGM, sldSFX, tgLanguage, tgVideoGuide, tgPerformance, tgResolution, tgSkillButtonDirection,
         tgPush, tgSkillButtonHardLanding);
}

void UIOptionGamePage::OnStart() {
  // Dragging changes only what is heard from the lobby's audio manager; the value that Refresh
  // reads back is set when the drag ends.
  sldBGM->onChange.Add([](float volume) { Lobby::Instance()->audioManager->SetVolumeBGM(volume); });
  sldBGM->onDragFinished = {this, &Self::OnDragFinishedBGM};
  sldSFX->onChange.Add(&AudioManager::SetVolumeSound);
  sldSFX->onDragFinished = {this, &Self::OnDragFinishedSFX};
}

void UIOptionGamePage::Refresh() {
  using namespace GameOptions;
  lblBGM->SetText(GetText("POPUP_OPTION_BGM"));
  lblSFX->SetText(GetText("POPUP_OPTION_SFX"));
  sldBGM->SetValue(AudioManager::GetVolumeBgm());
  sldSFX->SetValue(AudioManager::GetVolumeSound());

  tgLanguage->Init(GetLanguageOptionIndex(),
                   StoreAndRestartIfConfirmed("POPUP_OPTION_LANGUAGE_CONFIRM", SetLanguageOption),
                   "POPUP_OPTION_LANGUAGE");
  // The bool becomes the index: off is choice 0 and on is choice 1.
  tgVideoGuide->Init(IsVideoGuidePopupOn(), {this, &Self::OnChooseVideoGuide}, "POPUP_OPTION_VIDEO_GUIDE");
  tgPerformance->Init(GetGamePerformanceLevel(),
                      StoreAndRestartIfConfirmed("UI_OPTION_QUALITY_TEXTURE_DOWNLOAD", SetGamePerformanceLevel),
                      "POPUP_OPTION_PERFORMANCE");
  tgResolution->Init(GetResolutionIndex(), {this, &Self::OnChooseResolution}, "POPUP_OPTION_RESOLUTION");
  // Left is choice 0, the reverse of what a plain bool would give, and
  // OnChooseSkillButtonDirection must keep the same mapping.
  tgSkillButtonDirection->Init(IsLeftDirectionInGameSkillButton() ? 0 : 1, {this, &Self::OnChooseSkillButtonDirection},
                               "POPUP_OPTION_SKILL_BUTTON_DIRECTION");
  tgPush->Init(IsAllowPush(), {this, &Self::OnChoosePush}, "POPUP_OPTION_PUSH");
  tgSkillButtonHardLanding->Init(IsInGameActiveHardLandingButton(), {this, &Self::OnChooseHardLanding},
                                 "POPUP_OPTION_SKILL_BUTTON_HARD_LANDING");
}

void UIOptionGamePage::OnChooseVideoGuide(int index) {
  tgVideoGuide->SetToggle(index);
  // Flips the stored value without looking at the index. This agrees with the marker because the
  // toggle reports only a choice other than the present one.
  GameOptions::SetVideoGuidePopup(!GameOptions::IsVideoGuidePopupOn());
  if (GameOptions::IsVideoGuidePopupOn()) VideoGuideManager::DeleteAllGuideObjectKeys();
}

void UIOptionGamePage::OnChooseResolution(int index) {
  tgResolution->SetToggle(index);
  GameOptions::SetResolution(index);
}

void UIOptionGamePage::OnChooseSkillButtonDirection(int index) {
  tgSkillButtonDirection->SetToggle(index);
  GameOptions::SetInGameSkillButtonDirection(index == 0);
}

void UIOptionGamePage::OnChoosePush(int index) {
  // Runs as the request's callback, so the marker and the stored option stay as they were until
  // then.
  const auto store = [this, index] {
    tgPush->SetToggle(index);
    GameOptions::SetAllowPush(index == 1);
  };
  WebServer::Instance()->SendRequestChangeOption(index == 1 ? "Y" : "N", {this, store});
}

void UIOptionGamePage::OnChooseHardLanding(int index) {
  tgSkillButtonHardLanding->SetToggle(index);
  GameOptions::SetInGameActiveHardLandingButton(index == 1);
}

void UIOptionGamePage::OnDragFinishedBGM() {
  // Two functions whose names differ only in case: the static SetVolumeBgm pairs with the
  // GetVolumeBgm that Refresh reads, and the member SetVolumeBGM acts on the lobby's audio
  // manager.
  AudioManager::SetVolumeBgm(sldBGM->Value());
  Lobby::Instance()->audioManager->SetVolumeBGM(sldBGM->Value());
}

void UIOptionGamePage::OnDragFinishedSFX() {
  SystemPopupManager::Instance()->audioManager->PlaySound(UICustomButton::kPositiveSound);
  AudioManager::SetVolumeSound(sldSFX->Value());
}

}  // namespace tambrel
