#pragma once

#include "records/shop_records.h"
#include "server/command_table.h"

namespace tambrel::server {

// Every feature's handlers in one table.
CommandTable GameCommands();

// One for each source file of this folder.
void AddAccountCommands(CommandTable& commands);
void AddAdvertisementCommands(CommandTable& commands);
void AddChampionshipCommands(CommandTable& commands);
void AddClockCommands(CommandTable& commands);
void AddCouponCommands(CommandTable& commands);
void AddInitCommands(CommandTable& commands);
void AddOfferCommands(CommandTable& commands);
void AddPlatformCommands(CommandTable& commands);
void AddShopCommands(CommandTable& commands);
void AddSocialCommands(CommandTable& commands);
void AddTeamCommands(CommandTable& commands);

// Guilds: finding, founding, joining and the settings.
void AddGuildCommands(CommandTable& commands);

// The league's box.
void AddLeagueBoxCommands(CommandTable& commands);

// Special tickets, practice, challenges and the challenge shop.
void AddChallengeCommands(CommandTable& commands);
void AddPracticeCommands(CommandTable& commands);

// The thema run.
void AddThemaRunCommands(CommandTable& commands);

// The story's episodes.
void AddEpisodeCommands(CommandTable& commands);

// The camp: objects' steps, costumes, their collections and trial runs.
void AddCampCommands(CommandTable& commands);

// The boss of the day.
void AddBossCommands(CommandTable& commands);

// The battles raced against others, and the lobby that finds them.
void AddBattleCommands(CommandTable& commands);

// What guild members do to one another by grade.
void AddGuildMemberCommands(CommandTable& commands);

// The guilds' missions, fairies and card donations.
void AddGuildProgressCommands(CommandTable& commands);

// The players' missions and achievements: their rewards.
void AddMissionCommands(CommandTable& commands);

// The EVENT command's attendance and mission events, beside the shop's offers that share it.
bool IsCalendarEvent(std::string_view eventId);
ToC_EVENT ActOnCalendarEvent(Call& call, const ToS_EVENT& request);

}  // namespace tambrel::server
