/*
 * Shows an NPC, sends one that is already there to a new offset, or hides it. Init derives the
 * type from the code and then chooses: Appear places it afresh, while Retarget only starts glides,
 * which Follow plays out later. A crow is placed afresh each time and then gets its script.
 */
#include <algorithm>
#include <span>
#include <string_view>
#include <utility>

#include "core/resources/resource_manager.h"
#include "run/objects/npc.h"
#include "run/runner/character_animation/character_animation.h"
#include "run/runner/player.h"
#include "run/stage/effects/game_global_effect_manager.h"
#include "run/stage/element_options.h"
#include "run/stage/game_play.h"

namespace tambrel {
namespace {

// A companion that is sent to this offset stops following heights.
constexpr float kParkingOffset = 10;

// Those who start in their rest animation: the companions ("NPC_3" is the crow) and the first story characters.
constexpr std::string_view kCompanionCodes[] = {"NPC_1", "NPC_2", "NPC_4", "NPC_5", "NPC_6", "NPC_7", "NPC_8"};
constexpr std::string_view kStoryCodes[] = {"C001_C1", "C002_C1", "C003_C1", "C004_C1", "C005_C1"};

bool IsOneOf(std::string_view code, std::span<const std::string_view> codes) {
  return std::ranges::find(codes, code) != codes.end();
}

}  // namespace

DEFINE_COMPONENT(Npc) { FIELDS(effectObjs); }

void Npc::Init(const std::string& code, float x, float y, const OptionDictionary& newOptions, int type) {
  FieldCharacter::Init();
  options = newOptions;
  npcCode = code;
  // "C001_C1" becomes CHAR, "NPC_3" CROW and "NPC_1" plain NPC. The branches below and the loading
  // of the animation depend on it.
  npcType = code.starts_with("C0") ? NPC_TYPE::CHAR : code == "NPC_3" ? NPC_TYPE::CROW : NPC_TYPE::NPC;
  owner = GamePlay::Instance()->LocalRunner();
  actionStep = ACTION_STEP::IDLE;
  targetMoveing = true;
  // Has to come before SetUpCrow, which turns the diamond's effect on again.
  StopAllEffects();

  if (IsActivated() && npcType != NPC_TYPE::CROW) {
    Retarget(x, y);
  } else {
    Appear(x, y);
  }
  if (npcType == NPC_TYPE::CROW) {
    // Follows Appear because it needs the loaded animation for the bone, and because it replaces
    // the IDLE step set above.
    SetUpCrow(type);
  } else {
    SetSeeRight(OptionIs(options, "N_SEE_R", "Y") ? "Y" : "N");
  }
  speedX = 0;
  speedY = 0;
}

void Npc::Appear(float x, float y) {
  optionX = x;
  optionY = y;
  // Glides left from an earlier showing would otherwise overwrite the new offsets in Follow.
  movingXTimeObject = movingYTimeObject = {};
  heightMove = {};
  isOwnerJump = false;
  LoadAni();
  SetX(x);
  SetY(y);
  if (npcType != NPC_TYPE::CHAR) {
    nowY = y;
    GameGlobalEffectManager::Instance()->StartEffect(EffectKind::BOSS_HIT, x, y, 1);
  }
  RenderPos();
  SetActive(true);
}

void Npc::Retarget(float x, float y) {
  const float moveSec = FloatOption(options, "N_SEC", 0.6f);
  // The glide is given as a distance and a start: from 3 to 10 it gets 7 and 3. An axis already at
  // its target is not started again.
  if (optionX != x) movingXTimeObject.StartTime(moveSec, x - optionX, optionX);
  if (optionY != y) movingYTimeObject.StartTime(moveSec, y - optionY, optionY);
  // Only "idle" loops; another animation plays once, after which a companion's completion callback
  // brings back its rest animation.
  if (const std::string* name = GetOptionValue("N_ANI"); name && !name->empty()) StartAnimation(*name, *name == "idle");
  if (x == kParkingOffset && y == kParkingOffset) StopTargetMoving();
}

void Npc::LoadAni() {
  // The animation is kept for later showings, and returning here also prevents the completion
  // callback from being added twice.
  if (charAni) return;
  ResourceManager& resources = *ResourceManager::Instance();
  const bool isCharacter = npcType == NPC_TYPE::CHAR;
  charAni = isCharacter ? resources.CreateCharacterAnimationFront(npcCode) : resources.GetCharacterAnimation(npcCode);
  // With no animation for the code, the NPC is still placed and moved, only without a body to
  // play.
  if (!charAni) return;
  charAni->Init();
  charAni->GetNode().SetParent(resourcePivotBody);
  charAni->GetNode().ResetLocalPose();
  if (IsOneOf(npcCode, kCompanionCodes)) {
    StartAnimation("idle", true);
    charAni->skelAni->onComplete.Add({this, &Self::OnCompleteAnimation});
  } else if (IsOneOf(npcCode, kStoryCodes)) {
    StartAnimation("front_idle", true);
  }
}

void Npc::OnCompleteAnimation(std::string_view) {
  constexpr std::pair<char, std::string_view> kRestAnimations[] = {
      {'C', "front_idle"}, {'R', "wait"}, {'P', "idle"}, {'K', "idle"}, {'N', "idle"}};
  for (const auto& [letter, aniName] : kRestAnimations) {
    // The first letter decides, so "NPC_1" goes back to "idle". The letters all differ, so at most
    // one row matches.
    if (npcCode.starts_with(letter)) StartAnimation(aniName, true);
  }
}

void Npc::StopAllEffects() {
  for (const Ref<Node>& effect : effectObjs) effect->SetActive(false);
}

void Npc::SetSeeRight(std::string_view text) {
  optionIsSeeRight = text == "Y";
  // A negative x scale mirrors the body to face left.
  resourcePivotBody->SetLocalScale(optionIsSeeRight ? 1 : -1, 1);
}

void Npc::Hide() {
  GameGlobalEffectManager::Instance()->StartEffect(EffectKind::BOSS_HIT, GetX(), GetY(), 1);
  SetActive(false);
}

}  // namespace tambrel
