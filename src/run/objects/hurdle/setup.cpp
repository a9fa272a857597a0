// Makes a pooled object into the hurdle that a map asks for, and gives it back.

#include "engine/render/animated_sprite.h"
#include "engine/render/sprite.h"
#include "run/objects/hurdle.h"
#include "run/stage/element_options.h"
#include "run/stage/game_effect.h"
#include "run/stage/land.h"
#include "run/stage/visuals/shield_distortioner.h"

namespace tambrel {
namespace {

constexpr float kDefaultDamage = 50;
constexpr float kDecoAlpha = 0.3f;
constexpr float kBlockBeltBonus = 0.3f;

}  // namespace

// The optional fields may be absent from a template. SetGraphicObject tests sprHurdleMain before
// using it, while ShowAnimated, PlayAnimatedLook and SetAniScale count on it being there, so only
// kinds that have it may call them.
DEFINE_COMPONENT(Hurdle) {
  FIELDS(hurdleObject, maceSpeed);
  OPTIONAL_FIELDS(hurdleObjectSources, sprHurdleMain, bubbleSprite, effectBody, gameEffects, shieldDistortioners);
  OPTIONAL_FIELDS(sprSLMain, sprSLHead, sprSLTail, sprSLMain_Sub, sprRingFront, sprRingBack);
  OPTIONAL_FIELDS(SubhurdleObject, sprBlockMain, sprBlock_Upside, sprBlock_InSide);
}

// The order matters. The last use is wiped first, the options are stored before SetEtcDatas parses
// them, and SetGraphicObject comes last because the show methods read animatingName and
// optionIsJustDeco, which SetEtcDatas fills in.
void Hurdle::Init(std::string_view code, std::string_view newUniqueCode, float x, float y,
                  const OptionDictionary& newOptions) {
  ForgetLastUse();
  FieldObject::Init();
  // "FB" becomes "SB" under an underground theme; every other code, and "FB" elsewhere, is kept as
  // given.
  hurdleCode = code == "FB" && LandTheme::IsUnderground(Land::SpecialLandTheme()) ? "SB" : code;
  SetHurdleType();
  uniqueCode = newUniqueCode;
  options = newOptions;
  SetX(x);
  SetY(y);
  SetAngle(0);
  SetLand();
  SetEtcDatas();
  SetLandingDatas();
  SetGraphicObject();
}

void Hurdle::ForgetLastUse() {
  // Tasks stop before anything is reset, so that none from the last use can write to the fresh
  // values.
  StopAllTasks();
  RecycleAttachedEffects();
  for (const Ref<GameEffect>& effect : gameEffects) effect->StopEffect();
  if (bubbleSprite) bubbleSprite->SetActive(false);
  GetNode().SetLocalScale(1, 1);
  GetNode().SetLocalZ(0);
  // A last step left over from a moving hurdle would skew the hit sides of a still one.
  SetMoveDx(0);
  SetMoveDyWithoutG(0);
  StopMoveAx();
  SetLand();
  RefreshMovingDatas();

  damagePower = kDefaultDamage;
  // SetUpSolid sets frontLinkHurdle only for a piece whose link number is not "0", so the first
  // piece of a chain relies on this to have no link.
  linkedParentHurdle = frontLinkHurdle = {};
  landing_Monster = {};
  launchedPlayer = {};
  // A stale isAddStack would make LandStake skip raising the land, and BreakStake clear columns
  // that this use never raised.
  fallingCheckFlag = isUpSideClose = isDownSideClose = isLandbleRainbow = isAddStack = false;
  isCandyChanged = isCheckChangeGrade = false;
  launcherAngle = additionalSpeed = 0;
  block = {};
  bubble = {};
  path = {};
  cloud = {};
  mace = {};
}

// Defaults come first, then the map's options, then the kind's own set-up, which may overrule
// both, as SetUpStone does with optionAcceleration.
void Hurdle::SetEtcDatas() {
  ResetGravity();
  SetMoveDx(0);
  isMovingObject = isHitObject = false;
  actionStep = STEP_END;
  animatingName = hurdleCode;
  scorePoint = 0;
  hurdleObject->SetLocalScale(1, 1);
  SetHurdleObjY(0);
  ReadGeneralOptions();
  // A mere decoration skips its kind's set-up, so it keeps STEP_END and isHitObject stays false.
  if (const auto setUp = GetBehaviour().setUp; setUp && !optionIsJustDeco) (this->*setUp)();
}

void Hurdle::ReadGeneralOptions() {
  optionDy = FloatOption(options, "DY", 0);
  optionGrade = IntOption(options, "GRD", 1);
  // For a block VAL is a word: "UP" gives 0.3, "DOWN" gives -0.3 and anything else 0. For other
  // kinds it is a speed factor stored as its difference from 1, so 1.3 gives 0.3 and a missing VAL
  // gives 0.
  if (hurdleType == TYPE::BLOCK) {
    const std::string_view belt = GetOptionValueNotNull("VAL");
    optionAcceleration = belt == "UP" ? kBlockBeltBonus : belt == "DOWN" ? -kBlockBeltBonus : 0;
  } else {
    optionAcceleration = FloatOption(options, "VAL", 1) - 1;
  }
  optionDx = FloatOption(options, "DX", 0);
  optionAx = FloatOption(options, "AX", 0);
  optionTheme = IntOption(options, "THM", 0);
  optionLandingHeight = FloatOption(options, "LAND_H", 0);
  optionAngle = FloatOption(options, "AG", 0);
  optionStartDistance = FloatOption(options, "SD", 0);
  optionStartPostion = FloatOption(options, "START_P", 0);
  optionIsJustDeco = OptionIs(options, "DECO", "Y");
}

// A missing key reads as an empty view. A found one views the stored string without copying it, so
// it must not be kept beyond that string's life.
std::string_view Hurdle::GetOptionValueNotNull(std::string_view key) const {
  const std::string* value = GetOptionValue(key);
  return value ? std::string_view(*value) : std::string_view();
}

// Poses are reset before the kind's show method runs, which undoes such things as the upside-down
// scale that ShowStake gives a hanging stake. All looks are then hidden, and the show method
// switches on what it needs.
void Hurdle::SetGraphicObject() {
  for (const Ref<Node>& look : hurdleObjectSources) {
    if (look) look->ResetLocalPose();
  }
  HideLooks();
  aniScale = Vec3(1);
  if (sprHurdleMain) {
    sprHurdleMain->GetNode().ResetLocalPose();
    sprHurdleMain->color = Color::White();
    sprHurdleMain->flipX = false;
  }
  if (sprSLMain_Sub) sprSLMain_Sub->SetActive(false);
  ClearGlassEffect();
  if (const auto show = GetBehaviour().show) (this->*show)();
}

void Hurdle::HideLooks() {
  for (const Ref<Node>& look : hurdleObjectSources) {
    if (look) look->SetActive(false);
  }
}

void Hurdle::ShowAnimated() {
  PlayAnimatedLook();
  // The fade does not outlast this use, because SetGraphicObject sets the colour back to white.
  if (optionIsJustDeco) sprHurdleMain->color.a = kDecoAlpha;
}

void Hurdle::PlayAnimatedLook() {
  LookNode(Look::Common).SetActive(true);
  sprHurdleMain->Play(animatingName);
}

void Hurdle::SetHurdleObjY(float y) { hurdleObject->SetLocalPosition(0, y); }

void Hurdle::SetAniScale(Vec3 scale) {
  aniScale = scale;
  sprHurdleMain->GetNode().SetLocalScale(scale);
}

void Hurdle::Disable() {
  ClearGlassEffect();
  HurdleOff();
}

void Hurdle::HurdleOff() {
  RecycleAttachedEffects();
  SetActive(false);
}

}  // namespace tambrel
