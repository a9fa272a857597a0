/*
 * Declares the server popup, which holds two parallel sets of row widgets, one for JA and one for
 * EN, and a pending choice that the rows are painted from.
 */
#pragma once

#include "core/app/game_options.h"
#include "shell/title/popups/title_popup.h"

namespace tambrel {

class Image;
class UICustomButton;
class UICustomToggle;
class Widget;

// The choice of server region, which also sets the language. Another region loads the title again.
class UIPopupSelectServer final : public TitlePopup {
  COMPONENT(UIPopupSelectServer, TitlePopup);

 public:
  void OnStart() override;
  void Open();

 private:
  void RefreshServerList(GameOptions::eServerType type);
  void RefreshTabs();
  void RefreshTextDatas();
  void OnClickChange();
  // Shared by the close and cancel buttons; it leaves the server setting untouched.
  void OnClickClose() { SetActive(false); }

  Ref<Label> lblTitle;
  Ref<UICustomButton> btnClose;
  Ref<UICustomButton> btnCancle;
  Ref<UICustomButton> btnChange;
  Ref<Label> lblCancle;
  Ref<Label> lblChange;
  Ref<UICustomToggle> tgServerJA;
  Ref<Label> lblServerNameJA;
  Ref<Label> lblNickNameRankJA;
  Ref<Image> sprServerBackgruondJA;
  Ref<Widget> sprServerCheckJA;
  Ref<UICustomToggle> tgServerEN;
  Ref<Label> lblServerNameEN;
  Ref<Label> lblNickNameRankEN;
  Ref<Image> sprServerBackgruondEN;
  Ref<Widget> sprServerCheckEN;

  // The row picked in the popup, which can differ from the server in use until OK. It is NONE only
  // until the first Open.
  GameOptions::eServerType serverType = GameOptions::eServerType::NONE;
};

}  // namespace tambrel
