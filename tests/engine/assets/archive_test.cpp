/*
 * Packs entries with Archive::Write, unpacks them with FromBytes and Read, and checks that cut or
 * altered bytes raise a ContentError or leave what is read unharmed.
 */
#include "engine/assets/archive.h"

#include <gtest/gtest.h>

#include "engine/base/fault.h"

namespace tambrel {
namespace {

TEST(Archive, GivesBackWhatWasWritten) {
  const std::string large(700'000, 'x');
  // The entries go in unsorted and Names gives them sorted. The two bytes need an explicit length,
  // since a plain literal would end at the zero.
  const auto archive = Archive::FromBytes(
      "test", Archive::Write({{"b/large.txt", large, "content/large.txt"}, {"a.png", {"\0\1", 2}}, {"empty", ""}}));
  EXPECT_EQ(archive->Names(), (std::vector<std::string>{"a.png", "b/large.txt", "empty"}));
  EXPECT_EQ(archive->Read("b/large.txt"), large);
  EXPECT_EQ(archive->Read("a.png"), std::string("\0\1", 2));
  EXPECT_EQ(archive->Read("empty"), "");
  EXPECT_EQ(archive->Read("other"), std::nullopt);
  EXPECT_EQ(archive->Origin("b/large.txt"), "content/large.txt");
  EXPECT_TRUE(Archive::FromBytes("test", Archive::Write({}))->Names().empty());
}

TEST(Archive, RefusesWhatIsNoWholeArchive) {
  const std::string whole = Archive::Write({{"a.txt", "text"}});
  for (size_t length = 0; length < whole.size(); ++length) {
    EXPECT_THROW(Archive::FromBytes("test", whole.substr(0, length)), ContentError) << length;
  }
  EXPECT_THROW(Archive::FromBytes("test", "<html>404 Not Found</html>"), ContentError);
  EXPECT_THROW(Archive::Open("no/such/file"), ContentError);
}

TEST(Archive, NeverGivesWrongBytesWhicheverByteIsDamaged) {
  for (const std::string name : {"deflated.txt", "stored.png"}) {
    const std::string text = "a text, a text, a text that is worth compressing";
    const std::string whole = Archive::Write({{name, text}});
    for (size_t at = 0; at < whole.size(); ++at) {
      for (const char flipped : {'\x01', '\x80'}) {
        std::string damaged = whole;
        damaged[at] ^= flipped;
        try {
          // A flip that damages the name makes Read find nothing, which is accepted too, hence
          // value_or. Damage may show at FromBytes or only at Read, so both stand inside the try.
          EXPECT_EQ(Archive::FromBytes("test", damaged)->Read(name).value_or(text), text) << at;
        } catch (const ContentError& error) {
          EXPECT_EQ(error.file, "test");
        }
      }
    }
  }
}

TEST(Archive, RefusesAnEntryThatUnpacksToTooMuch) {
  // The entry is one byte over the limit. FromBytes still accepts the archive, and the refusal
  // comes from Read.
  const auto archive =
      Archive::FromBytes("test", Archive::Write({{"bomb", std::string(Archive::kMaxEntryBytes + 1, '\0')}}));
  EXPECT_THROW(archive->Read("bomb"), ContentError);
}

}  // namespace
}  // namespace tambrel
