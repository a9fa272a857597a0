#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/platform/services/service.h"
#include "engine/render/texture.h"
#include "engine/scene/callback.h"

// The outside services that a player can sign in with. A desktop has none: each starts, and no sign-in succeeds.
namespace tambrel {

// The player, as one of these services knows them.
struct ServiceAccount {
  std::string id;
  std::string name;
  TexturePtr picture;
};

// Hears nothing when the sign-in failed or was cancelled.
using OnServiceSignIn = Callback<const std::optional<ServiceAccount>&>;

// A social network, whose profiles and friend lists are read from its graph.
class SocialNetwork : public Service<SocialNetwork> {
 public:
  // The answer's bytes, or nothing when the request failed or was cancelled.
  using OnGraphAnswer = Callback<const std::optional<std::string>&>;

  virtual void Start(Callback<> onStarted) { onStarted(); }
  virtual void SignIn(const std::vector<std::string>& /*permissions*/, Callback<bool> onResult) { onResult(false); }
  virtual void SignOut() {}
  virtual bool IsSignedIn() const { return false; }
  virtual std::string AccessToken() const { return {}; }
  // With no slash at its end.
  virtual std::string GraphHost() const { return {}; }
  virtual void Get(const std::string& /*pathOrAddress*/, OnGraphAnswer onAnswer) { onAnswer(std::nullopt); }
};

// A microblog, which remembers its sign-in from one start to the next.
class Microblog : public Service<Microblog> {
 public:
  virtual void Start() {}
  virtual void SignIn(OnServiceSignIn onResult) { onResult(std::nullopt); }
  virtual void SignOut() {}
  virtual std::optional<ServiceAccount> KeptAccount() const { return std::nullopt; }
};

// The platform's own service for games.
class GamesService : public Service<GamesService> {
 public:
  virtual void Start(bool /*logsForDebugging*/) {}
  virtual void SignIn(OnServiceSignIn onResult) { onResult(std::nullopt); }
  virtual void SignOut() {}
  virtual bool HasLocalUser() const { return false; }
};

}  // namespace tambrel
