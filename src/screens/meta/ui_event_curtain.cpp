/*
 * Runs the curtain over a mission event's page as a chain: Open shows the idle clip and the play
 * button, a press starts the opening clip, that clip's event starts the dialogue, and the
 * dialogue's end hides the curtain.
 */
#include "screens/meta/ui_event_curtain.h"

#include "core/app/game_options.h"
#include "core/resources/text_data_manager.h"
#include "engine/animation/animator.h"
#include "engine/widgets/label.h"
#include "screens/episode/dialogue_manager.h"
#include "ui/effects/ui_effect.h"
#include "ui/widgets/ui_custom_button.h"

namespace tambrel {

DEFINE_COMPONENT(UIEventCurtain) {
  FIELDS(btnPlay, lblPlay, animator, uiEffectButton, uiEffectCurtain);
  EVENTS(OnCompleteCurtainAnimation);
}

void UIEventCurtain::OnStart() { btnPlay->SetDelegateOnClick({this, &UIEventCurtain::OnClickPlay}); }

void UIEventCurtain::Open(const std::string& eventId, const std::string& dialogueId) {
  eventID = eventId;
  dialogue = dialogueId;
  GetNode().SetActive(true);
  lblPlay->SetText(TextDataManager::GetText("POPUP_EVENT_CURTAIN_PLAY"));
  btnPlay->SetActive(true);
  animator->Play("UIEventCurtain_Idle");
  uiEffectButton->Init();
  uiEffectButton->StartEffect(true);
  uiEffectCurtain->Init();
}

void UIEventCurtain::Disable() { GetNode().SetActive(false); }

void UIEventCurtain::OnClickPlay() {
  // Recorded on the press, not after the dialogue, so a player who leaves midway has still seen
  // the curtain. UIEventMission asks GameOptions about it before opening one.
  GameOptions::SetMissionEventCurtainValue(eventID, true);
  uiEffectCurtain->StartEffect(true);
  // Without its button the curtain cannot be started twice; Open shows it again.
  btnPlay->SetActive(false);
  uiEffectButton->StopEffect();
  animator->Play("UIEventCurtain_Open");
}

void UIEventCurtain::OnCompleteCurtainAnimation() {
  DialogueManager::Instance()->SetDialogue(dialogue, DialogueManager::DialogueType::INTRO, "C001", "", 1,
                                           {this, &UIEventCurtain::OnCompleteDialogue}, 0, false);
}

void UIEventCurtain::OnCompleteDialogue() { Disable(); }

}  // namespace tambrel
