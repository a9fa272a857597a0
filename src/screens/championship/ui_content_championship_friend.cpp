/*
 * Fills one row of a ranking list in one of three layouts, chosen by the entry's list type: a
 * player, the next league with its cut-line score, or a promotion that is confirmed. RefreshData
 * stores the entry before it fills anything, because the ownership test, later calls of
 * RefreshStatus and the profile request all take the user id from that copy. A tap on the face
 * asks the web server for the player's details, and the callback opens the profile popup.
 */
#include "screens/championship/ui_content_championship_friend.h"

#include "core/app/util.h"
#include "core/resources/game_tables.h"
#include "core/resources/ui_util.h"
#include "core/web/state/game_data.h"
#include "core/web/web_server/web_server.h"
#include "engine/text/markup.h"
#include "engine/widgets/image.h"
#include "screens/social/ui_popup_user_profile.h"
#include "ui/widgets/captions.h"
#include "ui/widgets/ui_custom_button.h"
#include "ui/widgets/ui_face.h"

namespace tambrel {
namespace {

using Entry = ChampionshipRankingListData;

struct PlayerLook {
  float rankSize;
  // Of the rank and the score, whose pale colours need one on the white row.
  float outlineWidth;
  uint32_t rank, boldName, guild, score;
};

constexpr PlayerLook kOwnLook{30, 3, 0xD3F1F8, 0x99C7F7, 0x6A7CB0, 0xFFFFFF};
constexpr PlayerLook kTopLook{30, 2.5f, 0xB5C1F3, 0x6379AC, 0x424755, 0xB9C1D7};
// The bold name's colour is left at 0, since a plain row hides the bold label.
constexpr PlayerLook kPlainLook{20, 0, 0x646D93, 0, 0x424755, 0x505667};

// The first four steps set only the flat colour and keep a white gradient; the last three do the
// reverse.
struct DividerLook {
  uint32_t color, left = 0xFFFFFF, right = 0xFFFFFF;
};

// By league step.
constexpr DividerLook kDividerLooks[] = {{0xFFFFFF},
                                         {0xD39C60},
                                         {0x4D96F1},
                                         {0xF4DA47},
                                         {0xFFFFFF, 0x61EA3F, 0x2EA238},
                                         {0xFFFFFF, 0x559FEA, 0x976CF9},
                                         {0xFFFFFF, 0xEFBE6A, 0xAF6BFB}};

// A guild mate's score has the colour of the league that it reaches.
Color GuildScoreColor(int64_t score, bool isTop) {
  // Without a score there is no league to look up, so even a top row takes the plain colour.
  if (score < 1) return Color::FromRgb(kPlainLook.score);
  const int league = Tables().GetChampionshipLeague(score);
  return Util::HexToColor(isTop ? UIUtil::GetChampionshipGuildRankerScoreColor(league)
                                : UIUtil::GetChampionshipGuildMemberScoreColor(league));
}

}  // namespace

DEFINE_COMPONENT(UIContentChampionshipFriend) {
  FIELDS(objRaking, btnFace, uiFace, sprMyRank, lblRank, lblUserID, lblUserIDBold, lblGuild, lblScore);
  FIELDS(objNextRank, sprNextRank, lblNextRank, lblNextRankScore, sprNextRankBackground);
  FIELDS(objPromotionRank, sprPromotionRank, lblPromotionRank, lblPromotionRankScore);
  // A layout may lack the dot, which is why RefreshStatus tests it first.
  OPTIONAL_FIELDS(sprStatusDot);
}

void UIContentChampionshipFriend::OnStart() {
  btnFace->SetDelegateOnClick({this, &UIContentChampionshipFriend::OnClickFace});
}

// Reads the stored entry, so it means something only after RefreshData has run.
bool UIContentChampionshipFriend::IsMine() const { return GetUserID() == WebServer::Instance()->UserID(); }

void UIContentChampionshipFriend::RefreshData(const Entry& data, bool isShowStatus) {
  // Stored before the switch: RefreshRanking calls IsMine, which would otherwise judge the row by
  // its former player.
  userData = data;
  // Kept for OnClickFace, which has no entry at hand when the tap comes.
  isThema = data.menuType == Entry::eMenuType::Thema;
  objRaking->SetActive(data.listType == Entry::eListType::Normal);
  objNextRank->SetActive(data.listType == Entry::eListType::NextRank);
  objPromotionRank->SetActive(data.listType == Entry::eListType::PromotionRank);
  switch (data.listType) {
    case Entry::eListType::Normal: return RefreshRanking(data, isShowStatus);
    case Entry::eListType::NextRank: return RefreshNextRank(data.league);
    case Entry::eListType::PromotionRank: return RefreshPromotionRank(data.league);
  }
}

void UIContentChampionshipFriend::RefreshRanking(const Entry& data, bool isShowStatus) {
  const bool isMine = IsMine();
  // Ranks count from 0, so 0, 1 and 2 stand out and are shown as 1, 2 and 3.
  const bool isTop = data.rank < HIGHLIGHT_RANK;
  const bool isBold = isMine || isTop;
  // The player's own look wins over the top look, even in first place.
  const PlayerLook& look = isMine ? kOwnLook : isTop ? kTopLook : kPlainLook;
  sprMyRank->SetActive(isMine);

  lblRank->SetText(std::to_string(data.rank + 1));
  lblRank->fontSize = look.rankSize;
  lblRank->color = Color::FromRgb(look.rank);
  lblRank->outlineWidth = look.outlineWidth;

  lblUserID->SetActive(!isBold);
  lblUserIDBold->SetActive(isBold);
  lblUserIDBold->color = Color::FromRgb(look.boldName);
  // Only the visible one of the two name labels is written; the hidden one may still hold an
  // earlier name.
  const Ref<Label> name = isBold ? lblUserIDBold : lblUserID;
  name->SetText(EscapeMarkup(data.nickName));
  // It makes room for a guild's name below it.
  name->GetNode().SetLocalY(data.guildName.empty() ? 0 : 11);
  lblGuild->SetText(EscapeMarkup(data.guildName));
  lblGuild->color = Color::FromRgb(look.guild);

  // The player's own row in the guild list keeps the score colour of its look.
  const bool isGuildMate = data.menuType == Entry::eMenuType::Guild && !isMine;
  lblScore->SetText(data.score < 1 ? TextDataManager::GetText("UI_CHAMPIONSHIP_NO_SCORE")
                                   : Util::ScoreToString(data.score));
  lblScore->color = isGuildMate ? GuildScoreColor(data.score, isTop) : Color::FromRgb(look.score);
  // A guild mate with no score is written in the plain colour, so the outline goes too; at rank 0
  // the top look would otherwise leave one of 2.5.
  lblScore->outlineWidth = isGuildMate && data.score < 1 ? 0 : look.outlineWidth;

  RefreshStatus(isShowStatus, data.status);
  uiFace->SetData(data.photoUrl, data.userID);
  // An id with "NPC" anywhere in it disables the face, so no profile is requested from that row.
  btnFace->SetButtonEnabled(data.userID.find("NPC") == std::string::npos);
}

// Can be called alone when a status changes, once RefreshData has stored whose row it is.
void UIContentChampionshipFriend::RefreshStatus(bool isShowStatus, UserStatus status) {
  if (!sprStatusDot) return;
  sprStatusDot->SetActive(isShowStatus && !IsMine() && status != UserStatus::OFF);
  // GM is red and the other statuses are green; for OFF the colour is set as well, but the dot is
  // hidden.
  sprStatusDot->color = Color::FromRgb(status == UserStatus::GM ? 0xFF4436 : 0x00FF84);
}

void UIContentChampionshipFriend::RefreshNextRank(int league) {
  sprNextRank->SetSprite(UIUtil::GetChampionshipLeagueIconSpriteName(league));
  lblNextRank->SetText(UIUtil::GetChampionshipLeagueText(league));
  lblNextRankScore->SetText(Util::GetCommaString(Tables().GetChampionshipCutLineScore(league)));

  const int step = UIUtil::GetChampionshipLeagueStep(league);
  // A step past the table takes the white entry: with seven entries, step 6 is the last of its own
  // and step 7 reads entry 0.
  const DividerLook& look = kDividerLooks[step < std::ssize(kDividerLooks) ? step : 0];
  sprNextRankBackground->color = Color::FromRgb(look.color);
  sprNextRankBackground->gradientTop = Color::FromRgb(look.left);
  sprNextRankBackground->gradientBottom = Color::FromRgb(look.right);
}

void UIContentChampionshipFriend::RefreshPromotionRank(int league) {
  sprPromotionRank->SetSprite(UIUtil::GetChampionshipLeagueIconSpriteName(league));
  lblPromotionRank->SetText(UIUtil::GetChampionshipLeagueText(league));
  SetCaptions({{lblPromotionRankScore, "UI_CHAMPIONSHIP_PROMOTION_CONFIRMED"}});
}

void UIContentChampionshipFriend::OnClickFace() {
  // The flag is copied at the tap, so the popup keeps the right mode even if the row is refilled
  // before the answer comes. The details themselves are read from GameData when the callback runs.
  const auto openProfile = [isThemaProfile = isThema] {
    UIPopupUserProfile::Instance()->Open(GameData::Get().userDetailData, isThemaProfile,
                                         UIContentFriend::RecordType::TOP100_CHAMPIONSHIP);
  };
  WebServer::Instance()->SendRequestUserDetail("CHAMPIONSHIP", GetUserID(), {this, openProfile});
}

}  // namespace tambrel
