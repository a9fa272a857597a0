/*
 * Declares the popup of the championship box, which keeps its own copy of the league's row and one
 * timer task. What depends on the league is set once per opening, while the time fields and totals
 * change as the timer runs.
 */
#pragma once

#include <map>
#include <optional>
#include <string>

#include "records/tables/championship_rows.h"
#include "ui/windows/ui_popup_base.h"

namespace tambrel {

class Image;
class Label;
class Skeleton;

// Shows what the league's box holds, how long it has filled, and opens it once two hours have passed.
class UIPopupChampionshipBox final : public UIPopupBase {
  COMPONENT(UIPopupChampionshipBox, UIPopupBase);

 public:
  static Ref<UIPopupChampionshipBox> Instance() { return WindowInstance<UIPopupChampionshipBox>(); }

  void Open(int league);
  void OnStart() override;

 private:
  void OnClickOpen();
  void OnClickAd();
  void OnCompleteShowAd();
  void OnFailShowAd();
  void OpenChampionshipBox();

  Ref<Skeleton> GetBoxSkelAnimation(const std::string& boxId);
  void ShowBox(int step);
  void StartUpdateTime();
  Task UpdateTime();
  void RefreshTime(int seconds);

  Ref<Label> lblTitle;
  Ref<Image> sprBackground;
  Ref<Image> sprBackground2;
  Ref<Image> sprBackground3;
  Ref<Node> objBox;
  Ref<Label> lblBaseReward;
  Ref<Label> lblBaseGold;
  Ref<Label> lblBaseCard;
  Ref<Label> lblAddReward;
  Ref<Label> lblAddGold;
  Ref<Label> lblAddCard;
  Ref<Label> lblTimeText;
  Ref<Label> lblTime;
  Ref<Label> lblAdReward;
  Ref<Label> lblTotalGold;
  Ref<Label> lblTotalCard;
  Ref<Label> lblTotalCostume;
  Ref<Label> lblTotalAdGold;
  Ref<UICustomButton> btnOpen;
  Ref<Label> lblOpen;
  Ref<UICustomButton> btnAd;
  Ref<Label> lblAd;
  Ref<Label> lblDesc;

  // Boxes already created, by box id. They stay here hidden while another is shown.
  std::map<std::string, Ref<Skeleton>> boxSkelAniDic;
  // The box on show, also held in boxSkelAniDic; empty when the step has no template.
  Ref<Skeleton> skelAni;
  int championshipBoxLeague = 0;
  // Empty when the table has no row for the league, so it must be tested before use.
  std::optional<ChampionshipBoxData> championshipBoxData;
  TimeSpan boxTimeSpan{};
  // A request or a video is under way: further presses are ignored.
  bool isTouched = false;
  // The last time shown, split into parts by RefreshTime.
  int hour = 0;
  int minute = 0;
  int second = 0;
  // Holds a single clock: restarting it on each opening replaces the one before.
  TaskSlot updateTime{this};
};

}  // namespace tambrel
