/*
 * Resets the signed-in state and applies the options the server sends as pairs of key and text.
 * ApplyInitOption routes each pair to a member or to a stored setting, and a key without a branch
 * has no effect. The rest replaces banners and answers questions about guide links, push flags and
 * the tutorial from the state filled here.
 */
#include "core/app/deployment.h"
#include "core/app/game_options.h"
#include "core/app/util.h"
#include "core/web/state/banner_data.h"
#include "core/web/state/boss_data.h"
#include "core/web/state/game_data.h"
#include "core/web/state/server_clock.h"
#include "engine/base/strings.h"
#include "records/tables/text_pairs.h"

namespace tambrel {
namespace {

constexpr int kNoNoticeDay = -1;
// Players with fewer championship runs start with the video guides on.
constexpr int kExperiencedPlayCount = 50;

void ApplyNoticeRule(GameData& state, std::string_view rule) {
  // The remembered day goes back to -1, which equals no day of a month, so a later change to DAILY
  // shows the notice at once.
  if (rule == "NONE" || rule == "ALWAYS") {
    state.isShowNoticeAtLogin = rule == "ALWAYS";
    GameOptions::SetDailyNoticePopupDay(kNoNoticeDay);
  } else if (rule == "DAILY") {
    const int today = DayOfMonth(state.GetNowDateTime());
    // The notice has already been claimed for today, so both the flag and the stored day stay as
    // they are.
    if (GameOptions::GetDailyNoticePopupDay() == today) return;
    state.isShowNoticeAtLogin = true;
    GameOptions::SetDailyNoticePopupDay(today);
  }
}

// "Y,N,Y"
std::vector<bool> ReadFlags(std::string_view text) {
  std::vector<bool> flags;
  if (text.empty()) return flags;
  // Anything but an exact "Y" reads as false, so a flag keeps its position even when its text is
  // unknown.
  for (const std::string& flag : Split(text, ',')) flags.push_back(flag == "Y");
  return flags;
}

void ApplyInitOption(GameData& state, const std::string& key, const std::string& value) {
  if (key.starts_with("GUIDEURL")) {
    // Stored under the whole key, prefix included, so GetGuideUrl has to be asked with the same
    // full key.
    state.guideUrlDic[key] = value;
  } else if (key == "NICKNAME" && !value.empty()) {
    // An empty nickname or picture fails its condition and leaves the stored value in place.
    state.myNickname = Util::ConvertSafeString(value);
  } else if (key == "USERPIC" && !value.empty()) {
    state.myPhotoURL = value;
  } else if (key == "SERVERTIME") {
    state.ParseServerTime(value);
  } else if (key == "PRIZEWINNER") {
    state.prizeWinnerURL = value;
  } else if (key == "CPNOFF" && value == "Y") {
    state.isShowCouponButton = false;
  } else if (key == "NOTICEPOPUP") {
    ApplyNoticeRule(state, value);
  } else if (key == "LOCALPUSH") {
    state.localPushFlag = ReadFlags(value);
  } else if (key == "PRACTICEMISSION") {
    state.practiceMissionString = value;
  } else if (key == "CSPLAY") {
    state.championshipPlayCount = Util::ParseInt(value);
    // The play count only decides the default; a setting that already exists is kept. 49 runs turn
    // the guides on, 50 turn them off.
    if (!GameOptions::HasVideoGuidePopupSetting()) {
      GameOptions::SetVideoGuidePopup(state.championshipPlayCount < kExperiencedPlayCount);
    }
  }
}

void ReplaceBanners(SharedList<BannerData>& banners, const char* side, const WireList<P_BannerIcon>& icons) {
  // An absent list keeps the banners of this side, while an empty one removes them.
  if (!icons) return;
  banners.clear();
  for (const P_BannerIcon& icon : *icons) banners.push_back(std::make_shared<BannerData>(side, icon));
}

}  // namespace

GameData::GameData() { bossData = std::make_shared<BossData>(); }

void GameData::InitDatas() {
  // Assigns a default-made value to the base part alone, so members declared in GameData itself
  // survive this line. bossData is then made afresh, as in the constructor, so that it is not
  // null.
  static_cast<SignedInData&>(*this) = {};
  bossData = std::make_shared<BossData>();
  InitAssetDatas();
}

void GameData::ParseInitOptions(const WireMap<std::string>& initOptions) {
  for (const auto& [key, value] : OrEmpty(initOptions)) ApplyInitOption(*this, key, value);
}

std::string GameData::GetGuideUrl(std::string_view key) const {
  // A key without a link of its own falls back to the community page.
  return guideUrlDic.ValueOr(key, Deployment::Current().communityPage);
}

bool GameData::GetLocalPushFlag(int index) const {
  // The range is checked first, so a negative index or one past the received flags gives false.
  return index >= 0 && index < std::ssize(localPushFlag) && localPushFlag[index];
}

void GameData::ParseBannerDatas(const WireList<P_BannerIcon>& icons) { ReplaceBanners(bannerDatas, "right", icons); }

void GameData::ParseLeftBannerDatas(const WireList<P_BannerIcon>& icons) {
  ReplaceBanners(leftBannerDatas, "left", icons);
}

bool GameData::IsCompletedTutorial(std::string_view step) const {
  // isTestTutorial makes every step count as completed, whatever the list holds.
  return isTestTutorial || std::ranges::count(completedTutorials, step) > 0;
}

// "2@C007*10=40" gives 10.
int GameData::GetTutorialRewardCardCount(const WireList<std::string>& rewards) {
  if (OrEmpty(rewards).empty()) return 0;
  // Only the first reward is read. In the example the text shrinks to "C007*10=40", then to
  // "10=40", and the part before '=' is the result.
  const std::string gainedAndTotal = ValueAfter(ValueAfter(rewards->front(), '@'), '*');
  return Util::ParseInt(Split(gainedAndTotal, '=').front());
}

}  // namespace tambrel
