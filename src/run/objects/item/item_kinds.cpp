/*
 * Holds the fixed tables that say how a kind of item looks, what it is worth, and which skill it
 * starts. Small constexpr helpers build the rows, each filling in what its family has in common,
 * so a row states just what differs. KindOf and SkillOf search the tables by type, and the rest of
 * the item code reads its settings through them.
 */
#include "run/objects/item/item_kinds.h"

#include <algorithm>

namespace tambrel {
namespace {

using enum ItemType;

// A range of 0 keeps the box that ItemBase::Init sets. The wing score replaces the plain score
// when the star has wings; the two are not added.
constexpr ItemKind Star(ItemType type, std::string_view clip, float range, float score, float wingScore,
                        float wingScale, std::optional<EffectKind> effect = {}) {
  return {.type = type,
          .clip = clip,
          .range = range,
          .score = score,
          .wingScore = wingScore,
          .wingScale = wingScale,
          .effect = effect};
}

// No score is set here: a coin's score is paid by Item::ScoreCoin, apart from its gold.
constexpr ItemKind Coin(ItemType type, std::string_view clip, float range, float gold,
                        std::optional<EffectKind> effect = {}) {
  return {.type = type, .clip = clip, .isSynced = true, .range = range, .gold = gold, .effect = effect};
}

// Built from Coin so that it spins in step with the other coins, but the magnet leaves it alone.
constexpr ItemKind BonusCoin(ItemType type, float gold, std::string_view badge) {
  ItemKind kind = Coin(type, "coin_calculate", 2, gold);
  kind.isPulled = false;
  kind.badge = badge;
  return kind;
}

// What the runner has to reach by itself.
constexpr ItemKind Fixed(ItemType type, std::string_view clip, float range, std::optional<EffectKind> effect = {},
                         std::string_view badge = {}) {
  return {.type = type, .clip = clip, .range = range, .isPulled = false, .effect = effect, .badge = badge};
}

// The common shape of a full-size skill item: two units of reach to each side, a glass effect
// unless another is named, and no pull from the magnet.
constexpr ItemKind Special(ItemType type, std::string_view clip, std::string_view badge = {},
                           EffectKind effect = EffectKind::GLASSITEM) {
  return Fixed(type, clip, 2, effect, badge);
}

// The "+5" badge matches the five seconds SkillOf gives a short twin. The usual reach follows the
// smaller body, which SetBodySize draws at 0.8: 2 * 0.8 = 1.6.
constexpr ItemKind SmallSpecial(ItemType type, std::string_view clip, EffectKind effect = EffectKind::GLASSITEM,
                                float range = 1.6f) {
  ItemKind kind = Fixed(type, clip, range, effect, "+5");
  kind.isSmall = true;
  return kind;
}

// Synced although it is no coin, so its clip takes its time from the shared coin sample.
constexpr ItemKind Shield(ItemType type, EffectKind effect) {
  ItemKind kind = Fixed(type, "shiled", 2, effect);
  kind.isSynced = true;
  return kind;
}

// Wings make no difference to the score here. A score or gold of 0 means none, as SetPointValue
// skips zeros; GUIDE_COIN has both, 10 score and 1 gold.
constexpr ItemKind Scoring(ItemType type, std::string_view clip, float range, float score, float gold = 0) {
  return {.type = type, .clip = clip, .range = range, .score = score, .wingScore = score, .gold = gold};
}

// KindOf matches on the type, so the order of rows is free. A type should have a single row, since
// the first match wins.
constexpr ItemKind kKinds[] = {
    Star(STAR1, "star1", 0, 5, 30, 0.4f),
    Star(STAR2, "star2", 0, 10, 60, 0.4f),
    Star(STAR3, "star3", 0, 15, 90, 0.4f),
    Star(STAR4, "star4", 1.5f, 25, 150, 0.6f),
    Star(STAR5, "star5", 2, 300, 400, 0.8f, EffectKind::CRYSTAL_STAR_SPIN),
    Star(STAR5_SKILL, "star5_skill", 2, 300, 400, 0.8f),

    Coin(COIN1, "coin1", 0, 1),
    Coin(COIN4, "coin4", 1.5f, 2),
    Coin(COIN5, "coin5", 2, 25, EffectKind::CRYSTAL_COIN_SPIN),
    Coin(COIN5_SKILL, "coin5_skill", 2, 25, EffectKind::CRYSTAL_COIN),
    Coin(GOLDTICKET, "goldticket", 0, 3000),
    BonusCoin(COIN_10, 10, "10"),
    BonusCoin(COIN_20, 20, "20"),
    Scoring(RUBY, "ruby", 2, 0),
    Scoring(CRYSTAL, "crystal", 2, 0),

    Special(MAGNET, "magnet"),
    SmallSpecial(MAGNET_1, "magnet"),
    Special(MAGNET_2, "magnet", "+10"),
    Special(OBJECT_GRADECHANGE, "ogc"),
    SmallSpecial(OBJECT_GRADECHANGE_1, "ogc"),
    Special(OBJECT_GRADECHANGE_2, "ogc", "+10"),
    Special(MONSTER_GRADECHANGE, "mgc"),
    SmallSpecial(MONSTER_GRADECHANGE_1, "mgc"),
    Special(MONSTER_GRADECHANGE_2, "mgc", "+10"),
    Special(COMBOFEVER, "fever"),
    SmallSpecial(COMBOFEVER_1, "fever"),
    Special(COMBOFEVER_2, "fever", "+10"),
    Special(SCOREBONUS, "score", "", EffectKind::SCOREBONUS),
    SmallSpecial(SCOREBONUS_1, "score", EffectKind::SCOREBONUS),
    Special(SCOREBONUS_2, "score", "+10", EffectKind::SCOREBONUS),
    Special(ITEMBUBBLE, "bubble", "", EffectKind::BUBBLEITEM),
    SmallSpecial(ITEMBUBBLE_1, "bubble", EffectKind::BUBBLEITEM, 2),
    Special(ITEMBUBBLE_2, "bubble", "+10", EffectKind::BUBBLEITEM),
    Special(RANDOM, "random"),
    // It gives five seconds of giant: a badge of ten would promise the player twice what the item gives.
    Special(ITEMGIANT_1, "giant", "+5"),
    Special(ITEMGIANT_2, "giant", "+10"),
    Shield(POWER1, EffectKind::POWER_SMALL),
    Shield(POWER2, EffectKind::POWER_BIG),

    Fixed(COIN_BOX, "", 0),
    Fixed(WING_BALLOON, "", 2),
    Fixed(WARP, "", 0),
    Fixed(CARDBRONZE, "", 0),
    Fixed(CARDSILVER, "", 0),
    Fixed(CARDGOLD, "", 0),
    Fixed(CARDRANDOM, "", 0),
    Fixed(MISSIONITEM, "scroll_normal", 2),
    Scoring(BUBBLE, "", 2, 0),

    Scoring(GUIDE_STAR1, "star1", 1.5f, 5),
    Scoring(GUIDE_STAR2, "star2", 1.5f, 10),
    Scoring(GUIDE_STAR3, "star3", 1.5f, 15),
    Scoring(GUIDE_COIN, "coin1", 1.5f, 10, 1),
    Scoring(GUIDE_ARROW, "arrow", 1.5f, 0),

    Scoring(SCORE_TICKET1, "score_ticket1", 0, 5000),
    Scoring(SCORE_TICKET2, "score_ticket2", 0, 7000),
    Scoring(SCORE_TICKET3, "score_ticket3", 0, 10000),
    Scoring(SCORE_TICKET4, "score_ticket4", 0, 15000),
    Scoring(SCORE_TICKET5, "score_ticket5", 0, 20000),

    Fixed(ACCELARROW, "accelarrow_on", 2.5f),
    Fixed(DECELARROW, "decelarrow_on", 2.5f),
    Fixed(CANDYFUEL, "candyfuel", 2.5f),
};

// The plain kind, then its short twin and its long one, which follow it in ItemType.
struct SkillFamily {
  // The anchor for the sums in SkillOf. A new ItemType value placed between a plain kind and its
  // twins would make those sums pick the wrong kind.
  ItemType plain;
  SkillType skill;
  std::string_view infoName;
  // The short twin has a HUD name of its own, while the plain and long kinds share infoName.
  std::string_view shortInfoName;
  std::string_view sound;
  // A pointer to member, so the table can name a counter without having a MissionCounters object
  // at hand.
  int64_t MissionCounters::* counter;
};

constexpr SkillFamily kSkillFamilies[] = {
    {MAGNET, SkillType::MAGNET, "magnet", "magnet1", "SFX_GET_ITEM_MAGNET", &MissionCounters::magnetCount_inplay},
    {OBJECT_GRADECHANGE, SkillType::OBJECTGRADECHANGE, "ogc", "ogc1", "SFX_GET_ITEM_BORA",
     &MissionCounters::objectchangeitemCount_inplay},
    {MONSTER_GRADECHANGE, SkillType::MONSTERGRADECHANGE, "mgc", "mgc1", "SFX_GET_ITEM_GOLDMONSTER",
     &MissionCounters::goldmonsteritemCount_inplay},
    {COMBOFEVER, SkillType::COMBOFEVER, "fever", "fever1", "SFX_GET_ITEM_FEVER",
     &MissionCounters::feveritemCount_inplay},
    {SCOREBONUS, SkillType::SCOREBONUS, "score", "score1", "SFX_GET_ITEM_DOUBLESCORE",
     &MissionCounters::scorebonusitemCount_inplay},
    {ITEMBUBBLE, SkillType::ITEMBUBBLE, "bubble", "bubble1", "SFX_GET_ITEM_BUBBLE",
     &MissionCounters::bubbleitemCount_inplay},
};

}  // namespace

const ItemKind& KindOf(ItemType type) {
  // Static, so the reference returned for a type without a row stays valid after the call.
  static constexpr ItemKind kBlank;
  const auto* found = std::ranges::find(kKinds, type, &ItemKind::type);
  return found == std::end(kKinds) ? kBlank : *found;
}

std::optional<SkillItem> SkillOf(ItemType type) {
  for (const SkillFamily& family : kSkillFamilies) {
    // MAGNET_2 lies 2 after MAGNET, giving 10 seconds and "magnet"; MAGNET_1 lies 1 after it,
    // giving 5 seconds and "magnet1". Other distances, negative ones included, match no family.
    const int twin = static_cast<int>(type) - static_cast<int>(family.plain);
    if (twin == 1) return SkillItem{family.skill, 5, family.shortInfoName, family.sound, family.counter};
    if (twin == 0 || twin == 2) return SkillItem{family.skill, 10, family.infoName, family.sound, family.counter};
  }
  return {};
}

}  // namespace tambrel
