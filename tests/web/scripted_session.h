#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "core/app/deployment.h"
#include "core/app/game_options.h"
#include "core/resources/game_tables.h"
#include "core/web/state/game_data.h"
#include "core/web/web_server/web_server.h"
#include "engine/base/json_record.h"
#include "engine/platform/http.h"
#include "engine/scene/world.h"
#include "records/sign_in_records.h"
#include "support/player_state.h"
#include "support/recording_front_end.h"
#include "support/scripted_web_server.h"

namespace tambrel {

// The web client and the player's state in a bare world, with the game's tables and texts.
struct BareClient {
  explicit BareClient(const std::string& address) {
    GameOptions::SetServerType(GameOptions::eServerType::EN, false);
    EXPECT_TRUE(Deployment::UseServer(address));
    LoadRealTables();
  }

  // Long enough for so many requests, one after another.
  void Settle(int requests = 1) {
    constexpr float kFrame = 1.0f / 60.0f;
    for (int frame = 0; frame < 2 * requests + 1; ++frame) {
      Http::Settle(std::chrono::seconds(20));
      Http::Poll(kFrame);
      world.Step(kFrame);
    }
  }

  World world;
  RecordingFrontEnd& screen = WebFrontEnd::Install<RecordingFrontEnd>();
  Ref<WebServer> web = WebServer::Instance();
  GameData& state = GameData::Get();
};

// A client signed in as user 1 to a server that answers whatever the test says.
struct ScriptedSession : BareClient {
  explicit ScriptedSession(ScriptedWebServer& server) : BareClient(server.Address()), server(server) {
    AnswerWith(ToJson(ToC_AUTH{.userId = 1, .gameUrl = server.Address(), .accessToken = "token", .password = "pw"}));
    web->SendAuth({}, {});
    Settle();
  }

  void AnswerWith(const std::string& json) {
    server.AnswerWith([json](const WebPost& post) {
      return WebReply{200, "ToC_" + post.path.substr(post.path.find("ToS_") + 4) + '|' + json};
    });
  }

  template <class Request>
  Request LastRequest() const {
    const std::string body = server.Posts().back().body;
    return FromJsonStrict<Request>(OpenSignedBody(body, kLocalSalt).value_or(body)).value();
  }

  ScriptedWebServer& server;
};

}  // namespace tambrel
