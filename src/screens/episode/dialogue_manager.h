#pragma once

#include <string>
#include <vector>

#include "core/app/time_object.h"
#include "engine/base/math.h"
#include "engine/scene/callback.h"
#include "engine/scene/component.h"
#include "engine/scene/single_instance.h"
#include "records/tables/dialogue_rows.h"

namespace tambrel {

class Camera;
class GameGlobalEffect;
class Npc;
class Panel;
class TextureImage;
class TweenPosition;
class UIDialogueBox;
class UIDialoguePanel;
class UIPreviewDialogue;

// Plays scripted dialogue over the lobby or a running stage: the lines one by one in speech boxes, with the speakers
// drawn into one or two windows, on taps or by themselves.
class DialogueManager final : public Component {
  COMPONENT(DialogueManager, Component);

 public:
  enum class DialogueType { INTRO, START, END, TUTORIAL };
  using OnCompleteDialogue = Callback<>;

  // The opening and closing, and the speakers' slide (of which the difference is the pause before the first line).
  static constexpr float OPEN_TIME = 0.55f;
  static constexpr float DIALOGUE_TIME = 0.85f;
  static constexpr int EFFECT_INDEX_GETING_ABILITY = 0;

  static Ref<DialogueManager> Instance() { return InstanceSlot<DialogueManager>(); }
  void OnCreate() override;

  // Starts the dialogue `dialogueId`; `onCompleteDialogue` is called `endDelay` seconds after the screen has closed.
  void SetDialogue(const std::string& dialogueId, DialogueType dialogueType, const std::string& charId,
                   const std::string& bgCode, int tileCode, OnCompleteDialogue onCompleteDialogue = {},
                   float endDelay = 0, bool testMode = false);
  // A tap on the screen.
  void NextDialogue();
  // Closes the dialogue now.
  void EndDialogue();
  // True from SetDialogue until the closing has hidden the screen.
  bool IsDialoguing() const { return isDialoguing; }
  // A scene is being loaded: the screen goes, and so does any dialogue still running.
  void CleanUpDialogue();
  // The lines' delays and times together.
  float DialogueTime() const;
  float GetDialogueTextureX() const { return dialogueTextureX; }
  float GetDialogueTextureSecondX() const { return dialogueTextureSecondX; }

  void OnCompleteDialogueBox();
  void OnPlayAnimation();

  // What the screen is doing now, for those who watch it.
  const std::string& GetDialogueId() const { return dialogueId; }
  int GetDataIndex() const { return dataIndex; }
  DialogueType GetDialogueType() const { return dialogueType; }
  TextScriptData::Type GetTextScriptType() const { return textScriptType; }
  const Ref<GameGlobalEffect>& GetHouseEffect() const { return houseEffect; }
  bool IsCoverUp() const;

  // Set in the scene.
  Ref<Node> uiRoot;
  Ref<Camera> mainCam;
  std::vector<Ref<Camera>> dialogueCams;
  std::vector<Ref<UIPreviewDialogue>> uiPreview;
  Ref<TweenPosition> previewTweenPos;
  Ref<Node> abilityEffectSrc;

  // Made by the first dialogue; kept until the scene goes.
  Ref<UIDialoguePanel> dialoguePanel;

 private:
  void Init();
  void LoadDialoguePanel();
  void DialogueBox();
  void SetDialougeObject(bool active);
  void CleanUpUiPreview();
  void PlayTweenPos();
  void SetCover(bool up);
  void SetFirstWindowClip(float x, float y, float width, float height);
  void SetSecondWindowClip(float width);
  float FirstWindowWidth() const;
  float SecondWindowWidth() const;
  void SetFirstWindowWidth(float width);
  void SetWindowWidth(bool second, float width);
  void HideAbilityEffect();

  Task DialogueActionProcessA();
  Task DialogueActionProcessB();
  Task DialogueActionProcessC();
  Task TutorialActionProcessA();
  // The first line and, 0.7 s later, the buttons: the end of every opening.
  Task ShowFirstLine();
  // Opens the speaker's window of a type-B line.
  Task DialogueActionProcessSubB();
  Task DialogueHideProcess();

  // --- staging (dialogue_staging.cpp) ---
  void InGameDialogue();
  void StageTypeA();
  void StageTypeB();
  void StageTypeC();
  void StageTypeD();
  void LoadPreview(int slot, const std::string& id, const std::string& dir);
  void LoadPreviewPos(int slot, float x, float y);
  void LoadPreviewTilePos(int slot, float x, float y);
  void LoadPreviewDir(int slot, const std::string& dir);
  void LoadPreviewAnimationDir(int slot, const std::string& ani, const std::string& dir, bool sound);
  void LoadPreviewEmoticon(int slot, const TextScriptData& row);
  void HidePreviewEmoticon(int slot);
  void RunnerIdle();
  void FindOrCreateNpc(int index);
  void FaceStagedNpc(int index);
  void CreateNpcAt(int index, float x, float y, bool animate);
  Ref<UIPreviewDialogue> Slot(int slot) const;

  Ref<Panel> dialogueTexturePanel;
  Ref<Panel> dialogueTexturePanelSecond;
  Ref<TextureImage> dialogueTexture;
  Ref<TextureImage> dialogueTextureSecond;
  bool isDialoguing = false;
  std::string dialogueId;
  DialogueType dialogueType = DialogueType::INTRO;
  TextScriptData::Type textScriptType = TextScriptData::Type::A;
  int textScriptSubType = 0;
  int textScriptTileCode = 0;
  float dialogueTexturePanelX = 520;
  float dialogueTextureSecondPanelX = 620;
  float dialogueTextureX = 300;
  float dialogueTextureSecondX = 400;
  std::vector<TextScriptData> dialougeDatas;
  int dataIndex = 0;
  int dialougeTypeIndex = 0;
  std::vector<Ref<UIDialogueBox>> dialogueBoxs;
  int dialogueBoxIndex = 0;
  std::string charId;
  TimeObject displayTimeObject;
  std::vector<Ref<Node>> effectObjs;
  OnCompleteDialogue onCompleteDialogue;
  float endDelay = 0;
  Ref<GameGlobalEffect> houseEffect;
  bool testMode = false;
  std::string playerName;
  Ref<Npc> tmpNpc;
  std::vector<TextCharInfo> dialogueChars;
  Ref<UIDialogueBox> dBox;
  bool isPlayerEffect = false;
  Vec4 tmpVec4{0};
  TimeObject bTypeTimeObject;

  TaskSlot dialogueActionProcessA{this};
  TaskSlot dialogueActionProcessB{this};
  TaskSlot dialogueActionProcessC{this};
  TaskSlot dialogueActionProcessSubB{this};
  TaskSlot tutorialActionProcessA{this};
  TaskSlot dialogueHideProcess{this};
};

}  // namespace tambrel
