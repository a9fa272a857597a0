/*
 * Plays a scripted dialogue: it looks up the rows of an id, opens the speakers' windows, shows the
 * rows in a pool of boxes, then closes and calls back. SetDialogue picks an opening task by
 * dialogue type and layout, and each of these ends in ShowFirstLine. From there finished boxes and
 * calls to NextDialogue carry it on until EndDialogue starts DialogueHideProcess. While the cover
 * is up, dataIndex does not move. The panel is loaded at the first dialogue and reused until
 * CleanUpDialogue destroys it.
 */
#include "screens/episode/dialogue_manager.h"

#include <utility>

#include "core/app/essential_object_manager.h"
#include "core/resources/game_tables.h"
#include "core/resources/resource_manager.h"
#include "core/web/state/game_data.h"
#include "engine/animation/tween.h"
#include "engine/render/camera.h"
#include "engine/widgets/image.h"
#include "engine/widgets/panel.h"
#include "engine/widgets/texture_image.h"
#include "records/tables/parsing.h"
#include "run/hud/ui_game_play_base.h"
#include "run/runner/player.h"
#include "run/stage/effects/game_global_effect.h"
#include "run/stage/game_play.h"
#include "screens/episode/ui_dialogue_box.h"
#include "screens/episode/ui_dialogue_panel.h"
#include "screens/episode/ui_preview_dialogue.h"
#include "ui/effects/ui_effect.h"
#include "ui/widgets/ui_custom_button.h"

namespace tambrel {
namespace {

constexpr int kBoxPoolSize = 5;
constexpr float kQuadratic = 2;
// The cover stays this long after the first line, so that early taps cannot skip it.
constexpr float kCoverAfterFirstLineSec = 0.7f;
// What is left of DIALOGUE_TIME once the windows have taken OPEN_TIME, so the first line comes at
// about the time when the speakers' position tween ends.
constexpr float kBoxesToLineSec = DialogueManager::DIALOGUE_TIME - DialogueManager::OPEN_TIME;
constexpr float kStartWaitSec = 3;
constexpr float kTypeBStageWaitSec = 2;
constexpr float kTypeAClipHeight = 350;
constexpr float kTypeAClipWidth = 1500;
constexpr float kTypeCClipHeight = 300;
constexpr float kTypeCClipWidth = 400;
constexpr float kBandHeight = 175;
// Compared exactly, so a window counts as closed only while its clip has this very width.
constexpr float kClosedWindow = 0.01f;
constexpr float kWindowHeight = 800;
// The tutorial's compact layout draws its speakers smaller, in front of the popups.
constexpr float kTutorialPreviewScale = 0.55f;
constexpr float kTutorialCameraDepth = 95.1f;
constexpr Color kDimColor = Color::FromBytes(0, 0, 0, 220);

bool IsRunningStage() { return static_cast<bool>(GamePlay::Instance()); }

}  // namespace

DEFINE_COMPONENT(DialogueManager) {
  FIELDS(uiRoot, mainCam, dialogueCams, uiPreview, previewTweenPos);
  OPTIONAL_FIELDS(abilityEffectSrc);
}

void DialogueManager::OnCreate() {
  if (!ClaimInstance(*this)) return;
  Init();
}

// Back to idle: no rows, and the cameras off. The panel and its boxes are left alone.
void DialogueManager::Init() {
  isDialoguing = false;
  dialougeDatas.clear();
  dialogueId.clear();
  for (const Ref<Camera>& cam : dialogueCams) {
    if (cam) cam->GetNode().SetActive(false);
  }
  mainCam->SetEnabled(false);
}

void DialogueManager::LoadDialoguePanel() {
  dialoguePanel = ResourceManager::LoadResource<UIDialoguePanel>("UIPanel/UIDialoguePanel");
  // The panel stays null after a failed load, which SetDialogue takes as a reason to end at once.
  if (!dialoguePanel) return;
  Node& panelNode = dialoguePanel->GetNode();
  panelNode.SetParent(uiRoot);
  panelNode.ResetLocalPose();
  dialogueTexture = dialoguePanel->dialogueTexture;
  dialogueTextureSecond = dialoguePanel->dialogueTextureSecond;
  dialogueTexturePanel = dialoguePanel->dialogueTexturePanel;
  dialogueTexturePanelSecond = dialoguePanel->dialogueTexturePanelSecond;

  // Cloned only while the list is empty, so loading the panel again does not add a second effect.
  if (effectObjs.empty() && abilityEffectSrc && !uiPreview.empty()) {
    const Ref<Node> effect = abilityEffectSrc->Clone(uiPreview[0]->GetNode(), false);
    effect->ResetLocalPose();
    effect->SetLayerRecursively(Layer::Named("UI"));
    effectObjs.push_back(effect);
  }

  dialogueBoxs.clear();
  const Ref<UIDialogueBox> first = dialoguePanel->dialogueBox;
  dialogueBoxs.push_back(first);
  // The panel's own box is the first of the five; the other four are copies under the same parent
  // and at the same place.
  while (std::ssize(dialogueBoxs) < kBoxPoolSize) {
    const Ref<Node> copy = first->GetNode().Clone(first->GetNode().Parent());
    copy->SetLocalPosition(first->GetNode().LocalPosition());
    copy->SetLocalScale(Vec3(1));
    dialogueBoxs.push_back(copy->GetComponent<UIDialogueBox>());
  }
  // Done after the cloning, so that no copy is taken from a box that has already been initialised.
  for (const Ref<UIDialogueBox>& box : dialogueBoxs) box->Init();
  dialogueBoxIndex = 0;

  // The dialogue cameras draw the speakers at the size the screen shows them.
  const float uiScale = EssentialObjectManager::GetUiScaleFromDefaultRate();
  for (const Ref<Camera>& cam : dialogueCams) {
    // A scale of 0.8 gives a size of 1.25. A scale of 0 would divide by zero, so the camera then
    // keeps the size it has.
    if (cam && uiScale > 0) cam->orthographicSize = 1 / uiScale;
  }
  dialoguePanel->Init();
  panelNode.SetActive(true);
}

// Stores the request, finds the rows and starts the opening that fits the dialogue type and the
// layout. The rest of the work happens in tasks over the following frames, and onComplete runs
// when the closing is over.
void DialogueManager::SetDialogue(const std::string& newDialogueId, DialogueType newDialogueType,
                                  const std::string& newCharId, const std::string& bgCode, int tileCode,
                                  OnCompleteDialogue onComplete, float newEndDelay, bool newTestMode) {
  testMode = newTestMode;
  if (!dialoguePanel) LoadDialoguePanel();
  endDelay = newEndDelay;
  dialogueId = newDialogueId;
  dialogueType = newDialogueType;
  charId = newCharId;
  onCompleteDialogue = std::move(onComplete);
  dataIndex = 0;
  isDialoguing = true;

  dialougeDatas = Tables().GetTextScriptDatas(dialogueId);
  // Without rows or a panel it still goes through EndDialogue, whose closing task runs onComplete,
  // so a caller that waits for the callback is not left hanging.
  if (dialougeDatas.empty() || !dialoguePanel) {
    EndDialogue();
    return;
  }

  // Stays up during the opening; ShowFirstLine takes it down.
  SetCover(true);
  if (dialogueType == DialogueType::INTRO || dialogueType == DialogueType::TUTORIAL) {
    if (const auto essentials = EssentialObjectManager::Instance()) {
      essentials->SetHighPerformanceResolutionMode_LobbyMain();
    }
  }
  for (const Ref<UIPreviewDialogue>& slot : uiPreview) slot->GetNode().SetActive(false);

  // The first row's type decides the layout for the whole dialogue.
  const TextScriptData& first = dialougeDatas.front();
  textScriptType = first.type;
  textScriptSubType = first.subType;
  textScriptTileCode = tileCode;

  const GameData& game = GameData::Get();
  // Test play uses a fixed costume. Otherwise an open character of the player's own appears in its
  // selected costume, and for the rest the character id itself serves as the name.
  if (game.IsTestPlay()) {
    playerName = "C001_C1";
  } else if (const auto owned = game.GetCharacterData(charId); owned && owned->isOpen) {
    playerName = owned->GetCurrentSelectedCostume();
  } else {
    playerName = charId;
  }

  UIDialoguePanel& panel = *dialoguePanel;
  Node& previewGroup = previewTweenPos->GetNode();
  if (dialogueType == DialogueType::TUTORIAL) {
    dialougeTypeIndex = 0;
    tutorialActionProcessA.Restart(TutorialActionProcessA());
    panel.HideDialogueObject();
    if (panel.objTutorialBackGround) panel.objTutorialBackGround->SetActive(true);
    if (panel.objTutiralCamera) {
      panel.objTutiralCamera->SetActive(true);
      panel.dialogueBoxs->SetParent(panel.objTutiralCamera);
      panel.dialogueBoxs->SetLocalPosition(0, 0);
    }
    if (const Ref<Camera> cam = dialogueCams.at(0)) {
      cam->depth = kTutorialCameraDepth;
      cam->target = nullptr;
    }
    previewGroup.SetLocalScale(Vec3(kTutorialPreviewScale));
    for (const Ref<Image>& band : {panel.spr_BackGround_Top, panel.spr_BackGround_Bottom}) {
      if (band) band->GetNode().SetActive(true);
    }
    for (const auto& [effect, band] : {std::pair{panel.bgTopEff, panel.spr_BackGround_Top},
                                       std::pair{panel.bgBottomEff, panel.spr_BackGround_Bottom}}) {
      if (!effect) continue;
      effect->Init();
      if (band) effect->ChangeParticleOrder(band);
      effect->StartEffect(false);
    }
  } else {
    if (textScriptType == TextScriptData::Type::B) {
      // The panel values are the clip widths that the two windows open to, and NextDialogue
      // compares against them to tell whether a window is still opening. The texture values are
      // the widths of the pictures inside.
      dialogueTexturePanelX = 520;
      dialogueTextureSecondPanelX = 620;
      dialogueTextureX = 300;
      dialogueTextureSecondX = 400;
      dialogueTexture->SetWidth(dialogueTextureX);
      dialogueTextureSecond->SetWidth(dialogueTextureSecondX);
      // The film edges stand just outside each texture.
      panel.SetPosFilmEffect(2, -(dialogueTextureX / 2) - 18, 400);
      // The 300 wide texture gets its edges at -168 and 168, the 400 wide one at -218 and 218.
      panel.SetPosFilmEffect(3, dialogueTextureX / 2 + 18, 400);
      panel.SetPosFilmEffect(4, -(dialogueTextureSecondX / 2) - 18, 400);
      panel.SetPosFilmEffect(5, dialogueTextureSecondX / 2 + 18, 400);
    }
    panel.SetPreview(dialogueCams, textScriptType, dialogueId, bgCode);
    if (const auto hud = UIGamePlayBase::Instance()) hud->HideUIGamePlay();
    if (testMode && IsRunningStage()) {
      GamePlay::Instance()->LocalRunner().HitStopTrigger(2, 3, 0, dialogueType == DialogueType::END, "", "front_idle");
    }
    // Only B tilts its first window. The 0 of the other layouts also takes away the tilt that an
    // earlier B dialogue left on the shared panel.
    float firstWindowAngle = 0;
    // dialougeTypeIndex is where the layout's preview slots begin, and OnPlayAnimation adds the
    // character's index to it: character 1 of a B dialogue uses slot 4 + 1 = 5.
    switch (textScriptType) {
      case TextScriptData::Type::A:
        dialougeTypeIndex = 0;
        dialogueActionProcessA.Restart(DialogueActionProcessA());
        break;
      case TextScriptData::Type::B:
        dialougeTypeIndex = 4;
        firstWindowAngle = -15;
        dialogueActionProcessB.Restart(DialogueActionProcessB());
        break;
      case TextScriptData::Type::C:
        dialougeTypeIndex = 6;
        dialogueActionProcessC.Restart(DialogueActionProcessC());
        break;
      case TextScriptData::Type::D:
        // Laid out as A, and opened as A: a dialogue that never opened could only be closed from outside.
        dialougeTypeIndex = 0;
        dialogueActionProcessA.Restart(DialogueActionProcessA());
        break;
    }
    // The panel outlives a dialogue, so what a tutorial may have changed is put back from here on:
    // the camera's depth, the speakers' scale, the bands, and the parent of the boxes.
    if (const Ref<Camera> cam = dialogueCams.at(0)) cam->depth = 0;
    previewGroup.SetLocalScale(Vec3(1));
    for (const Ref<Image>& band : {panel.spr_BackGround_Top, panel.spr_BackGround_Bottom}) {
      if (band) band->GetNode().SetActive(false);
    }
    if (panel.objTutorialBackGround) panel.objTutorialBackGround->SetActive(false);
    if (panel.objTutiralCamera) panel.objTutiralCamera->SetActive(false);
    panel.dialogueBoxs->SetParent(panel.GetNode());
    panel.dialogueBoxs->SetLocalPosition(0, 0);
    dialogueTexturePanel->GetNode().SetLocalPosition(0, 0);
    dialogueTexturePanel->GetNode().SetLocalAngle(firstWindowAngle);
  }
  InGameDialogue();
}

// A panel without a cover object counts as uncovered, so nothing is held back then.
bool DialogueManager::IsCoverUp() const {
  return dialoguePanel && dialoguePanel->objCorver && dialoguePanel->objCorver->IsActiveSelf();
}

void DialogueManager::SetCover(bool up) {
  if (dialoguePanel && dialoguePanel->objCorver) dialoguePanel->objCorver->SetActive(up);
}

void DialogueManager::PlayTweenPos() {
  previewTweenPos->GetNode().SetActive(true);
  previewTweenPos->SetEnabled(true);
  previewTweenPos->duration = DIALOGUE_TIME;
  // After an earlier dialogue the tween stands at its end, so it is rewound before it plays.
  previewTweenPos->ResetToBeginning();
  previewTweenPos->PlayForward();
}

void DialogueManager::SetFirstWindowClip(float x, float y, float width, float height) {
  // Remembers the clip as centre, width and height, so that SetFirstWindowWidth can change the
  // width alone and the closing task the height alone.
  tmpVec4 = {x, y, width, height};
  dialogueTexturePanel->SetClipRegion({x, y}, {width, height});
}

void DialogueManager::SetFirstWindowWidth(float width) { SetFirstWindowClip(tmpVec4.x, tmpVec4.y, width, tmpVec4.w); }

void DialogueManager::SetSecondWindowClip(float width) {
  // The second window has no remembered clip: it keeps the panel's centre and has a fixed height.
  const Vec2 center = dialogueTexturePanelSecond->center;
  dialogueTexturePanelSecond->SetClipRegion(center, {width, kWindowHeight});
}

float DialogueManager::FirstWindowWidth() const { return dialogueTexturePanel->size.x; }
float DialogueManager::SecondWindowWidth() const { return dialogueTexturePanelSecond->size.x; }

// Opens layouts A and D: one wide window whose height grows from almost nothing to 350. Outside
// test mode a START dialogue waits first, before the main camera is switched on.
Task DialogueManager::DialogueActionProcessA() {
  if (dialogueType == DialogueType::START && !testMode) co_await Seconds(kStartWaitSec);
  mainCam->SetEnabled(true);
  PlayTweenPos();
  SetDialougeObject(true);
  co_await NextFrame();
  if (houseEffect) houseEffect->GetNode().SetActive(true);
  SetFirstWindowClip(0, 0, kTypeAClipWidth, 0.001f);
  // The second argument is the change and the third the start, so the height runs to 0.001 + 350 =
  // 350.001. The exact clip after the loop corrects that.
  displayTimeObject.StartTime(OPEN_TIME, kTypeAClipHeight, 0.001f);
  while (!displayTimeObject.IsEndTime()) {
    SetFirstWindowClip(0, 0, kTypeAClipWidth, displayTimeObject.GetEaseInOutValue(kQuadratic));
    co_await NextFrame();
  }
  SetFirstWindowClip(0, 0, kTypeAClipWidth, kTypeAClipHeight);
  dialoguePanel->ShowFilmEffect(0);
  co_await ShowFirstLine();
}

// Opens layout B, without animating a window here. Each window opens in DialogueActionProcessSubB
// when the row of its speaker begins.
Task DialogueManager::DialogueActionProcessB() {
  if (IsRunningStage()) co_await Seconds(kTypeBStageWaitSec);
  mainCam->SetEnabled(true);
  SetDialougeObject(true);
  co_await ShowFirstLine();
}

// Opens layout C: a window 400 wide, off the middle, that grows to a height of 300. It waits first
// whatever the dialogue type.
Task DialogueManager::DialogueActionProcessC() {
  co_await Seconds(kStartWaitSec);
  mainCam->SetEnabled(true);
  SetDialougeObject(true);
  SetFirstWindowClip(-50, -10, kTypeCClipWidth, 0);
  displayTimeObject.StartTime(OPEN_TIME, kTypeCClipHeight, 0);
  while (!displayTimeObject.IsEndTime()) {
    SetFirstWindowClip(-50, -10, kTypeCClipWidth, displayTimeObject.GetEaseInValue(kQuadratic));
    co_await NextFrame();
  }
  SetFirstWindowClip(-50, -10, kTypeCClipWidth, kTypeCClipHeight);
  co_await ShowFirstLine();
}

// Opens a tutorial, which moves two bands instead of a clipped window: the top one goes from 0 up
// to 175, the bottom one down to -175. A missing band is skipped, but the opening takes as long.
Task DialogueManager::TutorialActionProcessA() {
  PlayTweenPos();
  mainCam->SetEnabled(true);
  SetDialougeObject(true);
  UIDialoguePanel& panel = *dialoguePanel;
  displayTimeObject.StartTime(OPEN_TIME, kBandHeight, 0);
  const auto placeBands = [&panel](float v) {
    if (panel.spr_BackGround_Top) panel.spr_BackGround_Top->GetNode().SetLocalPosition(0, v);
    if (panel.spr_BackGround_Bottom) panel.spr_BackGround_Bottom->GetNode().SetLocalPosition(0, -v);
  };
  while (!displayTimeObject.IsEndTime()) {
    placeBands(displayTimeObject.GetEaseInOutValue(kQuadratic));
    co_await NextFrame();
  }
  placeBands(kBandHeight);
  co_await ShowFirstLine();
}

Task DialogueManager::ShowFirstLine() {
  co_await Seconds(kBoxesToLineSec);
  // Gets past the cover check in DialogueBox because dataIndex is still 0.
  DialogueBox();
  co_await Seconds(kCoverAfterFirstLineSec);
  SetCover(false);
  dialoguePanel->SetDialogueBtns(true);
}

// Switches the dialogue's objects on or off together. Switching off also ends the panel's dialogue
// and destroys the speakers' animations, so it belongs at the very end, where DialogueHideProcess
// does it.
void DialogueManager::SetDialougeObject(bool active) {
  UIDialoguePanel& panel = *dialoguePanel;
  dialogueTexture->GetNode().SetActive(active);
  panel.spr_BackGround->GetNode().SetActive(active);
  panel.spr_BackGround->color = dialogueType == DialogueType::INTRO ? Color::Black() : kDimColor;
  if (const Ref<Camera> cam = dialogueCams.at(0)) cam->GetNode().SetActive(active);
  if (textScriptType == TextScriptData::Type::B) {
    if (dialogueCams.size() > 1 && dialogueCams[1]) dialogueCams[1]->GetNode().SetActive(active);
    dialogueTextureSecond->GetNode().SetActive(active);
  }
  if (dialogueType == DialogueType::TUTORIAL) {
    if (panel.objTutorialBackGround) panel.objTutorialBackGround->SetActive(false);
    if (panel.objTutiralCamera) panel.objTutiralCamera->SetActive(false);
  }
  if (!active) {
    panel.EndDialogue();
    CleanUpUiPreview();
  }
}

void DialogueManager::CleanUpUiPreview() {
  for (const Ref<UIPreviewDialogue>& slot : uiPreview) {
    if (!slot) continue;
    slot->DestroyEmoticonAni();
    slot->DestroyCharAni();
    slot->Disable();
  }
}

// Starts the row at dataIndex in the next box of the pool. It does not move dataIndex;
// OnCompleteDialogueBox does that when the row is finished.
void DialogueManager::DialogueBox() {
  if (dataIndex > 0 && IsCoverUp()) return;
  if (dataIndex < 0 || dataIndex >= std::ssize(dialougeDatas) || dialogueBoxs.empty()) return;
  // After the fifth box the index is 5, and the next row begins again with box 0.
  if (dialogueBoxIndex >= std::ssize(dialogueBoxs)) dialogueBoxIndex = 0;
  dBox = dialogueBoxs[dialogueBoxIndex++];
  const TextScriptData& row = dialougeDatas[dataIndex];
  for (const Ref<UIDialogueBox>& box : dialogueBoxs) {
    // A box can stay on screen beside later ones until its end sequence comes up: one that ends at
    // 3 is cleared when the row with sequence 3 starts.
    if (box->IsShowing() && box->GetEndSequence() == row.sequence) box->CleanUpUIDialogueBox();
  }
  dBox->StartDialogue(row, charId, {this, &DialogueManager::OnCompleteDialogueBox},
                      {this, &DialogueManager::OnPlayAnimation}, dialogueType == DialogueType::END);
  if (textScriptType == TextScriptData::Type::B) dialogueActionProcessSubB.Restart(DialogueActionProcessSubB());
}

// Opens the window of the current row's speaker. It is restarted with each B box, so a window
// still opening for the row before loses its task.
Task DialogueManager::DialogueActionProcessSubB() {
  if (dataIndex == 0) {
    dialoguePanel->SetDialogueBtns(true);
    if (dialoguePanel->btnHistory) dialoguePanel->btnHistory->GetNode().SetActive(false);
  }
  if (dataIndex >= std::ssize(dialougeDatas)) co_return;
  const TextScriptData& row = dialougeDatas[dataIndex];
  // A speaker who is not on stage shows no box, and opens no window.
  if (!row.GetCharInfo(row.textChar)) co_return;
  // Character 0 speaks in the first window, any other in the second.
  const bool second = row.GetTextCharIndex() != 0;
  const float openWidth = second ? dialogueTextureSecondPanelX : dialogueTexturePanelX;
  // A window that is not closed has been opened before, perhaps only partly. It goes to its full
  // width at once, without the film effect.
  if ((second ? SecondWindowWidth() : FirstWindowWidth()) != kClosedWindow) {
    SetWindowWidth(second, openWidth);
    co_return;
  }
  // The width starts at 1 and changes by the full width, so 520 would end at 521; the last line
  // sets it exactly.
  bTypeTimeObject.StartTime(OPEN_TIME, openWidth, 1);
  while (!bTypeTimeObject.IsEndTime()) {
    SetWindowWidth(second, bTypeTimeObject.GetEaseInValue(kQuadratic));
    co_await NextFrame();
  }
  dialoguePanel->ShowFilmEffect(second ? 2 : 1);
  SetWindowWidth(second, openWidth);
}

void DialogueManager::SetWindowWidth(bool second, float width) {
  if (second) {
    SetSecondWindowClip(width);
  } else {
    SetFirstWindowWidth(width);
  }
}

// Carries the dialogue on at the player's wish. A row not marked AUTO is started by this call. For
// an AUTO row, which OnCompleteDialogueBox starts by itself, the call goes to the current box
// instead.
void DialogueManager::NextDialogue() {
  if (dataIndex < 0 || dataIndex >= std::ssize(dialougeDatas)) return;
  if (dialougeDatas[dataIndex].autoPlay != "AUTO") {
    DialogueBox();
    return;
  }
  if (dBox) dBox->NextDialogue();
  if (textScriptType != TextScriptData::Type::B || IsCoverUp()) return;
  const float first = FirstWindowWidth();
  // A width that is neither closed nor full belongs to a window still opening: at 260 of 520 it
  // jumps to 520. The task has to stop first, or it would set its own width again in the next
  // frame.
  if (first != kClosedWindow && first != dialogueTexturePanelX) {
    dialogueActionProcessSubB.Stop();
    SetFirstWindowWidth(dialogueTexturePanelX);
    dialoguePanel->ShowFilmEffect(1);
  }
  const float second = SecondWindowWidth();
  if (second != kClosedWindow && second != dialogueTextureSecondPanelX) {
    dialogueActionProcessSubB.Stop();
    SetSecondWindowClip(dialogueTextureSecondPanelX);
    dialoguePanel->ShowFilmEffect(2);
  }
}

// Handed to each box for the end of its row, and the one place that moves dataIndex on. While the
// cover is up the call is dropped, so a row cannot be skipped during the opening or counted after
// the end.
void DialogueManager::OnCompleteDialogueBox() {
  if (IsCoverUp()) return;
  // dialogueChars still holds the characters of the finished row, because OnPlayAnimation has yet
  // to run for the next one.
  for (int i = 0; i < std::ssize(dialogueChars); ++i) HidePreviewEmoticon(dialougeTypeIndex + i);
  ++dataIndex;
  for (const Ref<UIDialogueBox>& box : dialogueBoxs) {
    if (box->IsShowing()) box->CleanUpUIDialogueBox();
  }
  // After the last row the dialogue ends. An AUTO row starts right away; any other waits for
  // NextDialogue.
  if (dataIndex >= std::ssize(dialougeDatas)) {
    EndDialogue();
  } else if (dialougeDatas[dataIndex].autoPlay == "AUTO") {
    DialogueBox();
  }
}

// Poses the characters of the current row. The speaker gets the row's emoticon, and the others
// lose theirs.
void DialogueManager::OnPlayAnimation() {
  if (dataIndex > 0 && IsCoverUp()) return;
  if (dataIndex < 0 || dataIndex >= std::ssize(dialougeDatas)) return;
  const TextScriptData& row = dialougeDatas[dataIndex];
  dialogueChars = row.chars;
  for (const TextCharInfo& character : dialogueChars) {
    const int slot = dialougeTypeIndex + character.index;
    const bool isSpeaker = character.id == row.textChar;
    LoadPreviewAnimationDir(slot, character.ani, character.dir, isSpeaker);
    if (isSpeaker) {
      LoadPreviewEmoticon(slot, row);
    } else {
      HidePreviewEmoticon(slot);
    }
    isPlayerEffect = character.id == "NPC_1" && character.ani == "emotion_ability";
  }
  // Hidden first, so that an effect from an earlier row does not stay on when this row has none.
  HideAbilityEffect();
  if (isPlayerEffect && !effectObjs.empty() && effectObjs[EFFECT_INDEX_GETING_ABILITY]) {
    effectObjs[EFFECT_INDEX_GETING_ABILITY]->SetActive(true);
  }
}

void DialogueManager::HideAbilityEffect() {
  for (const Ref<Node>& effect : effectObjs) {
    if (effect) effect->SetActive(false);
  }
}

// Stops whatever is still opening and hands over to the closing task, which runs the callback. The
// cover goes up first, so a box that finishes late can no longer move the dialogue on.
void DialogueManager::EndDialogue() {
  if (dialoguePanel) {
    dialoguePanel->HdieFilmEffect();
    dialoguePanel->HideDialogueObject();
  }
  SetCover(true);
  // The openings have to stop before the closing starts, because it shares displayTimeObject and
  // the first window's clip with them.
  dialogueActionProcessA.Stop();
  dialogueActionProcessB.Stop();
  dialogueActionProcessC.Stop();
  dialogueActionProcessSubB.Stop();
  tutorialActionProcessA.Stop();
  dialogueHideProcess.Restart(DialogueHideProcess());
  if (dBox) dBox->CleanUpUIDialogueBox();
  for (const Ref<UIDialogueBox>& box : dialogueBoxs) {
    if (box) box->CleanUpUIDialogueBox();
  }
}

// Closes the windows or bands, switches everything off, waits for endDelay and then calls back.
// Without a panel it skips the animation but does the rest.
Task DialogueManager::DialogueHideProcess() {
  if (dialoguePanel && dialogueTexturePanel) {
    if (dialogueType != DialogueType::TUTORIAL) {
      dialoguePanel->HdieFilmEffect();
      const bool isTypeB = textScriptType == TextScriptData::Type::B;
      const float from = isTypeB ? dialogueTexturePanelX : kTypeAClipHeight;
      // The change is the start made negative, so the value falls to 0: from 350 for a height, or
      // from 520 for the widths of B, where both windows take the same value.
      displayTimeObject.StartTime(OPEN_TIME, -from, from);
      while (!displayTimeObject.IsEndTime()) {
        const float value = displayTimeObject.GetEaseInOutValue(kQuadratic);
        if (isTypeB) {
          SetFirstWindowWidth(value);
          SetSecondWindowClip(value);
        } else {
          SetFirstWindowClip(tmpVec4.x, tmpVec4.y, tmpVec4.z, value);
        }
        co_await NextFrame();
      }
    } else {
      UIDialoguePanel& panel = *dialoguePanel;
      const auto placeBands = [&panel](float v) {
        if (panel.spr_BackGround_Top) panel.spr_BackGround_Top->GetNode().SetLocalPosition(0, v);
        if (panel.spr_BackGround_Bottom) panel.spr_BackGround_Bottom->GetNode().SetLocalPosition(0, -v);
      };
      // The bands go 5 past the middle so that they overlap: 175 - 180 = -5 puts the top one at -5
      // and the bottom one at 5.
      displayTimeObject.StartTime(OPEN_TIME, -kBandHeight - 5, kBandHeight);
      while (!displayTimeObject.IsEndTime()) {
        placeBands(displayTimeObject.GetEaseInOutValue(kQuadratic));
        co_await NextFrame();
      }
      placeBands(-5);
      // Gives the closed bands one frame before the objects are switched off.
      co_await NextFrame();
    }
  }
  // Cleared before endDelay and the callback, so the dialogue already counts as over while those
  // are still to come.
  isDialoguing = false;
  if (dialoguePanel) {
    SetDialougeObject(false);
    dialoguePanel->DestoryBackground();
  }
  HideAbilityEffect();
  if (houseEffect) houseEffect->GetNode().Destroy();
  houseEffect = {};
  mainCam->SetEnabled(false);
  // Only a START dialogue in a running stage sets the runner off, and not in test mode.
  if (dialogueType == DialogueType::START && !testMode && IsRunningStage()) {
    Player& runner = GamePlay::Instance()->LocalRunner();
    runner.SetDirection(true);
    runner.SetOpeningToRunStatus();
  }
  if (endDelay > 0) co_await Seconds(endDelay);
  SetCover(false);
  // The callback may call SetDialogue, which assigns to the member, so a copy is run that stays
  // whole meanwhile.
  const OnCompleteDialogue onComplete = onCompleteDialogue;
  onComplete();
}

// Adds up the rows' own times: a delay of "0.5" and a text speed of "2" count as 2.5. Opening,
// closing, endDelay and the wait for taps are not included.
float DialogueManager::DialogueTime() const {
  float total = 0;
  for (const TextScriptData& row : dialougeDatas) {
    total += Util::ParseFloat(row.delay) + Util::ParseFloat(row.textSpeed);
  }
  return total;
}

// Tears the dialogue down at once, with no closing animation and without running the callback. As
// the panel is reset to null, the next SetDialogue loads a new one.
void DialogueManager::CleanUpDialogue() {
  CleanUpUiPreview();
  // The steps still to come would reach for the screen that goes now.
  StopAllTasks();
  if (dialoguePanel) {
    dialoguePanel->GetNode().DestroyNow();
    dialoguePanel = {};
    onCompleteDialogue = {};
  }
  dialogueBoxs.clear();
  dBox = {};
  // The cameras would otherwise keep the last pictures alive.
  for (const Ref<Camera>& cam : dialogueCams) {
    if (cam) cam->target = nullptr;
  }
  for (const Ref<Node>& effect : effectObjs) {
    if (effect) effect->DestroyNow();
  }
  // An empty list lets LoadDialoguePanel clone the effect again.
  effectObjs.clear();
}

}  // namespace tambrel
