#pragma once

#include <cstdint>

namespace tambrel {

// The score and gold of one run, by where they came from. Base is what objects are worth, and bonus what the
// multipliers add; the scores of the calculate zone and the candy world come multiplied.
class GameScoreData {
 public:
  void Init() { *this = {}; }
  void Init_ThisStage() { thisStage = {}; }

  void AddBaseScore(float score, bool isWithThisStage) { Add(&Scores::base, score, isWithThisStage); }
  void AddBonusScore(float score, bool isWithThisStage) { Add(&Scores::bonus, score, isWithThisStage); }
  void AddCandyWorldZoneScore(double score) { Add(&Scores::candyWorld, score, true); }
  void AddCandyWorldZoneBonusScore(double score) { Add(&Scores::candyWorldBonus, score, true); }
  void AddCalculateZoneScore(float score) { calculateZoneScore += score; }
  void AddChampionshipStartScore(int64_t score) { championshipStartScore += score; }
  void AddBaseGold(float gold) { baseGold += gold; }
  void AddBonusGold(float gold) { bonusGold += gold; }
  void AddSendPartyBonusScore(float score) { sendPartyBonus += score; }
  void AddReceivePartyBonusScore(float score) { receivePartyBonus += score; }

  double GetTotalScore() const {
    return run.Total() + calculateZoneScore + static_cast<double>(championshipStartScore);
  }
  double GetBaseScore() const { return run.base; }
  double GetBonusScore() const { return run.bonus; }
  float GetCalculateZoneScore() const { return calculateZoneScore; }
  double GetTotalCandyWorldScore() const { return run.candyWorld + run.candyWorldBonus; }

  // A calculate zone belongs to no stage.
  double GetTotalScore_ThisStage() const { return thisStage.Total(); }
  double GetTotalCandyWorldScore_ThisStage() const { return thisStage.candyWorld + thisStage.candyWorldBonus; }
  double GetCandyWorldBaseScore_ThisStage() const { return thisStage.candyWorld; }
  double GetCandyWorldBonusScore_ThisStage() const { return thisStage.candyWorldBonus; }

  float GetTotalGold() const { return baseGold + bonusGold; }
  float GetBaseGold() const { return baseGold; }
  float GetBonusGold() const { return bonusGold; }
  float GetSendPartyBonusScore() const { return sendPartyBonus; }
  float GetReceivePartyBonusScore() const { return receivePartyBonus; }

 private:
  // Kept both for the run and for the current stage.
  struct Scores {
    double Total() const { return base + bonus + candyWorld + candyWorldBonus; }

    double base = 0;
    double bonus = 0;
    double candyWorld = 0;
    double candyWorldBonus = 0;
  };

  void Add(double Scores::* part, double score, bool isWithThisStage) {
    run.*part += score;
    if (isWithThisStage) thisStage.*part += score;
  }

  Scores run;
  Scores thisStage;
  float calculateZoneScore = 0;
  int64_t championshipStartScore = 0;
  float baseGold = 0;
  float bonusGold = 0;
  float sendPartyBonus = 0;
  float receivePartyBonus = 0;
};

}  // namespace tambrel
