/*
 * Runs the guild chat drawer: a button at the screen's edge and the panel that slides out beside
 * it. A tap asks the socket for the guild room and starts a timer; whichever comes first, the
 * room's answer or the timeout, goes through RefreshStatus to open the panel. Opening builds a
 * pool of rows once, then RefreshTabs and RefreshChat fill it from the store, while AddChat puts
 * in single lines after that. The isEffect flag locks taps during both slides, and panelStatus
 * returns to Show only when the closing slide has ended. SettleClosed is the short way out, which
 * stops the running tasks and writes the closed pose directly.
 */
#include "screens/social/ui_guild_chat_panel.h"

#include <algorithm>

#include "core/app/essential_object_manager.h"
#include "core/app/math_datas.h"
#include "core/app/system_popup_manager.h"
#include "core/app/util.h"
#include "core/web/state/chat_data.h"
#include "core/web/state/game_data.h"
#include "engine/animation/tween.h"
#include "engine/scene/screen.h"
#include "engine/scene/time.h"
#include "engine/widgets/box_collider.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "engine/widgets/panel.h"
#include "engine/widgets/panel_spring.h"
#include "engine/widgets/pointer_listener.h"
#include "engine/widgets/screen_anchor.h"
#include "engine/widgets/scroll_bar.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/text_input.h"
#include "screens/lobby/lobby.h"
#include "screens/social/ui_content_guild_chat.h"
#include "socket/socket_manager.h"
#include "ui/effects/ui_effect.h"
#include "ui/widgets/captions.h"
#include "ui/widgets/ui_custom_button.h"
#include "ui/widgets/ui_custom_grid.h"
#include "ui/widgets/ui_custom_toggle.h"
#include "ui/widgets/ui_moving_panel.h"

namespace tambrel {
namespace {

// Places in the panel's own units. The button rests on the right edge and, while the chat is open, stands at the
// chat's left edge; the chat slides out from beyond the right edge.
constexpr float kButtonRootX = -1025;
constexpr float kWideButtonRootOffset = 1592;
constexpr float kButtonEdgeX = 1586;
constexpr float kButtonOpenX = 1087;
// The button's height is held between these two by EdgePlace, so a drag cannot leave it above or
// below its reach.
constexpr float kButtonLowestY = -270;
constexpr float kButtonHighestY = 245;
constexpr float kChatClosedX = 5;
constexpr float kChatOpenX = -630;
constexpr float kWideChatOffset = 1198;
constexpr float kRightAnchorMostX = 697;
constexpr float kSpringStrength = 10;
constexpr float kButtonRestScale = 0.8f;
constexpr int kInputLimit = 50;
constexpr int kInputLines = 10;
constexpr char kMemberCountFormat[] = "[00FFD8]{0}[-] [AAA5FF]/ {1}[-]";

Ref<SocketManager> Sockets() { return SocketManager::Instance(); }
// True implies that the manager exists, which is why callers use Sockets() without a null check
// after it.
bool IsCommConnected() {
  const auto sockets = Sockets();
  return sockets && sockets->IsCommConnected();
}
bool IsGuildMenuOnScreen() {
  const auto lobby = Lobby::Instance();
  return lobby && lobby->GetMenuState() == Lobby::MenuState::Guild;
}

// Invitations, notices and members' messages each have their own look.
bool IsSameLook(const ChatData& line, const ChatData& before) {
  return (line.IsInviteMessage() && before.IsInviteMessage()) || (line.IsSystemMessage() && before.IsSystemMessage()) ||
         (line.IsChatMessage() && before.IsChatMessage());
}

// Strips plain spaces and the ideographic space, which takes three bytes in UTF-8, hence the erase
// of 3. Tabs and line breaks count as content.
bool IsBlank(const std::string& text) {
  std::string rest = text;
  std::erase(rest, ' ');
  for (size_t at; (at = rest.find("\u3000")) != std::string::npos;) rest.erase(at, 3);
  return rest.empty();
}

// Calls apply once a frame with an eased amount from 0 towards 1, measured by the clock and not by
// counted frames.
Task Ease(float seconds, std::function<void(float)> apply) {
  const float start = Time::RealNow();
  for (float passed = 0; passed < seconds; passed = Time::RealNow() - start) {
    apply(MathDatas::Ease(MathDatas::EASING::INOUT, passed, 0, 1, 1, seconds));
    co_await NextFrame();
  }
  // The loop ends once the time is up, so its last amount falls short of the end. This call lands
  // exactly on it, and is the only one when seconds is 0.
  apply(1);
}

}  // namespace

DEFINE_COMPONENT(UIGuildChatPanel) {
  FIELDS(objPanel, objOpenRoot, scrollOpen, btnOpenGuildChat, objArrow, objCircle, objBadge, lblBadge, uiEffectNew,
         uiEffectClick);
  FIELDS(objChatPanel, coverPanel, sprCover, btnCover, lblTitle, lblMemberCaption, lblMemberCount, tgTotal, tgChat,
         tgSystem, lblTotalOn, lblTotalOff, lblChatOn, lblChatOff, lblSystemOn, lblSystemOff);
  FIELDS(objList, scrollChat, scrollBar, uiCustomGrid, chatSrc, objGradation, objInput, inputChat, objRetry, btnRetry,
         lblRetry, lblRetryInfo);
}

void UIGuildChatPanel::OnStart() {
  // The cover's collider is on only while the chat is out or sliding, since it would otherwise
  // take the lobby's taps.
  if (const auto cover = sprCover->GetComponent<BoxCollider>()) cover->SetEnabled(false);
  scrollOpen->springsBack = false;
  // Both buttons share one handler, so a tap on the cover beside the open chat closes it just as
  // the edge button does.
  for (const Ref<UICustomButton>& button : {btnOpenGuildChat, btnCover}) {
    button->SetButtonPressedScale(0);
    button->SetDelegateOnClick({this, &UIGuildChatPanel::OnClickOpenGuildChat});
  }
  btnRetry->SetDelegateOnClick({this, &UIGuildChatPanel::OnClickRetry});
  // Cleared before adding, so that one edit or submit does not reach a handler twice if this runs
  // again.
  inputChat->onChange.Clear();
  inputChat->onSubmit.Clear();
  inputChat->onChange.Add({this, &UIGuildChatPanel::OnChangeChat});
  inputChat->onSubmit.Add({this, &UIGuildChatPanel::OnSubmitChat});
  PointerListener& pointer = PointerListener::Of(btnOpenGuildChat->GetNode());
  pointer.onPress = {this, [this](Ref<Node>, bool pressed) { OnPress(pressed); }};
  pointer.onDragEnd = {this, [this](Ref<Node>) { OnDragOpenGuildChat(); }};
  tgTotal->SetDelegateOnClick({this, &UIGuildChatPanel::OnClickTotal});
  tgChat->SetDelegateOnClick({this, &UIGuildChatPanel::OnClickChat});
  tgSystem->SetDelegateOnClick({this, &UIGuildChatPanel::OnClickSystem});
  scrollBar->onChange.Clear();
  scrollBar->onChange.Add({this, [this](float) { OnScrollBar(); }});
}

void UIGuildChatPanel::Init() {
  objBadge->SetActive(false);
  lblBadge->SetText("N");
  // Must come before RefreshBtnOpenGuildChat, which places the button from the btnPosX measured
  // here.
  RefreshBtnPosX();
  uiEffectNew->Init();
  uiEffectClick->Init();
  RefreshBtnOpenGuildChat();
  RefreshTextDatas();
  // Starts with the button alone or with nothing; the chat itself comes out only through a tap.
  RefreshStatus(GameData::Get().guildData ? Status::Show : Status::Disable);
}

void UIGuildChatPanel::RefreshBtnPosX() {
  // Remembered so that Update measures again only when the window's shape changes.
  shapeAspect = Screen::Aspect();
  btnPosX = kRightAnchorMostX;
  if (const auto lobby = Lobby::Instance(); lobby && lobby->anchorRightGuid) {
    // The anchor is applied first, so that the position read below belongs to the present shape
    // and not to the one before.
    if (const auto anchor = lobby->anchorRightGuid->GetComponent<ScreenAnchor>()) anchor->Apply();
    // The anchor counts only up to the cap: at 640 it gives 640, at 800 it gives 697.
    btnPosX = std::min(kRightAnchorMostX, lobby->anchorRightGuid->LocalPosition().x);
  }
}

bool UIGuildChatPanel::IsWideEdge() const { return EssentialObjectManager::IsHighPerformanceResolutionWithOption(); }

void UIGuildChatPanel::Update() {
  if (Screen::Aspect() == shapeAspect) return;
  RefreshBtnPosX();
  RefreshBtnOpenGuildChat();
  // A resting open chat jumps to its new place. During a slide the moving panel owns the position,
  // so it is left alone.
  if (IsOpenPanel() && !isEffect) objChatPanel->SetLocalX(ChatPanelOpenX());
}

void UIGuildChatPanel::RefreshBtnOpenGuildChat() {
  // With btnPosX at 697 the wide layout puts the root at 697 - 1592 = -895; otherwise it stays at
  // -1025.
  objOpenRoot->SetLocalX(IsWideEdge() ? btnPosX - kWideButtonRootOffset : kButtonRootX);
}

// Where the open chat rests, for the slides and for Update alike. With btnPosX at 697 the wide
// layout gives 697 - 1198 = -501.
float UIGuildChatPanel::ChatPanelOpenX() const { return IsWideEdge() ? btnPosX - kWideChatOffset : kChatOpenX; }

void UIGuildChatPanel::RefreshTextDatas() {
  SetCaptions({{lblTitle, "UI_GUILD_CHAT_TITLE"},
               {lblMemberCaption, "UI_GUILD_MEMBER"},
               {lblTotalOn, "UI_GUILD_TOTAL"},
               {lblTotalOff, "UI_GUILD_TOTAL"},
               {lblChatOn, "UI_GUILD_CHAT"},
               {lblChatOff, "UI_GUILD_CHAT"},
               {lblSystemOn, "UI_GUILD_SYSTEM"},
               {lblSystemOff, "UI_GUILD_SYSTEM"},
               {lblRetry, "UI_GUILD_CHAT_RETRY"},
               {lblRetryInfo, "UI_GUILD_CHAT_RETRY_INFO"}});
  inputChat->SetPlaceholder(TextDataManager::GetText("UI_GUILD_CHAT_PLACEHOLDER"));
}

void UIGuildChatPanel::RefreshStatus(Status status) {
  // Stored before the branch runs, so IsOpenPanel() is true from the start of the opening slide,
  // and pressing or dragging the button is ignored from then on.
  panelStatus = status;
  switch (status) {
    case Status::Open: return OpenGuildChatPanel();
    // Moves nothing by itself: the closing slide calls it as its last step, when the chat is
    // already behind the edge.
    case Status::Show:
      btnCover->SetActive(false);
      objPanel->SetActive(true);
      return;
    case Status::Disable:
      SettleClosed();
      objPanel->SetActive(false);
      return;
  }
}

// Leaving the guild or being put out of it may come while the chat is out: it goes back behind the edge at once.
// Without this the dark cover, whose collider swallows every tap, would stay over the lobby once the next guild shows
// the button again, and that button's first tap would close a chat that is not open instead of opening it.
void UIGuildChatPanel::SettleClosed() {
  // Nothing to undo when no tap is pending, no slide runs, the chat is hidden and no answer is
  // awaited.
  if (!isOpenGuildChatPanel && !isEffect && !objChatPanel->IsActiveSelf() && !openTimer.IsRunning()) return;
  // The loading sign is taken down only if this panel's own wait put it up. The test has to
  // precede the loop below, which stops the timer and with it the evidence.
  if (const auto popups = SystemPopupManager::Instance(); openTimer.IsRunning() && popups && popups->IsLoading()) {
    popups->HideLoading();
  }
  // A stopped task leaves its pose half done, so the rest of this method writes by hand the state
  // that the closing slide would have reached.
  for (TaskSlot* task : {&openTimer, &openClose, &drag, &listing, &reposition, &arrow, &coverFade}) task->Stop();
  isEffect = false;
  isOpenGuildChatPanel = false;

  coverPanel->alpha = 0;
  if (const auto cover = sprCover->GetComponent<BoxCollider>()) cover->SetEnabled(false);
  btnCover->SetActive(false);
  objChatPanel->GetComponent<UIMovingPanel>()->StopImmediate();
  objChatPanel->SetLocalX(kChatClosedX);
  objChatPanel->SetActive(false);

  Node& button = btnOpenGuildChat->GetNode();
  // The tween goes off before the scale is set, since a running one would write its own value over
  // it.
  if (const auto tween = button.GetComponent<TweenScale>()) tween->SetEnabled(false);
  button.SetLocalScale(Vec3(kButtonRestScale));
  scrollOpen->Stop();
  scrollOpen->GetPanel().ScrollTo(EdgePlace(kButtonEdgeX));
  scrollOpen->draggable = true;
  // The same rest pose that the closing slide turns the arrow to.
  objArrow->SetLocalAngle(180);
  objArrow->SetLocalPosition(-17.9f, 12);
  objArrow->SetLocalScale(Vec3(1));
}

// ---- Opening and closing

void UIGuildChatPanel::OnClickOpenGuildChat() {
  // Taps during a slide are dropped, so the flag flipped at the end cannot fall out of step with
  // the panel.
  if (isEffect) return;
  const auto lobby = Lobby::Instance();
  if (isOpenGuildChatPanel) {
    // In the guild menu neither opening nor closing asks for a change of status, so there the chat
    // opens without waiting.
    if (const auto sockets = Sockets(); sockets && lobby && !IsGuildMenuOnScreen()) {
      sockets->RequestUpdateStatus(SocketManager::STATUS_LOBBY);
    }
    CloseGuildChatPanel();
  } else if (IsCommConnected() && lobby && !IsGuildMenuOnScreen()) {
    // The room's answer opens the chat; the timer opens it without, once it gives up waiting.
    Sockets()->RequestUpdateStatus(SocketManager::STATUS_GUILD_ROOM);
    StartGuildChatOpenTimer();
  } else {
    // Opens at once. Without a connection RefreshChat shows the retry view in place of the list.
    RefreshStatus(Status::Open);
  }
  // Flips at the tap, ahead of panelStatus, which changes only when the chat really opens or has
  // slid shut.
  isOpenGuildChatPanel = !isOpenGuildChatPanel;
}

void UIGuildChatPanel::StartGuildChatOpenTimer() { openTimer.Restart(GuildChatOpenTimerProcess()); }

// Waits 0.25 + 4.75 = 5 seconds in all for the room's answer, changing the loading sign's mode
// after the first quarter second.
Task UIGuildChatPanel::GuildChatOpenTimerProcess() {
  const auto popups = SystemPopupManager::Instance();
  if (popups) popups->ShowLoading(false);
  co_await RealSeconds(0.25f);
  if (popups) popups->ShowLoading(true);
  co_await RealSeconds(4.75f);
  // Any status but Show means that the wait is over: the chat is already out, or the guild is
  // gone.
  if (panelStatus != Status::Show) co_return;
  // Dropped before opening, because RefreshChat chooses between the list and the retry view by the
  // connection.
  if (const auto sockets = Sockets()) sockets->CommSocketDestory();
  // Opening calls Stop on openTimer, the slot of this very task, so this has to stay the last
  // statement.
  RefreshStatus(Status::Open);
}

void UIGuildChatPanel::OpenGuildChatPanel() {
  // Ends the wait however the opening came about, so that the timeout cannot drop a connection
  // that has answered.
  openTimer.Stop();
  if (const auto popups = SystemPopupManager::Instance(); popups && popups->IsLoading()) popups->HideLoading();
  if (isEffect) return;
  isEffect = true;

  objChatPanel->SetActive(true);
  chatDatas.clear();
  // The pool must be full before RefreshTabs, since RefreshChat lists nothing while rows are
  // lacking.
  RefreshGuildChat();
  RefreshMemberCount();
  RefreshTabs(TabType::Total);

  // The button now belongs to the slide, and the new lines are about to be seen, so dragging and
  // the badge both go off.
  scrollOpen->draggable = false;
  objBadge->SetActive(false);
  uiEffectNew->StopEffect();
  uiEffectClick->StartEffect(false);
  openClose.Restart(OpenGuildChatPanelProcess());
}

Task UIGuildChatPanel::OpenGuildChatPanelProcess() {
  // On from the first moment, so that no tap gets through to the lobby during the slide. The
  // cover's button follows only at the end.
  if (const auto cover = sprCover->GetComponent<BoxCollider>()) cover->SetEnabled(true);
  co_await RealSeconds(0.15f);

  coverFade.Restart(FadeCover(0.5f, 0.25f));
  Node& button = btnOpenGuildChat->GetNode();
  TweenScale::Begin(button, 0.15f, Vec3(0.3f));
  scrollOpen->Stop();
  PanelSpring::Of(scrollOpen->GetNode()).Begin(EdgePlace(kButtonOpenX), kSpringStrength);
  objChatPanel->GetComponent<UIMovingPanel>()->Move(Vec3(kChatClosedX, 0, 0), Vec3(ChatPanelOpenX(), 0, 0), 0.25f,
                                                    MathDatas::EASING::IN, 1);
  co_await RealSeconds(0.15f);

  // From the rest angle of 180 this is half a turn. TurnArrow then stores 360 as 0, so closing
  // goes on from 0 to 180.
  arrow.Restart(TurnArrow(360, {0, 12}, 1.34f, 0.2f));
  TweenScale::Begin(button, 0.2f, Vec3(0.6f));
  // The fade and the move have 0.1 seconds left here, the arrow and the scale 0.2. The lock is
  // lifted after all of them, 0.65 seconds from the start.
  co_await RealSeconds(0.35f);

  isEffect = false;
  btnCover->SetActive(true);
}

void UIGuildChatPanel::CloseGuildChatPanel() {
  if (isEffect) return;
  isEffect = true;
  openClose.Restart(CloseGuildChatPanelProcess());
}

Task UIGuildChatPanel::CloseGuildChatPanelProcess() {
  // Off first, so that the cover takes no second tap to close.
  btnCover->SetActive(false);
  coverFade.Restart(FadeCover(0, 0.25f));
  Node& button = btnOpenGuildChat->GetNode();
  TweenScale::Begin(button, 0.25f, Vec3(0.3f));
  co_await RealSeconds(0.25f);

  objChatPanel->GetComponent<UIMovingPanel>()->Move(Vec3(ChatPanelOpenX(), 0, 0), Vec3(kChatClosedX, 0, 0), 0.35f,
                                                    MathDatas::EASING::IN, 1);
  PanelSpring::Of(scrollOpen->GetNode()).Begin(EdgePlace(kButtonEdgeX), kSpringStrength);
  co_await RealSeconds(0.15f);

  arrow.Restart(TurnArrow(180, {-17.9f, 12}, 1, 0.25f));
  TweenScale::Begin(button, 0.25f, Vec3(kButtonRestScale));
  scrollOpen->draggable = true;
  if (const auto cover = sprCover->GetComponent<BoxCollider>()) cover->SetEnabled(false);
  // The chat's move began 0.15 seconds ago and takes 0.35, so it ends 0.2 seconds from here.
  // Hiding the node any sooner would cut the slide short.
  co_await RealSeconds(0.25f);

  isEffect = false;
  objChatPanel->SetActive(false);
  // Only now does IsOpenPanel() turn false and the button react to pressing and dragging again.
  RefreshStatus(Status::Show);
}

Task UIGuildChatPanel::TurnArrow(float angle, Vec2 place, float scale, float seconds) {
  Node& node = *objArrow;
  // The start is read from the node, so a turn that replaces an unfinished one goes on from where
  // the arrow stands.
  const float fromAngle = node.LocalEuler().z;
  const Vec3 fromPlace = node.LocalPosition();
  const float fromScale = node.LocalScale().x;
  co_await Ease(seconds, [&node, fromAngle, fromPlace, fromScale, angle, place, scale](float amount) {
    node.SetLocalAngle(Lerp(fromAngle, angle, amount));
    node.SetLocalPosition(LerpUnclamped(fromPlace, Vec3(place, 0), amount));
    node.SetLocalScale(Vec3(Lerp(fromScale, scale, amount)));
  });
  // A whole turn reads as none, so the next turn starts from the rest pose.
  if (angle >= 360) node.SetLocalAngle(angle - 360);
}

Task UIGuildChatPanel::FadeCover(float to, float seconds) {
  Panel& cover = *coverPanel;
  // Starts at the present alpha, so a fade that takes over from another does not jump.
  const float from = cover.alpha;
  co_await Ease(seconds, [&cover, from, to](float amount) { cover.alpha = Lerp(from, to, amount); });
}

Vec2 UIGuildChatPanel::EdgePlace(float x) const {
  // A height of 300 becomes 245 and one of -300 becomes -270; anything between is kept.
  return {x, std::clamp(scrollOpen->GetNode().LocalPosition().y, kButtonLowestY, kButtonHighestY)};
}

float UIGuildChatPanel::GetGuildChatPosX() const {
  // Adds the root's and the holder's offsets: a root at -1025 with the button at 1586 gives 561.
  return objOpenRoot->LocalPosition().x + scrollOpen->GetNode().LocalPosition().x;
}

// ---- The button on the edge

void UIGuildChatPanel::OnPress(bool pressed) {
  // Only the press is handled. The scale after letting go is set by the glide back to the edge or
  // by the opening slide.
  if (!pressed || IsOpenPanel()) return;
  TweenScale::Begin(btnOpenGuildChat->GetNode(), 0.2f, Vec3(PRESS_BUTTON_SIZE));
}

void UIGuildChatPanel::OnDragOpenGuildChat() {
  if (IsOpenPanel()) return;
  GuildChatBtnDrag();
}

void UIGuildChatPanel::GuildChatBtnDrag() { drag.Restart(GuildChatBtnDragProcess()); }

// Brings the button back to the right edge after a drag, at the height where it was let go, within
// limits.
Task UIGuildChatPanel::GuildChatBtnDragProcess() {
  Node& holder = scrollOpen->GetNode();
  Node& button = btnOpenGuildChat->GetNode();
  scrollOpen->Stop();
  const Vec2 start(holder.LocalPosition());
  const Vec2 target = EdgePlace(kButtonEdgeX);
  // Seconds of glide, by the distance from the edge: let go at 793, half of 1586, it takes 0.5; at
  // 1586 it takes 0. The absolute value keeps it positive beyond the edge too.
  const float duration = std::abs(start.x / -kButtonEdgeX + 1);
  // Let go on the edge, it has no way to glide, but still keeps within the edge's reach and its resting size: dragged
  // straight along the edge, it would otherwise stay out of sight.
  if (duration < 0.01f) {
    isOpenGuildChatPanel = false;
    scrollOpen->GetPanel().ScrollTo(target);
    TweenScale::Begin(button, 0.1f, Vec3(kButtonRestScale));
    co_return;
  }
  isScale = false;
  const float startTime = Time::RealNow();
  for (float passed = 0; passed < duration; passed = Time::RealNow() - startTime) {
    const Vec2 place(MathDatas::easeIn(passed, start.x, target.x - start.x, 1, duration),
                     MathDatas::easeIn(passed, start.y, target.y - start.y, 1, duration));
    scrollOpen->GetPanel().ScrollTo(place);
    // The button grows back in the last quarter of the way: in a glide of 1 second, from 0.75 on.
    if (!isScale && passed >= duration * 0.75f) {
      isScale = true;
      TweenScale::Begin(button, 0.2f, Vec3(kButtonRestScale))->curve = Curve::Linear;
    }
    co_await NextFrame();
  }
  // The loop's last place is short of the target, so the button is set exactly on it.
  scrollOpen->GetPanel().ScrollTo(target);
  // A long frame can skip the whole last quarter. Without this the button would keep its pressed
  // size.
  if (!isScale) TweenScale::Begin(button, 0.1f, Vec3(kButtonRestScale));
}

void UIGuildChatPanel::SetNewBadge() {
  // With the badge already up, further lines do not restart its effect. Opening the chat takes it
  // down.
  if (objBadge->IsActiveSelf()) return;
  objBadge->SetActive(true);
  uiEffectNew->StartEffect(false);
}

// ---- Tabs and the list

void UIGuildChatPanel::RefreshTabs(TabType tab) {
  // Set before RefreshChat, whose listing filters by it.
  tabType = tab;
  tgTotal->SetToggle(tab == TabType::Total);
  tgChat->SetToggle(tab == TabType::Chat);
  tgSystem->SetToggle(tab == TabType::System);
  RefreshChat();
}

// A tap on the tab already shown does nothing, which spares a new listing of the whole pool; the
// two below do the same.
void UIGuildChatPanel::OnClickTotal() {
  if (tabType != TabType::Total) RefreshTabs(TabType::Total);
}
void UIGuildChatPanel::OnClickChat() {
  if (tabType != TabType::Chat) RefreshTabs(TabType::Chat);
}
void UIGuildChatPanel::OnClickSystem() {
  if (tabType != TabType::System) RefreshTabs(TabType::System);
}

void UIGuildChatPanel::RefreshMemberCount() {
  if (!IsCommConnected()) return lblMemberCount->SetText("-");
  const GameData& user = GameData::Get();
  lblMemberCount->SetText(fmt::format(kMemberCountFormat, user.guildConnectedMemberCount, user.guildMemberCount));
}

void UIGuildChatPanel::RefreshChat() {
  if (!IsCommConnected()) {
    // What is left of a broken connection is dropped, so that the retry button starts a fresh one.
    if (const auto sockets = Sockets()) sockets->CommSocketDestory();
    objRetry->SetActive(true);
    objInput->SetActive(false);
    objList->SetActive(false);
    RefreshMemberCount();
    return;
  }
  objRetry->SetActive(false);
  objInput->SetActive(true);
  objList->SetActive(true);
  // The pool is built at the first opening. Until then there are no rows to fill, and opening
  // lists the store anyway.
  if (static_cast<int>(guildChats.size()) < CHAT_LIST_MAX) return;
  chatDatas = GameData::Get().guildChatList;
  // Restart ends a listing still under way, so quick changes of tab do not fill the rows side by
  // side.
  listing.Restart(RefreshChatsProcess());
}

Task UIGuildChatPanel::RefreshChatsProcess() {
  // Forgotten first, or RepositionChatList would switch on a row that belongs to the old listing.
  tmpUiChat = {};
  chatSrc->SetActive(false);
  for (const auto& row : guildChats) row->Disable();

  curChatDatas.clear();
  for (const auto& line : chatDatas) {
    if (!line) continue;
    const bool isKept = tabType == TabType::Total || (tabType == TabType::Chat && line->IsChatMessage()) ||
                        (tabType == TabType::System && line->IsSystemAndInviteMessage());
    if (isKept) curChatDatas.push_back(line);
  }
  // Keeps the newest lines: of 130 the first 30 go. The size test also keeps end() - CHAT_LIST_MAX
  // inside the list.
  if (curChatDatas.size() > CHAT_LIST_MAX) curChatDatas.erase(curChatDatas.begin(), curChatDatas.end() - CHAT_LIST_MAX);
  co_await NextFrame();

  // A copy, since AddChat may append to curChatDatas while this task waits for a frame below.
  const auto shown = curChatDatas;
  for (size_t i = 0; i < shown.size(); ++i) {
    const ChatData& line = *shown[i];
    const ChatData* before = i > 0 ? shown[i - 1].get() : nullptr;
    // True at the start of a run by one member. Senders A, A, B give true, false, true; a line
    // without a sender is always first.
    const bool isFirst = !(before && !line.userId.empty() && !before->userId.empty() && line.userId == before->userId);
    const bool isSameType = before && IsSameLook(line, *before);
    if (i < guildChats.size()) {
      guildChats[i]->RefreshData(shown[i], isFirst, isSameType);
      // Scale 0 keeps the freshly filled row out of sight until the next frame.
      guildChats[i]->GetNode().SetLocalScale(Vec3(0));
    }
  }
  co_await NextFrame();

  for (size_t i = 0; i < guildChats.size() && i < shown.size(); ++i) guildChats[i]->GetNode().SetLocalScale(Vec3(1));
  co_await NextFrame();
  RepositionChatList();
}

void UIGuildChatPanel::AddChat(std::shared_ptr<ChatData> line, bool isResetPos) {
  if (!line) return;
  if (tabType == TabType::Chat && !line->IsChatMessage()) return;
  if (tabType == TabType::System && line->IsChatMessage()) return;
  // Before the first opening there are no rows. The line is not lost, as opening lists the whole
  // store.
  if (guildChats.empty()) return;

  // The row of the line's place in the store while there is one, else the oldest, which moves to the end.
  Ref<UIContentGuildChat> row;
  // Index 5 uses row 5; a negative index, or one past the pool, recycles the oldest row.
  if (line->index >= 0 && line->index < std::ssize(guildChats)) {
    row = guildChats[line->index];
  } else {
    row = guildChats.front();
    guildChats.erase(guildChats.begin());
    guildChats.push_back(row);
    // The node moves to the end just as its entry in guildChats did. If only one moved, the rows
    // on screen and the pool would differ in order.
    row->GetNode().SetSiblingIndex(static_cast<int>(row->GetNode().Parent()->ChildCount()) - 1);
  }

  curChatDatas.push_back(line);
  const size_t count = curChatDatas.size();
  // The same rules as in the listing, applied to the last two lines; a line with none before it
  // starts a run and has no look to share.
  bool isFirst = true;
  bool isSameType = false;
  if (count >= 2) {
    const ChatData& last = *curChatDatas[count - 1];
    const ChatData& before = *curChatDatas[count - 2];
    isFirst = last.userId.empty() || before.userId.empty() || last.userId != before.userId;
    isSameType = IsSameLook(last, before);
  }
  // A listing in progress may have left this row at scale 0.
  row->GetNode().SetLocalScale(Vec3(1));
  row->RefreshData(line, isFirst, isSameType);
  tmpUiChat = row;
  // Restart pushes the wait back, so a burst of lines less than 0.1 seconds apart is laid out
  // once.
  if (isResetPos) reposition.Restart(RepositionLater());
}

Task UIGuildChatPanel::RepositionLater() {
  co_await RealSeconds(0.1f);
  RepositionChatList();
}

void UIGuildChatPanel::RepositionChatList() {
  // The newest row is switched on before the grid lays out its rows, so that it gets a place.
  if (tmpUiChat) tmpUiChat->SetActive(true);
  uiCustomGrid->Reposition();
  scrollChat->ResetPosition();
}

void UIGuildChatPanel::OnScrollBar() {
  if (isEffect) return;
  // The shade hides in the last 2 percent of the bar, which allows for a value that stops just
  // short of 1.
  objGradation->SetActive(scrollBar->Value() <= 0.98f);
}

void UIGuildChatPanel::RefreshGuildChat() {
  inputChat->characterLimit = kInputLimit;
  inputChat->maxLines = kInputLines;
  Node& parent = *chatSrc->GetNode().Parent();
  // Clones only what is lacking, so every opening after the first skips the loop. The template
  // stays out of the pool and is switched off by the listing.
  while (static_cast<int>(guildChats.size()) < CHAT_LIST_MAX) {
    const Ref<Node> copy = chatSrc->GetNode().Clone(parent, false);
    copy->SetLocalPosition(0, 0);
    copy->SetLocalScale(Vec3(1));
    copy->SetName(fmt::format("{0} : UIContentGuildChat", guildChats.size()));
    guildChats.push_back(copy->GetComponent<UIContentGuildChat>());
  }
}

// ---- Sending

void UIGuildChatPanel::OnSubmitChat() {
  const std::string text = inputChat->Value();
  // A blank entry is not sent and stays in the field, which keeps its focus.
  if (text.empty() || IsBlank(text)) return;
  if (IsCommConnected()) Sockets()->RequestGuildChat(Util::ConvertSafeString(text));
  inputChat->SetValue("");
  inputChat->Unfocus();
}

void UIGuildChatPanel::OnClickRetry() {
  // Only starts the connection; the retry view stays until RefreshChat runs again.
  if (const auto sockets = Sockets(); sockets && !sockets->IsCommConnected()) sockets->CommSocketConnect();
}

}  // namespace tambrel
