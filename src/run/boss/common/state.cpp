// Setting a boss up for a fight, its level, and the test toggle.

#include <algorithm>

#include "core/resources/resource_manager.h"
#include "core/web/state/game_data.h"
#include "core/web/state/game_play_data.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/render/camera.h"
#include "records/tables/parsing.h"
#include "run/boss/boss_common.h"
#include "run/runner/character_animation/character_animation.h"
#include "run/runner/player.h"
#include "run/stage/effects/game_global_effect.h"
#include "run/stage/effects/game_global_effect_manager.h"
#include "run/stage/game_camera_manager.h"
#include "run/stage/game_effect.h"
#include "run/stage/game_play.h"

namespace tambrel {
namespace {

// The portal is drawn this much larger than its art.
constexpr float kPortalScale = 1.7f;

}  // namespace

DEFINE_COMPONENT(BossCommon) { OPTIONAL_FIELDS(effectObjs, testBossLevel, testBossPlayTime, testBossHp); }

// Makes the boss ready for a fight and starts its opening. The code is stored first because
// LoadSkeleton builds the skeleton's name from it.
void BossCommon::Init(const std::string& code, int level) {
  FieldCharacter::Init();
  bossCode = code;
  LoadSkeleton();
  LoadPortalEffects();
  if (GameData::Get().IsTestPlay()) {
    ResourceManager& resources = *ResourceManager::Instance();
    resources.IndexingAllResources();
    if (!resources.LoadDataTexts()) Log::Warning("A boss in test play has no tables");
    // With no test level set, the level, clock and health keep the values they had before this
    // call.
    if (!testBossLevel.empty()) {
      SetBossLevel(Util::ParseInt(testBossLevel));
      SetDurationSec(testBossPlayTime);
      maxHealth = testBossHp;
      SetHealth(testBossHp);
    }
  } else {
    SetBossLevel(level);
    isCanSkip = true;
    const GamePlayData& play = GamePlayData::Get();
    SetDurationSec(play.readyBossPlaySec);
    maxHealth = static_cast<float>(play.readyBossMaxHp);
    // The damage of earlier tries stays on the boss.
    SetHealth(std::max(0.0f, static_cast<float>(play.readyBossMaxHp - play.readyBossDamagedHp)));
  }
  // SetBossLevel has already run this, but before the clock and the health were set. In test play
  // without a level this is the only run.
  SetBossData();
  SetActive(true);

  isBerserked = false;
  // The boss starts kOpeningLead beyond its base distance. The last position is set too, because
  // StartMoving takes it as the start of the first move.
  moveX = lastMoveX = baseDx + kOpeningLead;
  moveY = lastMoveY = baseDy;
  isRush = false;
  bossStatus = BOSS_STATUS::OPENING;
  openingStep = OPENING_STEP::NONE;
  SetY(baseDy);
  // The status and the opening step are set before this call, so that whatever the action changes
  // in them is not overwritten.
  SetAction(ACTION_STEP::OPENING);

  StopAllEffects();
  const Ref<GamePlay> gamePlay = GamePlay::Instance();
  // The target is the first player, or null when there is none.
  targetPlayer = gamePlay && !gamePlay->players.empty() ? gamePlay->players.front() : Ref<Player>();
  bossStartTime = 0;
  tutorialTexts.clear();
  StartAnimation("idle", true, 1);
  SetBoneObject();
  StopRotating();
}

void BossCommon::LoadSkeleton() {
  // A second Init keeps the skeleton that is already loaded.
  if (charAni) return;
  charAni = ResourceManager::Instance()->CreateCharacterAnimation(Format(kSkeletonNameFormat, bossCode));
  if (!charAni) return;
  Node& node = charAni->GetNode();
  node.SetParent(resourcePivotBody ? resourcePivotBody : Ref<Node>(&GetNode()));
  node.SetLocalPosition(0, 0);
  node.SetLocalScale(Vec3(1));
  charAni->Init();
  // A renderer that was set beforehand is kept.
  if (!spineRenderer) spineRenderer = charAni->GetNowSkelAni();
}

// Loaded once and kept. If the asset is missing, bossResultEffects stays null and
// BossPortalEffectProcess ends at once.
void BossCommon::LoadPortalEffects() {
  if (bossResultEffects) return;
  bossResultEffects = ResourceManager::Instance()->GetAssetResource<GameGlobalModeEffect>("BossResultEffects");
  if (!bossResultEffects) return;
  Node& node = bossResultEffects->GetNode();
  if (const Ref<GameCameraManager> camera = GameCameraManager::Instance(); camera && camera->GetMainGameCamera()) {
    // Sharing the camera's parent puts the portal and the camera in the same local space.
    node.SetParent(camera->GetMainGameCamera()->GetNode().Parent());
  }
  node.SetLocalScale(Vec3(kPortalScale));
  for (const Ref<GameGlobalEffect>& source : bossResultEffects->effectSources) {
    if (source) source->SetActive(false);
  }
}

void BossCommon::SetBossLevel(int level) {
  // The level is capped from above only; a low or negative one passes through unchanged.
  bossLevel = std::min(level, BOSS_MAX_LEVEL);
  SetBossData();
}

// Returns true only at the step that turns the opening into play. OPENING_END eases the boss to
// its base place in 0.5 s and then asks for IDLE; when IDLE arrives with OPENING_END as the last
// step, the fight begins. An IDLE after any other step changes nothing here.
bool BossCommon::StepOpening(ACTION_STEP step, ACTION_STEP lastStep) {
  switch (step) {
    case ACTION_STEP::OPENING: openingStep = OPENING_STEP::START; break;
    case ACTION_STEP::OPENING_END: StartMoving(ACTION_STEP::IDLE, baseDx, baseDy, 0.5f, 0); break;
    case ACTION_STEP::IDLE:
      if (bossStatus == BOSS_STATUS::OPENING && lastStep == ACTION_STEP::OPENING_END) {
        openingStep = OPENING_STEP::NONE;
        bossStatus = BOSS_STATUS::PLAY;
        return true;
      }
      break;
    default: break;
  }
  return false;
}

// The name is remembered even when there is no skeleton to play it.
void BossCommon::StartAnimation(std::string_view aniName, bool isLoop, float timeScale) {
  lastAnimationName = aniName;
  if (charAni) charAni->StartAnimation(aniName, isLoop, timeScale);
}

// Remembers the skill that curSkillType holds at the time of the call, whatever the argument is. A
// new skill has to be stored after this call, or the old one is lost.
void BossCommon::StartSkill(SKILL_TYPE /*skillType*/) { lastSkillType = curSkillType; }

// Turning the mode on or off puts the boss into play and idle, even in the middle of its opening.
// Only turning it off stops a running move.
void BossCommon::SetToggleTestMode() {
  testMode = !testMode;
  if (!testMode) StopMoving();
  bossStatus = BOSS_STATUS::PLAY;
  SetAction(ACTION_STEP::IDLE);
}

}  // namespace tambrel
