/*
 * Prepares an item for use, whether it is new or comes back from a pool. Init first wipes what the
 * last use left, then settles the final type, reads the options and applies the kind's row, and
 * after that sizes and places the item. The order matters, since later steps read what earlier
 * ones set. Options that start timers come last, when the item is complete.
 */
#include <algorithm>

#include "core/app/game_options.h"
#include "core/resources/resource_manager.h"
#include "core/web/state/game_data.h"
#include "core/web/state/game_play_data.h"
#include "engine/animation/skeleton.h"
#include "engine/base/random.h"
#include "engine/render/animated_sprite.h"
#include "engine/render/sprite.h"
#include "engine/text/world_text.h"
#include "run/objects/item.h"
#include "run/objects/item/item_kinds.h"
#include "run/objects/item/surroundings.h"
#include "run/stage/element_options.h"
#include "run/stage/item_draws.h"
#include "run/stage/video_guide_manager.h"
#include "run/stage/visuals/shield_distortioner.h"

namespace tambrel {
namespace {

constexpr float kSmallScale = 0.8f;
constexpr float kGemScale = 1.3f;
constexpr float kGoldTicketLift = 4.5f;

// Some bosses' stages pay more for the better coins.
float BossStageGold(ItemType type, float usualGold) {
  // A COIN4 is usually worth 2 gold, but 10 when the boss is "B" and 5 when it is "D".
  const std::string& boss = GamePlayData::Get().readyBossId;
  if (type == ItemType::COIN4 && boss == "B") return 10;
  if (type == ItemType::COIN4 && boss == "D") return 5;
  if ((type == ItemType::COIN5 || type == ItemType::COIN5_SKILL) && boss == "B") return 100;
  return usualGold;
}

EffectKind TicketEffect(ItemType ticket) {
  const bool isDetailed = GameOptions::GetGamePerformanceLevel() == 2;
  const EffectKind first = isDetailed ? EffectKind::SCORE_TICKET_1 : EffectKind::SCORE_TICKET_1_LOW;
  // Needs the ticket effects to follow one another in the same order as the tickets, in both the
  // detailed and the low set: SCORE_TICKET3 has rank 2, so it gets the effect two after the first.
  const int rank = static_cast<int>(ticket) - static_cast<int>(ItemType::SCORE_TICKET1);
  return static_cast<EffectKind>(static_cast<int>(first) + rank);
}

}  // namespace

DEFINE_COMPONENT(Item) {
  FIELDS(sprAni, itemBody, effectBody, effectBodyBack);
  OPTIONAL_FIELDS(wingBody, wingLeft, wingRight, bubbleSprite, skeletalAnis, shieldDistortioner, textObject,
                  calculateTextLabel, calculateTextLabel_2, imgText, imgText_Bg, imgTextPlus, imgTextPlus_Bg);
}

void Item::Init(ItemType type, float x, float y, bool winged, const OptionDictionary& elementOptions) {
  Reset(x, y);
  // While crystal wing stars are active, a winged item becomes a STAR5 whatever type was asked
  // for.
  itemType = winged && item::Run().IsCrystalWingStar() ? ItemType::STAR5 : type;
  isWing = winged;
  // A pooled item that comes back with the same options keeps its copy: a payout of coins allocates nothing.
  if (options != elementOptions) options = elementOptions;
  RandomItemPick();
  // May clear the options or take the wings away, so it has to run before the options are read.
  EnergyItemChange();

  // Goes before SetUpKind because the "WG" option can add wings, and the points depend on them.
  ReadCommonOptions();
  SetUpKind();
  SetBodySize(type);
  if (IsStar()) SetStarPositionZ();
  RenderPos();
  if (IsPlainStar()) JoinStarGroup();
  SetCalcateItemText(IntOption(options, "CURRENY_VALUE", 0));
  ResourceManager::Instance()->SetSpriteCollectionTexture(sprAni->Collection().get());
  ReadSkillOptions();
}

void Item::ItemOff() {
  RecycleEffects();
  SetActive(false);
}

void Item::Reset(float x, float y) {
  // Tasks from the last use would otherwise go on moving or taking the new item.
  StopAllTasks();
  GetNode().SetLocalPosition(x, y);
  // Brings back the default hit box and scale, which kinds with a range of 0 depend on.
  ItemBase::Init();
  marginFront = 0.8f;
  SetX(x);
  SetY(y);
  SetMoveDx(0);
  SetLand();
  SetAngle(0);

  state = {};
  appear = {};
  // Cleared, unlike the rest of what a kind sets: a move warp names no mode and may name no time, and would otherwise
  // play as the pooled object's last warp, fast or with its time.
  warp = {};
  // CheckGuideTrigger compares this key, so an emptied one keeps a reused item from moving with
  // its old guide group.
  groupNumber.clear();
  ForgetStarGroup();
  aquireTarget = {};
  reactionPet = {};
  ResetLooks();
}

void Item::RandomItemPick() {
  if (itemType == ItemType::RANDOM) itemType = GameData::GetRandomItemType(RANDOM_ITEMS_PRECENT, RANDOM_ITEMS);
}

void Item::SmallRandomItemPick() {
  itemType = GameData::GetRandomItemType(RANDOM_SMALL_ITEMS_PRECENT, RANDOM_SMALL_ITEMS);
}

void Item::EnergyItemChange() {
  if (!IsBetween(ItemType::ENERGY1, ItemType::ENERGY2)) return;
  isWing = false;
  if (Random::Range(0, 2) == 1) {
    SmallRandomItemPick();
    // The options were meant for the energy item and must not shape the drawn one.
    options.clear();
  } else {
    itemType = ItemType::COIN5;
  }
}

void Item::ReadCommonOptions() {
  if (OptionIs(options, "WG", "Y")) isWing = true;
  state.isKeepable = OptionIs(options, "KTG", "Y");
  if (OptionIs(options, "BUBBLE", "Y")) {
    ShowBubble(false);
    SetHitRange(3);
    SetAppearMode(APPEAR_MODE::WING);
  }
}

void Item::SetUpKind() {
  const ItemKind& kind = KindOf(itemType);
  if (kind.range > 0) SetHitRange(kind.range);
  state.isAttractedToMagnet = kind.isPulled;
  SetPointValue();
  // Follows SetPointValue, which writes the usual gold that this may replace.
  state.goldPoint = BossStageGold(itemType, state.goldPoint);
  ShowKind(kind);
  // Stored now because SetBodySize, called next by Init, may spread the wings with it.
  if (IsStar()) scaleWingVec = Vec3(kind.wingScale);

  if (IsGuideObject()) SetUpGuide();
  if (IsScoreTicket()) {
    // Tickets have a range of 0 in the table, so their wider box, 6 by 4 units, is set here.
    hitbox.SetBoxRange(-3, 3, 2, -2);
    AttachEffect(TicketEffect(itemType));
  }
  switch (itemType) {
    case ItemType::GOLDTICKET: return itemBody->SetLocalY(kGoldTicketLift);
    case ItemType::COIN_10:
    case ItemType::COIN_20: return ShowEventCoin();
    case ItemType::CURRENCY_VALUE: return SetUpCurrency();
    case ItemType::COIN_BOX:
      // ResetLooks has turned the sprite on and the box has no clip of its own, so the sprite is
      // hidden in favour of the skeleton.
      sprAni->SetActive(false);
      hitbox.SetBoxRange(-2, 2, 2, 0);
      return ShowSkeleton(SKELETAL_INDEX_BOX);
    case ItemType::WING_BALLOON: sprAni->SetActive(false); return SetUpBalloon();
    case ItemType::WARP: sprAni->SetActive(false); return SetUpWarp();
    case ItemType::BUBBLE: sprAni->SetActive(false); return SetUpBubble();
    case ItemType::POWER1:
    case ItemType::POWER2:
      if (const auto guides = VideoGuideManager::Instance()) guides->StartVideoGuideObjectCheck("G_SHIELD", 3);
      return;
    default: return;
  }
}

void Item::SetUpCurrency() {
  state.goldPoint = static_cast<float>(IntOption(options, "CURRENY_VALUE", 0));
  static constexpr std::pair<std::string_view, ItemType> kLooks[] = {
      {"COIN", ItemType::COIN_10}, {"RUBY", ItemType::RUBY}, {"CRYSTAL", ItemType::CRYSTAL}};
  for (const auto& [currency, lookalike] : kLooks) {
    if (!OptionIs(options, "CURRENY_TYPE", currency)) continue;
    // Borrows the look, reach and pull of another kind, while itemType stays CURRENCY_VALUE and
    // the gold stays as the options gave it. An unlisted currency gets none of these.
    const ItemKind& kind = KindOf(lookalike);
    ShowKind(kind);
    SetHitRange(kind.range);
    state.isAttractedToMagnet = kind.isPulled;
  }
}

// It goes by the kind that was asked for, so a small one that came out of a draw has the full size.
void Item::SetBodySize(ItemType namedType) {
  // Wings bring their own body scale, so the small and gem sizes do not apply to a winged item.
  if (isWing) return SpreadWings();
  if (KindOf(namedType).isSmall) {
    for (const Ref<Node>& body : {itemBody, effectBody, effectBodyBack}) body->SetLocalScale(Vec3(kSmallScale));
  }
  if (IsGem()) itemBody->SetLocalScale(Vec3(kGemScale));
}

void Item::ReadSkillOptions() {
  state.scaleChangeValue = FloatOption(options, "SCALECHANGE", 0);
  if (HasOption("JUMPITEM")) {
    SetJumpingObject();
    item::LocalRunner().SetJumpGetItem(this);
    AttachEffect(EffectKind::SKILL_SUMMON_COINBOX);
  }
  state.isjackpotItem = HasOption("JACKPOTITEM");
  if (!HasOption("AQUIRETIMER")) return;
  // Never within this call: the caller has yet to show the item.
  const float delay = std::max(FloatOption(options, "AQUIRETIMER", 0), 0.001f);
  SetActive(true);
  StartTask(state.isjackpotItem ? JackpotItemAquire(delay) : ItemAquireTimerProcess(delay));
}

// A kind that is worth nothing leaves the points as they are.
void Item::SetPointValue() {
  const ItemKind& kind = KindOf(itemType);
  // Needs isWing to be settled: a STAR4 is worth 150 with wings and 25 without.
  if (kind.score > 0) state.scorePoint = isWing ? kind.wingScore : kind.score;
  if (kind.gold > 0) state.goldPoint = kind.gold;
}

// Wing stars fly in front of the others.
void Item::SetStarPositionZ() { SetZ(0.001f * Random::Range(-10.0f, 10.0f) - (isWing ? 1.0f : 0.0f)); }

}  // namespace tambrel
