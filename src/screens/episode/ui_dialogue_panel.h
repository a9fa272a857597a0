#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/render/texture.h"
#include "engine/scene/component.h"
#include "records/tables/dialogue_rows.h"

namespace tambrel {

class Camera;
class GameBackground;
class Image;
class Label;
class Panel;
class TextureImage;
class UICustomButton;
class UIDialogueBox;
class UIEffect;
struct Material;

// The dialogue screen: a dimmed background, one or two windows showing what the dialogue cameras see, the stage or
// event scenery behind the speakers, the title, the buttons and the speech boxes.
class UIDialoguePanel final : public Component {
  COMPONENT(UIDialoguePanel, Component);

 public:
  void Init();
  void OnDestroy() override;

  void OnClickSkip();
  void OnClickNext();
  // The history button stays unbound.
  void OnClickHistory() {}

  void SetPreview(const std::vector<Ref<Camera>>& cams, TextScriptData::Type type, const std::string& dialogueId,
                  const std::string& bg);
  void SetRenderTextrue(int width, int height);
  void SetRenderSecondTextrue(int width, int height);
  void HideDialogueObject();
  void SetDialogueName(const std::string& name, const std::string& chapter);
  static bool IsGamePlayScene();
  void SetPosFilmEffect(int index, float x, float y);
  // Pairs 0, 1 and 2 are the effects (0, 1), (2, 3) and (4, 5).
  void ShowFilmEffect(int pair);
  void HdieFilmEffect();
  void SetDialogueBtns(bool active);
  void SetCostumeRenderTexture(TexturePtr texture);
  void SetCostumeRenderTextureSecond(TexturePtr texture);
  void EndDialogue();
  void DestoryBackground();

  Ref<Label> lbl_DialogueName;
  Ref<Label> lbl_DialogueChapter;
  Ref<Image> spr_BackGround;
  Ref<Panel> dialogueTexturePanel;
  Ref<Panel> dialogueTexturePanelSecond;
  Ref<TextureImage> dialogueTexture;
  Ref<TextureImage> dialogueTextureSecond;
  Ref<Node> dialogueBoxs;
  Ref<UIDialogueBox> dialogueBox;
  Ref<UICustomButton> btnSkip;
  Ref<Label> lblSkip;
  Ref<UICustomButton> btnHistory;
  Ref<UICustomButton> btnNext;
  Ref<Node> objTutiralCamera;
  Ref<Node> objTutorialBackGround;
  Ref<Node> objTutiralBtnSkip;
  Ref<Image> spr_BackGround_Top;
  Ref<Image> spr_BackGround_Bottom;
  Ref<UIEffect> bgTopEff;
  Ref<UIEffect> bgBottomEff;
  Ref<UIEffect> btnEff;
  Ref<UIEffect> btnEff2;
  std::vector<Ref<UIEffect>> filmEffs;
  Ref<Node> objCorver;

  std::string bgCodeName;
  TexturePtr renderTexture;
  TexturePtr renderTextureSecond;
  // A stage's scenery, or the event's.
  Ref<Node> background;

 private:
  void SetUpStageBackground(Ref<GameBackground> loaded, Ref<Camera> cam);
  Task RefreshRenderTextureProcess();
  Task RefreshRenderTextureSecondProcess();

  std::shared_ptr<Material> blurMaterial;
  TaskSlot refreshRenderTextureProcess{this};
  TaskSlot refreshRenderTextureSecondProcess{this};
};

}  // namespace tambrel
