#include "server/handlers/handlers.h"

namespace tambrel::server {

CommandTable GameCommands() {
  CommandTable commands;
  AddAccountCommands(commands);
  AddAdvertisementCommands(commands);
  AddChampionshipCommands(commands);
  AddClockCommands(commands);
  AddCouponCommands(commands);
  AddInitCommands(commands);
  AddOfferCommands(commands);
  AddPlatformCommands(commands);
  AddShopCommands(commands);
  AddSocialCommands(commands);
  AddTeamCommands(commands);

  // Guilds: finding, founding, joining and the settings.
  AddGuildCommands(commands);

  // The league's box.
  AddLeagueBoxCommands(commands);

  // Special tickets, practice, challenges and the challenge shop.
  AddChallengeCommands(commands);
  AddPracticeCommands(commands);

  // The thema run.
  AddThemaRunCommands(commands);

  // The story's episodes.
  AddEpisodeCommands(commands);

  // The camp: objects' steps, costumes, their collections and trial runs.
  AddCampCommands(commands);

  // The boss of the day.
  AddBossCommands(commands);

  // The battles raced against others, and the lobby that finds them.
  AddBattleCommands(commands);

  // What guild members do to one another by grade.
  AddGuildMemberCommands(commands);

  // The guilds' missions, fairies and card donations.
  AddGuildProgressCommands(commands);

  // The players' missions and achievements: their rewards.
  AddMissionCommands(commands);
  return commands;
}

}  // namespace tambrel::server
