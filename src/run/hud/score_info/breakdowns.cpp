// The rate steps back to what it was, a line names each bonus, and the lines are counted into the rate.
#include "run/hud/ui_game_score_info.h"

#include <utility>

#include "core/app/util.h"
#include "core/web/state/game_play_data.h"
#include "engine/widgets/label.h"
#include "run/runner/player.h"
#include "run/stage/game_play.h"
#include "run/stage/stage_clock.h"

namespace tambrel {
namespace {

constexpr std::string_view kGainFormat = "[7FD9FFFF]{0}[-] +{1}%";
constexpr std::string_view kSecondGainFormat = "[86CFFEFF]{0}[-] +{1}%";
constexpr std::string_view kWarpFormat = "[88F1A3FF]{0}[-] +{1}%";
constexpr std::string_view kLossFormat = "[7FD9FFFF]{0}[-] {1}%";

// Of the breakdowns with several lines.
constexpr float kFadeSec = 0.5f;
constexpr float kSecUntilCount = 2;
constexpr float kCountSec = 1;

const Player& Runner() { return GamePlay::Instance()->LocalRunner(); }

float CharacterBonus() {
  const std::string code = Runner().GetCharAniName();
  return code.size() < 4 ? 0 : Runner().abilityData.GetCharacterScoreBonus(Util::ParseInt(code.substr(2, 2)));
}

float PlayRegionBonus() {
  return Runner().abilityData.GetRegionScoreBonus(GamePlay::Instance()->GetCurrentPlayRegion());
}

// Bosses A to H live in regions 1 to 8.
int BossRegion() {
  const std::string& boss = GamePlayData::Get().readyBossId;
  return !boss.empty() && boss[0] >= 'A' && boss[0] <= 'H' ? boss[0] - 'A' + 1 : 0;
}

}  // namespace

void UIGameScoreInfo::BonusLine::Write(float percent) const { label->SetText(Format(format, caption, percent)); }

void UIGameScoreInfo::BonusLine::Prepare() const {
  Write(value);
  label->SetAlpha(0);
}

float UIGameScoreInfo::RegionBonus() const {
  return isStoryMode ? Runner().abilityData.GetRegionScoreBonus(BossRegion()) : PlayRegionBonus();
}

void UIGameScoreInfo::StartGuildBuff() {
  if (CharacterBonus() <= 0 && RegionBonus() <= 0) return;
  SetActive(true);
  StartTask(GuildBuffProcess());
}

void UIGameScoreInfo::StartWarpBonus() {
  if (isAddWarpBonusEffect) warpBonus.Restart(WarpBonusProcess());
}

// A line of its own counts on the region line's timer, whichever bonus it names.
void UIGameScoreInfo::StartGuildBuffRegion() {
  if (RegionBonus() <= 0) return;
  regionAdd.Restart(SingleLineProcess(
      {lblGuildRegionBonusSub, kGainFormat, regionBonusText, PlayRegionBonus(), &guildBuffRegionTimeObject},
      {.fadeSec = 0.5f, .holdSec = 1.5f, .countSec = 1, .lineSec = 1}));
}

void UIGameScoreInfo::StartGuildBuffRegionSubtract(float lastGuildBuffRegion) {
  if (lastGuildBuffRegion == 0) return;
  StartTask(SingleLineProcess(
      {lblGuildRegionBonusSub, kLossFormat, regionBonusText, -lastGuildBuffRegion, &guildBuffRegionTimeObject},
      {.fadeSec = 0.5f, .holdSec = 1.5f, .countSec = 1, .lineSec = 1}));
}

void UIGameScoreInfo::StartGuildBuffChar() {
  if (CharacterBonus() <= 0) return;
  charAdd.Restart(SingleLineProcess(
      {lblGuildCharBonusSub, kGainFormat, charBonusText, CharacterBonus(), &guildBuffRegionTimeObject},
      {.fadeSec = 0.1f, .holdSec = 1.5f, .countSec = 1, .lineSec = 0.5f}));
}

void UIGameScoreInfo::StartGuildBuffCharSubtract() {
  if (lastGuildBuffChar == 0) return;
  StartTask(SingleLineProcess(
      {lblGuildCharBonusSub, kLossFormat, charBonusText, -lastGuildBuffChar, &guildBuffRegionTimeObject},
      {.fadeSec = 0.1f, .holdSec = 0, .countSec = 0.5f, .lineSec = 0.5f}));
}

// Those of the two bonuses that the runner has.
std::vector<UIGameScoreInfo::BonusLine> UIGameScoreInfo::GuildLines(float regionBonus) {
  std::vector<BonusLine> lines;
  if (RegionBonus() > 0) {
    lines.push_back({lblGuildRegionBonusSub, kGainFormat, regionBonusText, regionBonus, &guildBuffRegionTimeObject});
  }
  if (const float bonus = CharacterBonus(); bonus > 0) {
    lines.push_back({lblGuildCharBonusSub, kSecondGainFormat, charBonusText, bonus, &guildBuffCharTimeObject});
    lastGuildBuffChar = bonus;
  }
  return lines;
}

Task UIGameScoreInfo::GuildBuffProcess() {
  isAddGuildBuffBonusEffect = true;
  const std::vector<BonusLine> lines = GuildLines(RegionBonus());
  const float baseRate = ShowRateWithout(lines);
  co_await AddLines(lines, isAddBonusScoreEffect ? kFirstLineY : kFirstLineY + kLineHeight);
  co_await Count(lines, baseRate, kCountSec, kCountSec);
  isAddGuildBuffBonusEffect = false;
}

// No warp grants a bonus yet, so its line is worth nothing.
Task UIGameScoreInfo::WarpBonusProcess() {
  const BonusLine warp{lblEarnedBonusSub, kWarpFormat, warpBonusText, 0, &earnedBonusTime};
  warp.Write(warp.value);
  warp.label->GetNode().SetLocalPosition(kLineX, kFirstLineY);
  const std::vector<BonusLine> guildLines = GuildLines(PlayRegionBonus());
  std::vector<BonusLine> lines = guildLines;
  lines.push_back(warp);
  const float baseRate = ShowRateWithout(lines);
  co_await AddLines(guildLines, kFirstLineY);
  co_await Count(lines, baseRate, kCountSec, kCountSec);
  isAddWarpBonusEffect = false;
}

Task UIGameScoreInfo::SingleLineProcess(BonusLine line, Pace pace) {
  isAddGuildBuffBonusEffect = true;
  const std::vector lines{line};
  const float baseRate = ShowRateWithout(lines);
  line.Prepare();
  co_await FadeIn(line.label, SingleLineStartY(), pace.fadeSec);
  if (pace.holdSec > 0) co_await Hold(pace.holdSec);
  co_await Count(lines, baseRate, pace.countSec, pace.lineSec);
  if (line.value < 0) {
    for (const auto& label : {lblEarnedBonusSub, lblGuildRegionBonusSub, lblGuildCharBonusSub}) label->SetText("");
  }
  isAddGuildBuffBonusEffect = false;
}

// A line sinks one row as it appears, into the row that an earned bonus leaves free.
float UIGameScoreInfo::SingleLineStartY() const {
  const bool isEarnedLineLow =
      !lblEarnedBonusSub->Text().empty() && lblEarnedBonusSub->GetNode().LocalPosition().y < kFirstLineY;
  return isAddBonusScoreEffect && !isEarnedLineLow ? kFirstLineY : kFirstLineY + kLineHeight;
}

float UIGameScoreInfo::ShowRateWithout(const std::vector<BonusLine>& lines) {
  auto rate = static_cast<float>(RoundToInt(GamePlay::Instance()->CalculateAllScoreBonuses() * 100));
  for (const BonusLine& line : lines) rate -= line.value;
  lblScoreBonus->SetText(ToText(rate));
  return rate;
}

// One below another; then they wait for the count.
Task UIGameScoreInfo::AddLines(std::vector<BonusLine> lines, float startY) {
  float holdSec = kSecUntilCount;
  for (const BonusLine& line : lines) line.Prepare();
  for (const BonusLine& line : lines) {
    co_await FadeIn(line.label, startY, kFadeSec);
    startY = line.label->GetNode().LocalPosition().y;
    holdSec -= kFadeSec;
  }
  co_await Hold(holdSec);
}

// The fade's alpha runs on the region line's timer, its height on the character line's.
Task UIGameScoreInfo::FadeIn(Ref<Label> line, float startY, float seconds) {
  guildBuffRegionTimeObject.StartTime(seconds, 1);
  guildBuffCharTimeObject.StartTime(seconds, -kLineHeight, startY);
  for (; !guildBuffRegionTimeObject.IsEndTime(); co_await NextFrame()) {
    line->SetAlpha(guildBuffRegionTimeObject.GetEaseInValue(1));
    line->GetNode().SetLocalPosition(kLineX, guildBuffCharTimeObject.GetEaseOutValue(1));
  }
}

Task UIGameScoreInfo::Hold(float seconds) {
  for (earnedBonusTime.StartTime(seconds); !earnedBonusTime.IsEndTime();) co_await NextFrame();
}

// Each line's timer runs from its bonus down to 0 while `earnedBonusTime` times the count, and the rate climbs by what
// the lines let go. A bonus taken back is counted out on `earnedBonusTime` itself.
Task UIGameScoreInfo::Count(std::vector<BonusLine> lines, float baseRate, float countSec, float lineSec) {
  const bool takesBack = lines.size() == 1 && lines.front().value < 0;
  earnedBonusTime.StartTime(countSec, takesBack ? lines.front().value : 0);
  for (const BonusLine& line : lines) {
    if (line.timer == &earnedBonusTime) {
      earnedBonusTime.StartTime(countSec, -line.value, line.value);
    } else {
      line.timer->StartTime(lineSec, -line.value, line.value);
    }
  }
  for (; !earnedBonusTime.IsEndTime(); co_await NextFrame()) {
    float rate = baseRate;
    for (const BonusLine& line : lines) {
      const float left = line.timer->GetEaseInValue(1);
      line.Write(static_cast<float>(MathDatas::RoundToInt(left)));
      if (!takesBack) rate += line.value - left;
    }
    if (takesBack) rate += earnedBonusTime.GetEaseInValue(1);
    lblScoreBonus->SetText(ToText(MathDatas::RoundToInt(rate)));
  }
  for (const BonusLine& line : lines) line.label->SetText("");
  // Without this the rate would keep what the count reached, a frame short of the bonus and blind to a running
  // score-bonus item's doubling, until the rate next changes.
  lastScoreBonusRate = -1;
}

}  // namespace tambrel
