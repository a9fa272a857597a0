/*
 * Runs sprites and their frame clips against two small atlases, which the fixture writes out and
 * mounts as files. A sprite's area is its size divided by the atlas's art units per unit, placed
 * around its pivot. As the world steps, a playing clip turns its time into a frame and sets that
 * frame's name on the sprite. Unknown names become faults that TakeFaults hands over, while a
 * broken atlas file throws.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <stdexcept>

#include "engine/assets/assets.h"
#include "engine/base/fault.h"
#include "engine/render/animated_sprite.h"
#include "engine/scene/world.h"

namespace tambrel {
namespace {

class SpriteTest : public testing::Test {
 protected:
  SpriteTest() {
    Atlas atlas{.pageCount = 1, .artUnitsPerUnit = 20};
    // These three share one size and pivot, so a and b cover the same area. The quoted name must
    // survive being written to the atlas file and read back, or the burst clip would not find its
    // last frame.
    for (const char* name : {"a", "b", "with \"quotes\""}) {
      atlas.sprites.push_back({.name = name, .uv = kWholeTexture, .size = {40, 20}, .pivot = {0.25f, 0}});
    }
    atlas.sprites.push_back({.name = "tall", .uv = kWholeTexture, .size = {20, 60}, .pivot = {0.5f, 0.5f}});
    atlas.clips = {{"spin", 10, true, {"a", "b"}}, {"burst", 10, false, {"b", "with \"quotes\""}}};
    Atlas coarse{.pageCount = 1, .artUnitsPerUnit = 10};
    coarse.sprites.push_back({.name = "a", .uv = kWholeTexture, .size = {40, 20}, .pivot = {0, 1}});
    Assets::Current().MountFiles({{"Items.atlas", WriteAtlas(atlas)}, {"Coarse.atlas", WriteAtlas(coarse)}});
    sprite->SetSprite(SpriteCollection::Load("Items"), "a");
  }

  World world;
  Ref<AnimatedSprite> sprite = Node::Create("item")->AddComponent<AnimatedSprite>();
};

TEST_F(SpriteTest, CoversItsNaturalSizeAroundItsPivot) {
  // 40 by 20 art units at 20 per unit make 2 by 1. The pivot at a quarter of the width leaves 0.5
  // to its left and 1.5 to its right; flipX mirrors this about the pivot, so the two swap.
  EXPECT_EQ(sprite->Area(), (Rect{{-0.5f, 0}, {1.5f, 1}}));
  sprite->flipX = true;
  EXPECT_EQ(sprite->Area(), (Rect{{-1.5f, 0}, {0.5f, 1}}));
}

// The steps run in order on one sprite, each starting from what the last one left. In Coarse the
// same 40 by 20 at 10 per unit make 4 by 2, and the pivot (0, 1) puts them at x 0 to 4 and y -2 to
// 0.
TEST_F(SpriteTest, ItsAreaFollowsEachWayOfNamingAnotherSprite) {
  const struct {
    const char* change;
    std::function<void()> make;
    Rect area;
  } kSteps[] = {
      {"another sprite", [&] { sprite->SetSprite("tall"); }, {{-0.5f, -1.5f}, {0.5f, 1.5f}}},
      {"another collection", [&] { sprite->SetSprite(SpriteCollection::Load("Coarse"), "a"); }, {{0, -2}, {4, 0}}},
      {"the fields written",
       [&] {
         *sprite->FindField("collection").As<SpriteCollectionPtr>() = SpriteCollection::Load("Items");
         *sprite->FindField("sprite").As<std::string>() = "tall";
         // Writing through the fields bypasses SetSprite, so the sprite has to be told before its
         // area is read.
         sprite->OnFieldsChanged();
       },
       {{-0.5f, -1.5f}, {0.5f, 1.5f}}},
      {"no sprite", [&] { sprite->SetSprite(""); }, {}},
      {"a sprite again", [&] { sprite->SetSprite("a"); }, {{-0.5f, 0}, {1.5f, 1}}},
  };
  for (const auto& step : kSteps) {
    step.make();
    EXPECT_EQ(sprite->Area(), step.area) << step.change;
    const std::optional<Bounds> bounds = sprite->WorldBounds();
    EXPECT_EQ(bounds.has_value(), step.area.Width() > 0) << step.change;
    if (bounds) EXPECT_EQ(Vec2(bounds->Size()), step.area.Size()) << step.change;
  }
  const Ref<Sprite> clone = sprite->GetNode().Clone()->GetComponent<Sprite>();
  EXPECT_EQ(clone->Area(), sprite->Area());
}

TEST_F(SpriteTest, ALoopingClipWrapsItsStartTimeAndPlaysOnInAClone) {
  // spin has two frames at 10 a second and so lasts 0.2 s. -20.05 wraps to 0.15, which lies in the
  // second frame, b.
  sprite->Play("spin", -20.05f);
  EXPECT_NEAR(sprite->ClipTime(), 0.15f, 1e-4f);
  EXPECT_EQ(sprite->SpriteName(), "b");
  const Ref<AnimatedSprite> clone = sprite->GetNode().Clone()->GetComponent<AnimatedSprite>();
  world.Step(0.11f);
  EXPECT_EQ(sprite->SpriteName(), "a");
  // The original went from 0.15 to 0.26, which wraps to 0.06 and shows a. A clone that had taken
  // over the 0.15 would show a too; counted from the clip's start, 0.11 falls in b.
  EXPECT_EQ(clone->SpriteName(), "b");
}

TEST_F(SpriteTest, AClipShowsItsFrameAgainAfterEachWayOfNamingAnotherSprite) {
  const struct {
    const char* change;
    std::function<void()> make;
  } kChanges[] = {
      {"another sprite", [&] { sprite->SetSprite("tall"); }},
      {"no sprite", [&] { sprite->SetSprite(""); }},
      {"the name written",
       [&] {
         *sprite->FindField("sprite").As<std::string>() = "tall";
         sprite->OnFieldsChanged();
       }},
  };
  // Three rounds of two 0.01 s steps come to 0.06 s, short of the 0.1 s at which the clip would
  // change its frame by itself.
  sprite->Play("spin");
  for (const auto& change : kChanges) {
    world.Step(0.01f);
    change.make();
    // Still within the clip's first frame, so only the name that was set in between makes it set one.
    world.Step(0.01f);
    EXPECT_EQ(sprite->SpriteName(), "a") << change.change;
    EXPECT_EQ(sprite->Area(), (Rect{{-0.5f, 0}, {1.5f, 1}})) << change.change;
  }
}

TEST_F(SpriteTest, AClipFindsItsFramesInTheCollectionThatTheSpriteHasNow) {
  sprite->Play("spin");
  world.Step(0.1f);
  world.Step(0.1f);
  EXPECT_EQ(sprite->SpriteName(), "a");
  sprite->SetSprite(SpriteCollection::Load("Coarse"), "a");
  world.Step(0.1f);
  EXPECT_EQ(sprite->SpriteName(), "b");
  // Coarse has no b, so the sprite carries a name without a frame and one fault is reported. The
  // clip plays on and finds a in Coarse at the next step.
  EXPECT_EQ(sprite->Frame(), nullptr);
  EXPECT_THAT(TakeFaults(), testing::SizeIs(1));
  world.Step(0.1f);
  EXPECT_EQ(sprite->Area(), (Rect{{0, -2}, {4, 0}}));
  sprite->SetSprite(SpriteCollection::Load("Items"), "a");
  world.Step(0.1f);
  EXPECT_EQ(sprite->Area(), (Rect{{-0.5f, 0}, {1.5f, 1}}));
}

TEST_F(SpriteTest, AClipThatEndsHoldsItsLastFrameAndCompletesOnce) {
  int completions = 0;
  sprite->onComplete = [&] { ++completions; };
  sprite->Play("burst");
  world.Run(1);
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(sprite->IsPlaying());
  EXPECT_EQ(sprite->SpriteName(), "with \"quotes\"");
}

TEST_F(SpriteTest, UnknownNamesAreReportedAndEmptyOnesAreNot) {
  sprite->Play("");
  sprite->SetSprite("");
  EXPECT_THAT(TakeFaults(), testing::IsEmpty());
  sprite->Play("nothing");
  sprite->SetSprite("nobody");
  EXPECT_FALSE(sprite->WorldBounds());
  EXPECT_THAT(TakeFaults(), testing::SizeIs(2));
}

TEST_F(SpriteTest, PagesComeInTheCurrentQualityWithTheirSizeKnown) {
  Assets::Current().MountFiles(
      {{"Items_HQ_0.png", Picture(8, 4).EncodePng()}, {"Items_LQ_0.png", Picture(4, 2).EncodePng()}});
  Assets::Current().SetQuality(Quality::Low);
  // HasPage only tells whether a page is there; it is Page that loads one, in the quality set by
  // then.
  EXPECT_FALSE(sprite->Collection()->HasPage(0));
  EXPECT_EQ(sprite->Collection()->Page(0)->Size(), Vec2(4, 2));
}

TEST_F(SpriteTest, APageSetOverTheLoadedOneIsTheOneDrawn) {
  Assets::Current().MountFiles({{"Items_HQ_0.png", Picture(8, 4).EncodePng()}});
  SpriteCollection& collection = *sprite->Collection();
  const Texture* loaded = collection.Page(0);
  ASSERT_TRUE(loaded);
  const TexturePtr other = Texture::FromPicture("other", Picture(2, 2));
  collection.SetPage(0, other);
  EXPECT_EQ(collection.Page(0), other.get());
  // Null takes the replacement away, and the next call to Page loads the file again, hence 8 by 4.
  collection.SetPage(0, nullptr);
  EXPECT_FALSE(collection.HasPage(0));
  EXPECT_EQ(collection.Page(0)->Size(), Vec2(8, 4));
  EXPECT_THAT([&] { collection.Page(1); }, testing::Throws<std::out_of_range>());
}

TEST(Atlas, ABrokenFileIsRefusedWithItsLine) {
  for (const char* record : {"sprite a 1 0 0 1 1 8 8 0 0 0 0 0 0", "sprite a 0 0 0 1 1 0 8 0 0 0 0 0 0", "sprite a 0",
                             "clip spin 10 1 unknown", "clip spin 10 1", "atlas 0 1"}) {
    EXPECT_THAT([&] { ReadAtlas("X.atlas", std::string("atlas 1 1\n") + record); },
                testing::ThrowsMessage<ContentError>(testing::StartsWith("X.atlas:2:")))
        << record;
  }
}

}  // namespace
}  // namespace tambrel
