#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "run/objects/game_time_object.h"

namespace tambrel {

class GameEffect;
class Image;
class Label;
class OrderChangerInUI;
class Slider;
class UIContinuityLabel;
class UIFace;
class UIMovingPanel;
struct GameCutLineData;

// The panel at the top of a championship or thema run: the score, its bonus rate and the next score to beat. Each
// heading below names the file in score_info/ that holds its operations.
class UIGameScoreInfo final : public Component {
  COMPONENT(UIGameScoreInfo, Component);

 public:
  // --- score ---

  void Init();
  void Refresh();
  void SetScore(double score);
  // Shows the rate at once, even over a breakdown.
  void SynchronizeScoreBonus();
  void ShowScoreBonusEffect();
  void HideScoreBonusEffect();

  // --- earned_bonus ---

  // Before the points are added to the score. `fromCode` is the giver's photo, or "STAGE_CLEAR".
  void SetEarnedBonus(std::string fromCode, double bonusPoint);

  // --- breakdowns: each explains a change of the rate that has already happened ---

  void StartGuildBuff();
  bool IsAddWarpBonusEffect() const { return isAddWarpBonusEffect; }
  void StartWarpBonus();
  void StartGuildBuffRegion();
  void StartGuildBuffRegionSubtract(float lastGuildBuffRegion);
  void StartGuildBuffChar();
  void StartGuildBuffCharSubtract();

  // --- status ---

  // "RedZone" or "Speed Up" has reached that level, from 1 to 5.
  void ShowChangeStatus(const std::string& status, int level);

  // --- candy_world ---

  void StartCandyWorld();
  void SetCandyWorldScore(double score);
  int GetCandyWorldDistanceMeter() const { return candyWorldDistanceMeter; }
  void EndCandyWorld();
  // The main score takes in what the candy world earned.
  void AddCandyWorldBonusScore();

 private:
  // The lines under the rate end at this x, and stand a row apart.
  static constexpr float kLineX = 371;
  static constexpr float kLineHeight = 24;
  static constexpr float kFirstLineY = -78;

  // --- score ---
  enum class BonusCase { None, BASICBONUS, RIDEBONUS, SCOREBONUS };

  void InitTextData();
  void SetScoreBonus(float multiplier);
  void SetBonusLabelColorCase(BonusCase bonusCase);
  void SetGrade(double nowScore);
  void ShowNextTarget(const GameCutLineData& target);

  Ref<Node> objMainScore;
  Ref<UIContinuityLabel> lblTotalScore;
  Ref<Label> lblScoreBonus;
  Ref<Label> lblScoreBonus_percent;
  Ref<OrderChangerInUI> effectScoreBonus;
  Ref<OrderChangerInUI> effectScoreBonusLow;
  Ref<Node> objNextRank;
  Ref<Node> objLeagueIconBackground;
  Ref<Image> sprNextChampionshipLeagueIcon;
  Ref<UIFace> uiFace;
  Ref<Label> lblNextRankTitleKor;
  Ref<Label> lblNextRankScore;

  int performanceLevel = 0;
  double lastSetScore = 0;
  // The per cent on the label; below 0 when it shows anything else.
  int lastScoreBonusRate = -1;
  BonusCase lastBonusCase = BonusCase::None;
  // False once both glows of the score bonus were hidden, until one is shown: nothing else shows them.
  bool mayShowBonusGlow = true;
  // Kept whole: a 32-bit float would show a cut score past 16,777,216 some points off the one to beat.
  int64_t nowCutScore = 0;
  int64_t lastCutScore = 0;
  std::string lastFaceURL;

  // --- grades: a boss stage has letters in place of leagues and rivals ---
  void InitGrades();
  void EvaluateGrade(double nowScore);
  void SetNowGrade();
  Task GradeChangeProcess();
  void AnnounceGrade();
  void RefreshRankBgAnimation();

  Ref<Node> objTransRank;
  Ref<Label> lblGrade_My;
  Ref<Label> lblNextRankTitleEng;
  Ref<Image> sprGrade_Next;
  Ref<Image> sprRankBg_Trans;
  Ref<GameEffect> effTransABC;
  Ref<GameEffect> effTransS;

  bool isStoryMode = false;
  std::string nowGrade;
  std::string lastGrade;
  double lastScore = 0;
  // The pattern of the frames that play behind the letter.
  std::string_view gradeFrames;
  GameTimeObject animationTimeObject;
  TaskSlot gradeChange{this};

  // --- earned_bonus ---
  struct EarnedBonus {
    std::string fromCode;
    float points;
    // The total after the points.
    float total;
  };
  Task SetEarnedBonusProcess();
  void ShowEarnedBonus(const EarnedBonus& bonus);
  Task CountEarnedBonus(EarnedBonus bonus);
  float EarnedBonusLineY() const;

  Ref<Node> objEarnedBonus;
  Ref<Node> objEarnedBonusBody;
  Ref<Label> lblEarnedBonusText;
  Ref<Label> lblEarnedBonus;
  Ref<Label> lblEarnedBonusSub;
  Ref<Label> lblStageClear;
  Ref<UIFace> uiScoreBonusFace;

  std::vector<EarnedBonus> earnedBonusList;
  // The display writes the total itself.
  bool isAddBonusScoreEffect = false;
  TaskSlot earnedBonus{this};
  // Times the holds and the counts of the earned bonuses and of the rate's breakdowns alike.
  GameTimeObject earnedBonusTime;

  // --- breakdowns ---
  // One bonus, in per cent, and the line that names it.
  struct BonusLine {
    void Write(float percent) const;
    void Prepare() const;

    Ref<Label> label;
    std::string_view format;
    std::string caption;
    float value = 0;
    // Runs from the value down to 0 in the count.
    GameTimeObject* timer = nullptr;
  };
  struct Pace {
    float fadeSec;
    float holdSec;
    float countSec;
    // The line may run out before the count does.
    float lineSec;
  };
  float RegionBonus() const;
  float SingleLineStartY() const;
  Task GuildBuffProcess();
  Task WarpBonusProcess();
  Task AddLines(std::vector<BonusLine> lines, float startY);
  Task SingleLineProcess(BonusLine line, Pace pace);
  Task FadeIn(Ref<Label> line, float startY, float seconds);
  Task Hold(float seconds);
  Task Count(std::vector<BonusLine> lines, float baseRate, float countSec, float lineSec);
  std::vector<BonusLine> GuildLines(float regionBonus);
  float ShowRateWithout(const std::vector<BonusLine>& lines);

  Ref<Label> lblGuildRegionBonusSub;
  Ref<Label> lblGuildCharBonusSub;

  // While either is on, a breakdown writes the rate itself.
  bool isAddWarpBonusEffect = false;
  bool isAddGuildBuffBonusEffect = false;
  std::string warpBonusText;
  std::string charBonusText;
  std::string regionBonusText;
  float lastGuildBuffChar = 0;
  GameTimeObject guildBuffRegionTimeObject;
  GameTimeObject guildBuffCharTimeObject;
  TaskSlot warpBonus{this};
  TaskSlot regionAdd{this};
  TaskSlot charAdd{this};

  // --- status ---
  void InitStatus();
  Task ChangeStatusProcess(std::string status, int level);
  Task RaiseSpeed(int level);
  void HideChangeStatus();

  Ref<Label> lblChangeStatus;
  Ref<Label> lblChangeStatusValue;
  Ref<Node> objRedZone;
  Ref<Label> lblRedzone;
  Ref<OrderChangerInUI> effectRedzone;
  Ref<OrderChangerInUI> effectRoundRedzone;
  Ref<Node> objGlobalSpeed;
  Ref<Label> lblGlobalSpeed;
  Ref<Image> sprGlobalSpeedNeedle;
  Ref<Image> sprGlobalSpeedGauge;
  Ref<OrderChangerInUI> effectGlobalSpeed;
  Ref<OrderChangerInUI> effectRoundGlobalSpeed;

  TaskSlot changeStatus{this};

  // --- candy_world ---
  void RefreshCandyWorld();
  void MoveOut(Callback<> onComplete);
  void MoveIn();
  void AppearWithCandyWorldScore();
  void AppearWithMainScore();

  Ref<UIMovingPanel> uiMovingPanel;
  Ref<Node> objCandyWorldScore;
  Ref<UIContinuityLabel> lblCandyWorldTotalScore;
  Ref<Label> lblCandyWorldSpeed;
  Ref<Slider> sldCandyWorldSpeed;
  Ref<Label> lblCandyWorldDistance;
  Ref<Slider> sldCandyWorldDistance;
  // By grade.
  std::vector<Ref<Node>> objCandyWorldDistanceGrades;

  bool isCandyWorld = false;
  int candyWorldStartIndex = 0;
  int candyWorldDistanceMeter = 0;
};

}  // namespace tambrel
