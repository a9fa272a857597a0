#include "server/store/secrets.h"

#include <gtest/gtest.h>

namespace tambrel::server {
namespace {

// An account's hashes share a salt, except those kept from before; a stored text that is no hash matches nothing.
TEST(SecretsTest, APasswordFindsItsOwnHashAmongAnAccountsAndNoOther) {
  const std::string first = HashPassword("first");
  const std::vector<std::string> hashes = {
      "not a hash", "0:ab:cd", HashPassword("other salt"), first, HashPassword("same salt", first), HashPassword("")};
  EXPECT_NE(hashes[4], first);
  EXPECT_EQ(hashes[4].substr(0, hashes[4].rfind(':')), first.substr(0, first.rfind(':')));

  const std::pair<std::string, std::optional<size_t>> cases[] = {
      {"first", 3}, {"same salt", 4}, {"other salt", 2}, {"", 5}, {"wrong", std::nullopt}, {"not a hash", std::nullopt},
  };
  for (const auto& [password, index] : cases) EXPECT_EQ(FindPasswordHash(password, hashes), index) << password;
  EXPECT_EQ(FindPasswordHash("first", {}), std::nullopt);
}

}  // namespace
}  // namespace tambrel::server
