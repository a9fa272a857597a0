/*
 * Fills a guild's row and opens that guild's profile on a click. The weekly variants go through
 * RefreshData first and then overwrite single labels, so their own writes must come after it. The
 * guild is kept for the click, which asks the server for its details and opens the popup from
 * GameData when the reply is in.
 */
#include "screens/social/ui_content_guild.h"

#include "core/app/util.h"
#include "core/web/state/game_data.h"
#include "core/web/state/guild_data.h"
#include "core/web/web_server/web_server.h"
#include "engine/base/format.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "screens/social/ui_popup_guild_profile.h"
#include "ui/widgets/ui_custom_button.h"

namespace tambrel {
namespace {

// The member count stands this far right of the name's end.
constexpr float kMemberCountGap = 55;
constexpr int kPrimeRankings = 3;

}  // namespace

DEFINE_COMPONENT(UIContentGuild) {
  FIELDS(sprPrimeBg, sprNormalBg, sprGuildIcon, lblGuildName, objGuildMember, lblGuildMemberCount, lblGuildLevel,
         lblGXP, lblRanking, btnGuild);
}

void UIContentGuild::OnStart() {
  btnGuild->SetButtonPressedScale(1);
  btnGuild->SetDelegateOnClick({this, &UIContentGuild::OnClickGuild});
}

void UIContentGuild::RefreshData(const std::shared_ptr<GuildData>& guild, int ranking) {
  GetNode().SetActive(true);
  guildData = guild;
  if (!guildData) return;
  sprGuildIcon->SetSprite(GuildData::GetGuildIconSpriteName(guildData->guildIcon));
  lblGuildName->SetText(guildData->guildName);
  const Vec3 name = lblGuildName->GetNode().LocalPosition();
  // Needs the name's text first: a name at -150 and 120 wide puts the count at -150 + 120 + 55 =
  // 25.
  objGuildMember->SetLocalPosition({name.x + lblGuildName->Width() + kMemberCountGap, 0, 0});
  lblGuildMemberCount->SetText(
      Format("[9b7cff]{0}[-] [aeaeae]/ {1}[-]", guildData->GetGuildMemberCount(), GuildData::MAX_GUILD_MEMBER_COUNT));
  lblGuildLevel->SetText(std::to_string(guildData->guildLevel));
  lblGXP->SetText(Util::GetCommaString(guildData->gxp));
  RefreshRanking(ranking);
}

void UIContentGuild::RefreshRanking(int ranking) {
  // Place 3 gets the prime background, 4 the normal one, and 0 the normal one with an empty label.
  const bool isRanked = ranking >= 1;
  const bool isPrime = isRanked && ranking <= kPrimeRankings;
  sprPrimeBg->GetNode().SetActive(isPrime);
  sprNormalBg->GetNode().SetActive(!isPrime);
  lblRanking->SetText(isRanked ? std::to_string(ranking) : "");
  if (isPrime) sprPrimeBg->color = Util::HexToColor("c9a7fc");
  if (isRanked) lblRanking->color = Util::HexToColor(isPrime ? "a270ee" : "7693b0");
}

void UIContentGuild::RefreshWeelkyGuildData(const std::shared_ptr<GuildData>& guild) {
  // Returns before the guild's fields are read below.
  if (!guild) return RefreshData(guild, 0);
  RefreshData(guild, guild->weeklyRanking);
  // Replaces the gxp that RefreshData has just written.
  lblGXP->SetText(Util::GetCommaString(guild->weeklyGXP));
}

void UIContentGuild::RefreshWeeklyMyGuildData(const std::shared_ptr<GuildData>& guild) {
  RefreshWeelkyGuildData(guild);
  if (!guild) return;
  lblGuildMemberCount->SetText(
      Format("[ffffff]{0}[-] [FFFFFF7F]/ {1}[-]", guild->GetGuildMemberCount(), GuildData::MAX_GUILD_MEMBER_COUNT));
  // Comes last because RefreshRanking colours the label too.
  lblRanking->color = Util::HexToColor("FBC434FF");
}

void UIContentGuild::OnClickGuild() {
  // A row without a guild ignores the click.
  if (!guildData) return;
  WebServer::Instance()->SendRequestGuildInfoDetail(
      guildData->guildID,
      {this, [] { UIPopupGuildProfile::Instance()->Open(GameData::Get().searchGuildData, false); }});
}

}  // namespace tambrel
