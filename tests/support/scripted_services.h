#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/services/attribution.h"
#include "engine/platform/services/sign_in_services.h"

// Outside services that answer as a test tells them to: `SocialNetwork::Install<ScriptedSocialNetwork>()`. Install
// them after Launch, since they end with the world.
namespace tambrel {

// Signs in whenever it has a profile at "/me". Any other request fails unless it has an answer.
class ScriptedSocialNetwork final : public SocialNetwork {
 public:
  void SignIn(const std::vector<std::string>&, Callback<bool> onResult) override {
    onResult(signedIn = answers.contains("/me"));
  }
  void SignOut() override { signedIn = false; }
  bool IsSignedIn() const override { return signedIn; }
  std::string AccessToken() const override { return "social-token"; }
  std::string GraphHost() const override { return "https://graph.invalid"; }
  void Get(const std::string& path, OnGraphAnswer onAnswer) override {
    const auto found = answers.find(path);
    onAnswer(found == answers.end() ? std::nullopt : std::optional(found->second));
  }

  bool signedIn = false;
  std::map<std::string, std::string> answers;
};

// Signs in whenever it has an account.
template <class Interface>
class ScriptedSignIn : public Interface {
 public:
  void SignIn(OnServiceSignIn onResult) override {
    signedIn = account.has_value();
    onResult(account);
  }
  void SignOut() override { signedIn = false; }

  bool signedIn = false;
  std::optional<ServiceAccount> account;
};

using ScriptedGamesService = ScriptedSignIn<GamesService>;

// Also remembers its sign-in.
class ScriptedMicroblog final : public ScriptedSignIn<Microblog> {
 public:
  std::optional<ServiceAccount> KeptAccount() const override { return signedIn ? account : std::nullopt; }
};

// Keeps what it is sent.
class RecordingAttribution final : public Attribution {
 public:
  void SendEvent(std::string_view name, const Values& values) override {
    events.emplace_back(name);
    lastValues = values;
  }

  std::vector<std::string> events;
  Values lastValues;
};

}  // namespace tambrel
