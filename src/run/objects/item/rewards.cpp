/*
 * Pays out what an item is worth once it is taken: gold, mission counts, score, skill points and
 * capsule energy. GiveRewards sets the order, and GiveScore sends stars, tickets and other items
 * down separate paths. The points come from the item's state, filled at set-up and possibly raised
 * in magnet flight, while the bonus rates come from the abilities. Mission counters are raised
 * along the same paths, so a new path has to do its own counting.
 */
#include "run/hud/hud_parts.h"
#include "run/hud/ui_game_score_point.h"
#include "run/objects/item.h"
#include "run/objects/item/surroundings.h"
#include "run/runner/capsule.h"

namespace tambrel {
namespace {

constexpr float SCORE_COIN = 10;
constexpr float SCORE_COIN_4 = 50;
constexpr float SCORE_COIN_5 = 300;

// The character's skill gauge may be one that this event fills.
void MeetSkillCondition(std::string_view condition) {
  if (item::Run().IsCorrectSkillCondition(condition)) {
    item::LocalRunner().AddSkillPoint(item::Run().recoverSkillPoint, false);
  }
}

}  // namespace

void Item::GiveRewards() {
  // Once the boss stage has ended nothing is paid, and nothing is counted either.
  if (item::HasBossStageEnded()) return;
  // Currency items carry an amount in goldPoint too, but it is not added to the run's gold here.
  if (state.goldPoint > 0 && itemType != ItemType::CURRENCY_VALUE) item::Run().AddGold(state.goldPoint);
  if (IsCoin()) CountCoin();
  if (state.scorePoint > 0) GiveScore();
  // Bonus coins stop here: they have given their gold and their count, but earn no coin score and
  // no capsule energy.
  if (IsBonusCoin()) return;
  if (IsCoin()) ScoreCoin();
  RecoverCapsuleEnergy();
}

void Item::CountCoin() const {
  MissionCounters& counters = item::Counters();
  if (!IsGem()) ++counters.coinCount_inplay;
  if (itemType == ItemType::COIN4) ++counters.purpleCoinCount;
  if (IsCrystalCoin()) ++counters.crystalcoinCount_inplay;
  // Relies on IsBonusCoin covering just COIN_10 and COIN_20; a further kind would be counted as
  // 20.
  if (IsBonusCoin()) counters.eventCoinCount += itemType == ItemType::COIN_10 ? 10 : 20;
}

void Item::GiveScore() {
  // Tested first, so an item taken this way skips the "GETSTAR" condition and the speed run skill
  // points, whatever its kind.
  if (state.isAquireWingStarByPet) return ScoreWingStar();
  if (IsScoreTicket()) return ScoreTicket();
  if (!IsStar()) return item::Run().AddScoreWithUI(state.scorePoint);

  MeetSkillCondition("GETSTAR");
  if (isWing) {
    ScoreWingStar();
  } else {
    ScorePlainStar();
  }
  if (GamePlay::IsSpeedRunMode()) item::LocalRunner().AddGuildBattleSkillPoint(itemType, 0);
}

void Item::ScoreWingStar() {
  CountWingStar();
  MeetSkillCondition("GETWINGSTAR");
  const GameAbilityData& abilities = item::Abilities();
  float rate = abilities.GetWingStarScoreBonusRate();
  // Rates are added together, not multiplied: 0.2 for wing stars and 0.1 for riding make 0.3.
  if (item::LocalRunner().IsRide()) rate += abilities.GetWingstarScoreBonusWhileRideRate();
  state.scorePointMultiple += rate;
  if (state.isAquireWingStarByPet) rate += abilities.GetWingStarScoreBonusByPetRate();
  item::Run().AddScoreWithUI(state.scorePoint, rate);
  ShowScore(state.scorePoint, state.scorePointMultiple);
}

void Item::CountWingStar() const {
  // The pet path can bring in an item that is no star; it is scored but left out of the star
  // counts.
  if (!IsStar()) return;
  MissionCounters& counters = item::Counters();
  ++counters.wingstarCount_inplay;
  if (IsCrystalStar()) ++counters.crystalwingstarCount_inplay;
  if (state.isAquireWingStarByPet) {
    ++counters.petWingStarCount;
    if (IsCrystalStar()) ++counters.petCrystalWingStarCount;
  } else if (itemType == ItemType::STAR4) {
    ++counters.purpleWingStarCount;
  }
}

void Item::ScorePlainStar() const {
  MissionCounters& counters = item::Counters();
  ++counters.starCount_inplay;
  if (item::LocalRunner().IsGlide()) ++counters.glideStarCount;
  if (IsCrystalStar()) ++counters.crystalstarCount_inplay;
  if (itemType == ItemType::STAR4) ++counters.purpleStarCount;

  float rate = item::Abilities().GetStarScoreBonusPercent();
  if (item::LocalRunner().IsRide()) rate += item::Abilities().GetstarScoreBonusWhileRideRate();
  item::Run().AddScoreWithUI(state.scorePoint, rate);
}

void Item::ScoreTicket() {
  float rate = item::Abilities().GetTicketScoreBonus();
  if (item::LocalRunner().IsRide()) rate += item::Abilities().GetTicketScoreBonusWhileRidePercent();
  // The bonus goes into the points themselves, so the shown number needs no multiple: 5000 at a
  // rate of 0.1 becomes 5500.
  state.scorePoint += state.scorePoint * rate;
  item::Run().AddScoreWithUI(state.scorePoint);
  ShowScore(state.scorePoint, 1);
}

void Item::ScoreCoin() const {
  const GameAbilityData& abilities = item::Abilities();
  float rate = abilities.GetCoinScoreBonusPercent();
  // Takes one of the two magnet rates, not their sum.
  if (state.isMagneting) {
    rate += item::LocalRunner().IsRideMagnet() ? abilities.GetScoreBonusWhileRideMagnetRate()
                                               : abilities.GetScoreBonusWhileMagnetPercent();
  }
  // A fixed score by kind, separate from scorePoint: 300 for a crystal coin, 50 for a COIN4 and 10
  // for the rest.
  const float score = IsCrystalCoin() ? SCORE_COIN_5 : itemType == ItemType::COIN4 ? SCORE_COIN_4 : SCORE_COIN;
  item::Run().AddScoreWithUI(score, rate);
}

void Item::ShowScore(float score, float multiple, float lift) const {
  if (const auto hud = CommonHud()) {
    hud->SetScorePoint(UIGameScorePoint::SCORE_TYPE::NORMAL, score, item::ToWorld(GetPosVec() + Vec3(0, lift, 0)),
                       multiple);
  }
}

void Item::RecoverCapsuleEnergy() const {
  const Ref<Capsule> capsule = item::LocalRunner().GetCapsule();
  // Nothing happens without a capsule, and just crystal stars and coins can refill it.
  if (!capsule || !(IsCrystalStar() || IsCrystalCoin())) return;
  const GameAbilityData& abilities = item::Abilities();
  const float chance = IsCrystalCoin() ? abilities.GetRecoverCapsuleEnergyWhenGetGiant_CoinValue()
                       : isWing        ? abilities.GetRecoverCapsuleEnergyWhenGetGiant_WingstarValue()
                                       : abilities.GetRecoverCapsuleEnergyWhenGetGiant_StarValue();
  // The first test keeps a roll of 0 from winning at a chance of 0.
  if (chance > 0 && chance >= item::Roll()) capsule->AddEnergy(1);
}

}  // namespace tambrel
