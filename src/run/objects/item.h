#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/world_state.h"
#include "records/tables/parsing.h"
#include "run/objects/item/item_base.h"
#include "run/objects/item/item_type.h"
#include "run/stage/effects/effect_kind.h"
#include "run/stage/game_play_camera_options.h"

namespace tambrel {

class AnimatedSprite;
class GameGlobalEffect;
class Pet;
class Player;
class ShieldDistortioner;
class Skeleton;
class Sprite;
class WorldText;
struct ItemKind;
struct SkillItem;
struct StarGroup;

// Something that the runner collects or touches. Items are pooled, and Init makes a new one of any. What sets the kinds
// apart is in the tables of item/item_kinds.cpp; each heading below names the file in item/ that holds its operations.
class Item final : public ItemBase {
  COMPONENT(Item, ItemBase);

 public:
  using TYPE = ItemType;
  enum class APPEAR_MODE { NONE, WING, JUMP, GRAVITY, BOSS, FLYING, BLOCK };
  enum class WARP_MODE { FAST, MOVE };

  static constexpr int SKELETAL_INDEX_BALLOON = 0;
  static constexpr int SKELETAL_INDEX_BOX = 1;
  static constexpr int SKELETAL_INDEX_CRYSTAL_BALLOON = 2;

  // How far the runner's skills reach, as shares of their full range. A skill widens its own as it starts.
  struct SharedState {
    float objectGradeChangeSize = 1;
    float monsterGradeChangeSize = 1;
    float bubbleChangeSize = 1;
  };
  static SharedState& Shared() { return WorldState<SharedState>(); }

 private:
  // What every use begins with.
  struct State {
    bool optionIsJustDeco = false;
    bool isAttractedToMagnet = true;
    // While it is set, the item moves by its speeds.
    bool isPositionRenderablePerFrame = false;
    bool isAppearing = false;
    bool isHovering = false;
    bool isJumpingObject = false;
    bool isjackpotItem = false;
    bool isGuideMove = false;

    bool isKeepable = false;
    bool isKeeping = false;
    int keepIndex = 0;

    bool isAquiring = false;
    bool isMagneting = false;
    bool isAquiringTimer = false;
    bool isAquireEffecting = false;
    bool isAquireWingStarByPet = false;

    // Each item draws for a grade or a bubble once.
    bool isCheckChangeGrade = false;
    bool isBubbleChanged = false;
    bool isGoldBubble = false;
    bool isBubbleAquire = false;
    // It is a crystal balloon.
    bool isBalloonChanged = false;

    float scorePoint = 0;
    float goldPoint = 0;
    // What the score's pop-up shows it to be multiplied by.
    float scorePointMultiple = 1;

    // The body grows or shrinks to this scale; 0 for none.
    float scaleChangeValue = 0;
    float calculateScaleValue = 1;
  };
  struct Appearance {
    APPEAR_MODE mode = APPEAR_MODE::NONE;
    float startTime = 0;
    float endTime = 0;
    float startPosY = 0;
    float endPosY = 0;
    float speed = 0;
    // The power of its last bounce.
    float lastJump = 0;
    float rotateAngle = 0;
  };
  // What a resting item's frame reads lies side by side, next to the hit box, so that a frame touches few of its
  // cache lines.
  ItemType itemType = ItemType::NONE;
  bool isWing = false;
  State state;
  Appearance appear;
  // Its star group as last looked up, good while the groups' change count is still the one kept with it and its key has
  // not changed.
  mutable StarGroup* starGroup = nullptr;
  mutable uint64_t starGroupsSeen = 0;

 public:
  // May be absent; its frame reads it too.
  Ref<ShieldDistortioner> shieldDistortioner;

  // --- What the template supplies besides; all below the first four may be absent ---

  Ref<AnimatedSprite> sprAni;
  Ref<Node> itemBody;
  Ref<Node> effectBody;
  Ref<Node> effectBodyBack;
  Ref<Node> wingBody;
  Ref<Node> wingLeft;
  Ref<Node> wingRight;
  Ref<Sprite> bubbleSprite;
  std::vector<Ref<Skeleton>> skeletalAnis;
  Ref<Node> textObject;
  Ref<WorldText> calculateTextLabel;
  Ref<WorldText> calculateTextLabel_2;
  Ref<Sprite> imgText;
  Ref<Sprite> imgText_Bg;
  Ref<Sprite> imgTextPlus;
  Ref<Sprite> imgTextPlus_Bg;

  // --- set_up ---

  // The options are copied. The item is active afterwards only if they start a timer.
  void Init(ItemType type, float x, float y, bool winged, const OptionDictionary& elementOptions = {});
  // Gives its effects back and hides it.
  void ItemOff();

  ItemType GetItemType() const { return itemType; }
  const FieldHitBox& GetHitbox() const { return hitbox; }
  // Null for a missing key.
  const std::string* GetOptionValue(std::string_view key) const { return options.Find(key); }
  bool IsStar() const { return IsBetween(ItemType::STAR1, ItemType::STAR5_SKILL); }
  bool IsWingStar() const { return isWing && IsStar(); }
  bool IsCoin() const { return IsBetween(ItemType::COIN1, ItemType::CRYSTAL) || itemType == ItemType::GUIDE_COIN; }
  bool IsScoreTicket() const { return IsBetween(ItemType::SCORE_TICKET1, ItemType::SCORE_TICKET5); }
  bool IsGuideObject() const { return IsBetween(ItemType::GUIDE_STAR1, ItemType::GUIDE_ARROW); }

  // --- looks ---

  void StartSkeletalAnimation(int index, std::string_view aniName, bool isLoop);

  // --- badge: the seconds or the coins that it is worth, as a text or as sprites ---

  void SetCalcateItemText(int value);
  void SetCalcateItemImgText();

  // --- appearance ---

  // A wing item at location 2 settles below the middle of the screen, any other above it.
  void SetAppearMode(APPEAR_MODE mode, int appearLocationY = 0);

  // --- frame ---

  void Refresh(Player& runner);
  // It floats above the runner from now on.
  void SetJumpingObject() { state.isJumpingObject = true; }
  // Seconds before a jump can take it.
  float GetJumpItemDealy() const;

  // --- star_groups: a group that is taken whole pays once more ---

  // Forgets the guides' groups too.
  static void InitGroupNums();
  void RemoveMyStarGroupData();
  // Whether its whole group turns purple. Once that has been denied, it stays so.
  bool GetIsChangedGradeGroupStar() const;
  void SetIsChangedGradeGroupStar(bool isChanged);

  // --- guides: items that show a move by making it ---

  void RemoveGuideGroupData();
  void StartGuideObjectMove();

  // --- grades ---

  void GradeChange();
  void GradeChangeStar();
  void GradeChangeWingStar();
  void GradeChangeGold();

  // --- bubble ---

  void BubbleChange(bool goldBubble);
  bool IsBubbleChanged() const { return state.isBubbleChanged; }
  bool IsGoldBubble() const { return state.isGoldBubble; }

  // --- magnet ---

  // A coin of a skill's is waiting to fly to the runner.
  bool IsAquiringTimer() const { return state.isAquiringTimer; }

  // --- collection ---

  // With `isMagnet` it first flies to the runner.
  void StartAquire(Ref<Player> runner, bool isMagnet);
  // Gives what it holds, to the local runner if no other has taken it. The caller sees to it that this happens once.
  void Aquire();
  bool IsAquiring() const { return state.isAquiring; }
  // The pet that dropped it, and is glad when it is taken.
  void SetReactionPet(Ref<Pet> pet) { reactionPet = pet; }

 private:
  struct Warp {
    WARP_MODE mode = WARP_MODE::MOVE;
    float totalSec = 0.5f;
    Vec2 distance{};
    GamePlayCameraOptions cameraOptions;
  };
  struct GuideMove {
    // Columns from the item at which the runner sets it off.
    int triggerIndexX = 0;
    Vec2 distance{};
    float rotate = 0;
    float seconds = 0;
  };
  enum class Landing { None, Hurdle, Land };

  bool IsBetween(ItemType first, ItemType last) const { return first <= itemType && itemType <= last; }
  bool IsPlainStar() const { return !isWing && IsStar(); }
  bool IsCrystalStar() const { return IsBetween(ItemType::STAR5, ItemType::STAR5_SKILL); }
  bool IsCrystalCoin() const { return IsBetween(ItemType::COIN5, ItemType::COIN5_SKILL); }
  bool IsBonusCoin() const { return IsBetween(ItemType::COIN_10, ItemType::COIN_20); }
  bool IsGem() const { return IsBetween(ItemType::RUBY, ItemType::CRYSTAL); }
  bool HasOption(std::string_view key) const { return options.Find(key) != nullptr; }

  // --- set_up ---
  void Reset(float x, float y);
  void ReadCommonOptions();
  void RandomItemPick();
  void SmallRandomItemPick();
  void EnergyItemChange();
  void SetUpKind();
  void SetUpCurrency();
  void SetBodySize(ItemType namedType);
  void ReadSkillOptions();
  void SetPointValue();
  void SetStarPositionZ();
  void SetHitRange(float range) { hitbox.SetBoxRange(-range, range, range, -range); }

  OptionDictionary options;

  // --- looks ---
  void ResetLooks();
  void SetGraphicObject();
  void ShowKind(const ItemKind& kind);
  void ShowEventCoin();
  void ShowSkeleton(int index);
  // Plays "open" to its end, and hides it.
  Task OpenSkeleton(int index);
  // Resting coins spin as one wave.
  void PlaySynced(std::string_view clip);
  void SyncSpin();
  void StopClip();
  void SpreadWings();
  void FlapWings();
  // Seconds of an effect that goes with the item: as long as it lives, or as long as a balloon, bubble or summoned
  // star keeps its sparkle.
  static constexpr float kAttachedSec = 9999;
  static constexpr float kHeldEffectSec = 999;
  Ref<GameGlobalEffect> AttachEffect(EffectKind kind, Ref<Node> parent = {}, float seconds = kAttachedSec);
  void RecycleEffects();
  void ShowEffect(EffectKind kind) const;
  void StartEffect_GetCoin() const;
  void StartEffect_GetStar() const;

  float birthTime = 0;
  // Set by the stars; any other kind flies with the wings of the item's last star.
  Vec3 scaleWingVec{1.25f, 1.25f, 1};
  std::vector<Ref<GameGlobalEffect>> globalEffets;

  // --- appearance ---
  // What floats drifts along at this share of the stage's speed.
  static constexpr float kDriftSpeedRate = 0.57f;

  void StartWingAppearance(int location);
  void StartJumpAppearance();
  void StartGravityAppearance();
  void StartBossAppearance();
  void StartFlyingAppearance();
  void StartBlockAppearance();
  void StepAppearance();
  void StepWingAppearance();
  void StartHovering(float startTime);
  void RefreshHoveringPosY();
  void Turn(float degrees);
  Task RotationProcess();

  float hoveringStartTime = 0;
  float baseY = 0;

  // --- bounce ---
  bool IsBouncing() const { return appear.mode == APPEAR_MODE::JUMP || appear.mode == APPEAR_MODE::GRAVITY; }
  void Bounce();
  void BounceOffWalls();
  Landing FindLanding();
  void Rebound();
  // Once the appearance is over.
  void BounceOnLand();
  void ComeToRest();

  // --- frame ---
  void VideoGuideItems();
  void StepDrift(Player& runner);
  void StepScaleChange();
  void StayOnScreen(const Player& runner);
  void FollowKeeper();
  void MoveTo(Vec2 place);
  void Interact(Player& runner);
  void CheckCollection(Player& runner);
  void CheckPetTouch(Player& runner);

  // --- star_groups ---
  // Null for none.
  StarGroup* MyStarGroup() const;
  // After each change of its key.
  void ForgetStarGroup() { starGroupsSeen = 0; }
  void JoinStarGroup();
  void DrawForGroupGrade(const Player& runner);
  void CountForStarGroup();
  void SetStarBonus(float groupScore) const;

  // The key of its star group or guide group.
  std::string groupNumber;

  // --- guides ---
  static void ForgetGuideGroups();
  void SetUpGuide();
  void CheckGuideTrigger(const Player& runner);
  Task GuideObjectMoveProcess();

  GuideMove guideMove;

  // --- grades ---
  // From the runner to the screen's far edge.
  static float ScreenReach();
  // These have a grade to rise to.
  bool IsLowStar() const { return IsBetween(ItemType::STAR1, ItemType::STAR3); }
  bool IsLowCoin() const { return IsCoin() && itemType != ItemType::COIN4 && !IsCrystalCoin(); }
  void ChangeKind(ItemType type);
  bool IsInGradeRange(const Player& runner) const;
  void CheckGradeChances(const Player& runner);
  void CheckStarGrade(const Player& runner);
  void DrawForWingStar(const Player& runner);
  void CheckCoinGrade(const Player& runner);
  void ChangeGradeInFlight(const Player& runner);

  // --- bubble ---
  void SetUpBubble();
  void ShowBubble(bool gold);
  bool IsInBubbleRange() const;
  void CheckBubbleSkills(Player& runner);
  void BubbleReward() const;

  // --- magnet ---
  void PullByMagnet(Player& runner);
  void SendMagnetCopy() const;
  void ShowAsMagnetised();
  Task AquireWithMagnetProcess();
  Task CreatedSkillCoinMagnetProcess();

  // --- collection ---
  void Keep();
  void ActOnCollection();
  void GiveSkill(const SkillItem& skill);
  void GiveRandomSkill();
  void GiveGiant(float seconds, std::string_view infoName);
  void GiveShield();
  void GiveEnergy(int amount, std::string_view infoName);
  void CollectCoin();
  void CollectStar() const;
  void UseArrow();
  Task ItemAquireTimerProcess(float delay);
  Task StartAquireEffectingProcess();
  void EndAquire();

  Ref<Player> aquireTarget;
  Ref<Pet> reactionPet;

  // --- rewards ---
  void GiveRewards();
  void CountCoin() const;
  void GiveScore();
  void ScoreWingStar();
  void CountWingStar() const;
  void ScorePlainStar() const;
  void ScoreTicket();
  void ScoreCoin() const;
  void ShowScore(float score, float multiple, float lift = 0) const;
  void RecoverCapsuleEnergy() const;

  // --- boss_counts ---
  void BonusModeCounting() const;
  void CountBossGem() const;

  // --- coin_flight: to the HUD's counter ---
  Task FlyToStorage();
  Vec2 FlightPos(float sec, float totalSec, float startY, Vec2 end) const;
  std::optional<Vec3> StoragePos() const;
  void ShowArrival() const;

  // --- coin_box ---
  void SpillCoins();

  // --- balloon ---
  void SetUpBalloon();
  void CatchBalloon();
  void DragBalloon();
  Task BurstBalloon();
  void ReleaseWingStar() const;

  // From the runner that has caught it.
  float baloonAquiringFixedX = 0;

  // --- warp ---
  void SetUpWarp();
  void EnterWarp();

  Warp warp;

  // --- jackpot ---
  Task JackpotItemAquire(float delay);
  Task JackPotItemEffect();
  Task JackPotItemAquireProcess();
};

}  // namespace tambrel
