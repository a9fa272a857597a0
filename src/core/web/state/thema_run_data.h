#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "records/mode_payloads.h"

namespace tambrel {

// The current term of the thema run.
struct ThemaRunInfoData {
  // The themas' names, by code. A desert and a dessert are two themas.
  static constexpr std::string_view THEMA_TYPE_1 = "FOREST";
  static constexpr std::string_view THEMA_TYPE_2 = "GHOST";
  static constexpr std::string_view THEMA_TYPE_3 = "SKY";
  static constexpr std::string_view THEMA_TYPE_4 = "TOY";
  static constexpr std::string_view THEMA_TYPE_5 = "GLACIER";
  static constexpr std::string_view THEMA_TYPE_6 = "SEA";
  static constexpr std::string_view THEMA_TYPE_7 = "DESERT";
  static constexpr std::string_view THEMA_TYPE_8 = "DESSERT";

  explicit ThemaRunInfoData(const P_ThemeRunInfoData& payload);

  // "FOREST" is 1, and so is an unknown name.
  static int GetThemaCode(std::string_view type);
  // Empty for an unknown code.
  static std::string GetThemeType(int code);

  std::string GetTitle() const;
  std::string GetDesc() const;
  std::string GetThemaIconSpriteName() const;
  void SetData(int newRanking, int64_t newBestScore);

  std::string id;
  // The thema's name.
  std::string type;
  int64_t bestScore = 0;
  // From 1; 0 while the player is not ranked.
  int ranking = 0;
  // "PROGRESS" while the term runs.
  std::string state;
  // The deadline of that state.
  int leftSec = 0;
  int themaCode = 0;
};

// One player in the term's ranking.
struct ThemaRunLeagueUserData {
  ThemaRunLeagueUserData(std::string userID, std::string nickname, std::string picture, int64_t trTermScore,
                         const WireMap<std::string>& extension);

  std::string userID;
  std::string nickname;
  std::string picture;
  int64_t trTermScore = 0;
  std::string guildName;
};

// What a past term pays of one kind: "EXP", "GOLD", "GXP" or "GCOIN".
struct ThemaRunHistoryRewardData {
  void AddRewardCount(int count);

  std::string rewardType;
  int rewardCount = 0;
};

// A past term of the player's, with the rewards that wait to be collected.
struct ThemaRunHistoryData {
  explicit ThemaRunHistoryData(const P_ThemeRunHistory& payload);

  // "GOLD:500". Rewards of one kind add up.
  void AddRewardData(std::string_view reward);
  int GetRewardData(std::string_view rewardType) const;
  // For when the server has paid the rewards.
  void FinishReward();
  std::string GetTitle() const;
  std::string GetThemaIconSpriteName() const;

  std::string themaRunId;
  std::string type;
  int64_t bestScore = 0;
  int ranking = 0;
  // Seconds since that term.
  int time = 0;
  bool isReceptible = false;
  std::vector<ThemaRunHistoryRewardData> rewardList;
};

}  // namespace tambrel
