/*
 * Fills one ranking row from a player's record and opens that player's profile when the face is
 * tapped. RefreshData keeps the record, since OnClickFace needs its user id later. The thema's
 * name and icon come from the shared game state instead of the record, and the row's colours
 * depend on the rank alone.
 */
#include "screens/modes/ui_content_theme.h"

#include <string>
#include <utility>

#include "core/app/util.h"
#include "core/resources/text_data_manager.h"
#include "core/resources/ui_util.h"
#include "core/web/state/game_data.h"
#include "core/web/state/game_user_data.h"
#include "core/web/web_server/web_server.h"
#include "engine/base/format.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "screens/social/ui_popup_user_profile.h"
#include "ui/widgets/ui_custom_button.h"
#include "ui/widgets/ui_face.h"

namespace tambrel {
namespace {

// The top three, then the rest.
struct RowColours {
  const char* first;
  const char* second;
  const char* ranking;
  const char* third;
};
// Background one, background two, the rank's text, then background three: the order of the fields,
// not of the places.
constexpr RowColours kTop{"7bddf5", "4bc4e7", "7bddf5", "adeffd"};
constexpr RowColours kOthers{"4cc6f3", "3ba4e7", "4cc6f3", "ffffff"};

}  // namespace

DEFINE_COMPONENT(UIContentTheme) {
  FIELDS(sprBackground1, sprBackground2, sprBackground3, btnFace, uiFace, lblLevel, lblNickname, lblGuild, lblThemaName,
         lblScore, lblRanking, sprThemaIcon);
}

void UIContentTheme::OnStart() { btnFace->SetDelegateOnClick({this, &UIContentTheme::OnClickFace}); }

void UIContentTheme::RefreshData(std::shared_ptr<GameUserData> user, int ranking) {
  themeData = std::move(user);
  SetActive(true);
  // Without a record the row is still switched on, but its contents are left alone and a tap on
  // the face does nothing.
  if (!themeData) return;
  const GameUserData& shown = *themeData;
  uiFace->SetData(&shown, false);
  lblLevel->SetText(Format("Rank.{0}", shown.userLevel));
  lblNickname->SetText(shown.nickName);
  lblGuild->SetText(shown.GetGuildName());
  lblScore->SetText(ToText(shown.themaScore, "N0"));
  lblRanking->SetText(std::to_string(ranking));

  // One thema serves the whole ranking, so it is read from the game state for each row.
  const std::string& thema = GameData::Get().themeRunType;
  lblThemaName->SetText(TextDataManager::GetText(Format("TEXT_THEMA_RUN_TITLE_{0}", thema)));
  sprThemaIcon->SetSprite(UIUtil::GetThemaIconSpriteName(thema));

  // Ranks 1 to 3 take the bright set. The lower bound sends a rank of 0 to the common colours,
  // together with 4 and beyond.
  const RowColours& colours = ranking >= 1 && ranking <= kHighlightRank ? kTop : kOthers;
  sprBackground1->color = Util::HexToColor(colours.first);
  sprBackground2->color = Util::HexToColor(colours.second);
  lblRanking->color = Util::HexToColor(colours.ranking);
  sprBackground3->color = Util::HexToColor(colours.third);
}

void UIContentTheme::OnClickFace() {
  if (!themeData) return;
  const auto openProfile = [] {
    // The details are read when the reply has come, not at the tap, because the request is what
    // brings them into the game state.
    UIPopupUserProfile::Instance()->Open(GameData::Get().userDetailData, true,
                                         UIContentFriend::RecordType::TOP100_CHAMPIONSHIP);
  };
  WebServer::Instance()->SendRequestUserDetail("CHAMPIONSHIP", themeData->userID, {this, openProfile});
}

}  // namespace tambrel
