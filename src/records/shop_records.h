#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "records/mode_payloads.h"
#include "records/object_payloads.h"
#include "records/packet.h"
#include "records/wire_types.h"

namespace tambrel {

// Stores the teams and their costumes.
struct ToS_CHANGE_PLAY_SETTING : ToS_PACKETBASE {
  WireList<P_PlaySetting> playSetting;
  int selectPlaySetting = 0;
  // Costume ids, one list for each team.
  WireList<std::vector<std::string>> charCostumeSetting;
  WireList<std::vector<std::string>> rideCostumeSetting;
  WireList<std::vector<std::string>> petCostumeSetting;
  WireList<std::vector<std::string>> capsuleCostumeSetting;
  REQUEST_FIELDS(playSetting, selectPlaySetting, charCostumeSetting, rideCostumeSetting, petCostumeSetting,
                 capsuleCostumeSetting);
};
struct ToC_CHANGE_PLAY_SETTING : ToC_PACKETBASE {
  WireList<P_PlaySetting> playSetting;
  WireList<P_CostumeSetting> costumeSetting;
  int selectPlaySetting = 0;
  ANSWER_FIELDS(playSetting, costumeSetting, selectPlaySetting);
};
WEB_COMMAND(CHANGE_PLAY_SETTING);

// Unlocks a character, ride, pet or capsule.
struct ToS_UNLOCK_OBJECT : ToS_PACKETBASE {
  ObjType objType = ObjType::NONE;
  std::string obj;
  std::string priceData;
  REQUEST_FIELDS(objType, obj, priceData);
};
struct ToC_UNLOCK_OBJECT : ToC_PACKETBASE {};
WEB_COMMAND(UNLOCK_OBJECT);

// Raises an object's level.
struct ToS_OBJECT_LEVEL_UP : ToS_PACKETBASE {
  std::string obj;
  std::string priceData;
  REQUEST_FIELDS(obj, priceData);
};
struct ToC_OBJECT_LEVEL_UP : ToC_PACKETBASE {};
WEB_COMMAND(OBJECT_LEVEL_UP);

// Awakens an object.
struct ToS_OBJECT_AWAKEN : ToS_PACKETBASE {
  std::string obj;
  std::string priceData;
  REQUEST_FIELDS(obj, priceData);
};
struct ToC_OBJECT_AWAKEN : ToC_PACKETBASE {
  WireList<std::string> reward;
  ANSWER_FIELDS(reward);
};
WEB_COMMAND(OBJECT_AWAKEN);

// Buys a costume.
struct ToS_OPEN_COSTUME : ToS_PACKETBASE {
  std::string costume;
  std::string priceData;
  REQUEST_FIELDS(costume, priceData);
};
struct ToC_OPEN_COSTUME : ToC_PACKETBASE {};
WEB_COMMAND(OPEN_COSTUME);

// Raises a costume's level.
struct ToS_COSTUME_LEVEL_UP : ToS_PACKETBASE {
  std::string costume;
  std::string priceData;
  int level = 0;
  REQUEST_FIELDS(costume, priceData, level);
};
struct ToC_COSTUME_LEVEL_UP : ToC_PACKETBASE {};
WEB_COMMAND(COSTUME_LEVEL_UP);

// Buys cards of an object.
struct ToS_PURCHASE_CARD : ToS_PACKETBASE {
  std::string obj;
  std::string priceData;
  int purchaseCount = 0;
  REQUEST_FIELDS(obj, priceData, purchaseCount);
};
struct ToC_PURCHASE_CARD : ToC_PACKETBASE {
  WireList<std::string> reward;
  ANSWER_FIELDS(reward);
};
WEB_COMMAND(PURCHASE_CARD);

// Sells cards of an object.
struct ToS_SALE_CARD : ToS_PACKETBASE {
  std::string obj;
  int saleCount = 0;
  REQUEST_FIELDS(obj, saleCount);
};
struct ToC_SALE_CARD : ToC_PACKETBASE {
  WireList<std::string> reward;
  ANSWER_FIELDS(reward);
};
WEB_COMMAND(SALE_CARD);

// Takes the reward of a finished costume collection.
struct ToS_RECEIVE_COSTUME_COLLECTION_REWARD : ToS_PACKETBASE {
  std::string costumeCollectionId;
  REQUEST_FIELDS(costumeCollectionId);
};
struct ToC_RECEIVE_COSTUME_COLLECTION_REWARD : ToC_PACKETBASE {
  WireList<std::string> result;
  ANSWER_FIELDS(result);
};
WEB_COMMAND(RECEIVE_COSTUME_COLLECTION_REWARD);

// Buys a shop product.
struct ToS_PURCHASE_PRODUCT : ToS_PACKETBASE {
  std::string productType;  // The price section, such as "TODAYCARD".
  std::string productId;
  std::string price;
  WireMap<std::string> options;
  REQUEST_FIELDS(productType, productId, price, options);
};
struct ToC_PURCHASE_PRODUCT : ToC_PACKETBASE {
  WireList<std::string> resultDatas;
  ANSWER_FIELDS(resultDatas);
};
WEB_COMMAND(PURCHASE_PRODUCT);

// Opens an equipment box.
struct ToS_OPEN_BOX : ToS_PACKETBASE {
  wire::BoxType boxType = wire::BoxType::None;
  std::string boxKey;
  REQUEST_FIELDS(boxType, boxKey);
};
struct ToC_OPEN_BOX : ToC_PACKETBASE {
  WireList<std::string> result;
  ANSWER_FIELDS(result);
};
WEB_COMMAND(OPEN_BOX);

// Fetches the next day's products.
struct ToS_INIT_TODAY_CARD : ToS_PACKETBASE {};
struct ToC_INIT_TODAY_CARD : ToC_PACKETBASE {
  int64_t todayCardLeftSec = 0;
  ANSWER_FIELDS(todayCardLeftSec);
};
WEB_COMMAND(INIT_TODAY_CARD);

// Opens the championship box.
struct ToS_OPEN_CHAMPIONSHIP_BOX : ToS_PACKETBASE {
  int adView = 0;  // 1 when opened by watching an advertisement.
  REQUEST_FIELDS(adView);
};
struct ToC_OPEN_CHAMPIONSHIP_BOX : ToC_PACKETBASE {
  // Unix seconds at which the box began to fill, in 64 bits: 32 would run out in January 2038 and turn every later
  // date into one of 1901.
  int64_t champBoxSec = 0;
  WireList<std::string> result;
  ANSWER_FIELDS(champBoxSec, result);
};
WEB_COMMAND(OPEN_CHAMPIONSHIP_BOX);

// Fetches the price lists.
struct ToS_REFRESH_PRICEDATA : ToS_PACKETBASE {};
struct ToC_REFRESH_PRICEDATA : ToC_PACKETBASE {
  int64_t freeRuby = 0;
  int64_t paidRuby = 0;
  ANSWER_FIELDS(freeRuby, paidRuby);
};
WEB_COMMAND(REFRESH_PRICEDATA);

// Fetches the ruby balance, split into free and paid.
struct ToS_RUBY_DATA : ToS_PACKETBASE {};
struct ToC_RUBY_DATA : ToC_PACKETBASE {
  int64_t freeRuby = 0;
  int64_t paidRuby = 0;
  ANSWER_FIELDS(freeRuby, paidRuby);
};
WEB_COMMAND(RUBY_DATA);

// Fetches the next day's missions.
struct ToS_REFRESH_MISSION_DATA : ToS_PACKETBASE {};
struct ToC_REFRESH_MISSION_DATA : ToC_PACKETBASE {
  int64_t dailyLeftSec = 0;
  ANSWER_FIELDS(dailyLeftSec);
};
WEB_COMMAND(REFRESH_MISSION_DATA);

// Takes a mission's reward.
struct ToS_RECEIVE_MISSION_REWARD : ToS_PACKETBASE {
  std::string missionId;
  REQUEST_FIELDS(missionId);
};
struct ToC_RECEIVE_MISSION_REWARD : ToC_PACKETBASE {
  WireList<std::string> result;
  ANSWER_FIELDS(result);
};
WEB_COMMAND(RECEIVE_MISSION_REWARD);

// Takes an achievement's reward.
struct ToS_RECEIVE_ACHIEVEMENT_REWARD : ToS_PACKETBASE {
  std::string achievementId;
  REQUEST_FIELDS(achievementId);
};
struct ToC_RECEIVE_ACHIEVEMENT_REWARD : ToC_PACKETBASE {
  WireList<std::string> result;
  ANSWER_FIELDS(result);
};
WEB_COMMAND(RECEIVE_ACHIEVEMENT_REWARD);

// Takes every reward waiting in one mission menu.
struct ToS_RECEIVE_ALL_REWARD : ToS_PACKETBASE {
  int receiveType = 0;  // The mission menu's number.
  REQUEST_FIELDS(receiveType);
};
struct ToC_RECEIVE_ALL_REWARD : ToC_PACKETBASE {
  WireList<std::string> result;
  ANSWER_FIELDS(result);
};
WEB_COMMAND(RECEIVE_ALL_REWARD);

// Acts on an event.
struct ToS_EVENT : ToS_PACKETBASE {
  std::string eventId;
  std::string eventVal;
  REQUEST_FIELDS(eventId, eventVal);
};
struct ToC_EVENT : ToC_PACKETBASE {
  std::string eventId;
  std::string eventVal;
  WireList<std::string> reward;
  ANSWER_FIELDS(eventId, eventVal, reward);
};
WEB_COMMAND(EVENT);

// Redeems a coupon.
struct ToS_COUPON_REWARD : ToS_PACKETBASE {
  std::string couponCode;
  REQUEST_FIELDS(couponCode);
};
struct ToC_COUPON_REWARD : ToC_PACKETBASE {
  WireList<std::string> reward;
  ANSWER_FIELDS(reward);
};
WEB_COMMAND(COUPON_REWARD);

// Takes the reward for a watched advertisement.
struct ToS_RECEIVE_ADVERTISEMENT_REWARD : ToS_PACKETBASE {
  int advertisementType = 0;
  REQUEST_FIELDS(advertisementType);
};
struct ToC_RECEIVE_ADVERTISEMENT_REWARD : ToC_PACKETBASE {
  WireList<std::string> result;
  ANSWER_FIELDS(result);
};
WEB_COMMAND(RECEIVE_ADVERTISEMENT_REWARD);

// Marks a tutorial step done.
struct ToS_TUTORIAL_COMPLETE : ToS_PACKETBASE {
  std::string tutorialStep;
  REQUEST_FIELDS(tutorialStep);
};
struct ToC_TUTORIAL_COMPLETE : ToC_PACKETBASE {
  WireList<std::string> completedTutorials;
  WireList<std::string> reward;
  ANSWER_FIELDS(completedTutorials, reward);
};
WEB_COMMAND(TUTORIAL_COMPLETE);

// Opens an episode chapter.
struct ToS_OPEN_CHAPTER : ToS_PACKETBASE {
  std::string chapterId;
  int8_t openKind = 0;  // 0 from the free-open button, otherwise 1.
  REQUEST_FIELDS(chapterId, openKind);
};
struct ToC_OPEN_CHAPTER : ToC_PACKETBASE {
  std::string chapterId;
  WireMap<P_EpisodeChapter> epChapters;
  WireMap<P_EpisodeStage> epStages;
  ANSWER_FIELDS(chapterId, epChapters, epStages);
};
WEB_COMMAND(OPEN_CHAPTER);

// Takes one of a chapter's rewards.
struct ToS_REWARD_CHAPTER : ToS_PACKETBASE {
  int rewardType = 0;  // Which of the chapter's rewards, from 1.
  std::string chapterId;
  REQUEST_FIELDS(rewardType, chapterId);
};
struct ToC_REWARD_CHAPTER : ToC_PACKETBASE {
  std::string chapterId;
  int rewardType = 0;
  WireMap<P_EpisodeChapter> epChapters;
  WireList<std::string> resultDatas;
  ANSWER_FIELDS(chapterId, rewardType, epChapters, resultDatas);
};
WEB_COMMAND(REWARD_CHAPTER);

}  // namespace tambrel
