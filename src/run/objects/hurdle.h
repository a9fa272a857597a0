#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/skeleton.h"
#include "records/tables/parsing.h"
#include "run/objects/game_time_flicker.h"
#include "run/objects/game_time_object.h"
#include "run/objects/item/item_type.h"
#include "run/runner/field_hit_box.h"
#include "run/runner/field_object.h"

namespace tambrel {

class AnimatedSprite;
class BossCommon;
class GameEffect;
class GameGlobalEffect;
class Item;
class Monster;
class Player;
class ShieldDistortioner;
class Sprite;
enum class EffectKind;

// Every obstacle and platform that a map places. Hurdles are pooled: Init makes one into the kind that its code names,
// and the table in hurdle/kinds.cpp says what each kind does. Each heading below names the file in hurdle/ that holds
// its operations.
class Hurdle final : public FieldObject {
  COMPONENT(Hurdle, FieldObject);

 public:
  enum class TYPE {
    NONE,
    SUBLAND,
    RAINBOWLAND,
    JUMP,
    ACCELLAND,
    STAKE,
    BEATBOARD,
    MOVING_CLOUD,
    PONG,
    ICEROAD,
    LAUNCHER,
    STONE,
    CANDYSTAKE,
    RING,
    FIREBALL,
    ICEBALL,
    REVERSE_FIREBALL,
    REVERSE_ICEBALL,
    SQUIDBALL,
    SURVIVALREDZONE,
    CANDYBALL,
    MACE,
    BLOCK,
  };
  // The shape of the top, and its width in tiles.
  enum class SUB_TYPE {
    NONE,
    SUBLAND_FLAT_2BLOCK,
    SUBLAND_FLAT_3BLOCK,
    SUBLAND_FLAT_4BLOCK,
    SUBLAND_UPHILL_3BLOCK,
    SUBLAND_DOWNHILL_3BLOCK,
    SUBLAND_UPHILL_4BLOCK,
    SUBLAND_DOWNHILL_4BLOCK,
    SUBLAND_UPHILL_6BLOCK,
    SUBLAND_DOWNHILL_6BLOCK,
  };
  enum class MOVING_TYPE { NONE, ONCE, PINGPONG, LOOP, JUMP };
  enum class TRIGGER_TYPE { INDEX, RIDING };

  // Each kind numbers its own steps. These are the ones that all share, or that others ask for.
  static constexpr int STEP_END = 0;
  static constexpr int kStepReady = 1;
  static constexpr int kStepIceRoadBreaking = 2;

  // --- kinds ---

  static SUB_TYPE HurdleCodeToSubType(std::string_view code);
  TYPE GetHurdleType() const { return hurdleType; }
  SUB_TYPE GetHurdleSubType() const { return hurdleSubType; }
  bool IsIceRoad() const { return hurdleType == TYPE::ICEROAD; }
  bool IsBallHurdle() const;

  // --- setup ---

  void Init(std::string_view code, std::string_view newUniqueCode, float x, float y,
            const OptionDictionary& newOptions);
  // For the pool that takes it back.
  void Disable();
  void HurdleOff();

  const std::string& GetUniqueCode() const { return uniqueCode; }
  // Null when absent.
  const std::string* GetOptionValue(std::string_view key) const { return options.Find(key); }
  // These three are empty when absent.
  std::string_view GetOptionValueNotNull(std::string_view key) const;
  std::string_view GetMyLinkNumber() const { return GetOptionValueNotNull("LNUM"); }
  std::string_view GetLinkedHurdleUniqueCode() const { return GetOptionValueNotNull("LCODE"); }
  bool IsHeadHurdle() const { return GetOptionValueNotNull("HEAD") == "Y"; }
  int GetGrade() const { return optionGrade; }
  // What a runner that stands on it adds to its speed rate.
  float GetAdditionalValue() const { return optionAcceleration; }
  void SetDamagePower(float power) { damagePower = power; }

  // --- frame ---

  void Refresh(Player& runner);
  // One frame against another player's runner, for the hurdles that are IsMultiLandble.
  void RefreshMultiPlayer(Player& remote);
  bool IsMultiLandble() const;
  // Ends it with its kind's break effect. It gives no score.
  void Die();
  FieldHitBox& GetHitBox() { return hitbox; }
  int GetActionStep() const { return actionStep; }
  void SetActionStep(int step) { actionStep = step; }

  // --- score ---

  void AddScore();
  float GetScorePoint() const { return scorePoint; }

  // --- landing ---

  bool IsLandable() const;
  float GetGradient() const { return gradient; }
  bool IsUpHill() const { return gradient > 0; }
  bool IsDownHill() const { return gradient < 0; }
  // The walking surface lies GetLandingHeight above this line.
  float GetLandingPosY(float localX) const;
  float GetLandingHeight() const { return optionLandingHeight; }
  bool IsInnerPosX(float x) const;
  // Just before the first piece of a chain, and just after its last.
  bool IsInnerHeadPosX(float x) const;
  bool IsInnerTailPosX(float x) const;
  // How far along it lies; at most 1.
  float GetInnerPosXPer(float x) const;
  void CheckLanding(Player& runner);
  // True when it has landed.
  bool CheckLanding(Monster& monster);
  bool CheckLanding(Item& item);

  // --- block ---

  void CheckLanding_Block(Player& runner);
  // Tries the block five rows below; false when there is none.
  bool CheckLandingBlock_dropDown(Player& runner);
  bool IsBlockCrashAble() const { return block.isCrashAble; }
  // Glass shatters where it stands; any other block scores and is gone.
  void BlockCrashing(bool isGlass);
  // Swaps orange and green.
  void BlockColorChange();
  void SetLanding_Monster(Ref<Monster> monster) { landing_Monster = monster; }
  Ref<Monster> GetLanding_Monster() const { return landing_Monster; }

  // --- block_content ---

  void AquireBlockInSideItem();
  // May turn a plain coin into something better, for the next set-up.
  void SetRandomBlockProperty();

  // --- block_bounce ---

  void BlockHitAniToUp();
  void BlockHitAniToDown();

  // --- bubble ---

  bool IsBubbleChanged() const { return bubble.isChanged; }
  // Turns a ball into a bubble, or a bubble into a gold one.
  void BubbleChange(bool gold);

  // --- candy ---

  // Makes a ball or a stake harmless, and worth points.
  void CandyChange();

  // --- ring ---

  void StartEffectRingSuccess();

  // --- cloud ---

  // Another player's runner has boarded this copy of a cloud.
  void SetLaunchedMultiPlayer(Player& remote);
  bool IsLauncherFixedMoveX() const { return cloud.isFixedMoveX; }

  // --- launcher: what the runner tells the cloud or launcher that holds it ---

  void MSG_SetPosX(Player& runner) const;
  void MSG_FireLauncher();
  // In degrees, towards the point.
  float GetLookAtAngle(float x, float y) const;

  // --- mace ---

  // One step of the swing that "START_P" and "AG" describe, for a mace that has no animation of its own. Gives the
  // angle in degrees.
  float GravityActionForMace();

  // --- red_zone ---

  // Without a speed it gains 5 on the stage's speed; without seconds the change is immediate.
  void SurvivalRedZoneSpeedUP(float speed, float seconds);

 private:
  // --- What the template supplies; each has only the parts of its own kinds ---
  enum class Look { Common, FireBall, IceBall, Ring, Tiles, Block, Mace, RedZone, Candy };

  Ref<Node> hurdleObject;
  // By Look.
  std::vector<Ref<Node>> hurdleObjectSources;
  Ref<AnimatedSprite> sprHurdleMain;
  Ref<Sprite> sprSLMain;
  Ref<Sprite> sprSLHead;
  Ref<Sprite> sprSLTail;
  // The colour that fills a rainbow behind the runner.
  Ref<Sprite> sprSLMain_Sub;
  Ref<Node> SubhurdleObject;
  Ref<Sprite> sprBlockMain;
  Ref<AnimatedSprite> sprBlock_Upside;
  Ref<Sprite> sprBlock_InSide;
  Ref<AnimatedSprite> sprRingFront;
  Ref<AnimatedSprite> sprRingBack;
  Ref<Sprite> bubbleSprite;
  Ref<Node> effectBody;
  std::vector<Ref<GameEffect>> gameEffects;
  std::vector<Ref<ShieldDistortioner>> shieldDistortioners;

  // --- kinds ---
  // What a kind does; it leaves out the steps that it has no use for.
  struct Behaviour {
    TYPE type;
    // Reads its own options. A decoration skips this.
    void (Hurdle::*setUp)() = nullptr;
    void (Hurdle::*show)() = nullptr;
    // A frame against the local runner, and against another player's.
    void (Hurdle::*refresh)(Player&) = nullptr;
    void (Hurdle::*mirror)(Player&) = nullptr;
    void (Hurdle::*onBreak)() = nullptr;
    bool isLandable = false;
    std::string_view videoGuide{};
  };
  const Behaviour& GetBehaviour() const;
  void SetHurdleType();

  std::string hurdleCode;
  TYPE hurdleType = TYPE::NONE;
  SUB_TYPE hurdleSubType = SUB_TYPE::NONE;

  // --- setup ---
  void ForgetLastUse();
  void SetEtcDatas();
  void ReadGeneralOptions();
  void SetGraphicObject();
  void SetHurdleObjY(float y);
  Node& LookNode(Look look) const { return *hurdleObjectSources.at(static_cast<size_t>(look)); }
  void HideLooks();
  // A decoration of these kinds is see-through.
  void ShowAnimated();
  void PlayAnimatedLook();
  void SetAniScale(Vec3 scale);

  std::string uniqueCode;
  OptionDictionary options;
  float optionDx = 0;
  float optionAx = 0;
  float optionDy = 0;
  float optionAngle = 0;
  float optionStartDistance = 0;
  float optionStartPostion = 0;
  float optionAcceleration = 0;
  float optionLandingHeight = 0;
  int optionGrade = 1;
  int optionTheme = 0;
  bool optionIsJustDeco = false;
  std::string animatingName;
  Vec3 aniScale{1};

  // --- effects ---
  static void PlaySound(std::string_view name);
  // By the performance level.
  static bool HasEffects();
  static bool HasRichEffects();
  // An effect of the stage's pools: for a second, or until the hurdle is switched off.
  void StartEffectAt(EffectKind kind, Vec2 offset = {}) const;
  void AttachEffect(EffectKind kind);
  void RecycleAttachedEffects();
  void AttachGlassEffect(EffectKind kind);
  void ClearGlassEffect();
  void RestartOwnEffect(size_t index);

  std::vector<Ref<GameGlobalEffect>> globalEffects;
  // The glint of a cloud, an ice road or a glass block.
  Ref<GameGlobalEffect> glassEffect;

  // --- frame ---
  void VideoGuideHurdles();
  void CheckContact(Player& runner);
  bool Touches(Player& runner);
  // Scores, and ends.
  void Collect();
  bool IsInView() const;
  // Whether the runner is so far past that the hurdle has left the screen.
  bool IsBehindView(const Player& runner) const;
  // How near a skill changes what lies ahead: a little beyond the screen.
  static float SkillReach();

  int actionStep = STEP_END;
  bool isMovingObject = false;
  bool isHitObject = false;
  float damagePower = 0;
  FieldHitBox hitbox;
  // A ring's upper and lower rim; the first is also a mace's ball.
  FieldHitBox hitboxSub0;
  FieldHitBox hitboxSub1;

  // --- score ---
  static constexpr float kRandomSkillSec = 5;
  // A whole number from 0 to 99.
  static float DrawPercent();
  void SetBubbleScore();
  void AddRingScore();
  void AddCandyScore();
  void AwardScorePoint(Vec3 popUpAt) const;

  float scorePoint = 0;

  // --- landing ---
  // Of the walking surface under a body, in this frame and the last.
  struct Heights {
    float now;
    float last;
  };
  // Every slope rises or falls by two rows.
  static constexpr float kSlopeRise = 3.2f;
  void SetLandingDatas();
  float GetWidth() const { return widthTileNum * kTileSize; }
  float LandingHeightAt(float x) const { return optionLandingHeight + GetLandingPosY(x - GetX()); }
  std::optional<Heights> HeightsUnder(const FieldObject& body) const;
  bool CanLand(const Player& runner) const;
  bool IsCaughtAtJoint(const Player& runner);
  void Carry(Player& runner, float height);
  bool IsLastOfChain() const { return !options.contains("LCODE"); }
  // Empty when there is none, or it is not on the stage.
  Ref<Hurdle> FindPreviousPiece() const;
  Ref<Hurdle> FindNextPiece() const;

  float widthTileNum = 0;
  float gradient = 0;
  Ref<Hurdle> linkedParentHurdle;
  // The runner's jump top is lowered once for each head piece.
  bool fallingCheckFlag = false;

  // --- solid: what has sides to run into ---
  void SetUpSolid(float width, float height, float landingHeight);
  // For items and monsters.
  void AddWall(float height) const;
  FieldHitBox::SIDE FindHitSide(Player& runner);
  // A hit from above that came over the left edge is one against the side.
  bool IsOverLeftEdge(const Player& runner, float leastStep) const;
  // These two say whether they applied.
  bool BumpHead(Player& runner);
  bool StandOnTop(Player& runner);
  void PushBack(Player& runner);

  Ref<Hurdle> frontLinkHurdle;
  // Another block or stone lies against that side.
  bool isUpSideClose = false;
  bool isDownSideClose = false;

  // --- sub_land ---
  void ShowSubLand();

  // --- rainbow ---
  void SetUpRainbow();
  void ShowRainbow();
  void RefreshRainbow(Player& runner);
  void MirrorRainbow(Player& remote);
  bool OfferRainbow(Player& runner) const;
  void LandRainBow(Player& runner);
  void FillRainbow(Player& runner);
  void LeapOffRainbow(Player& runner);

  bool isLandbleRainbow = false;

  // --- accel_land ---
  void SetUpAccelLand();
  void RefreshAccelLand(Player& runner);

  // --- ice_road ---
  void SetUpIceRoad();
  void ShowIceRoad();
  void RefreshIceRoad(Player& runner);

  // --- stone ---
  void SetUpStone();
  void ShowStone();
  void RefreshStone(Player& runner);
  void RefreshHeadStone(Player& runner, FieldHitBox::SIDE side);
  void BreakStone();

  // --- block ---
  struct Block {
    ItemType inObject = ItemType::NONE;
    // "B", "G", "O" or "D".
    std::string color;
    bool isCrashAble = false;
    // The content is out. After a magnet, the block goes on showing it.
    bool isAquireInside = false;
    bool isAnimationPlaying = false;
    Ref<BossCommon> targetBoss;
  };
  static constexpr Vec2 kBlockMiddle{1.8f, 1.8f};
  void SetUpBlock();
  void ShowBlock();
  void SetBlockTile();
  void SetBlockUpSide();
  void SetBlockLandingMonster();
  void NoteLandedMonster(Monster& monster);
  void RefreshBlock(Player& runner);
  void MirrorBlock(Player& remote);
  void MeetBlock(Player& runner, bool canCrash);
  void MeetGlassBlock(Player& runner);
  void MeetLeadingBlock(Player& runner, bool canCrash);
  void MeetInnerBlock(Player& runner, bool canCrash);
  void BumpBlock(Player& runner);

  Block block;
  Ref<Monster> landing_Monster;

  // --- block_content ---
  void ReadBlockContent();
  void SetBlockInObject();
  // Leaves the block empty.
  void SetBlockInObjectStepTwo();
  void ApplySkillsToContent(const Player& runner);
  void CreateBlockInSideItemMagnet();
  void ReleaseContent(const OptionDictionary& itemOptions, bool isAutoMagnet);
  void BossHealBlock();

  // --- block_bounce ---
  Task BlockHitAniToUpProcess();
  Task BlockHitAniToDownProcess();

  // --- beat_board ---
  void SetUpBeatBoard();
  void ShowBeatBoard();
  void RefreshBeatBoard(Player& runner);
  void MirrorBeatBoard(Player& remote);

  // --- pong ---
  void SetUpPong();
  void RefreshPong(Player& runner);
  void MirrorPong(Player& remote);
  bool BounceOffPong(Player& runner);

  // --- stake ---
  void SetUpStake();
  void SetStakeAniName();
  void ShowStake();
  void RefreshStake(Player& runner);
  void LandStake(float landY);
  void BreakStake();
  bool IsThrownStake() const { return GetOptionValueNotNull("THR") == "Y"; }

  int triggerIndexX = 0;
  // It has landed, and raised the land under it.
  bool isAddStack = false;

  // --- ball ---
  void SetUpBall();
  void ShowBall();
  void RefreshBall(Player& runner);
  void StartBall(Player& runner);
  void AlertBall(float seconds);
  void PlayBallSound() const;
  void DebuffToPlayer(Player& runner) const;
  void BreakBall();
  bool IsFireBall() const { return hurdleType == TYPE::FIREBALL || hurdleType == TYPE::REVERSE_FIREBALL; }
  bool IsIceBall() const { return hurdleType == TYPE::ICEBALL || hurdleType == TYPE::REVERSE_ICEBALL; }

  // --- reverse_ball ---
  void SetUpReverseBall();
  void RefreshReverseBall(Player& runner);
  Task ReverseFireballSpeedProcess(float alertTime);

  TaskSlot reverseFlight{this};

  // --- bubble ---
  struct Bubble {
    bool isChanged = false;
    bool isGold = false;
    bool isHovering = false;
    // The abilities have had their one draw for this ball.
    bool hasHadDraw = false;
    float speed = 0;
    float startTime = 0;
    float endTime = 0;
    float startY = 0;
    float endY = 0;
    // What it hovers about.
    float baseY = 0;
  };
  void RefreshBubbleCheck(Player& runner);
  // False when the bubble has been popped.
  bool ApplyBubbleSkill(Player& runner);
  void DrawForBubble(const Player& runner);
  void BecomeBubble();
  void MoveBubble();
  void RefreshBubbleHoverMoving();
  bool HasBubbleAppeared() const;

  Bubble bubble;

  // --- candy ---
  static constexpr float CANDYBALLSCORE = 500;
  static constexpr float kCandyStakeScore = 200;
  // A candy ball that is in view, or a bubble: a magnet may take it.
  static constexpr int kStepAdrift = 3;
  void SetUpCandyBall();
  void ShowCandyBall();
  bool PullCandy(const Player& runner);
  Task AquireWithMagnetProcess();

  bool isCandyChanged = false;
  TaskSlot magnetPull{this};

  // --- ring ---
  static constexpr int kFireRingGrade = 6;
  void SetUpRing();
  void ShowRing();
  void RefreshRing(Player& runner);
  void SetRingSize(bool isFull);
  void CheckRingGrade(const Player& runner);
  void RaiseRingGrade(int grade);
  void ClipRim(Player& runner);
  void PassRing(Player& runner);
  void CountRing() const;
  Task RingPassGetCoinProcess();

  bool isRingSizeUpOff = false;
  bool isCheckChangeGrade = false;

  // --- cloud_path ---
  struct CloudPath {
    struct Point {
      Vec2 at;
      // Of the leg that ends here.
      float seconds;
    };
    struct Leg {
      // Empty once its time is over.
      std::optional<Vec2> Position() const;

      Vec2 from;
      Vec2 to;
      float totalSec = 0;
      float endTime = 0;
    };

    std::vector<Point> points;
    MOVING_TYPE movingType = MOVING_TYPE::ONCE;
    // Above 0, the cloud drifts straight to `driftTarget` at this speed.
    float driftSpeed = 0;
    Vec2 driftTarget;
    // The point that the leg starts from.
    int index = 0;
    Leg leg;
    bool isStarted = false;
    bool isEnded = false;
    bool isReversed = false;
  };
  void ReadCloudPath();
  void StartLauncherMoving();
  void SetNextLauncherMoving();
  void StartLeg();
  void EndPath();
  void FollowPath();
  void Drift();
  bool IsPathEndless() const;

  CloudPath path;

  // --- cloud ---
  struct Cloud {
    TRIGGER_TYPE triggerType = TRIGGER_TYPE::RIDING;
    int triggerIndex = 0;
    // A tap makes the runner jump above the cloud rather than off it.
    bool isFixedMoveX = false;
    // It carries another player's runner, and the local one passes through it.
    bool isMultiPlayHurdle = false;
    // Where the runner boarded; it is eased from there to the middle.
    float boardedDx = 0;
    GameTimeObject setPosTime;
    // The cloud is gone when this runs out.
    GameTimeObject lastTimer;
    GameTimeFlicker flicker;
    Ref<Hurdle> endMarker;
  };
  void SetUpCloud();
  void ShowCloud();
  void RefreshCloud(Player& runner);
  void MoveCloud();
  void RestAtPathEnd();
  void FadeCloud();
  void StopCloudSound() const;
  void CarryPassenger();
  void CheckBoarding(Player& runner);
  void Board(Player& runner);
  void LeapOffCloud(Player& runner);
  bool HasPassenger() const;

  Cloud cloud;
  Ref<Player> launchedPlayer;

  // --- launcher ---
  void SetUpLauncher();
  void RefreshLauncher(Player& runner);
  void AimLauncher(const Player& runner);
  void SwallowRunner(Player& runner);
  void SendFiring(const Player& runner) const;
  float GetLauncherAngle(float x, float y) const;

  float launcherAngle = 0;

  // --- mace ---
  struct Mace {
    Bone ball;
    float lastBallY = 0;
    float rotateTime = 0;
    float lastRotateValue = 0;
  };
  void SetUpMace();
  void ShowMace();
  void RefreshMace(Player& runner);
  void PlayMaceSound(float now, float before) const;
  void BreakMace();

  Mace mace;
  // In radians a second.
  float maceSpeed = 0;

  // --- red_zone ---
  void SetUpRedZone();
  void ShowRedZone();
  void RefreshRedZone(Player& runner);
  Task RedZoneSpeedControllProcess(float seconds, float endSpeed);

  float additionalSpeed = 0;
};

}  // namespace tambrel
