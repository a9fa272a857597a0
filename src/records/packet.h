#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "records/mission_payloads.h"
#include "records/object_payloads.h"
#include "records/offer_payloads.h"
#include "records/popup_payload.h"
#include "records/wire_types.h"

namespace tambrel {

// What every request but sign-in carries.
struct ToS_PACKETBASE {
  int seq = 0;  // Stamped by the transport as the request leaves.
  std::string userId;
  std::string accessToken;
  JSON_FIELDS(seq, userId, accessToken);
};

// The changes that any answer may bring along; each is absent unless something changed.
struct ToC_PACKETBASE {
  WireMap<std::string> C_PlayerDatas;  // "GOLD" -> "GOLD:1200,CHANGED:-300"
  WireMap<P_Character> C_CharacterDatas;
  WireMap<P_Ride> C_RideDatas;
  WireMap<P_Pet> C_PetDatas;
  WireMap<P_Capsule> C_CapsuleDatas;
  WireMap<TextMap<P_Price>> C_PriceDatas;  // By section, then by product id.
  WireMap<std::string> C_ObjectUnlockMissionDatas;
  WireMap<P_Mission> C_MissionDatas;
  WireMap<P_Mission> C_EventMissionDatas;
  WireMap<P_Achievement> C_AchievementDatas;
  WireMap<P_CostumeCollection> C_CostumeCollectionDatas;
  // An empty value withdraws the event.
  WireMap<std::optional<P_Event>> C_EventDatas;
  WireList<P_Popup> C_PopupList;
  WireList<std::string> C_UpdateDataList;
  JSON_FIELDS(C_PlayerDatas, C_CharacterDatas, C_RideDatas, C_PetDatas, C_CapsuleDatas, C_PriceDatas,
              C_ObjectUnlockMissionDatas, C_MissionDatas, C_EventMissionDatas, C_AchievementDatas,
              C_CostumeCollectionDatas, C_EventDatas, C_PopupList, C_UpdateDataList);
};

// The answer to any request that the server refuses.
struct ToC_ERROR {
  std::optional<P_Popup> errorPopup;
  JSON_FIELDS(errorPopup);
};

inline constexpr std::string_view kErrorAnswerName = "ToC_ERROR";

// Ties a request record to its answer record and to the names that both have on the wire.
template <class Request>
struct WebCommand;

template <class Request>
using AnswerTo = typename WebCommand<Request>::Answer;

}  // namespace tambrel

#define REQUEST_FIELDS(...) DERIVED_JSON_FIELDS(ToS_PACKETBASE, __VA_ARGS__)
#define ANSWER_FIELDS(...) DERIVED_JSON_FIELDS(ToC_PACKETBASE, __VA_ARGS__)

#define WEB_COMMAND(NAME)                                          \
  template <>                                                      \
  struct WebCommand<ToS_##NAME> {                                  \
    using Answer = ToC_##NAME;                                     \
    static constexpr std::string_view kRequestName = "ToS_" #NAME; \
    static constexpr std::string_view kAnswerName = "ToC_" #NAME;  \
  }
