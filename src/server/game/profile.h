#pragma once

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
  // A new account has yet to see the opening movie and play the first stage of the story.
  // PENDING: tutorials (a new account starts with none completed)
  std::vector<std::string> completedTutorials{"TUTO_CAMP",   "TUTO_SHOP",   "TUTO_GUILD", "TUTO_PRACTICE",
                                              "TUTO_CHAMP1", "TUTO_CHAMP2", "TUTO_CHAMP3"};
  JSON_FIELDS(nickname, picture, allowsPush, language, completedTutorials);
};

}  // namespace tambrel::server
