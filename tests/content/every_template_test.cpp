#include <gtest/gtest.h>

#include "engine/assets/assets.h"
#include "engine/base/files.h"
#include "engine/scene/world.h"
#include "engine/templates/templates.h"

namespace tambrel {
namespace {

// The packer knows none of the game's components. Here every field, node and event of every template must bind;
// one that does not is a fault, which names its file and line.
TEST(Content, EveryTemplateLoads) {
  constexpr std::string_view kEnding = ".prefab";
  const World world;
  Assets& assets = Assets::Current();
  for (const auto& file : std::filesystem::directory_iterator(ShareFolder() / "bundles")) {
    if (file.is_regular_file() && !file.path().has_extension()) assets.Mount(Archive::Open(file.path()));
  }

  const std::vector<std::string> names = assets.List("", kEnding);
  ASSERT_FALSE(names.empty());
  for (const std::string& name : names) {
    EXPECT_TRUE(Templates::Instantiate(name.substr(0, name.size() - kEnding.size()), {}, false)) << name;
  }
}

}  // namespace
}  // namespace tambrel
