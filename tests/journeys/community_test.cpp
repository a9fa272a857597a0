#include <gtest/gtest.h>

#include "core/app/scene_manager.h"
#include "socket/socket_manager.h"
#include "support/journey.h"

namespace tambrel {
namespace {

using CommunityJourney = Journey;

// The local server's community server takes the sign-in's key and confirms the lobby as the player's place.
TEST_F(CommunityJourney, TheLobbySignsInToTheCommunityAndIsConfirmedThere) {
  SignIn();
  const Ref<SocketManager> sockets = SocketManager::Instance();
  driver->Until([&] { return sockets->GetCurCommStatus() == SocketManager::STATUS_LOBBY; },
                "the community server to confirm the lobby", 5);
  EXPECT_TRUE(sockets->IsCommConnected());

  // A status that the server has confirmed is not sent again; another is, and the server's answer confirms it.
  sockets->RequestUpdateStatus(SocketManager::STATUS_GUILD_ROOM);
  driver->Until([&] { return sockets->GetCurCommStatus() == SocketManager::STATUS_GUILD_ROOM; },
                "the community server to confirm the guild room", 5);

  // Leaving for the title closes the connection; the lobby opens it again.
  sockets->ConnectByScene(SceneManager::TITLE);
  EXPECT_FALSE(sockets->IsCommConnected());
  sockets->ConnectByScene(SceneManager::LOBBY);
  driver->Until([&] { return sockets->GetCurCommStatus() == SocketManager::STATUS_LOBBY; },
                "the community server to confirm the lobby again", 5);
}

}  // namespace
}  // namespace tambrel
