/*
 * Readies a monster for use at a map position and takes it out of play again. Init first undoes
 * what the previous use left behind, then stores the options and the code, and the later steps
 * read both: the kind picks the hitbox, and the options fill `state`. Effects and the wall entry
 * are held by the monster, so they are given back both when it leaves and when it is next set up.
 */
#include <utility>

#include "core/app/game_options.h"
#include "engine/base/random.h"
#include "engine/base/strings.h"
#include "engine/render/sprite.h"
#include "run/objects/monster.h"
#include "run/objects/monster/monster_kind.h"
#include "run/runner/character_animation/character_animation.h"
#include "run/stage/effects/game_global_effect_manager.h"
#include "run/stage/element_options.h"
#include "run/stage/game_effect.h"
#include "run/stage/game_object_manager.h"
#include "run/stage/game_play.h"

namespace tambrel {
namespace {

constexpr float kDamagePower = 50;
constexpr std::string_view kAliasPrefix = "GMONS_";

}  // namespace

DEFINE_COMPONENT(Monster) { FIELDS(aniRoot, bubbleSprite, bubbleSprite_square, gameEffects); }

void Monster::Init(const std::string& code, float x, float y, const OptionDictionary& elementOptions) {
  ForgetLastUse();
  FieldCharacter::Init();
  options = elementOptions;
  SetMoveDx(0);
  SetX(x);
  SetY(y);
  // The prefix test drops one character and not the whole prefix: "GMONS_X" becomes "MONS_X",
  // while a code without the prefix is kept as it is.
  SetCode(std::string_view(code).substr(code.starts_with(kAliasPrefix) ? 1 : 0));
  SetUpBody();
  // The flags tested below, such as `isBattleObject` and `isSkillMonster`, are filled in here, so
  // this has to come before them.
  ReadOptions();
  if (options.contains("CB")) SetUpCreatedBubble();
  LoadAni();
  if (state.isBattleObject) SetUpHunting();
  if (state.isSkillMonster) {
    GameGlobalEffectManager::Instance()->StartEffect(EffectKind::A_Skill_SummonGoldPig, GetCenterX(), GetCenterY(), 1);
  }
  SetUpTrigger();
  if (IsOptionOn("GD")) GradeChange();
  RenderPos();
}

void Monster::ForgetLastUse() {
  // ReadOptions writes an approach side only when its key is present, so without this reset a side
  // from the last use would remain.
  state = {};
  // The effects and the wall code live outside `state`, so clearing that does not release them.
  ReleaseEffectsAndWall();
  for (const Ref<GameEffect>& effect : gameEffects) {
    if (GameOptions::GetGamePerformanceLevel() > 0) effect->InstantiateEffect();
    effect->StopEffect();
  }
  // A death leaves it shrunk, and nearer than the others.
  GetNode().ResetLocalPose();
  rotationBody->SetLocalScale(Vec3(1));
  SetAngle(0);
  aniRoot->SetActive(true);
  bubbleSprite->SetActive(false);
  bubbleSprite_square->SetActive(false);
}

void Monster::SetCode(std::string_view code) {
  monsterCode = code;
  // Only the address is kept, so the record must outlive the monster.
  kind = &MonsterKind::Of(code);
}

void Monster::SetUpBody() {
  if (kind->Is(MonsterKind::Family::RingCandy)) {
    hitbox.SetBoxRange(-3.6f, 4.1f, 7, 0);
  } else {
    hitbox.SetBoxRange(-2.8f, 2.8f, 4, 0);
  }
  SetHealth(1);
  SetDamagePower(kDamagePower);
  state.isFlyObject = IsOptionOn("FL");
  // A flyer counts as landed from the start. The others begin with a jump of power 0, the same
  // call that Walk makes where the ground ends.
  if (state.isFlyObject) {
    SetLand();
  } else {
    SetJump(0);
  }
}

void Monster::ReadOptions() {
  // An absent key leaves the side as it was, whereas a present one with unknown text sets it to
  // NONE.
  const auto readSide = [this](std::string_view key, APPROACH_TYPE& side) {
    if (const std::string* text = GetOptionValue(key)) side = GetApproachType(*text);
  };
  readSide("UP", state.approach.up);
  readSide("DN", state.approach.down);
  readSide("LT", state.approach.left);
  readSide("RT", state.approach.right);

  FaceRight(IsOptionOn("SEE_R"));
  state.optionDx = FloatOption(options, "DX", 0);
  state.optionDy = FloatOption(options, "DY", 0);
  state.isSkillMonster = IsOptionOn("SKILL");
  state.isBossObject = IsOptionOn("BOSS");
  state.isBattleObject = GamePlay::IsHuntingMode();
  // These come in stacks, whose upper ones are drawn in front.
  if (state.isBossObject || state.isBattleObject) SetZ(-0.001f * GetY());
}

void Monster::SetUpTrigger() {
  // "PCO" wins over "TIX", which is then not read at all. The animation has to be loaded by now,
  // as its track time is set here.
  if (OptionIs(options, "TTP", "PCO")) {
    state.triggerType = TRIGGER_TYPE::PICO;
    StartAnimation("sleep", true);
    // So that a crowd does not snore in step.
    if (charAni) charAni->skelAni->SetTrackTime(Random::Range(0.0f, charAni->GetAniEndTime()));
  } else if (const std::string* text = GetOptionValue("TIX")) {
    const auto columns = ParseNumber<int>(*text);
    // Text that is not a number gives NONE and column 0, but "0" is a number and gives NORMAL at
    // column 0.
    state.triggerType = columns ? TRIGGER_TYPE::NORMAL : TRIGGER_TYPE::NONE;
    state.optionTriggerIndexX = columns.value_or(0);
  }
}

void Monster::MonsterOff() {
  ReleaseEffectsAndWall();
  SetActive(false);
}

void Monster::AttachEffect(EffectKind effect) {
  const auto attached = GameGlobalEffectManager::Instance()->StartEffect(effect, 0, 0, 9999, rotationBody);
  // Only effects that did start are listed, so the release loop meets no null entries.
  if (attached) globalEffets.push_back(attached);
}

void Monster::ReleaseEffectsAndWall() {
  for (const auto& effect : globalEffets) GameGlobalEffectManager::Instance()->RecycleEffectHaveParent(effect);
  globalEffets.clear();
  // The exchange empties `wallCode` in the same step, so a second call removes nothing and
  // CheckWall can put up a new wall later.
  if (!wallCode.empty()) GameObjectManager::Instance()->walls.RemoveWall(std::exchange(wallCode, {}));
}

Monster::APPROACH_TYPE Monster::GetApproachType(std::string_view text) {
  if (text == "OK") return APPROACH_TYPE::OK;
  if (text == "DMG") return APPROACH_TYPE::DAMAGE;
  // Any other text, the empty one included, ends up as NONE.
  return text == "PSH" ? APPROACH_TYPE::PUSH : APPROACH_TYPE::NONE;
}

bool Monster::IsOptionOn(std::string_view key) const { return OptionIs(options, key, "Y"); }

bool Monster::IsGoldenMonster() const { return kind->isGolden; }

bool Monster::IsPcoMonster() const { return kind->Is(MonsterKind::Family::Pico); }

bool Monster::IsBubble() const { return kind->Is(MonsterKind::Family::BubbleBox); }

float Monster::GetScorePoint() const { return kind->scorePoint; }

}  // namespace tambrel
