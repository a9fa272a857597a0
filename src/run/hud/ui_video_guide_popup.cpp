/*
 * Shows a guide over the run: title, text and movie from the guide's table row, with a spotlight
 * and arrow on the object concerned. Both ways of opening meet in OpenGuide, which differs by the
 * camera that sees the object and by whether the skill button is hidden. The object's position
 * goes from that camera's viewport into the HUD camera's world, where the spotlight is placed.
 * Init has to run first, since it fetches the renderer whose shader draws the circle. The OK
 * button closes the guide and decides how the run goes on.
 */
#include "run/hud/ui_video_guide_popup.h"

#include <algorithm>

#include "core/app/audio/audio_manager.h"
#include "core/app/game_options.h"
#include "core/resources/descriptions.h"
#include "core/resources/game_tables.h"
#include "core/resources/text_data_manager.h"
#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/time.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "run/hud/hud_parts.h"
#include "run/hud/ui_game_play_base.h"
#include "run/hud/ui_game_play_common.h"
#include "run/hud/ui_game_play_pause.h"
#include "run/hud/ui_tutorial.h"
#include "run/stage/game_camera_manager.h"
#include "run/stage/game_play.h"
#include "ui/widgets/ui_custom_toggle.h"
#include "ui/widgets/ui_play_movie.h"

namespace tambrel {
namespace {

constexpr char kRelay[] = "G_RELAY";
constexpr char kCircleSize[] = "_CircleSize";
constexpr char kCircleCentre[] = "_Center";

// Matches "G_R001" to "G_R007". The length is tested first, so reading id[5] stays within the
// string.
bool IsRide(std::string_view id) { return id.size() == 6 && id.starts_with("G_R00") && id[5] >= '1' && id[5] <= '7'; }
bool IsMonster(std::string_view id) {
  return id.size() == 7 && id.starts_with("G_MON_") && id[6] >= '1' && id[6] <= '4';
}

struct Correction {
  std::string_view id;
  Vec2 offset;
};
constexpr Correction kCorrections[] = {
    {"G_GHOST", {0, 70}},   {"G_BUBBLE", {-15, 40}},  {"G_RESCUE", {0, 30}}, {"G_PONG", {0, 30}},
    {"G_RAINBOW", {0, 20}}, {"G_ICEROAD", {50, 30}},  {"G_BLOCK", {30, 35}}, {"G_STONE", {30, 35}},
    {"G_WARP", {-25, 0}},   {"G_CALCULATE", {20, 0}},
};

}  // namespace

DEFINE_COMPONENT(UIVideoGuidePopup) {
  FIELDS(uiPlayMovie, btnOk, lblGuideTitle, lblGuideDesc, btnToggle, guideArrow, sprArrow, guideFocusObj, lblTextCheck,
         lblOk, ani);
}

void UIVideoGuidePopup::Init() {
  if (const auto cameras = GameCameraManager::Instance()) sourceCam = cameras->GetMainGameCamera();
  rendererForShader = guideFocusObj->GetComponent<Renderer>();
  tmpVector3 = Vec3(0);
  lblTextCheck->SetText(TextDataManager::GetText("UI_GUIDE_POPUP_NOT_OPEN"));
  lblOk->SetText(TextDataManager::GetText("TEXT_COMMON_OK"));
  SetActive(false);
}

void UIVideoGuidePopup::Open(const std::string& guideId, Ref<Node> guideObject) {
  OpenGuide(guideId, guideObject, false);
}

void UIVideoGuidePopup::OpenFromUI(const std::string& guideId, Ref<Node> guideObject) {
  OpenGuide(guideId, guideObject, true);
}

void UIVideoGuidePopup::OpenGuide(const std::string& guideId, Ref<Node> guideObject, bool fromUI) {
  isFromUI = fromUI;
  SetActive(true);
  guideid = guideId;
  const Ref<UIGamePlayBase> hud = UIGamePlayBase::Instance();
  if (!uiCamera && hud) uiCamera = hud->mainCamera;
  // The object must be projected by the camera that draws it. Without a HUD the source is null,
  // and FocusGuideObject then does nothing.
  if (fromUI) {
    sourceCam = hud ? hud->mainCamera : Ref<Camera>{};
  } else if (const auto cameras = GameCameraManager::Instance()) {
    sourceCam = cameras->GetMainGameCamera();
  }

  // A guide without a row has nothing to say; its callers name only the table's.
  const GuideDatas* guide = Tables().GetGuideDatas(guideId);
  lblGuideTitle->SetText(guide ? GetTitleText(*guide) : "");
  lblGuideDesc->SetText(guide ? GetDescText(*guide) : "");

  guideArrow->SetActive(false);
  SetFocusCircleSize(guideId);
  // Has to come before FocusGuideObject, which adds the stored correction.
  FocusPostionCorrection(guideId);
  if (guideObject) FocusGuideObject(*guideObject);
  // The relay guide has a circle of size 0 and no side. This runs after the focusing step so that
  // it overrides the side and arrow set there.
  if (!fromUI && guideId == kRelay) {
    ani->SetInteger("RightSide", 0);
    ani->SetTrigger("Nofocus");
    guideFocusObj->SetLocalPosition(Vec3(0));
    PlaceSpotlight(guideFocusObj->WorldPosition());
    guideArrow->SetActive(false);
  }
  if (guide) uiPlayMovie->StartPlayMovie(guide->movieid);

  btnOk->SetDelegateOnClick({this, &UIVideoGuidePopup::OnClickOK});
  btnToggle->SetDelegateOnClick({this, &UIVideoGuidePopup::OnToggleSetting});
  btnToggle->SetToggle(false);
  // OnClickOK undoes this under the same condition, which is why isFromUI is stored.
  if (!fromUI) HideSkillBtn();
  if (const auto run = GamePlay::Instance()) run->audioManager->PlaySound("SFX_UI_GUILDPOPUP");
}

float UIVideoGuidePopup::FocusCircleSize(std::string_view guideId) {
  if (guideId == "G_ENERGY") return 0.015f;
  if (guideId == "G_FRING" || guideId == "G_MOVEL" || IsRide(guideId)) return 0.04f;
  if (guideId == kRelay) return 0;
  return 0.03f;
}

// Rides and monsters are matched as groups before the table is searched; an id found nowhere gets
// no offset. "G_MON_2" gives {0, 40}.
Vec2 UIVideoGuidePopup::FocusCorrection(std::string_view guideId) {
  if (IsRide(guideId)) return {0, 70};
  if (IsMonster(guideId)) return {0, 40};
  const auto found = std::ranges::find(kCorrections, guideId, &Correction::id);
  return found == std::end(kCorrections) ? Vec2(0) : found->offset;
}

// A size of 14 gives 1, 16 gives 2 and 18 gives 3. Sizes below 13 or from 19 up give 4, and so
// does a missing camera manager, which counts as 0.
int UIVideoGuidePopup::GetFocusCircleSizeStep() {
  const auto cameras = GameCameraManager::Instance();
  const float size = cameras ? cameras->GetCameraSize() : 0;
  if (size >= 13 && size < 15) return 1;
  if (size >= 15 && size < 17) return 2;
  if (size >= 17 && size < 19) return 3;
  return 4;
}

void UIVideoGuidePopup::SetFocusCircleSize(std::string_view guideId) {
  rendererForShader->shaderValues.SetFloat(kCircleSize, FocusCircleSize(guideId));
}

void UIVideoGuidePopup::FocusPostionCorrection(std::string_view guideId) {
  correctionPos = Vec3(FocusCorrection(guideId), 0);
}

// An object at viewport x 0.7 gets RightSide 1, an unflipped arrow and local x 12; one at 0.3 gets
// 2, a flipped arrow and -10. Exactly 0.5 counts as left. A correction of 20 HUD units moves the
// spotlight by about 0.056 world units.
void UIVideoGuidePopup::FocusGuideObject(Node& guideObject) {
  if (!sourceCam || !uiCamera) return;
  tmpViewportVec = sourceCam->WorldToViewport(guideObject.WorldPosition());
  tmpWorldVec = uiCamera->ViewportToWorld(tmpViewportVec) + correctionPos / kHudUnitsPerWorldUnit;
  PlaceSpotlight({tmpWorldVec.x, tmpWorldVec.y, 0});

  const bool isRight = tmpViewportVec.x > 0.5f;
  ani->SetInteger("RightSide", isRight ? 1 : 2);
  sprArrow->flip = isRight ? Flip::None : Flip::Horizontal;
  // The arrow stands at the spotlight's height, just in front of it.
  guideArrow->SetWorldPosition(
      {guideArrow->WorldPosition().x, guideFocusObj->WorldPosition().y, -1 / kHudUnitsPerWorldUnit});
  // The world placement settles height and depth, but the arrow's x is a fixed local value, so the
  // local position is read back and only x replaced.
  tmpVector3 = guideArrow->LocalPosition();
  tmpVector3.x = isRight ? kArrowRightX : kArrowLeftX;
  guideArrow->SetLocalPosition(tmpVector3);
  guideArrow->SetActive(true);
}

// The node and the shader's circle centre are set together so that they stay on the same point.
void UIVideoGuidePopup::PlaceSpotlight(Vec3 worldPosition) {
  guideFocusObj->SetWorldPosition(worldPosition);
  rendererForShader->shaderValues.SetVector(kCircleCentre, {worldPosition.x, worldPosition.y, 0, 0});
}

void UIVideoGuidePopup::HideSkillBtn() {
  if (const auto common = CommonHud()) common->HideSkillBtn();
}

void UIVideoGuidePopup::ShowSkillBtn() {
  if (const auto common = CommonHud()) common->ShowSkillBtn();
}

// During a playing skill hint the guide only closes: the run stays frozen until
// StopTutorialTimerProcess restores its speed. Otherwise the relay guide restores the speed at
// once, and other guides leave it to the pause popup.
void UIVideoGuidePopup::OnClickOK() {
  const auto tutorial = HudPart(&UIGamePlayCommon::uiTutorial);
  const bool isSkillTutorial =
      tutorial && tutorial->IsTutorialPlaying() && tutorial->GetTutorialConditionCode() == "SKILL";
  if (!isSkillTutorial) {
    if (guideid == kRelay) {
      // Nothing is counted down: the relay's runner is already on its way. The pause popup keeps its guide layout,
      // which covers nothing once the guide is hidden, until it opens again.
      if (const auto run = GamePlay::Instance()) Time::SetScale(run->GetGamePlayTimeScale());
    } else if (const auto pause = HudPart(&UIGamePlayCommon::uiPause)) {
      pause->StartContinue();
    }
  }
  if (!isFromUI) ShowSkillBtn();
  SetActive(false);
}

void UIVideoGuidePopup::OnToggleSetting() {
  btnToggle->SetToggleButton();
  // The option is the opposite of the box: a ticked box stores false.
  GameOptions::SetVideoGuidePopup(!btnToggle->IsOn());
}

}  // namespace tambrel
