#pragma once

#include "records/tables/table_row.h"

namespace tambrel {

// One video guide.
struct GuideDatas {
  static GuideDatas Read(TableRow& row);

  std::string guideid;
  std::string titleid;
  std::string descid;
  std::string movieid;
};

// When to ask the player for a review.
struct ReviewData {
  // The kinds of trigger. Their values are the id of a stage, and of a tutorial.
  static constexpr std::string_view EPISODE = "EPISODE";
  static constexpr std::string_view TUTORIAL = "TUTORIAL";

  static ReviewData Read(TableRow& row);

  // For the client alone (ui/overlays/review_prompt.cpp). Each showing counts towards `repeat`.
  // Whether its rule and the server let it show now.
  bool IsDue() const;
  // Whether it shows: it is due, and there is a store to review the game in.
  bool IsAvailable() const;
  void ShowReviewPopup() const;

  std::string id;
  std::string key;
  std::string value;
  // How often the prompt may show; 0 for no limit.
  int repeat = 0;
  bool isNative = false;
};

// One of the game's own advertisements.
struct ADDetailData {
  static ADDetailData Read(TableRow& row);

  std::string id;
  // For Japanese, and for every other language.
  std::string movie;
  std::string movieUS;
  std::string icon;
  std::string title;
  std::string desc;
  std::string playtype;
  float time = 0;
  std::string url;
};

}  // namespace tambrel
