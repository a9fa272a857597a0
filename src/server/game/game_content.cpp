/*
 * Reads the game's tables from three packed files and keeps them for the rules to look up. The
 * accessors of GameContent open their archive on first use, parse it and store the result in an
 * optional; later calls return a reference to that same object. If reading throws, the optional
 * stays empty and the next call tries again. ReadRows does the common work for the server's own
 * tables, with one reader per kind of row that also checks its values.
 */
#include "server/game/game_content.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/assets/archive.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "records/tables/text_pairs.h"

namespace tambrel::server {
namespace {

// Reads table "offer", for instance, from data_offer_client.txt. Each TableRow gets its cells
// without a header, so the readers must take the columns in the order of the file; ExpectEnd then
// checks the row once its reader is done. A missing table throws, while one without rows gives an
// empty vector.
template <class Read>
auto ReadRows(const Archive& archive, std::string_view table, Read read) {
  const std::string name = fmt::format("data_{}_client.txt", table);
  const std::optional<std::string> text = archive.Read(name);
  if (!text) throw TableError(name + " is missing");

  std::vector<std::invoke_result_t<Read, TableRow&>> rows;
  for (const TextList& cells : TableText::Parse(*text).rows) {
    TableRow row(cells);
    rows.push_back(read(row));
    row.ExpectEnd();
  }
  return rows;
}

// The settings "GOLD=20000,30000;RUBY=100" by key. The days must lie in the showing, and the tabs' order in 1 to 1000.
OfferRow ReadOffer(TableRow& row) {
  // Braced initializers run from left to right, so the order of these fields is also the order in
  // which the columns are read.
  OfferRow offer{.event = row.Text("EVENT"),
                 .from = row.StrictInt("FROM"),
                 .to = row.StrictInt("TO"),
                 .every = row.StrictInt("EVERY"),
                 .order = row.StrictInt("ORDER"),
                 .text = row.Text("TEXT"),
                 .textJapanese = row.Text("TEXT_JA")};
  for (const std::string& setting : row.List("SETTINGS", ';')) {
    const auto pair = SplitPair(setting, '=');
    if (!pair) throw TableError(offer.event + ": a setting without '=': " + setting);
    // The value is everything after the first '=', so one that contains '=' itself stays whole:
    // "A=b=c" gives "b=c". Blanks around key and value are dropped.
    offer.settings.Add(std::string(Trim(pair->key)), std::string(Trim(setting.substr(setting.find('=') + 1))));
  }
  // Days count from 1, and an EVERY of 0 or less sets no upper bound. FROM 3 and TO 7 fit an EVERY
  // of 10 but not one of 5. A throw here fails the whole table, unlike a fault found by
  // OfferFault, which costs only its own line.
  if (offer.from < 1 || offer.to < offer.from || (offer.every > 0 && offer.to > offer.every)) {
    throw TableError(offer.event + ": its days do not fit its showing");
  }
  if (offer.order < 1 || offer.order > 1000) throw TableError(offer.event + ": an order outside 1 to 1000");
  return offer;
}

// A line of the calendar that cannot run is left out, and said so; the other offers run.
std::vector<OfferRow> ReadOffers(const Archive& archive) {
  std::vector<OfferRow> offers = ReadRows(archive, "offer", ReadOffer);
  std::erase_if(offers, [](const OfferRow& offer) {
    const std::string fault = OfferFault(offer);
    if (!fault.empty()) Log::Error("server: the offer {} is left out: {}", offer.event, fault);
    return !fault.empty();
  });
  return offers;
}

ServerGuildRow ReadServerGuild(TableRow& row) {
  ServerGuildRow guild{.name = row.Text("NAME"),
                       .description = ReplaceAll(row.Text("DESC"), "\\n", "\n"),
                       .icon = row.Text("ICON"),
                       .type = row.Text("TYPE"),
                       .requireLevel = row.StrictInt("REQUIRE_LEVEL"),
                       .level = row.StrictInt("LEVEL"),
                       .members = row.StrictInt("MEMBERS")};
  if (guild.members < 1 || guild.members > Guild::kMostMembers)
    throw TableError(guild.name + ": members outside 1 to 30");
  if (guild.type != Guild::kOpen && guild.type != Guild::kClosed) throw TableError(guild.name + ": no join type");
  return guild;
}

NoticeRow ReadNotice(TableRow& row) {
  NoticeRow notice{.name = row.Text("NAME"), .text = row.Text("TEXT"), .textJapanese = row.Text("TEXT_JA")};
  // The remaining columns follow the three read above, so these statements must keep their order.
  notice.title = row.Text("TITLE");
  notice.titleJapanese = row.Text("TITLE_JA");
  notice.picture = row.Text("PICTURE");
  notice.pictureJapanese = row.Text("PICTURE_JA");
  notice.button = row.Text("BUTTON");
  notice.link = row.Text("LINK");
  notice.order = row.Int("ORDER");
  return notice;
}

// Fills ServerTables by position, so the entries must stand in the order of its members. Battle
// types and player names are neighbours of the same type: exchanging them would still compile and
// would mix up their contents.
ServerTables ReadServerTables(const Archive& archive) {
  return {
      ReadRows(archive, "object", [](TableRow& row) { return ObjectRow{row.Text("ID"), row.Text("STARTER") == "Y"}; }),
      ReadRows(archive, "rival", [](TableRow& row) { return RivalRow{row.Text("NICKNAME")}; }),
      ReadRows(archive, "coupon", [](TableRow& row) { return CouponRow{row.Text("CODE"), row.Text("REWARD")}; }),
      ReadRows(archive, "banner",
               [](TableRow& row) {
                 return BannerRow{row.Text("PICTURE"), row.Text("PICTURE_JA"), row.Text("ICON"), row.Text("TEXT"),
                                  row.Text("ACTION")};
               }),
      ReadOffers(archive),

      // Practice, challenges and the challenge shop.
      ReadRows(archive, "practicemission", PracticeMissionRow::Read),
      ReadRows(archive, "challengecalendar", ChallengeTermRow::Read),
      ReadRows(archive, "challengemission", ChallengeMissionRow::Read),
      ReadRows(archive, "challengeshop", ChallengeShopRow::Read),

      ReadRows(archive, "battleschedule", [](TableRow& row) { return row.Text("TYPE"); }),

      ReadRows(archive, "player", [](TableRow& row) { return row.Text("NICKNAME"); }),
      ReadRows(archive, "notice", ReadNotice),

      ReadRows(archive, "guild", ReadServerGuild),

      ReadRows(archive, "event", MissionEventRow::Read),
      ReadRows(archive, "attendance", AttendanceDayRow::Read),
  };
}

}  // namespace

// Falls back to the plain text when the language is not "ja" or the row has no Japanese text. A {}
// in the text is returned as it stands, for the caller to fill.
std::string ServerTables::Notice(std::string_view name, std::string_view language) const {
  const auto row = std::ranges::find(notices, name, &NoticeRow::name);
  if (row == notices.end()) return {};
  return language == "ja" && !row->textJapanese.empty() ? row->textJapanese : row->text;
}

// Only works out the paths; nothing is opened yet. A bundle folder of data/bundles gives
// data/bundles/tables for the shared tables and data/builtin.zip for the built-in file.
GameContent::GameContent(const ServerSettings& settings)
    : sharedFile(settings.bundleFolder / "tables"),
      ownFile(settings.ownContent),
      // The bundles lie beside the built-in resources.
      builtInFile(settings.bundleFolder.parent_path() / "builtin.zip") {}

const StaticData& GameContent::Shared() {
  if (!shared) {
    const auto archive = Archive::Open(sharedFile);
    shared = StaticData::Load([&](const std::string& name) { return archive->Read(name + ".txt"); });
  }
  return *shared;
}

// Reads all the tables of ServerTables in one go, so a single missing or malformed one makes every
// use of Own throw. Missions and guild mission kinds come from the same file but are read apart,
// and do not depend on it.
const ServerTables& GameContent::Own() {
  if (!own) own = ReadServerTables(*Archive::Open(ownFile));
  return *own;
}

// Opens the shared file once more to read this table with a reader of its own, independently of
// whether Shared has been called.
const std::vector<CostumeCollectionGoalRow>& GameContent::CollectionGoals() {
  if (!collectionGoals)
    collectionGoals = ReadRows(*Archive::Open(sharedFile), "costumecollection", CostumeCollectionGoalRow::Read);
  return *collectionGoals;
}

const std::vector<GuildMissionKindRow>& GameContent::GuildMissionKinds() {
  if (!guildMissionKinds)
    guildMissionKinds = ReadRows(*Archive::Open(ownFile), "guildmission", GuildMissionKindRow::Read);
  return *guildMissionKinds;
}

const std::vector<MissionRow>& GameContent::Missions() {
  if (!missions) missions = ReadRows(*Archive::Open(ownFile), "mission", MissionRow::Read);
  return *missions;
}

const std::vector<std::string>& GameContent::BannedWords() {
  if (!bannedWords) {
    const std::optional<std::string> text = Archive::Open(builtInFile)->Read("data_bannedwords.txt");
    if (!text) throw TableError("data_bannedwords.txt is missing");
    // Removing '\r' lets files with either kind of line ending give the same words. "ab\r\ncd\r\n"
    // splits into "ab", "cd" and an empty string after the last break, which the next step drops.
    bannedWords = Split(ReplaceAll(*text, "\r", ""), '\n');
    std::erase(*bannedWords, std::string());
  }
  return *bannedWords;
}

}  // namespace tambrel::server
