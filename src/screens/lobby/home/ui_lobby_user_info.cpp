/*
 * Shows the level and the experience gained within it, as a bar and as two numbers. RefreshData
 * takes the level's bounds from the account table and works out both from them. A tap asks the
 * server for the player's details first, and OpenProfile runs as the callback of that request.
 */
#include "screens/lobby/home/ui_lobby_user_info.h"

#include <cstdint>
#include <string>

#include "core/app/util.h"
#include "core/resources/game_tables.h"
#include "core/web/state/game_data.h"
#include "core/web/web_server/web_server.h"
#include "engine/widgets/label.h"
#include "engine/widgets/slider.h"
#include "screens/social/ui_popup_user_profile.h"
#include "ui/effects/ui_effect.h"
#include "ui/widgets/ui_custom_button.h"

namespace tambrel {
namespace {

constexpr int kLongestExactExp = 9999;

// In full, or short beyond that.
std::string ExpText(int64_t exp) {
  // The limit itself is still written in full: 9999 stays exact, and 10000 is the first to be
  // shortened.
  return exp > kLongestExactExp ? Util::GetSimpleIntString(exp) : std::to_string(exp);
}

void OpenProfile() {
  // It reads the details from the store when it runs, so it must not be called before the answer
  // has come.
  UIPopupUserProfile::Instance()->Open(GameData::Get().userDetailData, false,
                                       UIContentFriend::RecordType::TOP100_CHAMPIONSHIP);
}

}  // namespace

DEFINE_COMPONENT(UILobbyUserInfo) { FIELDS(btnProfile, lblLevel, sldExp, lblExp, lblExpMax, uiEffectLevelIcon); }

void UILobbyUserInfo::OnStart() { btnProfile->SetDelegateOnClick({this, &UILobbyUserInfo::OnClickProfile}); }

void UILobbyUserInfo::RefreshData() {
  const GameData& data = GameData::Get();
  const AccountData* row = Tables().GetAccountData(data.level);
  // Counted from the level's lower bound: with bounds 1000 and 3000, an exp of 1500 gives 500 of
  // 2000, and the bar stands at 0.25.
  const int64_t gained = row ? int64_t{data.exp} - row->minExp : 0;
  const int span = row ? row->maxExp - row->minExp : 0;
  // Without a span (a level with no row, or one whose bounds meet) the bar would divide by zero: it is shown full.
  const bool isAtTop = data.level >= GameData::GetUserMaxLevel() || span <= 0;

  lblLevel->SetText(std::to_string(data.level));
  sldExp->SetValue(isAtTop ? 1 : static_cast<float>(gained) / static_cast<float>(span));
  lblExp->SetText(ExpText(gained));
  lblExpMax->SetText("/" + ExpText(span));
  // The gained number is set just left of the maximum, whose width depends on its text, so this
  // must follow SetText. With the maximum at x 0 and 60 wide, it goes to -61.
  lblExp->GetNode().SetLocalPosition(lblExpMax->GetNode().LocalPosition().x - lblExpMax->Width() - 1, 2);
  uiEffectLevelIcon->StartEffect(false);
}

void UILobbyUserInfo::OnClickProfile() {
  WebServer::Instance()->SendRequestUserDetail("SELF", WebServer::Instance()->UserID(), {this, [] { OpenProfile(); }});
}

}  // namespace tambrel
