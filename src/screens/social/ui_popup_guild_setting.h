/*
 * Declares the popup behind both guild founding and guild editing. The choice of
 * OpenGuildFoundation or OpenGuildSetting decides the mode, and there is no separate flag for it:
 * the price and the guild pointer tell the two apart. The join type, level and icon are held as
 * plain numbers and turned into request values when sent.
 */
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "records/tables/price_data.h"
#include "ui/windows/ui_popup_base.h"

namespace tambrel {

class CenterOnChild;
class Image;
class Label;
class ScrollView;
class TextInput;
class UIContentGuildIcon;
class UICustomButton;
class UICustomGrid;
class UIPageButton;
struct GuildData;

// Founds a guild (name, mark, description, who may join) or edits the player's own (description and who may join).
class UIPopupGuildSetting final : public UIPopupBase {
  COMPONENT(UIPopupGuildSetting, UIPopupBase);

 public:
  // Doubles as the value for no level requirement, shown as text instead of a number.
  static constexpr int REQUIRE_LEVEL_MIN = 1;
  static constexpr int kNameLimit = 10;
  static constexpr int kDescLimit = 50;
  static constexpr int kDescLines = 2;

  static Ref<UIPopupGuildSetting> instance() { return WindowInstance<UIPopupGuildSetting>(); }

  void OpenGuildFoundation();
  void OpenGuildSetting(std::shared_ptr<GuildData> guild);

  // These read the choices as they stand in the popup, which may differ from what the server holds
  // until a request has gone through.
  int GuildIconIndex() const { return guildIconIndex; }
  int JoinType() const { return joinType; }
  int RequireLevel() const { return requireLevel; }

  void OnStart() override;
  void OnDestroy() override;

 private:
  void OpenCommon();
  void RefreshTexts();
  void RefreshJoinType();
  void RefreshRequireLevel();
  // Returns the node to show or hide for the name input; its active flag also tells RefreshHints
  // whether the name can be edited.
  Node& NameField() const;
  void ClearName();
  void ClearDesc();
  void RefreshHints();
  void MakeIconList();
  Task CenterRandomIcon();
  void OnCenterIcon(Ref<Node> row);

  void OnClickFoundation();
  void SendCreateGuild();
  void OnCreatedGuild();
  void OnClickSave();
  void CloseWithSearch();

  Ref<Label> lblTitle;
  Ref<Label> lblGuildNameText;
  Ref<Label> lblGuildDescText;
  Ref<Label> lblJoinTypeText;
  Ref<Label> lblRequireLevelText;
  Ref<Node> pnlGuildIconSetting;
  Ref<Image> sprGuildIcon;
  Ref<Node> pnlGuildIconFoundation;
  Ref<ScrollView> uiScrollView;
  Ref<UICustomGrid> uiCustomGrid;
  Ref<CenterOnChild> uiCenterOnChild;
  Ref<UIContentGuildIcon> guildIconSrc;
  Ref<Label> lblGuildName;
  Ref<TextInput> inputGuildName;
  Ref<TextInput> inputGuildDesc;
  Ref<Label> lblGuildNameDefault;
  Ref<Label> lblGuildDescDefault;
  Ref<Label> lblJoinType;
  Ref<UIPageButton> btnJoinTypePrev;
  Ref<UIPageButton> btnJoinTypeNext;
  Ref<Label> lblRequireLevel;
  Ref<UIPageButton> btnRequireLevelPrev;
  Ref<UIPageButton> btnRequireLevelNext;
  Ref<Node> guildFoundation;
  Ref<Image> sprFoundationPrice;
  Ref<Label> lblFoundationPrice;
  Ref<UICustomButton> btnFoundation;
  Ref<Label> lblFoundationText;
  Ref<Node> guildSave;
  Ref<UICustomButton> btnSave;
  Ref<Label> lblSaveText;

  // The picker's icons, where position equals icon number. Filled on the first founding and kept
  // until OnDestroy.
  std::vector<Ref<UIContentGuildIcon>> guildIconList;
  // Set by OpenGuildFoundation when a price exists and emptied by OpenGuildSetting.
  std::optional<PriceData> guildPriceData;
  // The guild being edited, or null while founding.
  std::shared_ptr<GuildData> guildData;
  int joinType = 0;
  int requireLevel = REQUIRE_LEVEL_MIN;
  // The chosen icon, set first by the random pick and then by OnCenterIcon. It has meaning only
  // while founding.
  int guildIconIndex = 0;
  int maxJoinType = 1;
  // Taken from the player's level at each opening, so a level gained since then counts from the
  // next opening.
  int maxLevel = REQUIRE_LEVEL_MIN;
  // Holds the delayed random pick, restarted each time the picker is prepared.
  TaskSlot centerRandomIcon{this};
};

}  // namespace tambrel
