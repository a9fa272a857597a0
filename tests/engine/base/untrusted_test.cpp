/*
 * Checks which web addresses, relative paths and file names are accepted.
 */
#include "engine/base/untrusted.h"

#include <gtest/gtest.h>

namespace tambrel {
namespace {

TEST(Untrusted, OnlyHttpAndHttpsAreWebAddresses) {
  for (const char* good : {"http://127.0.0.1:80/a?b", "HTTPS://example.com"}) EXPECT_TRUE(IsWebAddress(good)) << good;
  // The scheme must stand at the very start, and a host must follow it.
  for (const char* bad :
       {"", "file:///etc/passwd", "x?http://a", "http://", "http:///a", "http://a b", "http://a\nb"}) {
    EXPECT_FALSE(IsWebAddress(bad)) << bad;
  }
}

TEST(Untrusted, APathMayNotLeaveItsFolder) {
  EXPECT_TRUE(IsSafeRelativePath("video/a..b.mp4"));
  EXPECT_FALSE(IsSafeFileName("video/a.mp4"));
  for (const char* bad : {"", "/etc", "..", "a/../../b", "a//b", "a\\b", "a/"})
    EXPECT_FALSE(IsSafeRelativePath(bad)) << bad;
  // The explicit length keeps the zero byte inside the name.
  EXPECT_FALSE(IsSafeFileName(std::string_view("a\0b", 3)));
}

}  // namespace
}  // namespace tambrel
