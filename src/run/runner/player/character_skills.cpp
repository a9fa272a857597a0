// The skill button, and the skills of the characters that summon things.

#include <fmt/format.h>

#include "core/web/state/game_data.h"
#include "run/ability/skill_code.h"
#include "run/hud/ui_game_play_common.h"
#include "run/hud/ui_game_skill.h"
#include "run/hud/ui_tutorial.h"
#include "run/runner/pet.h"
#include "run/runner/player.h"
#include "run/stage/element_options.h"
#include "run/stage/game_camera_manager.h"
#include "run/stage/game_object_manager.h"
#include "run/stage/game_play.h"
#include "run/stage/stage_clock.h"

namespace tambrel {
namespace {

// A summoned wave is a column of three, from the top down.
constexpr int kWaveSize = 3;
// With the top row 14 above the camera, the three stand at 14, 7 and 0.
constexpr float kWaveRowGap = 7;
// In camera sizes ahead of the runner, which is beyond the screen's edge.
constexpr float kWaveDistance = 3;

constexpr float kCoinBoxHeight = 10;
constexpr int kTestCharges = 3;

// The character whose skill a code names, awakened or not; empty for any other code.
std::string_view SkillOwner(std::string_view code) {
  // "CHAR_SKILL_C004" gives "C004". The result is a view into the code passed in, so it must not
  // outlive that string.
  constexpr std::string_view kPlain = "CHAR_SKILL_";
  constexpr std::string_view kAwakened = "CHAR_AWAKENING_SKILL_";
  if (code.starts_with(kPlain)) return code.substr(kPlain.size());
  return code.starts_with(kAwakened) ? WithoutAwakeningStep(code.substr(kAwakened.size())) : "";
}

}  // namespace

// Null means that the character has no entry here, and both callers check for it. The one float
// that a skill takes differs in meaning: a number of things for C001 to C003, coins for C004,
// seconds for C005 and C006.
Player::CharacterSkill Player::FindCharacterSkill(std::string_view charCode) {
  constexpr std::pair<std::string_view, CharacterSkill> kSkills[] = {
      {"C001", &Player::StartSkillGiantStar},     {"C002", &Player::StartSKillGoldenPico},
      {"C003", &Player::StartSkillGiantWingStar}, {"C004", &Player::StartSkillCoinRush},
      {"C005", &Player::StartSkillAllItems},      {"C006", &Player::StartSkillAbsoluteBubble},
      {"C007", &Player::StartSkillBoomerang},     {"C008", &Player::StartSkillGiantPlayer},
  };
  for (const auto& [owner, skill] : kSkills) {
    if (owner == charCode) return skill;
  }
  return nullptr;
}

void Player::StartActiveSkill() {
  GamePlay& stage = *GamePlay::Instance();
  if (stage.IsCalculateZoneProcessing() || isStoryEndTriggerFlag || isHitStopTrigger || isDieProcessing) return;
  // In the candy world the button only drops the bike from a hurdle, and no charge is spent.
  if (IsCandyWorld()) return DropBikeFromHurdle();
  if (!IsActiveSkillReady()) return;

  // A code without an entry skips just this call. The sound, the spending and the counters below
  // do not depend on it.
  if (const CharacterSkill skill = FindCharacterSkill(SkillOwner(abilityData.GetActiveSkillCode()))) {
    (this->*skill)(static_cast<float>(abilityData.GetCharSkillSpecialValue()));
  }
  PlaySound_SKILL();
  SpendActiveSkill();
  ++stage.counters.charskill_count;
  ++stage.counters.charskill_countAll;

  // A tutorial step that waits for the skill has now got what it waits for, so its timer stops.
  if (const auto hud = OwnHud(); hud && hud->uiTutorial && hud->uiTutorial->GetTutorialConditionCode() == "SKILL") {
    hud->uiTutorial->StopTutorialTimerProcess();
  }
  SetSkillBtnGauge(false);
  if (stage.IsCorrectSkillCondition("TIME")) Start_TimeSkillPointProcess();
}

// Works once per character: the flag holds it back until ChangeCharAniObject clears it.
void Player::TestSkillSetting() {
  if (testskillFlag || !GameData::Get().IsTestPlay()) return;
  testskillFlag = true;
  // The code is still empty if CheckCharAnimationNames has not yet run with a character in place.
  if (baseCharCode.empty()) baseCharCode = GetCharAniName();
  if (FindCharacterSkill(baseCharCode)) abilityData.SetAbility(baseCharCode, "CHAR_SKILL_" + baseCharCode, 0, true);
  SetMaxSkillPoint();
  SetMaxSkillCount();
  if (const auto button = SkillButton()) button->SetActiveSkillBtn(abilityData.GetActiveSkillCode(), IsOverlapSkill());
  // Written after SetMaxSkillCount, so the three charges stand whatever count that call arrived
  // at.
  if (baseCharCode == kBoomerangCharacter) maxSkillCount = curSkillCount = kTestCharges;
  curSkillPoint = maxSkillPoint;
}

// The rows stay where the camera was at the start. What does not fill a whole wave is left out.
Task Player::SummonProcess(float count, float topAboveCamera, float intervalSec, void (*summon)(float x, float y)) {
  // The count is cut to whole waves: 10 makes three waves, or nine things, and anything below 3
  // makes none.
  const GamePlay& stage = *GamePlay::Instance();
  const float topY = stage.cameraManager->GetY() + topAboveCamera;
  const int waveCount = static_cast<int>(count) / kWaveSize;
  // The waves end with the local runner's story, even when another runner summoned them.
  for (int wave = 0; wave < waveCount && !stage.LocalRunner().isStoryEndTriggerFlag; ++wave) {
    // Unlike the height, the distance is taken anew for each wave, so a later one appears ahead of
    // where the runner has got to by then. At 100 with a camera size of 20, that is 160.
    const float x = GetX() + kWaveDistance * stage.cameraManager->GetCameraSize();
    for (int row = 0; row < kWaveSize; ++row) summon(x, topY - row * kWaveRowGap);
    co_await StageSeconds(intervalSec);
  }
}

// The three summoning skills share one task, so starting one takes the place of waves that another
// still had to bring. The lambda must not capture anything, because it is passed as a plain
// function pointer.
void Player::StartSkillGiantStar(float count) {
  summoning.Restart(SummonProcess(count, 14, 0.5f, [](float x, float y) {
    GameObjectManager::Instance()->SetNewItemStar(ItemType::STAR5_SKILL, x, y, false, -1,
                                                  ParseElementOptions("APPEAR#FLYING"));
  }));
}

void Player::StartSKillGoldenPico(float count) {
  summoning.Restart(SummonProcess(count, 11, 0.5f, [](float x, float y) {
    GameObjectManager::Instance()->SetNewMonster(
        "PCO_3", x, y, ParseElementOptions("SKILL#Y;LT#OK;RT#OK;FL#Y;TIX#-40;DX#-18.792;DY#-6.84"));
  }));
}

// These waves come a second apart, not half a second: a count of 9 summons at 0, 1 and 2 seconds.
void Player::StartSkillGiantWingStar(float count) {
  summoning.Restart(SummonProcess(count, 10, 1, [](float x, float y) {
    GameObjectManager::Instance()->SetNewItemStar(ItemType::STAR5_SKILL, x, y, true, 1, ParseElementOptions("SKILL#Y"));
  }));
}

// A single box right above the runner, not a wave ahead of it. The coin count goes into the
// options as a whole number, so a fraction is dropped.
void Player::StartSkillCoinRush(float coinCount) {
  const std::string options = fmt::format("JUMPITEM#Y;SKILL#Y;COINBOX#{}", static_cast<int>(coinCount));
  GameObjectManager::Instance()->SetNewItemBox(GetX(), GetY() + kCoinBoxHeight, false, ParseElementOptions(options));
}

void Player::StartSkillAllItems(float sec) {
  using enum SkillType;
  // Each of the five runs for the full time by itself, and StopItemSkills ends them all.
  for (const SkillType type : {MAGNET, COMBOFEVER, SCOREBONUS, OBJECTGRADECHANGE, MONSTERGRADECHANGE}) {
    StartSkill(type, sec);
  }
}

void Player::StartSkillAwakePet() {
  // The link is empty after RemovePet, and then nothing happens.
  if (pet) pet->StartPetSkill();
}

}  // namespace tambrel
