#include "server/game/game_content.h"

#include <fmt/format.h>

#include "engine/assets/archive.h"

namespace tambrel::server {
namespace {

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
  };
}

}  // namespace

GameContent::GameContent(const ServerSettings& settings)
    : sharedFile(settings.bundleFolder / "tables"), ownFile(settings.ownContent) {}

const StaticData& GameContent::Shared() {
  if (!shared) {
    const auto archive = Archive::Open(sharedFile);
    shared = StaticData::Load([&](const std::string& name) { return archive->Read(name + ".txt"); });
  }
  return *shared;
}

const ServerTables& GameContent::Own() {
  if (!own) own = ReadServerTables(*Archive::Open(ownFile));
  return *own;
}

}  // namespace tambrel::server
