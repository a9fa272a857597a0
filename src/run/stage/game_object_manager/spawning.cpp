/*
 * Puts new objects on the stage: each SetNew method takes an object from its pool, or uses the
 * single instance of its kind, and sets it up for its new place. Place and PlaceShown hold the two
 * orders of set-up and showing, and the right one depends on the kind. Items, stars and coins then
 * go through StartAppearance, which chooses how they come into view. Wing stars may instead wait
 * in a queue, from which CreateQueuedWingStar takes one per call.
 */
#include <utility>

#include "core/resources/resource_manager.h"
#include "run/objects/bullet.h"
#include "run/objects/hurdle.h"
#include "run/objects/item.h"
#include "run/objects/monster.h"
#include "run/objects/npc.h"
#include "run/objects/trigger.h"
#include "run/runner/pet.h"
#include "run/runner/player.h"
#include "run/runner/ride.h"
#include "run/stage/element_options.h"
#include "run/stage/game_object_manager.h"
#include "run/stage/game_play.h"
#include "run/stage/land_deco.h"

namespace tambrel {
namespace {

using Options = const OptionDictionary&;

// Options are passed by reference, so these shared sets live for the whole program and cost
// nothing to build per call.
const OptionDictionary kDecoOptions{{"DECO", "Y"}};
const OptionDictionary kKeepToGoOptions{{"KTG", "Y"}};

// The values of the option "APPEAR".
constexpr std::pair<std::string_view, Item::APPEAR_MODE> kAppearModes[] = {{"GRAVITY", Item::APPEAR_MODE::GRAVITY},
                                                                           {"BOSS", Item::APPEAR_MODE::BOSS},
                                                                           {"FLYING", Item::APPEAR_MODE::FLYING},
                                                                           {"BLOCK", Item::APPEAR_MODE::BLOCK}};

// Sets it up while it is hidden, and then shows it.
template <class T>
T& Place(T& object, const auto&... arguments) {
  object.Init(arguments...);
  object.SetActive(true);
  object.RenderPos();
  return object;
}

// For the kinds whose set-up starts tasks.
template <class T>
T& PlaceShown(T& object, const auto&... arguments) {
  object.SetActive(true);
  object.Init(arguments...);
  object.RenderPos();
  return object;
}

// Each way of appearing replaces the one before.
void StartAppearance(Item& item, int row, Options options, bool isJumping, bool isAutoMagnet) {
  // A row of 0 or more selects WING, and a negative row leaves the mode alone. Later choices win:
  // with row 2, isJumping set and APPEAR given as "BOSS", the item ends in BOSS mode, still with
  // row 2.
  if (row >= 0) item.SetAppearMode(Item::APPEAR_MODE::WING, row);
  if (isJumping) item.SetAppearMode(Item::APPEAR_MODE::JUMP, row);
  for (const auto& [name, mode] : kAppearModes) {
    if (OptionIs(options, "APPEAR", name)) item.SetAppearMode(mode, row);
  }
  // Comes after the mode is settled, and sends the item to the local runner whichever player
  // caused it to appear.
  if (isAutoMagnet) item.StartAquire(GamePlay::Instance()->LocalRunner(), true);
}

template <class T>
void LoadSourceOnce(Ref<T>& source, std::string_view asset, Ref<Node> root) {
  // Only the first call loads the asset; later calls keep the source they find. The source itself
  // is switched off, so it is not seen on the stage.
  if (source) return;
  source = ResourceManager::Instance()->GetAssetResource<T>(asset);
  source->SetActive(false);
  source->GetNode().SetParent(root);
}

}  // namespace

void GameObjectManager::SetNewItem(ItemType itemType, float x, float y, bool isWing, int appearLocationY,
                                   Options options, bool isJumping, bool isAutoMagnet, Ref<Pet> reactionPet) {
  Item& item = Place(items.Take(), itemType, x, y, isWing, options);
  StartAppearance(item, appearLocationY, options, isJumping, isAutoMagnet);
  // Set after Place, so Init has already finished when the pet is attached.
  if (reactionPet) item.SetReactionPet(reactionPet);
}

void GameObjectManager::SetNewItemStar(ItemType itemType, float x, float y, bool isWing, int appearLocationY,
                                       Options options, bool isJumping, bool isAutoMagnet) {
  Item& star = Place(stars.Take(), itemType, x, y, isWing, options);
  StartAppearance(star, appearLocationY, options, isJumping, isAutoMagnet);
}

void GameObjectManager::SetNewItemCoin(ItemType itemType, float x, float y, bool isWing, int appearLocationY,
                                       Options options, bool isJumping, bool isAutoMagnet) {
  Item& coin = Place(coins.Take(), itemType, x, y, isWing, options);
  StartAppearance(coin, appearLocationY, options, isJumping, isAutoMagnet);
}

void GameObjectManager::SetNewItemBox(float x, float y, bool isWing, Options options) {
  Place(boxes.Take(), ItemType::COIN_BOX, x, y, isWing, options);
}

void GameObjectManager::SetNewItemBalloon(float x, float y, bool isWing, Options options) {
  Place(balloons.Take(), ItemType::WING_BALLOON, x, y, isWing, options);
}

void GameObjectManager::SetNewItemBubble(float x, float y, bool isWing, Options options) {
  Place(bubbles.Take(), ItemType::BUBBLE, x, y, isWing, options);
}

void GameObjectManager::SetNewItemForCalculateZone(ItemType itemType, float x, float y, bool isKeepToGoTrigger,
                                                   Ref<Pet> reactionPet) {
  // The row of -1 means no WING mode, and the item neither jumps nor is drawn to the runner. The
  // flag only chooses between the KTG option and no options.
  SetNewItem(itemType, x, y, false, -1, isKeepToGoTrigger ? kKeepToGoOptions : kNoOptions, false, false, reactionPet);
}

// Either places the star at once or queues what is needed to do so later. The queue keeps no
// options, and a star made from it goes through the same immediate path.
void GameObjectManager::CreateWingStar(bool isImmediately, ItemType itemType, float x, float y, int appearLocationY) {
  if (isImmediately) {
    SetNewItemStar(itemType, x, y, true, appearLocationY);
  } else {
    wingStarReservationCreationData.push_back({itemType, x, y, appearLocationY});
  }
}

void GameObjectManager::CreateQueuedWingStar() {
  if (wingStarReservationCreationData.empty()) return;
  // The entry is copied because erasing it would leave a reference to the front invalid. Only one
  // star leaves the queue per call, in the order of arrival, so three queued stars need three
  // calls.
  const WingStarCreationData star = wingStarReservationCreationData.front();
  wingStarReservationCreationData.erase(wingStarReservationCreationData.begin());
  CreateWingStar(true, star.itemType, star.x, star.y, star.appearLocationY);
}

void GameObjectManager::SetNewDeco(std::string_view decoCode, float x, float y, Options options) {
  // Loads the decoration source before the pool is asked for an object, so a stage without
  // decorations never loads it through here.
  LoadSourceOnce(decoSrc, "LandDeco", decoRoot);
  Place(decos.Take(), decoCode, x, y, options);
}

Ref<Ride> GameObjectManager::SetNewRide(const std::string& rideCodeBase, float x, float y,
                                        const std::string& rideCode) {
  constexpr float kLift = 0.8f;
  // An empty costume code falls back to the first costume of the base, so base "R2" becomes
  // "R2_C1".
  const std::string costume = rideCode.empty() ? rideCodeBase + "_C1" : rideCode;
  // The predicate looks for a waiting ride that already wears this costume.
  Ride& ride = rides.Take([&](Ride& waiting) { return waiting.GetRideCode() == costume; });
  ride.SetActive(true);
  ride.Init(costume);
  ride.SetX(x);
  // The ride is set 0.8 above the given height: y of 3 puts it at 3.8. RenderPos has to follow
  // both setters to show the final position.
  ride.SetY(y + kLift);
  ride.RenderPos();
  return ride;
}

void GameObjectManager::SetNewMonster(const std::string& monsterCode, float x, float y, Options options) {
  // The code is given to the pool as well as to Init, so the pool can choose by kind of monster.
  PlaceShown(monsters.Take(monsterCode), monsterCode, x, y, options);
}

Ref<Pet> GameObjectManager::SetNewPet(Ref<Player> owner, const std::string& petCode, float x, float y,
                                      Options options) {
  // The owner may be empty: pets placed by the map are made without one.
  return PlaceShown(pets.Take(petCode), owner, petCode, x, y, options);
}

// An NPC decides for itself when it shows.
Ref<Npc> GameObjectManager::SetNewNpc(const std::string& npcCode, float x, float y, Options options, int type) {
  // Matches a waiting NPC by its code, as GetNpc does for those in use. Init is called without
  // SetActive or RenderPos.
  Npc& npc = npcs.Take([&](Npc& waiting) { return waiting.GetNpcCode() == npcCode; });
  npc.Init(npcCode, x, y, options, type);
  return npc;
}

Ref<Bullet> GameObjectManager::SetNewBullet(BulletType bulletType, float x, float y, float dx, bool isGoldBubble) {
  // As with decorations, the source is loaded by the first bullet and must be ready before the
  // pool is used.
  LoadSourceOnce(bulletSrc, "Bullet", bulletRoot);
  return Place(bullets.Take(), bulletType, x, y, dx, isGoldBubble);
}

Ref<Hurdle> GameObjectManager::SetNewHurdle(std::string_view hurdleCode, std::string_view uniqueCode, float x, float y,
                                            Options options) {
  // The returned reference is to the pooled object itself, which goes back to the pool once it is
  // switched off and ReturnSwitchedOff runs. A caller that keeps it, as MakeSkillRainbow does,
  // must let go of it in time.
  return Place(hurdles.Take(), hurdleCode, uniqueCode, x, y, options);
}

Ref<Hurdle> GameObjectManager::SetNewFireball(std::string_view hurdleCode, std::string_view uniqueCode, float x,
                                              float y, Options options) {
  return Place(fireballs.Take(), hurdleCode, uniqueCode, x, y, options);
}

Ref<Hurdle> GameObjectManager::SetNewIceball(std::string_view hurdleCode, std::string_view uniqueCode, float x, float y,
                                             Options options) {
  return Place(iceballs.Take(), hurdleCode, uniqueCode, x, y, options);
}

Ref<Hurdle> GameObjectManager::SetNewSquidball(std::string_view hurdleCode, std::string_view uniqueCode, float x,
                                               float y, Options options) {
  return Place(squidballs.Take(), hurdleCode, uniqueCode, x, y, options);
}

// The hurdle code is fixed for rings and maces, so the caller gives only the unique code.
Ref<Hurdle> GameObjectManager::SetNewRingHurdle(std::string_view uniqueCode, float x, float y, Options options) {
  return Place(rings.Take(), "RNG", uniqueCode, x, y, options);
}

Ref<Hurdle> GameObjectManager::SetNewMaceHurdle(std::string_view uniqueCode, float x, float y, Options options) {
  return Place(maces.Take(), "MACE", uniqueCode, x, y, options);
}

Ref<Hurdle> GameObjectManager::SetNewHurdleDeco(std::string_view hurdleCode, float x, float y) {
  // Goes into the same pool as the real hurdles; only the DECO option tells it apart.
  return SetNewHurdle(hurdleCode, "", x, y, kDecoOptions);
}

void GameObjectManager::SetNewTrigger(const std::string& triggerCode, float x, float y, Options options) {
  Place(triggers.Take(), triggerCode, x, y, options);
}

void GameObjectManager::SetNewPcoTrigger(float x, float y, Options options) {
  Place(picoTriggers.Take(), "TRG_PCO", x, y, options);
}

void GameObjectManager::SetNewReverseTrigger(float x, float y, Options options) {
  Place(reverseTriggers.Take(), "TRG_REV", x, y, options);
}

void GameObjectManager::SetNewEndTrigger(float x, float y, Options options) {
  // There is one end trigger and one go trigger. Placing either again moves the same object
  // instead of adding a second, and it is shown before Init runs.
  PlaceShown(*triggerEndSrc, "TRG_END", x, y, options);
}

void GameObjectManager::SetNewGoTrigger(float x, float y, Options options) {
  PlaceShown(*triggerGoSrc, "TRG_GO", x, y, options);
}

Ref<Hurdle> GameObjectManager::SetNewSurvivalRedZone(std::string_view uniqueCode, float x, float y, Options options) {
  // Cloned on first use and kept, so a later call sets up the same red zone again, and references
  // from earlier calls then show the new place.
  if (!survivalRedZoneObj) survivalRedZoneObj = CloneOffStage(*survivalRedZoneSrc);
  return Place(*survivalRedZoneObj, "REDZONE", uniqueCode, x, y, options);
}

Ref<GameTrigger> GameObjectManager::SetNewSurvivalRedZoneSpeedTrigger(float x, float y, Options options) {
  // Cloned from the plain trigger's source, but held on its own and not in the triggers pool.
  // RefreshTriggers refreshes it against the red zone, not against the runner.
  if (!survivalRedZoneSpeedTrigger) survivalRedZoneSpeedTrigger = CloneOffStage(*triggerSrc);
  // It goes back beside the plain triggers, off the stage, before each set-up.
  Node& node = survivalRedZoneSpeedTrigger->GetNode();
  node.SetParent(triggerSrc->GetNode().Parent());
  node.SetLocalPosition(kOffStageX, 0);
  return Place(*survivalRedZoneSpeedTrigger, "TRG_RZSPD", x, y, options);
}

}  // namespace tambrel
