/*
 * Turns records into JSON with ToJson, reads JSON back with FromJson and FromJsonStrict, and signs
 * and opens request bodies. The writing tests compare whole texts or parts of them; the reading
 * tests check how null, misplaced, oversized and deeply nested values end up in the fields. The
 * lenient reader leaves a misfit at its default and reads on, while the strict one refuses the
 * whole text.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>

#include "engine/base/json_record.h"
#include "records/guild_records.h"
#include "records/run_records.h"
#include "records/shop_records.h"
#include "records/sign_in_records.h"
#include "records/signature.h"
#include "records/social_records.h"

namespace tambrel {
namespace {

using testing::ElementsAre;
using testing::Key;

TEST(WireFormat, RequestsCarryBaseFieldsFirstAndUnsetFieldsAsDefaults) {
  // The score needs more than 32 bits, and "z" stands before "a" to show that a TextMap is written
  // in insertion order, not sorted.
  ToS_FINISH_GAME finish{.playScore = 5'000'000'000, .playData = TextMap<int64_t>{{"z", 1}, {"a", 2}}};
  finish.seq = 3;
  // The byte FF is not valid UTF-8, so it is written as the replacement character; the quote is
  // escaped.
  finish.userId = "a\"b\xFF";
  EXPECT_EQ(ToJson(finish), R"({"seq":3,"userId":"a\"b�","accessToken":"","mode":null,"isClear":false,)"
                            R"("playScore":5000000000,"playGold":0,"bonusGold":0,"playTime":0,"playSetting":null,)"
                            R"("playData":{"z":1,"a":2},"logData":null})");
  EXPECT_EQ(ToJson(ToS_QUIT_GUILD{}), R"({"seq":0,"userId":"","accessToken":""})");
}

TEST(WireFormat, EnumerationsGoByNameButPlatformsByNumber) {
  EXPECT_THAT(ToJson(ToS_OPEN_BOX{.boxType = wire::BoxType::EquipmentBox}),
              testing::HasSubstr(R"("boxType":"EquipmentBox")"));
  EXPECT_EQ(ToJson(P_LinkPlatformStatus{ePlatformType::Gpgs, 1}), R"({"platformType":3,"linkState":1})");
  EXPECT_EQ(static_cast<int>(FromJson<P_LeagueData>(R"({"termClass":"L1"})")->termClass), 30);
  // An unknown name does not fail the read: the field ends up as UN.
  EXPECT_EQ(FromJson<P_LeagueData>(R"({"termClass":"Z9"})")->termClass, ChampionShipGrade::UN);
}

TEST(WireFormat, AbsentEmptyAndWithdrawnStayApart) {
  const auto answer = FromJson<ToC_INIT>(R"({"eventNotices":[], "epStages":null, "unknown":1,
      "C_EventDatas":{"gone":null, "on":{"b":"1","a":"2","b":"3"}},
      "C_PopupList":[null, {"text":"hi"}, 7], "completedTutorials":["A", null, "B"]})");
  ASSERT_TRUE(answer);
  EXPECT_FALSE(answer->gameNotices);
  EXPECT_FALSE(answer->epStages);
  EXPECT_TRUE(answer->eventNotices && answer->eventNotices->empty());
  ASSERT_THAT(*answer->C_EventDatas, ElementsAre(Key("gone"), Key("on")));
  // A null inside a map keeps its key with an empty value, so "gone" can be told from a key that
  // was not sent.
  EXPECT_FALSE(*answer->C_EventDatas->Find("gone"));
  // Of two equal keys the first wins: "b" stays "1" although "3" follows.
  EXPECT_EQ(*answer->C_EventDatas->Find("on"), (P_Event{{"b", "1"}, {"a", "2"}}));
  // A list of records drops the null and the 7, but the list of texts below keeps its null as "",
  // so later entries hold their index.
  EXPECT_THAT(*answer->C_PopupList, ElementsAre(testing::Field(&P_Popup::text, "hi")));
  EXPECT_THAT(*answer->completedTutorials, ElementsAre("A", "", "B"));
}

TEST(WireFormat, MisfitsKeepTheirDefaultsAndHugeNumbersSaturate) {
  constexpr std::string_view kText = R"({"lobbyArea":5, "takeGuildMaster":"yes", "playSetting":{}, "battleInfo":[],
      "specialTicket":1e300, "todayGainGold":-99999999999, "guildInviteCount":18446744073709551615,
      "experienceCount":2})";
  const auto answer = FromJson<ToC_INIT>(kText);
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->lobbyArea, "");
  EXPECT_FALSE(answer->takeGuildMaster || answer->playSetting || answer->battleInfo);
  EXPECT_EQ(answer->specialTicket, std::numeric_limits<int>::max());
  EXPECT_EQ(answer->todayGainGold, std::numeric_limits<int>::min());
  // The number sent is the largest unsigned 64-bit value; it stops at the signed maximum instead
  // of wrapping to -1.
  EXPECT_EQ(answer->guildInviteCount, std::numeric_limits<int64_t>::max());
  EXPECT_EQ(answer->experienceCount, 2);
  EXPECT_FALSE(FromJsonStrict<ToC_INIT>(kText));
  EXPECT_TRUE(FromJsonStrict<ToC_INIT>(R"({"playSetting":null, "experienceCount":2})"));

  // Broken text, a top level that is no object and trailing characters fail the whole read. So
  // does 1e999, which no double can hold, whereas 1e300 above is merely clamped.
  for (const char* text : {"", "null", "[]", "3", "{", R"({"a":1}x)", R"({"a":1e999})"}) {
    EXPECT_FALSE(FromJson<ToC_INIT>(text)) << text;
  }
}

TEST(WireFormat, DeepAndWideAnswersAreReadToTheirEnd) {
  constexpr size_t kMany = 50'000;
  // The deep value sits in a field that cannot take it, so the reader must skip 50,000 brackets;
  // one nested call for each could exhaust the stack.
  std::string text = R"({"friendId":)" + std::string(kMany, '[') + R"({"k":1})" + std::string(kMany, ']');
  text += R"(,"C_PlayerDatas":{"first":"")";
  for (size_t i = 1; i < kMany; ++i) text += ",\"" + std::to_string(i) + "\":\"\"";
  text += R"(},"friendRecvCount":30})";

  const auto answer = FromJson<ToC_PRESENT_TO_FRIEND>(text);
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->C_PlayerDatas->size(), kMany);
  EXPECT_EQ(answer->friendRecvCount, 30);
}

TEST(Signature, IsTheUpperCaseHashOfBodyAndSalt) {
  const std::string body = SignBody("a", "bc");
  // The 40 digits are the SHA-1 of "abc", which is the body "a" followed by the salt "bc".
  EXPECT_EQ(body, "aA9993E364706816ABA3E25717850C26C9CD0D89D");
  EXPECT_EQ(OpenSignedBody(body, "bc"), "a");
  EXPECT_FALSE(OpenSignedBody(body, "bd"));
  EXPECT_FALSE(OpenSignedBody("x" + body, "bc"));
  EXPECT_FALSE(OpenSignedBody("short", "bc"));
}

}  // namespace
}  // namespace tambrel
