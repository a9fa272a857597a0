/*
 * Turns an item's or skill's info name into what the notice bar needs, using two constant tables
 * and no other state of its own. One lookup gives the clip name and falls back to the info name
 * itself. The other finds a row with two text keys and a rule for the number, settles that number
 * and has both texts fetched. The lookups are independent and can be called in either order.
 */
#include "run/hud/item_notices.h"

#include <algorithm>
#include <utility>

#include "core/resources/text_data_manager.h"

namespace tambrel {
namespace {

// Lists just the names whose clip is called something else. Several names may share a clip, as
// power1 and power2 do; energy1 has no row and so keeps its own name.
constexpr std::pair<std::string_view, std::string_view> kClips[] = {
    {"magnet1", "magnet"}, {"ogc1", "ogc"},     {"mgc1", "mgc"},      {"fever1", "fever"},  {"score1", "score"},
    {"bubble1", "bubble"}, {"candy1", "candy"}, {"power1", "shiled"}, {"power2", "shiled"},
};

// Where a notice's number comes from.
enum class Amount { Fixed, SkillTime, SkillTimeOrTen };

struct ItemNotice {
  std::string_view infoName;
  std::string_view descriptionKey;
  std::string_view amountKey;
  // Rows that stop after the amount key get this default and show the caller's value unchanged,
  // even when it is 0.
  Amount amount = Amount::SkillTime;
  int fixedAmount = 0;
};

constexpr std::string_view kSeconds = "TEXT_GETTING_ITEM_SEC";
constexpr std::string_view kPieces = "TEXT_GETTING_ITEM_SKILL_01";
constexpr std::string_view kPoints = "TEXT_GETTING_ITEM_SCORE";

// The search takes the first row whose name matches in full, so a second row with the same name
// would have no effect. "magnet1" and "magnet" are separate rows with different rules.
constexpr ItemNotice kNotices[] = {
    {"magnet1", "ITEM_3_DESC", kSeconds, Amount::Fixed, 5},
    {"magnet", "ITEM_3_DESC", kSeconds, Amount::SkillTimeOrTen},
    {"ogc1", "ITEM_11_DESC", kSeconds, Amount::Fixed, 5},
    {"ogc", "ITEM_11_DESC", kSeconds, Amount::SkillTimeOrTen},
    {"mgc1", "ITEM_9_DESC", kSeconds, Amount::Fixed, 5},
    {"mgc", "ITEM_9_DESC", kSeconds, Amount::SkillTimeOrTen},
    {"fever1", "ITEM_10_DESC", kSeconds, Amount::Fixed, 5},
    {"fever", "ITEM_10_DESC", kSeconds, Amount::SkillTimeOrTen},
    {"score1", "ITEM_5_DESC", kSeconds, Amount::Fixed, 5},
    {"score", "ITEM_5_DESC", kSeconds, Amount::SkillTimeOrTen},
    {"bubble1", "TEXT_P013_RESQUESKILL_DESC", kSeconds, Amount::Fixed, 5},
    {"bubble", "TEXT_P013_RESQUESKILL_DESC", kSeconds, Amount::SkillTimeOrTen},
    {"candy1", "TEXT_P015_RESQUESKILL_DESC", kSeconds, Amount::Fixed, 5},
    {"candy", "TEXT_P015_RESQUESKILL_DESC", kSeconds, Amount::SkillTimeOrTen},
    {"giant", "ITEM_18_DESC", kSeconds, Amount::Fixed, 10},
    {"shiled", "ITEM_POWER_DESC", "TEXT_GETTING_ITEM_RECOVERY", Amount::Fixed, 1},
    {"energy1", "ITEM_ENERGY_DESC", "TEXT_GETTING_ITEM_RECOVERY2", Amount::Fixed, 1},
    {"energy2", "ITEM_ENERGY_DESC", "TEXT_GETTING_ITEM_RECOVERY2", Amount::Fixed, 2},
    {"P001", "TEXT_P001_RESQUESKILL_DESC", kSeconds},
    {"P002", "TEXT_P002_RESQUESKILL_DESC", kPieces},
    {"P004", "ITEM_3_DESC", kSeconds},
    {"P005", "ITEM_5_DESC", kSeconds},
    {"P006", "ITEM_9_DESC", kSeconds},
    {"P007", "TEXT_P007_RESQUESKILL_DESC", kPieces},
    {"P008", "TEXT_P008_RESQUESKILL_DESC", kSeconds},
    {"P009", "TEXT_P009_RESQUESKILL_DESC", kPoints},
    {"P010", "ITEM_10_DESC", kSeconds},
    {"P011", "TEXT_P011_RESQUESKILL_DESC", kSeconds},
    {"P012", "TEXT_P012_RESQUESKILL_DESC", "TEXT_GETTING_ITEM_PERCENT"},
    {"P013", "TEXT_P013_RESQUESKILL_DESC", kSeconds},
    {"P014", "TEXT_P014_RESQUESKILL_DESC", kPieces},
    {"P015", "TEXT_P015_RESQUESKILL_DESC", kSeconds},
    {"K005", "TEXT_P009_RESQUESKILL_DESC", kPoints},
};

}  // namespace

std::string ItemNoticeClip(std::string_view infoName) {
  for (const auto& [name, clip] : kClips) {
    if (name == infoName) return std::string(clip);
  }
  return std::string(infoName);
}

ItemNoticeTexts DescribeItemNotice(std::string_view infoName, int skillTime) {
  const auto notice = std::ranges::find(kNotices, infoName, &ItemNotice::infoName);
  // An unknown name ends here with two empty strings, before the row is read.
  if (notice == std::end(kNotices)) return {};
  int amount = notice->amount == Amount::Fixed ? notice->fixedAmount : skillTime;
  // Only an exact 0 is replaced. With "magnet", 0 gives 10 and 7 stays 7; "magnet1" gives 5
  // whatever is passed, and "P001" with 0 gives 0.
  if (notice->amount == Amount::SkillTimeOrTen && skillTime == 0) amount = 10;
  return {TextDataManager::GetText(notice->descriptionKey), TextDataManager::GetText(notice->amountKey, amount)};
}

}  // namespace tambrel
