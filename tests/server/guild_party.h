#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/platform/temporary_folder.h"
#include "records/sign_in_records.h"
#include "records/social_records.h"
#include "server/game/guilds.h"
#include "server/local_server.h"
#include "server/plain_client.h"
#include "server/store/database.h"

namespace tambrel::server {

// Players who speak the protocol by hand, so that they can also forge requests, and guilds of theirs written on disk
// while the server is down, as a long game would have left them.
class GuildParty : public testing::Test {
 public:
  struct Player : NumberedClient {
    std::string nickname;

    int64_t Id() const { return client.session.userId; }
    std::string IdText() const { return std::to_string(client.session.userId); }
  };

  using Roster = std::vector<std::pair<Player*, GuildGrade>>;

 protected:
  void SetUp() override { server.emplace(settings); }

  // Signed in, past the title and named.
  Player& NewPlayer(const std::string& nickname) {
    Player& player = players.emplace_back(Player{{.client = PlainClient{server->Address()}}, nickname});
    EXPECT_TRUE(player.client.SignIn());
    EXPECT_TRUE(player.Ask(ToS_INIT{.lang = "en"}));
    EXPECT_TRUE(player.Ask(ToS_CHANGE_PROFILE{.nickname = nickname, .userpic = "C003_C1"}));
    return player;
  }

  // A guild of these players at these grades, in this order of joining; answers its id. The server comes back with
  // everyone signed in again.
  int64_t Found(const std::string& name, const Roster& roster) {
    int64_t id = 0;
    WhileDown([&](Database& database) {
      GuildStore guilds(database);
      Guild guild = guilds.Create(name).value();
      id = guild.id;
      for (const auto& [player, grade] : roster) {
        Account account(database, player->Id());
        GuildMembership membership = account.Load<GuildMembership>();
        membership.guild = guild.id;
        membership.grade = grade;
        membership.joinedAt = kLongAgo;
        account.Save(membership);
        guild.members.push_back({.id = player->Id(), .grade = grade, .joinedAt = kLongAgo});
      }
      guilds.Save(guild);
    });
    return id;
  }

  // Stops the server, edits its database, starts it again and signs everyone in again.
  template <class Edit>
  void WhileDown(const Edit& edit) {
    server.reset();
    {
      Database database(settings.dataFolder / "accounts.sqlite");
      edit(database);
    }
    server.emplace(settings);
    for (Player& player : players) {
      player.client.address = server->Address();
      EXPECT_TRUE(player.client.SignInAgain());
      player.seq = 0;
    }
  }

  // As the server has it now.
  std::optional<Guild> Stored(int64_t id) {
    Database database(settings.dataFolder / "accounts.sqlite");
    return GuildStore(database).Find(id);
  }
  GuildMembership MembershipOf(const Player& player) {
    Database database(settings.dataFolder / "accounts.sqlite");
    return Account(database, player.Id()).Load<GuildMembership>();
  }

  static std::string RefusalOf(const WebReply& reply) {
    const auto error = AnswerIn<ToC_ERROR>(reply, kErrorAnswerName);
    return error && error->errorPopup ? error->errorPopup->text : std::string();
  }

  static constexpr int64_t kLongAgo = 1'700'000'000;

  TemporaryFolder folder;
  ServerSettings settings{.dataFolder = folder.GetPath()};
  std::optional<LocalServer> server;
  std::deque<Player> players;
};

}  // namespace tambrel::server
