/*
 * Prepares the picture behind a dialogue: cameras draw into textures, and this panel shows those
 * textures in its widgets. SetPreview does the set-up in order: it makes one or two textures, aims
 * the cameras at them, sees to the scenery under the first camera, and starts the tasks that hand
 * the textures to the widgets each frame. Init has to come first, as it makes the blur material
 * for a stage's scenery. EndDialogue stops the tasks only; the scenery stays until it is replaced
 * or the panel is destroyed. Skip and next taps go to DialogueManager.
 */
#include "screens/episode/ui_dialogue_panel.h"

#include <utility>

#include "core/app/audio/audio_manager.h"
#include "core/resources/resource_manager.h"
#include "core/resources/text_data_manager.h"
#include "core/web/state/game_play_data.h"
#include "engine/assets/assets.h"
#include "engine/base/format.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/shader.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "engine/widgets/panel.h"
#include "engine/widgets/texture_image.h"
#include "run/stage/game_background.h"
#include "run/stage/game_play.h"
#include "screens/episode/dialogue_manager.h"
#include "screens/episode/ui_dialogue_box.h"
#include "screens/lobby/lobby.h"
#include "ui/effects/ui_effect.h"
#include "ui/widgets/ui_custom_button.h"

namespace tambrel {
namespace {

// How much the scenery behind the speakers is blurred.
constexpr float kBackgroundBlur = 1;

// Where the scenery stands behind the speakers, by the code of the stage whose scenery was loaded last.
struct BackgroundOffset {
  std::string_view code;
  Vec2 offset;
};
constexpr BackgroundOffset kBackgroundOffsets[] = {
    {"BG0_1", {-5, 11}},        {"BG0_2", {-34.6f, 7.7f}},  {"BG0_3", {-29, 7.3f}},     {"BG0_4", {-27.5f, 7.1f}},
    {"BG0_5", {-73.3f, 21.2f}}, {"BG0_6", {-25.2f, 5.6f}},  {"BG0_7", {-33.7f, 22.4f}}, {"BG0_8", {-28.3f, 27.6f}},
    {"BG1_1", {-13.5f, 9.9f}},  {"BG1_2", {-7.6f, 7.2f}},   {"BG1_3", {-25, 8}},        {"BG1_4", {-20.7f, 11.5f}},
    {"BG2_1", {-66.8f, 8.5f}},  {"BG2_2", {-23, 7.5f}},     {"BG2_3", {-20.1f, 5.4f}},  {"BG2_4", {-2.8f, 8}},
    {"BG3_1", {-7, 26}},        {"BG3_2", {-25.1f, 29.3f}}, {"BG3_3", {-14, 25}},       {"BG3_4", {-34.8f, 27.8f}},
    {"BG4_1", {-21.3f, 24.1f}}, {"BG4_2", {-15.1f, 27.8f}}, {"BG4_3", {-30, 17.1f}},    {"BG4_4", {-21.1f, 23.6f}},
    {"BG5_1", {-75.5f, 3.6f}},  {"BG5_2", {-15.2f, 6.6f}},  {"BG5_3", {-28, 7.8f}},     {"BG5_4", {-5.8f, 6.1f}},
    {"BG6_1", {-87, 1.2f}},     {"BG6_2", {-76.9f, 9.1f}},  {"BG6_3", {-73.3f, 2.1f}},
};

// A code that is not listed gives no offset, so its scenery is placed at 0, 0.
Vec2 OffsetOf(std::string_view code) {
  for (const auto& [name, offset] : kBackgroundOffsets) {
    if (name == code) return offset;
  }
  return Vec2(0);
}

// The scenery is drawn before every speaker, whatever order a speaker takes: a pet whose house stands over it goes
// below the ordinary order, and would otherwise be hidden by the sky.
constexpr int kSceneryOrderShift = -100;

// Each part moves by the same amount, which keeps their order among themselves: 5 and 7 become -95
// and -93. Inactive parts are included, as the callers switch the scenery on afterwards. Run it
// once per loaded scenery, since every call shifts again.
void DrawBehindSpeakers(Node& scenery) {
  for (const Ref<Renderer>& part : scenery.GetComponentsInChildren<Renderer>(Search::IncludeInactive)) {
    part->sortingOrder += kSceneryOrderShift;
  }
}

struct TextureSize {
  int width;
  int height;
};

}  // namespace

DEFINE_COMPONENT(UIDialoguePanel) {
  FIELDS(lbl_DialogueName, lbl_DialogueChapter, spr_BackGround, dialogueTexturePanel, dialogueTexturePanelSecond,
         dialogueTexture, dialogueTextureSecond, dialogueBoxs, dialogueBox, btnSkip, lblSkip, btnNext, objCorver);
  // These may be left unset; the code below tests the ones it uses before touching them.
  OPTIONAL_FIELDS(btnHistory, objTutiralCamera, objTutorialBackGround, objTutiralBtnSkip, spr_BackGround_Top,
                  spr_BackGround_Bottom, bgTopEff, bgBottomEff, btnEff, btnEff2, filmEffs);
}

void UIDialoguePanel::Init() {
  btnSkip->SetDelegateOnClick({this, &UIDialoguePanel::OnClickSkip});
  btnNext->SetDelegateOnClick({this, &UIDialoguePanel::OnClickNext});
  lblSkip->SetText(TextDataManager::GetText("UI_DIALOGUE_SKIP"));
  // Made once, so a repeated Init keeps the material that scenery may already be using.
  if (!blurMaterial) {
    blurMaterial = std::make_shared<Material>();
    blurMaterial->values.SetFloat("_Blur", kBackgroundBlur);
  }
}

// With a camera given, the scenery hangs below that camera's node, so the panel has to remove it
// itself.
void UIDialoguePanel::OnDestroy() { DestoryBackground(); }

void UIDialoguePanel::OnClickSkip() {
  if (const auto dialogue = DialogueManager::Instance()) dialogue->EndDialogue();
  // One sound at most: through the lobby's audio if there is any, else through the running game's.
  if (const auto lobby = Lobby::Instance(); lobby && lobby->audioManager) {
    lobby->audioManager->PlaySound(UICustomButton::kPositiveSound);
  } else if (const auto play = GamePlay::Instance(); play && play->audioManager) {
    play->audioManager->PlaySound(UICustomButton::kPositiveSound);
  }
}

void UIDialoguePanel::OnClickNext() {
  if (const auto dialogue = DialogueManager::Instance()) dialogue->NextDialogue();
}

void UIDialoguePanel::SetPreview(const std::vector<Ref<Camera>>& cams, TextScriptData::Type type,
                                 const std::string& dialogueId, const std::string& bg) {
  const Ref<DialogueManager> player = DialogueManager::Instance();
  // Types A and D use this one wide texture. Type B splits the view over two textures whose widths
  // come from DialogueManager, so it needs that instance to be there.
  TextureSize first{1500, 350};
  TextureSize second{0, 0};
  if (type == TextScriptData::Type::B) {
    first = {static_cast<int>(player->GetDialogueTextureX()), 800};
    second = {static_cast<int>(player->GetDialogueTextureSecondX()), 800};
  } else if (type == TextScriptData::Type::C) {
    first = {400, 300};
  }
  // The new texture must exist before the camera is aimed, as renderTexture holds the previous
  // preview's until this call.
  SetRenderTextrue(first.width, first.height);
  if (!cams.empty() && cams[0]) cams[0]->target = renderTexture;
  // Stops film effects that an earlier dialogue left running.
  HdieFilmEffect();

  if (type == TextScriptData::Type::B) {
    SetRenderSecondTextrue(second.width, second.height);
    if (cams.size() > 1 && cams[1]) cams[1]->target = renderTextureSecond;
    HideDialogueObject();
  } else {
    SetDialogueName(TextDataManager::GetText(Format("POPUP_EVENT_CURTAIN_DIALOGUE_NAME_{0}", dialogueId)),
                    TextDataManager::GetText(Format("POPUP_EVENT_CURTAIN_DIALOGUE_CAPTER_{0}", dialogueId)));
  }

  const Ref<Camera> cam = cams.empty() ? Ref<Camera>{} : cams[0];
  if (Lobby::Instance()) {
    if (bg.empty()) {
      // The event scenery is drawn for the dialogue screen alone, not as a stage's strip.
      const Ref<Node> event = ResourceManager::LoadResource("Object/BG_Event");
      // The old scenery goes only once its successor has loaded and there is a camera to hang it
      // on; otherwise it stays.
      if (event && cam) {
        DestoryBackground();
        background = event;
        event->SetParent(cam->GetNode().FindChild("Background"));
        event->ResetLocalPose();
        event->SetLayerRecursively(Layer::Named("UI"));
        event->SetLocalScale(2.8f, 2.5f, 0);
        DrawBehindSpeakers(*event);
        event->SetActive(true);
      } else if (event) {
        event->DestroyNow();
      }
    } else {
      // The code goes first: the set-up treats some sceneries by it.
      bgCodeName = bg;
      SetUpStageBackground(ResourceManager::Instance()->GetGameBackground(bg, false), cam);
    }
  } else if (!background) {
    // Reached only while there is no scenery yet; a later preview outside the lobby keeps the one
    // that is there, whatever bg it is given.
    if (IsGamePlayScene()) {
      const std::string& code = GamePlayData::Get().readyBgCode;
      bgCodeName = code;
      SetUpStageBackground(ResourceManager::Instance()->GetGameBackground(code, false), cam);
    }
    Assets::Current().ReleaseUnused();
  }
  if (background) {
    // Placed last, because the set-up resets the pose: BG0_2 ends at x -34.6, y 7.7 with its depth
    // unchanged.
    const Vec2 offset = OffsetOf(bgCodeName);
    background->SetLocalPosition(offset.x, offset.y, background->LocalPosition().z);
  }

  dialogueTexture->GetNode().SetLocalPosition(0, 0);
  refreshRenderTextureProcess.Restart(RefreshRenderTextureProcess());
  if (type == TextScriptData::Type::B) {
    dialogueTextureSecond->GetNode().SetLocalPosition(0, 0);
    refreshRenderTextureSecondProcess.Restart(RefreshRenderTextureSecondProcess());
  }
}

void UIDialoguePanel::SetUpStageBackground(Ref<GameBackground> loaded, Ref<Camera> cam) {
  // Returning here keeps the earlier scenery when none could be loaded.
  if (!loaded) return;
  DestoryBackground();
  background = loaded->GetNode();
  Node& node = loaded->GetNode();
  // Read before the pose is reset and multiplied in below, so a scenery with its own vertical
  // scale of 1.5 ends at 3. The zero depth scale flattens its parts into one plane.
  const float ownScaleY = node.LocalScale().y;
  if (cam) node.SetParent(cam->GetNode().FindChild("Background"));
  node.ResetLocalPose();
  node.SetLocalScale(2, 2 * ownScaleY, 0);
  loaded->Init(false);
  // The strip runs to the right of its start, and its copy after it; moved one length back, the two reach across the
  // whole window on both sides of the speakers.
  loaded->RefreshBackground(-loaded->GetBgDy());
  loaded->SetMaterial(blurMaterial);
  DrawBehindSpeakers(node);
  node.SetLayerRecursively(Layer::Named("UI"));
  node.SetActive(true);
  if (bgCodeName == "BG0_5") {
    if (const Ref<Node> effects = node.FindDescendant("effects")) effects->SetActive(false);
  }
}

// SetRenderTextrue only makes the texture; this loop is what puts it in the widget, and it picks
// up a replacement by the next frame.
Task UIDialoguePanel::RefreshRenderTextureProcess() {
  while (true) {
    SetCostumeRenderTexture(renderTexture);
    co_await NextFrame();
  }
}

Task UIDialoguePanel::RefreshRenderTextureSecondProcess() {
  while (true) {
    SetCostumeRenderTextureSecond(renderTextureSecond);
    co_await NextFrame();
  }
}

// The earlier texture is let go here: the camera draws into the new one from now on.
void UIDialoguePanel::SetRenderTextrue(int width, int height) {
  // Widget and texture share one size, so the picture is not stretched.
  dialogueTexture->SetSize({static_cast<float>(width), static_cast<float>(height)});
  renderTexture = Texture::Target(width, height);
}

void UIDialoguePanel::SetRenderSecondTextrue(int width, int height) {
  dialogueTextureSecond->SetSize({static_cast<float>(width), static_cast<float>(height)});
  renderTextureSecond = Texture::Target(width, height);
}

void UIDialoguePanel::HideDialogueObject() {
  SetDialogueName("", "");
  SetDialogueBtns(false);
}

void UIDialoguePanel::SetDialogueName(const std::string& name, const std::string& chapter) {
  lbl_DialogueName->SetText(name);
  lbl_DialogueChapter->SetText(chapter);
}

bool UIDialoguePanel::IsGamePlayScene() { return static_cast<bool>(GamePlay::Instance()); }

void UIDialoguePanel::SetPosFilmEffect(int index, float x, float y) {
  // A slot that is out of range or empty is skipped, as filmEffs is optional and may be short.
  if (index < 0 || index >= std::ssize(filmEffs) || !filmEffs[index]) return;
  filmEffs[index]->GetNode().SetLocalPosition(x, y, 0);
}

// Effects come in twos: pair 0 is slots 0 and 1, pair 2 is slots 4 and 5.
void UIDialoguePanel::ShowFilmEffect(int pair) {
  if (pair < 0 || pair > 2) return;
  for (const int index : {pair * 2, pair * 2 + 1}) {
    if (index >= std::ssize(filmEffs) || !filmEffs[index]) continue;
    filmEffs[index]->Init();
    filmEffs[index]->StartEffect(true);
  }
}

void UIDialoguePanel::HdieFilmEffect() {
  for (const Ref<UIEffect>& effect : filmEffs) {
    if (effect) effect->StopEffect();
  }
}

void UIDialoguePanel::SetDialogueBtns(bool active) {
  btnNext->SetActive(active);
  btnSkip->SetActive(active);
  if (active && btnEff) {
    btnEff->Init();
    btnEff->StartEffect(true);
  }
  // Switched before the test below, which reads its state: when the buttons are being hidden, the
  // second effect cannot start.
  if (objTutiralBtnSkip) objTutiralBtnSkip->SetActive(active);
  if (objTutiralCamera && objTutiralBtnSkip && objTutiralCamera->IsActiveSelf() && objTutiralBtnSkip->IsActiveSelf() &&
      btnEff2) {
    btnEff2->Init();
    btnEff2->StartEffect(true);
  }
}

// While the refresh task runs, a texture set from elsewhere lasts until the next frame, when
// renderTexture is put back.
void UIDialoguePanel::SetCostumeRenderTexture(TexturePtr texture) { dialogueTexture->texture = std::move(texture); }

void UIDialoguePanel::SetCostumeRenderTextureSecond(TexturePtr texture) {
  dialogueTextureSecond->texture = std::move(texture);
}

void UIDialoguePanel::EndDialogue() {
  refreshRenderTextureProcess.Stop();
  refreshRenderTextureSecondProcess.Stop();
}

void UIDialoguePanel::DestoryBackground() {
  if (background) background->DestroyNow();
  // Cleared so that a second call does nothing and SetPreview sees that there is no scenery.
  background = {};
}

}  // namespace tambrel
