#pragma once

#include <string>
#include <vector>

#include "core/web/state/play_setting.h"
#include "engine/scene/component.h"
#include "screens/modes/quick_setting/quick_setting_data.h"

namespace tambrel {

class ScrollView;
class UICustomButton;
class UIMovingPanel;
class UIQuickSettingButton;
class UIQuickSettingTab;

// The team editor of the mode screens: a tab for each filled place, which slides out a list of what may fill it.
// It edits a copy of the team. Each mode's subclass stores the choices, in RefreshLocalSetting.
class UIQuickSetting : public Component {
  COMPONENT(UIQuickSetting, Component);

 public:
  enum class TabType { None, Character, Ride, Pet, Capsule };
  // What a list offers: every object of the tab's kind, or the costumes of the object in that place.
  enum class SettingType { Object, Costume };

  void Init(PlaySetting team, SettingType type, bool showsLevels);
  const PlaySetting& GetPlaySetting() const { return playSetting; }
  // The tab whose list is open.
  TabType GetTabType() const { return currentTab; }
  void SetSettingType(SettingType type) { settingType = type; }
  // These two concern the open tab's place.
  std::string GetSelectedSetting() const;
  void SetPlaySetting(const std::string& id);

  virtual void Open(TabType state);
  // Ignored while the list is sliding.
  void Close();
  void CloseImmediate();

  virtual void RefreshTabs();
  virtual void RefreshButtons();
  virtual void OnSelectButton(std::string id);
  virtual void RefreshLocalSetting(const std::string& id);
  void RefreshTabsChampionshipTodaySpecialBonusLevel();
  void RefreshButtonsChampionshipTodaySpecialBonusLevel();

  void OnStart() override;

 private:
  void OnClickTab(Ref<Node> tab, TabType state);
  void OnCompleteClose();
  void SetTweenData(float y);
  void InitButtons();
  std::vector<QuickSettingData> CostumeSlots() const;
  std::vector<QuickSettingData> ObjectSlots() const;
  Task BuildButtons();

  Ref<UICustomButton> btnCover;
  std::vector<Ref<UIQuickSettingTab>> tabs;
  Ref<UIMovingPanel> movingPanel;
  Ref<Node> buttonsBackground;
  // A hint that the list can be dragged.
  Ref<Node> arrow;
  Ref<ScrollView> uiScrollView;
  Ref<UIQuickSettingButton> buttonSrc;
  std::vector<Ref<UIQuickSettingButton>> buttonList;

  SettingType settingType = SettingType::Object;
  TabType currentTab = TabType::None;
  // Opens when the list that is closing has gone.
  TabType nextTab = TabType::None;
  PlaySetting playSetting;
  bool isShowLevel = false;
  std::vector<QuickSettingData> quickSettingDatas;
  Vec3 posOpened{0};
  Vec3 posClosed{0};
  TaskSlot building{this};
};

}  // namespace tambrel
