#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/task.h"

namespace tambrel {

class Image;
class Label;
class Panel;
class ScrollBar;
class ScrollView;
class TextInput;
class UIContentGuildChat;
class UICustomButton;
class UICustomGrid;
class UICustomToggle;
class UIEffect;
struct ChatData;

// The guild's chat in the lobby: a button on the right edge, which may be dragged up and down it and shows a badge for
// unread lines, and the panel that slides in beside it with three tabs of lines, the input and the members online.
class UIGuildChatPanel final : public Component {
  COMPONENT(UIGuildChatPanel, Component);

 public:
  // Disable: no guild, nothing shows. Show: the button alone. Open: the panel is out.
  enum class Status { Disable = 0, Show = 1, Open = 2 };
  // Every line, the members' messages, or the notices and invitations.
  enum class TabType { Total = 0, Chat = 1, System = 2 };

  // Rows in the pool, and lines shown.
  static constexpr int CHAT_LIST_MAX = 100;
  // The button's scale while it is held.
  static constexpr float PRESS_BUTTON_SIZE = 0.7f;

  void Init();
  void RefreshBtnOpenGuildChat();
  void RefreshTextDatas();
  void RefreshStatus(Status status);
  Status GetStatus() const { return panelStatus; }
  bool IsShowPanel() const { return panelStatus == Status::Show; }
  bool IsOpenPanel() const { return panelStatus == Status::Open; }
  // The button's and the cover's: opens or closes the chat.
  void OnClickOpenGuildChat();
  void RefreshMemberCount();
  void SetNewBadge();
  void RefreshTabs(TabType tab);
  void OnClickTotal();
  void OnClickChat();
  void OnClickSystem();
  // The lines of the store, in the tab shown.
  void RefreshChat();
  // One line that has just come, already in the store's list.
  void AddChat(std::shared_ptr<ChatData> line, bool isResetPos);
  void RepositionChatList();
  void OnSubmitChat();
  void OnChangeChat() {}
  void OnClickRetry();
  void OnPress(bool pressed);
  void OnDragOpenGuildChat();
  void OnScrollBar();
  float GetGuildChatPosX() const;

  TabType GetTabType() const { return tabType; }
  // The lines that the tab shows, oldest first.
  const std::vector<std::shared_ptr<ChatData>>& GetShownChats() const { return curChatDatas; }
  const std::vector<Ref<UIContentGuildChat>>& GetRows() const { return guildChats; }
  bool IsEffect() const { return isEffect; }

  void OnStart() override;
  // A window that changes its shape moves the edge that the button and the chat keep to.
  void Update() override;

  // The button and what it wears.
  Ref<Node> objPanel;
  Ref<Node> objOpenRoot;
  Ref<ScrollView> scrollOpen;
  Ref<UICustomButton> btnOpenGuildChat;
  Ref<Node> objArrow;
  Ref<Node> objCircle;
  Ref<Node> objBadge;
  Ref<Label> lblBadge;
  Ref<UIEffect> uiEffectNew;
  Ref<UIEffect> uiEffectClick;
  // The panel and the cover behind it.
  Ref<Node> objChatPanel;
  Ref<Panel> coverPanel;
  Ref<Image> sprCover;
  Ref<UICustomButton> btnCover;
  Ref<Label> lblTitle;
  Ref<Label> lblMemberCaption;
  Ref<Label> lblMemberCount;
  Ref<UICustomToggle> tgTotal;
  Ref<UICustomToggle> tgChat;
  Ref<UICustomToggle> tgSystem;
  Ref<Label> lblTotalOn, lblTotalOff, lblChatOn, lblChatOff, lblSystemOn, lblSystemOff;
  Ref<Node> objList;
  Ref<ScrollView> scrollChat;
  Ref<ScrollBar> scrollBar;
  Ref<UICustomGrid> uiCustomGrid;
  Ref<UIContentGuildChat> chatSrc;
  Ref<Node> objGradation;
  Ref<Node> objInput;
  Ref<TextInput> inputChat;
  Ref<Node> objRetry;
  Ref<UICustomButton> btnRetry;
  Ref<Label> lblRetry;
  Ref<Label> lblRetryInfo;

 private:
  void OpenGuildChatPanel();
  void CloseGuildChatPanel();
  void SettleClosed();
  void RefreshGuildChat();
  void StartGuildChatOpenTimer();
  void GuildChatBtnDrag();
  Task GuildChatOpenTimerProcess();
  Task OpenGuildChatPanelProcess();
  Task CloseGuildChatPanelProcess();
  Task GuildChatBtnDragProcess();
  Task RefreshChatsProcess();
  Task RepositionLater();
  // Eases the three parts of the button's arrow to a pose.
  Task TurnArrow(float angle, Vec2 place, float scale, float seconds);
  Task FadeCover(float to, float seconds);
  // The open button's place at that x, at its present height kept within the edge's reach.
  Vec2 EdgePlace(float x) const;
  float ChatPanelOpenX() const;
  void RefreshBtnPosX();
  bool IsWideEdge() const;

  Status panelStatus = Status::Disable;
  TabType tabType = TabType::Total;
  bool isEffect = false;
  bool isOpenGuildChatPanel = false;
  std::vector<Ref<UIContentGuildChat>> guildChats;
  std::vector<std::shared_ptr<ChatData>> chatDatas;
  std::vector<std::shared_ptr<ChatData>> curChatDatas;
  float btnPosX = 697;
  float shapeAspect = 0;
  Ref<UIContentGuildChat> tmpUiChat;
  bool isScale = false;
  TaskSlot openTimer{this};
  TaskSlot openClose{this};
  TaskSlot drag{this};
  TaskSlot listing{this};
  TaskSlot reposition{this};
  TaskSlot arrow{this};
  TaskSlot coverFade{this};
};

}  // namespace tambrel
