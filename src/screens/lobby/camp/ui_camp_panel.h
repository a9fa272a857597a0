#pragma once

#include <boost/describe/enum.hpp>
#include <memory>
#include <string>
#include <vector>

#include "core/web/state/costume_data.h"
#include "core/web/state/play_setting.h"
#include "screens/lobby/camp/ui_circle_scroll_option.h"
#include "ui/windows/ui_panel_base.h"

namespace tambrel {

class Label;
class ParticleEmitter;
class UICampDetail;
class UICampTab;
class UICircleScrollCamp;
class UICustomToggle;
class UIEffect;
class UIPageDot;
class UIPreviewCamp;
struct ObjectBaseData;

// The camp, where the player puts together the three teams and looks after every character, ride, pet and capsule.
// One tab a kind shows its objects on a ring; the one at the front is described in the pane beside it and, when it is
// owned, worn by the shown team. Nothing is sent while the player looks around: closing sends the teams once.
class UICampPanel final : public UIPanelBase {
  COMPONENT(UICampPanel, UIPanelBase);

 public:
  enum class State { None = 0, CHAR = 1, RIDE = 2, PET = 3, CAPSULE = 4 };
  BOOST_DESCRIBE_NESTED_ENUM(State, None, CHAR, RIDE, PET, CAPSULE)

  // An empty option opens the characters at the team's own. Otherwise a tab's name or an object's id, either of them
  // perhaps followed by "@" and the name of the pane's page, such as "C003@INFO".
  void Open(const std::string& option);
  void Close() override;
  void RefreshPanel() override;

  // An empty id stands for what the shown team has of that kind.
  void RefreshDatas(State newState, std::string id);
  void RefreshCampPage(int page);
  void RefreshTeam(int team);
  void RefreshTabs();
  void RefreshDetails(bool isInitialize);
  void RefreshPreview();
  void RefreshPreviewBadges();
  void RefreshSelectAnimation();
  void RefreshSortingOrder();
  void RefreshPageDots();
  // The ring, for the guide that turns it with the player.
  Ref<UICircleScrollCamp> GetCircleScroll() const { return uiCircleScroll; }

  // The costume that the team shows for the object: a pick of this visit, else the team's stored one.
  std::string GetSavedCostume(int team, const ObjectBaseData& objData) const;
  std::string GetSavedCostume(const std::string& objID) const;
  // Puts the costume on the shown team.
  void SelectCostume(const std::string& code);
  // The same from a page or a server's answer: the front preview changes with it.
  void RefreshCostume(const std::string& costumeID);

  // After the server's answers.
  void RefreshDatasAfterUnlock(const std::string& objID);
  void RefreshDatasAfterLevelUp();
  void RefreshDatasAfterAwaken();
  void RefreshDatasAfterPurchaseCostume(const std::string& costumeId, bool levelup);
  void RefreshDatasAfterTradeCard();
  // The card icon of the ability page, to which bought cards fly.
  Ref<Node> GetCardIcon() const;

  void PlaySelectSound();
  void PlayLevelUpSound();

  static std::vector<std::shared_ptr<ObjectBaseData>> GetObjectDatas(State kind);
  static int GetObjectPage(const std::vector<std::shared_ptr<ObjectBaseData>>& list, const std::string& id);

  // The pages and the popups over the camp read these.
  State GetState() const { return state; }
  int GetCurTeam() const { return curTeam; }
  int GetCurPage() const { return curPage; }
  const std::shared_ptr<ObjectBaseData>& GetCurObjData() const { return curObjData; }
  const std::vector<std::shared_ptr<ObjectBaseData>>& GetObjDatas() const { return objDatas; }
  PlaySetting* CurPlaySetting();
  std::string CurEquippedCode() const;
  // The ring's shape for the shown kind, the characters' before a tab is chosen.
  const UICircleScrollOption& CurScrollOption() const;
  bool IsScrolling() const;
  // The working teams, which closing sends.
  const std::vector<PlaySetting>& GetPlaySettingList() const { return playSettingList; }

  void OnStart() override;
  void OnDestroy() override;

 private:
  using TeamCostumes = std::vector<std::vector<std::string>>;

  void OnClickTab(State tab);
  void OnClickTeam(int team);
  void CheckDatas();
  // The tab's list again, after an answer changed it. False when the tab has nothing.
  bool ReloadDatas();
  void CheckSettingData(TeamCostumes& setting, const std::string& code);
  TeamCostumes* CostumeSettingOf(char kind);
  const TeamCostumes* CostumeSettingOf(char kind) const;
  // The lobby is leaving for a run: the visit's teams go first.
  void SendChangePlaySetting();
  Ref<UIPreviewCamp> FrontPreview() const;
  void RefreshEquippedMarkerOrder(const UIPreviewCamp& preview);
  void OnStartScoll();
  void OnScrolling();
  void OnCompleteScroll();
  void OnFrontContent();
  Task PreviewProcess();

  // ---- From the template
  Ref<Label> lblCampMode;
  Ref<UICampTab> btnChar, btnRide, btnPet, btnCapsule;
  Ref<Label> lblTeamText;
  Ref<UICustomToggle> btnTeam1, btnTeam2, btnTeam3;
  Ref<UICircleScrollCamp> uiCircleScroll;
  Ref<UIPreviewCamp> uiPreviewCampSrc;
  std::vector<Ref<UIPageDot>> uiPageDots;
  Ref<UIEffect> UIEffecPlatform, UIEffectEquipped, UIEffectUnLock, UIEffectLevelUp, UIEffectAwaken;
  // The marker's particles, found once: the marker follows the ring every frame.
  std::vector<Ref<ParticleEmitter>> equippedParticles;
  Ref<UICampDetail> uiCampDetail;
  UICircleScrollOption characterOption, rideOption, petOption, capsuleOption;

  // ---- The visit
  std::vector<Ref<UIPreviewCamp>> uiPreviewCamps;
  State state = State::None;
  std::string subState;
  std::vector<std::shared_ptr<ObjectBaseData>> objDatas;
  std::vector<CostumeData> costumeDatas;
  int curPage = 0;
  int savedPage = 0;
  std::shared_ptr<ObjectBaseData> curObjData;
  int curTeam = 0;
  std::vector<PlaySetting> playSettingList;
  TeamCostumes charCostumeSetting, rideCostumeSetting, petCostumeSetting, capsuleCostumeSetting;
  bool isOpenVisit = false;
  TaskSlot previewing{this};
};

}  // namespace tambrel
