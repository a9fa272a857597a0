#pragma once

#include <optional>
#include <string>

#include "core/web/state/championship_ranking_list_data.h"
#include "ui/widgets/ui_content_base.h"

namespace tambrel {

class Image;
class Label;
class UICustomButton;
class UIFace;

// A row of a ranking list: a player, the line of the next league, or the line of the league that is already won.
class UIContentChampionshipFriend final : public UIContentBase {
  COMPONENT(UIContentChampionshipFriend, UIContentBase);

 public:
  // The places down to this one stand out.
  static constexpr int HIGHLIGHT_RANK = 3;

  void RefreshData(const ChampionshipRankingListData& data, bool isShowStatus);
  void RefreshStatus(bool isShowStatus, UserStatus status);
  std::string GetUserID() const { return userData ? userData->userID : ""; }

  void OnStart() override;

 private:
  bool IsMine() const;
  void RefreshRanking(const ChampionshipRankingListData& data, bool isShowStatus);
  void RefreshNextRank(int league);
  void RefreshPromotionRank(int league);
  void OnClickFace();

  Ref<Node> objRaking;
  Ref<UICustomButton> btnFace;
  Ref<UIFace> uiFace;
  Ref<Image> sprStatusDot;
  Ref<Image> sprMyRank;
  Ref<Label> lblRank;
  Ref<Label> lblUserID;
  Ref<Label> lblUserIDBold;
  Ref<Label> lblGuild;
  Ref<Label> lblScore;

  Ref<Node> objNextRank;
  Ref<Image> sprNextRank;
  Ref<Label> lblNextRank;
  Ref<Label> lblNextRankScore;
  // Turned a quarter, so that its gradient runs from left to right.
  Ref<Image> sprNextRankBackground;

  Ref<Node> objPromotionRank;
  Ref<Image> sprPromotionRank;
  Ref<Label> lblPromotionRank;
  Ref<Label> lblPromotionRankScore;

  std::optional<ChampionshipRankingListData> userData;
  bool isThema = false;
};

}  // namespace tambrel
