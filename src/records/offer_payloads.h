#pragma once

#include <string>

#include "records/wire_types.h"

namespace tambrel {

// Something on sale and what it costs.
struct P_Price {
  std::string price;  // "GOLD:500", or a kind such as "FREE".
  std::string product;
  std::string text;
  JSON_FIELDS(price, product, text);
};

// An event's values by key.
using P_Event = TextMap<std::string>;

// A reward offered for watching an advertisement.
struct P_AdvertisementData {
  int adId = 0;
  int adType = 0;
  int leftSec = 0;
  bool receive = false;
  std::string reward;
  JSON_FIELDS(adId, adType, leftSec, receive, reward);
};

// A game or event notice.
struct P_NoticeData {
  std::string id;
  std::string order;
  std::string name;
  std::string title;
  std::string image;
  std::string link;
  std::string button;
  JSON_FIELDS(id, order, name, title, image, link, button);
};

// A banner icon in the lobby.
struct P_BannerIcon {
  std::string order;
  std::string text;
  std::string imageUrl;
  std::string button;
  std::string link;
  std::string leftSec;
  std::string icon;
  std::string dependency;  // Condition for showing the banner.
  JSON_FIELDS(order, text, imageUrl, button, link, leftSec, icon, dependency);
};

// An object that earns a bonus in today's championship.
struct P_TodaySpecial {
  std::string objId;
  int bonusLevel = 0;
  int refreshCount = 0;
  int refreshDate = 0;  // Day of the last refresh.
  JSON_FIELDS(objId, bonusLevel, refreshCount, refreshDate);
};

}  // namespace tambrel
