/*
 * Mounts small archives in an Assets store and checks the order of lookup, the sharing and release
 * of parsed assets, and the source named in errors. LoadLink builds chains of assets, each text
 * naming the next, so that one load runs inside the parse of another.
 */
#include "engine/assets/assets.h"

#include <gmock/gmock.h>

#include "engine/base/fault.h"

namespace tambrel {
namespace {

using testing::ElementsAre;
using testing::StrEq;
using testing::ThrowsMessage;

std::shared_ptr<Archive> ArchiveOf(const std::vector<ArchiveEntry>& files) {
  return Archive::FromBytes("test", Archive::Write(files));
}

// A parsed asset whose text names the one it holds on to.
struct Link {
  std::shared_ptr<const Link> next;
};

class AssetsTest : public testing::Test {
 protected:
  AssetsTest() { assets.SetBuiltIn(nullptr); }

  // A name with no file, such as end, gives null without calling the parser, which closes the
  // chain and keeps it out of parses.
  std::shared_ptr<const Link> LoadLink(std::string_view name) {
    return assets.Load<const Link>(name, [&](const std::string& next) {
      ++parses;
      return std::make_shared<Link>(LoadLink(next));
    });
  }

  Assets assets;
  int parses = 0;
};

TEST_F(AssetsTest, LooksInMountedThenBuiltInThenAsksTheSupplier) {
  assets.SetBuiltIn(ArchiveOf({{"a.txt", "built in"}, {"b.txt", "built in"}}));
  assets.SetSupplier([](std::string_view) { return ArchiveOf({{"b.txt", "supplied"}, {"c.txt", "supplied"}}); });
  const auto bundle = ArchiveOf({{"a.txt", "mounted"}, {"a.png", ""}});
  assets.Mount(bundle);

  EXPECT_EQ(assets.Read("a.txt"), "mounted");
  EXPECT_EQ(assets.Read("b.txt"), "built in");
  EXPECT_EQ(assets.Read("c.txt"), "supplied");
  EXPECT_FALSE(assets.Has("d.txt"));
  EXPECT_THAT(assets.List("", ".txt"), ElementsAre("a.txt", "b.txt"));
  assets.Unmount(bundle);
  EXPECT_EQ(assets.Read("a.txt"), "built in");
}

TEST_F(AssetsTest, ParsesOnceAndReleasesOnlyWhatNobodyHolds) {
  assets.MountFiles({{"a", "b"}, {"b", "c"}, {"c", "end"}});
  const std::weak_ptr<const Link> a = LoadLink("a");
  const std::weak_ptr<const Link> b = LoadLink("b");
  const auto c = LoadLink("c");
  EXPECT_EQ(parses, 3);

  assets.ReleaseUnused();
  // The cache alone holds a, and a holds b, so b can go only after a, within the same call.
  EXPECT_TRUE(a.expired() && b.expired());
  EXPECT_EQ(LoadLink("c"), c);
  assets.MountFiles({{"c", "other"}});
  // The old c is still held here, so a new parse cannot land at its address and the pointers must
  // differ.
  EXPECT_NE(LoadLink("c"), c);
}

TEST_F(AssetsTest, RefusesAssetsThatNeedEachOther) {
  assets.MountFiles({{"a", "b", "content/x/a"}, {"b", "a"}});
  EXPECT_THAT([&] { LoadLink("a"); }, ThrowsMessage<ContentError>(StrEq("content/x/a: depends on itself")));
  assets.MountFiles({{"b", "end"}});
  EXPECT_NE(LoadLink("a"), nullptr);
}

TEST_F(AssetsTest, ErrorsNameTheSourceAndItsLine) {
  assets.MountFiles({{"joined", "", "content/one\t1\ncontent/two\t10"}});
  const auto failOnLine = [&](int line) {
    return [&, line] {
      assets.Load<Link>(
          "joined", [&](const std::string&) -> std::shared_ptr<Link> { throw ContentError("joined", line, "bad"); });
    };
  };
  EXPECT_THAT(failOnLine(9), ThrowsMessage<ContentError>(StrEq("content/one:9: bad")));
  EXPECT_THAT(failOnLine(12), ThrowsMessage<ContentError>(StrEq("content/two:3: bad")));
}

}  // namespace
}  // namespace tambrel
