#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/single_instance.h"
#include "records/tables/parsing.h"
#include "run/objects/bullet_type.h"
#include "run/objects/item/item_type.h"
#include "run/stage/game_object_manager/pool.h"
#include "run/stage/land_ring.h"
#include "run/stage/wall_registry.h"

namespace tambrel {

class AnimatedSprite;
class Bone;
class BossCItem;
class BossCommon;
class BossDItem;
class BossEBullet;
class BossEItem;
class BossFBullet;
class BossFItem;
class BossFMonster;
class BossItem;
class Bullet;
class CalculateZoneRainbowWay;
class FieldHitBox;
class FieldObject;
class GameGradationBackGround;
class GameTrigger;
class Hurdle;
class Item;
class Land;
class LandDeco;
class Monster;
class Npc;
class Pet;
class Player;
class Ride;
class SpriteCollection;
enum class BossCItemType;
enum class BossEBulletType;
enum class BossEItemType;
struct Material;

// Spawns, refreshes and pools everything that is placed in a stage. An object leaves the stage by switching itself off;
// the next refresh takes it back. Each heading names the file in game_object_manager/ that holds its operations.
class GameObjectManager final : public Component {
  COMPONENT(GameObjectManager, Component);

 public:
  using Collection = std::shared_ptr<SpriteCollection>;

  // For a spawn without any; it allocates nothing.
  static inline const OptionDictionary kNoOptions;

  static Ref<GameObjectManager> Instance() { return InstanceSlot<GameObjectManager>(); }

  // --- loading ---

  GameObjectManager();
  void OnCreate() override;
  // Stocks the pools for the loaded map, over about ten frames.
  void InitAsync(Callback<> onInitFunc);

  LandRing landRing;
  WallRegistry walls;
  // Only in runs that have calculate zones.
  Ref<CalculateZoneRainbowWay> calculateZoneRainbowWay;
  // Only in boss and bonus stages.
  Ref<GameGradationBackGround> gradationBackGround;
  // It always spins, so that every coin can start in step with it.
  Ref<AnimatedSprite> coinSampleAni;
  std::shared_ptr<Material> bubbleMaterial;
  std::shared_ptr<Material> bubbleSkillMaterial;

  // --- collections: each is null when it is not there ---

  Collection GetTileSpriteCollectionData(int themeCode);
  Collection GetTriggerSpriteCollectionData(int themeCode);
  Collection GetDecoSpriteCollectionData(const std::string& decoCode, bool isLoad);
  void LoadTileSpriteCollectionData_CalculateZone();
  void LoadTileSpriteCollectionData_CandyWorld();
  Collection GetTileSpriteCollectionData_CalculateZone() const { return sprCollections_CalculateZone; }
  Collection GetTileSpriteCollectionData_CandyWorld() const { return sprCollections_CandyWorld; }
  Collection GetTileSpriteCollectionData_Rainbow();
  Collection GetTileSpriteCollectionData_Iceroad() const { return sprCollections_Iceroad; }
  // A new copy of that decoration template; an empty node when there is none.
  Ref<Node> GetDecoPrefabObject(int index) const;

  // --- streaming ---

  // Places every column up to that one which is not placed yet.
  void DrawMap(int targetIndex, bool isHideObjects = false);
  void InsertCalculateZone(int landNum);
  int GetLandBuildedIndex() const { return landBuildedIndex; }
  void SetLandBuildedIndex(int index) { landBuildedIndex = index; }
  bool IsPerformanceCareZone() const { return isPerformanceCareZone; }

  // --- spawning ---

  // With an `appearLocationY` of 0 or more, the item flies up to that row.
  void SetNewItem(ItemType itemType, float x, float y, bool isWing = false, int appearLocationY = -1,
                  const OptionDictionary& options = kNoOptions, bool isJumping = false, bool isAutoMagnet = false,
                  Ref<Pet> reactionPet = {});
  void SetNewItemStar(ItemType itemType, float x, float y, bool isWing = false, int appearLocationY = -1,
                      const OptionDictionary& options = kNoOptions, bool isJumping = false, bool isAutoMagnet = false);
  void SetNewItemCoin(ItemType itemType, float x, float y, bool isWing = false, int appearLocationY = -1,
                      const OptionDictionary& options = kNoOptions, bool isJumping = false, bool isAutoMagnet = false);
  void SetNewItemBox(float x, float y, bool isWing = false, const OptionDictionary& options = kNoOptions);
  void SetNewItemBalloon(float x, float y, bool isWing = false, const OptionDictionary& options = kNoOptions);
  void SetNewItemBubble(float x, float y, bool isWing = false, const OptionDictionary& options = kNoOptions);
  void SetNewItemForCalculateZone(ItemType itemType, float x, float y, bool isKeepToGoTrigger, Ref<Pet> reactionPet);
  // Those that are not made immediately come one a frame.
  void CreateWingStar(bool isImmediately, ItemType itemType, float x, float y, int appearLocationY);

  void SetNewDeco(std::string_view decoCode, float x, float y, const OptionDictionary& options = kNoOptions);
  // Without a costume's code, it wears its first.
  Ref<Ride> SetNewRide(const std::string& rideCodeBase, float x, float y, const std::string& rideCode = {});
  void SetNewMonster(const std::string& monsterCode, float x, float y, const OptionDictionary& options = kNoOptions);
  // Without an owner, it waits in the field.
  Ref<Pet> SetNewPet(Ref<Player> owner, const std::string& petCode, float x, float y,
                     const OptionDictionary& options = kNoOptions);
  Ref<Npc> SetNewNpc(const std::string& npcCode, float x, float y, const OptionDictionary& options, int type);
  Ref<Bullet> SetNewBullet(BulletType bulletType, float x, float y, float dx, bool isGoldBubble);

  Ref<Hurdle> SetNewHurdle(std::string_view hurdleCode, std::string_view uniqueCode, float x, float y,
                           const OptionDictionary& options = kNoOptions);
  Ref<Hurdle> SetNewFireball(std::string_view hurdleCode, std::string_view uniqueCode, float x, float y,
                             const OptionDictionary& options = kNoOptions);
  Ref<Hurdle> SetNewIceball(std::string_view hurdleCode, std::string_view uniqueCode, float x, float y,
                            const OptionDictionary& options = kNoOptions);
  Ref<Hurdle> SetNewSquidball(std::string_view hurdleCode, std::string_view uniqueCode, float x, float y,
                              const OptionDictionary& options = kNoOptions);
  Ref<Hurdle> SetNewRingHurdle(std::string_view uniqueCode, float x, float y,
                               const OptionDictionary& options = kNoOptions);
  Ref<Hurdle> SetNewMaceHurdle(std::string_view uniqueCode, float x, float y,
                               const OptionDictionary& options = kNoOptions);
  // One that is only scenery.
  Ref<Hurdle> SetNewHurdleDeco(std::string_view hurdleCode, float x, float y);

  void SetNewTrigger(const std::string& triggerCode, float x, float y, const OptionDictionary& options = kNoOptions);
  void SetNewPcoTrigger(float x, float y, const OptionDictionary& options = kNoOptions);
  void SetNewReverseTrigger(float x, float y, const OptionDictionary& options = kNoOptions);

  // There is only one of each of these four: a further call moves it.
  void SetNewEndTrigger(float x, float y, const OptionDictionary& options = kNoOptions);
  void SetNewGoTrigger(float x, float y, const OptionDictionary& options = kNoOptions);
  Ref<Hurdle> SetNewSurvivalRedZone(std::string_view uniqueCode, float x, float y,
                                    const OptionDictionary& options = kNoOptions);
  Ref<GameTrigger> SetNewSurvivalRedZoneSpeedTrigger(float x, float y, const OptionDictionary& options = kNoOptions);

  // --- skill_rainbow ---

  void MakeSkillRainbow(float x, float y, bool isControllPlayer);
  // Takes the rainbow away, unless it has been run to its end.
  void ClearSkillRainbow();

  // --- refresh ---

  // With the local runner.
  void RefreshAllElements(Player& player);
  void RefreshNpcs(Player& player);
  // With one of the other runners.
  void MultiLandableHurdlesRefresh(Player& player);
  void MultiMonsterElementsRefresh(Player& player);
  void MultiTriggerRefresh(Player& player);

  // --- removal ---

  // All but bubbles, maces, NPCs, the GO trigger, the red zone and the land.
  void RemoveAllFieldObjects();
  // Also leaves decorations, rings, plain triggers and the end trigger.
  void RemoveAllFieldObjects_Undeco();
  // Plain items, stars and coins.
  void RemoveAllFieldItems();
  void RemoveAllFieldMonsters();
  void RemoveAllFieldHurdles();
  // Kills or breaks whatever hurts, left of that x.
  void RemoveAllDangerousFieldObjects(float maxPosX);
  void RemoveInnerCameraMosters();
  // Switches off the other monsters of its code.
  void HideAllFieldMonsters(const Monster& spared);
  void RemoveAllBossFieldObjects();
  // Only switches them off.
  void DisableAllBossFieldObjects();

  // --- hits: each answers the oldest object that touches the box, or none ---

  Ref<Item> GetHitWingStar(const FieldHitBox& hitbox) const;
  Ref<Item> GetHitBubble(const FieldHitBox& hitbox) const;
  Ref<Monster> GetHitUsingMonster(const FieldHitBox& hitbox) const;
  // All of them; the list holds until the next call.
  const std::vector<Ref<Monster>>& GetHitUsingMonster_Bubble(const FieldHitBox& hitbox);
  Ref<Pet> GetHitUsingPet(const FieldHitBox& hitbox) const;
  Ref<Hurdle> GetHitDangerousHurdle(const FieldHitBox& hitbox) const;
  Ref<Hurdle> GetHitRingHurdle(const FieldHitBox& hitbox) const;
  Ref<Hurdle> GetHitFireBall(const FieldHitBox& hitbox) const;
  Ref<Hurdle> GetHitBallHurdle(const FieldHitBox& hitbox) const;
  Ref<Hurdle> GetHitStakeHurdle(const FieldHitBox& hitbox) const;
  Ref<Hurdle> GetHitStoneHurdle(const FieldHitBox& hitbox) const;
  // Whether the last step of a body, `hitboxRange` from its middle to its edge, took it into a stone's left side.
  bool StoneBoundCheck(float x, float y, float lastX, float lastY, float hitboxRange) const;
  // True when it has landed on one.
  bool CheckLandingHurdle_Item(Item& item);

  // --- searches ---

  const std::vector<Ref<Hurdle>>& GetUsingHurdles() const { return hurdles.Active(); }
  // With `isSearchParent`, the piece that is linked to the one of that code.
  Ref<Hurdle> GetUsingHurdle(std::string_view uniqueCode, bool isSearchParent) const;
  std::vector<Ref<Hurdle>> GetUsingHurdles_Search_IndexX(int indexX) const;
  std::vector<Ref<Hurdle>> GetUsingHurdles_InCamera() const;
  // These two reach one tile to each side.
  std::vector<Ref<Hurdle>> FindHurdleInIndexY(int indexY) const;
  std::vector<Ref<Hurdle>> FindHurdleInSmallArea(int indexX, int indexY) const;
  // One that a runner in that column and at that height could stand on.
  Ref<Hurdle> FindLandableHurdle(int indexX, float posY) const;
  // Only its x counts.
  static bool IsInnerCamera(const FieldObject& object);
  void AlarmAllPicos();
  Ref<Npc> GetNpc(std::string_view npcCode) const;
  // The one that belongs to the boss of this stage.
  Ref<Npc> GetRegionNpc() const;
  const std::vector<Ref<Item>>& GetActiveItems() const { return items.Active(); }
  // These three are the ones that wait in their pools.
  const std::vector<Ref<Item>>& GetItems() const { return items.Ready(); }
  const std::vector<Ref<Item>>& GetItemsStar() const { return stars.Ready(); }
  const std::vector<Ref<Item>>& GetItemsCoin() const { return coins.Ready(); }
  Ref<Hurdle> GetSurvivalRedZone() const { return survivalRedZoneObj; }
  Ref<GameTrigger> GetSuvivalRedZoneSpeedTrigger() const { return survivalRedZoneSpeedTrigger; }

  // --- bosses ---

  // Makes the stage's boss at the first call, and sets the same boss up again at later ones.
  void SetNewBoss(const std::string& bossCode, int bossLevel);
  // Empty outside boss stages.
  Ref<BossCommon> GetBoss() const { return curBoss; }
  // The angle is the height the item flies at. With `isJumping`, it bounces out as a box's star balls do.
  void SetNewBossItem(const std::string& bossItemCode, float x, float y, float scale, float angle, float speed,
                      bool isJumping, float level);
  Ref<BossCItem> SetNewBossCItem(BossCItemType type, float x, float y, float dx);
  // There is only one: a further call sets it up again.
  Ref<BossCItem> SetNewBossCItemLightning(BossCItemType type, float x, float y, float dx);
  Ref<BossDItem> SetNewBossDItem(float x, float y, float dx, ItemType itemType);
  Ref<BossEItem> SetNewBossEItem(BossEItemType itemType, float power, float x, float y, float dx, float dy, float angle,
                                 float delay, Bone delayFollowBone);
  void SetNewBossEBullet(BossEBulletType bulletType, float x, float y, float dx, float power);
  Ref<BossFItem> SetNewBossFItem(const std::string& spriteName, int value, float x, float y, bool bubble);
  Ref<BossFBullet> SetNewBossFBullet(float x, float y, float dx);
  // The code is the kind of its skeleton; a minion is used again only for its own code.
  Ref<BossFMonster> SetNewBossFMonster(const std::string& monsterCode, float x, float y);
  // Where the boss items hang; the starfish's minions join them once set up.
  const Ref<Node>& GetBossItemRoot() const { return bossItemRoot; }
  // The first active bubble shot that touches the box, or none.
  Ref<BossFBullet> GetHitPlayerBossFBullet(const FieldHitBox& hitbox) const;
  int GetBossFBulletsCount() const;
  // The starfish's rewards in bubbles, with those that have flown home and are switched off. The list is reused and
  // holds until the next call.
  const std::vector<Ref<BossFItem>>& GetBubbledBossFItems();
  void ReserveBubbledBossFItems(size_t count) { bubbledBossFItems.reserve(count); }
  // Switches off every boss item but that one.
  void HideAllFieldBossAItems(const BossItem& spared);
  const std::vector<Ref<BossItem>>& GetActiveBossItems() const { return bossItems.pool.Active(); }
  const std::vector<Ref<BossCItem>>& GetActiveBossCItems() const { return bossCItems.pool.Active(); }
  // Empty until the cloud boss first calls its lightning.
  Ref<BossCItem> GetBossCItemLightning() const { return bossCItemLightning; }
  const std::vector<Ref<BossEItem>>& GetActiveBossEItems() const { return bossEItems.pool.Active(); }
  const std::vector<Ref<BossEBullet>>& GetActiveBossEBullets() const { return bossEBullets.pool.Active(); }
  // The first of the runner's shots in the dragon's stage that is in play and overlaps the box; empty for none.
  Ref<BossEBullet> GetHitPlayerBossEBullet(const FieldHitBox& hitbox) const;

 private:
  // --- What the template supplies ---
  Ref<Node> landRoot;
  Ref<Land> landSrc;
  Ref<Item> itemSrc;
  Ref<Item> itemStarSrc;
  Ref<Item> itemCoinSrc;
  Ref<Item> itemBoxSrc;
  Ref<Item> itemBalloonSrc;
  Ref<Item> itemBubbleSrc;
  Ref<Ride> rideSrc;
  Ref<Monster> monsterSrc;
  Ref<Pet> petSrc;
  Ref<Hurdle> hurdleSrc;
  Ref<Hurdle> fireballSrc;
  Ref<Hurdle> iceballSrc;
  Ref<Hurdle> squidballSrc;
  Ref<Hurdle> ringHurdleSrc;
  Ref<Hurdle> maceHurdleSrc;
  Ref<Hurdle> survivalRedZoneSrc;
  Ref<GameTrigger> triggerSrc;
  Ref<GameTrigger> triggerPcoSrc;
  Ref<GameTrigger> triggerReverseSrc;
  // These two are used themselves.
  Ref<GameTrigger> triggerEndSrc;
  Ref<GameTrigger> triggerGoSrc;
  Ref<Npc> npcSrc;
  // These two are loaded when first needed, below their roots.
  Ref<LandDeco> decoSrc;
  Ref<Bullet> bulletSrc;
  Ref<Node> decoRoot;
  Ref<Node> bulletRoot;
  std::vector<Ref<Node>> decoPrefabSources;

  // --- What is on the stage ---
  Pool<Item> items{itemSrc};
  Pool<Item> stars{itemStarSrc};
  Pool<Item> coins{itemCoinSrc};
  Pool<Item> boxes{itemBoxSrc};
  Pool<Item> balloons{itemBalloonSrc};
  Pool<Item> bubbles{itemBubbleSrc};
  Pool<LandDeco> decos{decoSrc};
  Pool<Ride> rides{rideSrc};
  PoolsByCode<Monster> monsters{monsterSrc};
  PoolsByCode<Pet> pets;
  Pool<Hurdle> hurdles;
  Pool<Hurdle> fireballs{fireballSrc};
  Pool<Hurdle> iceballs{iceballSrc};
  Pool<Hurdle> squidballs{squidballSrc};
  Pool<Hurdle> rings{ringHurdleSrc};
  Pool<Hurdle> maces{maceHurdleSrc};
  Pool<GameTrigger> triggers{triggerSrc};
  Pool<GameTrigger> picoTriggers{triggerPcoSrc};
  Pool<GameTrigger> reverseTriggers{triggerReverseSrc};
  Pool<Npc> npcs{npcSrc};
  Pool<Bullet> bullets{bulletSrc};
  Ref<Hurdle> survivalRedZoneObj;
  Ref<GameTrigger> survivalRedZoneSpeedTrigger;

  // --- bosses ---
  // One kind of boss object: a template loaded on first use below its node, and the copies made of it.
  template <class T, class Copies = Pool<T>>
  struct BossObjects {
    BossObjects(std::string_view resourceName, const Ref<Node>& root) : resourceName(resourceName), root(root) {}
    BossObjects(const BossObjects&) = delete;
    BossObjects& operator=(const BossObjects&) = delete;

    std::string_view resourceName;
    // Where the template hangs, and its copies beside it.
    const Ref<Node>& root;
    Ref<T> source;
    Copies pool{source};
  };
  template <class T>
  Ref<T> SpawnBossObject(BossObjects<T>& kind, const auto&... initArguments);

  Ref<BossCommon> curBoss;
  Ref<Node> pnlBossPivot;
  Ref<Node> bossItemRoot;
  BossObjects<BossItem> bossItems{"BossItem", bossItemRoot};
  BossObjects<BossCItem> bossCItems{"BossCItem", bossItemRoot};
  // The cloud boss's one lightning, never pooled.
  Ref<BossCItem> bossCItemLightning;
  BossObjects<BossDItem> bossDItems{"BossDItem", bossItemRoot};
  BossObjects<BossEItem> bossEItems{"BossEItem", bossItemRoot};
  BossObjects<BossEBullet> bossEBullets{"BossEBullet", bulletRoot};
  BossObjects<BossFItem> bossFItems{"BossFItem", bossItemRoot};
  BossObjects<BossFBullet> bossFBullets{"BossFBullet", bulletRoot};
  // Its template stands off the stage beside the common monsters'.
  Ref<Node> bossFMonsterRoot;
  BossObjects<BossFMonster, PoolsByCode<BossFMonster>> bossFMonsters{"BossFMonster", bossFMonsterRoot};
  std::vector<Ref<BossFItem>> bubbledBossFItems;

  // --- loading ---
  Task InitAsyncProcess(Callback<> onInitCompleted);
  void ResetField();
  void PrepareLand();
  void StockStars();
  void StockCoinsAndBoxes();
  void StockHurdlesAndTriggers();
  void StockCompanions();
  void StockMonsters();
  void LoadStageScenery();

  TaskSlot loading{this};

  // --- collections ---
  std::map<int, Collection> sprCollectionDic;
  std::map<int, Collection> triggerSprCollectionDic;
  std::map<std::string, Collection> decoSprCollectionDic;
  Collection sprCollections_CalculateZone;
  Collection sprCollections_CandyWorld;
  Collection sprCollections_Rainbow;
  Collection sprCollections_Iceroad;

  // --- streaming ---
  // The last column that has been placed.
  int landBuildedIndex = -1;
  // From the first block up to the next GO trigger.
  bool isPerformanceCareZone = false;

  // --- spawning ---
  struct WingStarCreationData {
    ItemType itemType;
    float x;
    float y;
    int appearLocationY;
  };
  void CreateQueuedWingStar();

  std::vector<WingStarCreationData> wingStarReservationCreationData;

  // --- skill_rainbow ---
  std::vector<Ref<Hurdle>> rainbowMakeHurdles;
  int rainbowMakeIndex = 0;

  // --- refresh ---
  void RefreshItems(Player& player);
  void RefreshDecos(Player& player);
  void RefreshCreatures(Player& player);
  void RefreshHurdles(Player& player);
  void RefreshTriggers(Player& player);
  void RefreshBullets(Player& player);
  void ReturnSwitchedOff();

  // --- hits ---
  std::vector<Ref<Monster>> hitMonsterBubbleList;

  // --- bosses ---
  void StockBoss();
  void RefreshBoss(Player& player);
  // After the pools have taken back what is switched off.
  void RefreshBossObjects(Player& player);
  void RemoveFieldBoss();
  // The boss, the runner's shots, the dragon's shots, and the items of bosses A, C (with its lightning), E and F.
  void RemoveBossAndItsObjects();
  void RemoveAllFieldBossCItems();
};

}  // namespace tambrel
