#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/json_fields.h"

namespace tambrel::server {

// Who the player is, and what they have been shown.
struct Profile {
  static constexpr std::string_view kDocumentName = "profile";

  std::string nickname;
  std::string picture;
  bool allowsPush = true;
  std::string language;  // Of the last sign-in, for the server's own words.
  // The steps of the game that the player has been shown, in the order they were. A new account has been shown
  // none: neither the opening movie and the first stage of the story, nor the lobby's tutorials.
  std::vector<std::string> completedTutorials;
  JSON_FIELDS(nickname, picture, allowsPush, language, completedTutorials);

  bool HasCompleted(std::string_view step) const { return std::ranges::count(completedTutorials, step) > 0; }
};

}  // namespace tambrel::server
