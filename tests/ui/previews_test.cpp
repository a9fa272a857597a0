/*
 * Loads character previews into their various hosts and checks what they draw, play and pool. A
 * test makes a host on a bare node or from a template, loads an id into it, lets the driver move
 * time on, and then reads animation names, sorting orders, transforms or captured pixels. Loading
 * comes first, since the character that Playing and most checks reach for is there only after it.
 * The last tests turn to what stands beside the previews: the pool of render textures and the face
 * widget.
 */
#include <functional>

#include "core/web/state/object_base_data.h"
#include "engine/scene/time.h"
#include "engine/templates/templates.h"
#include "engine/widgets/image.h"
#include "engine/widgets/texture_image.h"
#include "run/runner/character_animation/character_animation.h"
#include "run/runner/previews/render_texture_manager.h"
#include "run/runner/previews/result_previews.h"
#include "run/runner/previews/ui_render_texture.h"
#include "screens/championship/ui_preview_championship_wating.h"
#include "screens/episode/ui_preview_dialogue.h"
#include "screens/lobby/camp/carousel_previews.h"
#include "screens/lobby/voices.h"
#include "screens/shop/shop_previews.h"
#include "support/essentials.h"
#include "support/player_state.h"
#include "ui/widgets/ui_face.h"

namespace tambrel {
namespace {

// How two screenshots differ within a box of pixels.
struct Change {
  int pixels = 0;
  int colourful = 0;  // Among those of the second that changed.
};

// The box leaves out its right column and bottom row, so 170 to 370 is 200 pixels wide. The order
// of the pictures matters for the colour count, which looks at the second alone.
Change Compare(const Picture& a, const Picture& b, int left, int top, int right, int bottom) {
  Change change;
  for (int y = top; y < bottom; ++y) {
    for (int x = left; x < right; ++x) {
      const Pixel p = a.At(x, y), q = b.At(x, y);
      // The three channel differences are added up before the limit: (100, 100, 100) against (104,
      // 104, 103) makes 11 and is passed over, while against (104, 104, 104) it makes 12 and
      // counts.
      if (std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) < 12) continue;
      ++change.pixels;
      // Colour is the gap between the strongest and the weakest channel. (200, 160, 140) has a gap
      // of 60 and adds one; a grey such as (90, 90, 90) has none and adds nothing.
      change.colourful += std::max({q.r, q.g, q.b}) - std::min({q.r, q.g, q.b}) > 50;
    }
  }
  return change;
}

class Previews : public EssentialsTest {
 protected:
  // The node gets the component and nothing else, so a test has to call LoadPreview before it asks
  // for a character.
  template <class T>
  Ref<T> Make() {
    return Node::Create("preview")->AddComponent<T>();
  }
  // It asks for the skeleton in use now, so it serves characters with a front skeleton and those
  // without one. Each step is dereferenced, so a character must be loaded.
  static std::string Playing(Ref<UIPreviewBase> preview) {
    return preview->CharAni()->GetNowSkelAni()->CurrentAnimation();
  }
};

TEST_F(Previews, OneStandsBetweenTwoWidgetsAndGreysBlursAndReflects) {
  driver->Show("Samples/Previews");
  driver->Wait(0.2f);
  // With time standing still the pose does not move, and the captures below differ just by what is
  // set between them.
  Time::SetScale(0);
  driver->Step();
  const auto racer = driver->Until("racer")->GetComponent<UIPreviewBattleResult>();
  const DrawOrder order = racer->CharAni()->skelAni_Front->Order();
  EXPECT_GT(order, driver->Until("plate")->GetComponent<Widget>()->Order());
  EXPECT_LT(order, driver->Until("ribbon")->GetComponentInChildren<Widget>()->Order());

  // Its feet are at the pixel (269, 450), and its reflection is gone 36 below.
  const Picture shown = driver->Capture();
  racer->SetBlur(1.5f);
  // The box ends at row 445, above the feet, which keeps the reflection out of the count.
  EXPECT_GT(Compare(shown, driver->Capture(), 170, 160, 370, 445).pixels, 500);
  racer->SetSaturation(true, 0.75f);
  // The blur is still on here. The greyed picture goes second because its colours are the ones to
  // be counted; a changed pixel with a gap above 50 would fail the next check but one.
  const Change greyed = Compare(shown, driver->Capture(), 170, 160, 370, 445);
  EXPECT_GT(greyed.pixels, 5000);
  EXPECT_EQ(greyed.colourful, 0);
  racer->Disable();
  const Picture without = driver->Capture();
  // The picture from before the blur is the one to compare with. Rows 455 to 479 lie within the
  // reflection, which ends at 450 + 36 = 486; from row 490 on, hiding the racer must change
  // nothing.
  EXPECT_GT(Compare(without, shown, 170, 455, 370, 480).pixels, 200);
  EXPECT_EQ(Compare(without, shown, 170, 490, 370, 580).pixels, 0);
}

TEST_F(Previews, GoingBackToAnIdLoadsNothingAndAnUnknownOneShowsNothing) {
  const auto preview = Make<UIPreviewBase>();
  preview->LoadPreview("C001_C1", true, {});
  const Ref<CharacterAnimation> first = preview->CharAni();
  // This id is drawn by its front skeleton and leaves skelAni empty, unlike P001_C1, whose skelAni
  // is used further down.
  EXPECT_FALSE(first->skelAni);
  preview->SetSortingOrder(4, true);
  // From a base order of 4 the reflection lands one higher, and maxOrder comes out one above that.
  EXPECT_EQ(preview->ReflectedCharAni()->skelAni_Front->sortingOrder, 5);
  EXPECT_EQ(preview->maxOrder, 6);

  preview->LoadPreview("P001_C1", false, {});
  // The earlier character is hidden rather than destroyed, which is what lets the same object come
  // back below.
  EXPECT_FALSE(first->IsActiveSelf());
  preview->LoadPreview("C001_C1", false, {});
  EXPECT_EQ(preview->CharAni(), first);
  EXPECT_FALSE(preview->ReflectedCharAni());
  // Two ids were loaded, one of them with a reflection. Loading C001_C1 afresh on the way back
  // would push the count past three.
  EXPECT_EQ(preview->GetNode().ChildCount(), 3);

  preview->LoadPreview("X999", true, {});
  // Starting the default animation has to do no harm when the id brought no character.
  preview->StartDefaultAnimation();
  driver->Step();
  EXPECT_TRUE(preview->GetNode().GetComponentsInChildren<Renderer>().empty());
}

TEST_F(Previews, ACampSlotShowsItsBadgeAndReactsOnce) {
  // This is the player's own record. The slot reads it again at each RefreshBadge, so changing its
  // fields is enough to change the badge.
  const auto object = SignInSamplePlayer().GetObjectData("C001_C1");
  const auto slot = Templates::Instantiate<UIPreviewCamp>("Previews/Camp");
  // The names of all badges showing are strung together, so two at once would spoil the comparison
  // as surely as a wrong one.
  const auto badges = [&] {
    slot->RefreshBadge();
    std::string shown;
    for (const auto& badge : slot->GetNode().FindChild("objBage")->Children()) {
      if (badge->IsActiveSelf()) shown += badge->Name();
    }
    return shown;
  };
  slot->GetNode().SetLocalScale(Vec3(1.26f));
  slot->LoadPreview("C001_C1", true, false);
  EXPECT_EQ(slot->minOrder, 12);

  object->cardCount = 0;
  EXPECT_EQ(badges(), "");
  object->cardCount = 100'000;
  EXPECT_EQ(badges(), "sprLevelUp");
  // The 100,000 cards are still there, so the new badge has to win over the level-up badge.
  object->isOpen = false;
  EXPECT_EQ(badges(), "sprNew");
  // The top level hides both badges, though the object is still not open and still has its cards.
  object->level = ObjectBaseData::GetMaxLevel();
  EXPECT_EQ(badges(), "");

  slot->StartSelectAnimation();
  EXPECT_EQ(Playing(slot), "front_reaction_2");
  // The reaction plays once and the slot falls back to idling without being told.
  driver->Wait(2);
  EXPECT_EQ(Playing(slot), "front_idle");
}

TEST_F(Previews, EachEmotionInTheWaitingRoomSwellsShowsItsBubbleAndShrinksBack) {
  const auto preview = Make<UIPreviewChampionshipWating>();
  preview->LoadPreview("C005_C1", false);
  // The second round shows that the first one left the scale, the bubble and its clock ready to
  // start over.
  for (int round = 0; round < 2; ++round) {
    preview->StartAnimation("front_emotion_curious", false);
    driver->Wait(0.5f);
    EXPECT_EQ(preview->GetNode().LocalScale().x, 40);
    const auto emoticon = preview->GetNode().FindChild("Emoticon")->GetComponent<CharacterAnimation>();
    EXPECT_TRUE(emoticon->IsActiveSelf());
    // After half a second the bubble's own clock stands near 0.35, so it started about 0.15
    // seconds after the emotion.
    EXPECT_NEAR(emoticon->GetAniTime(), 0.35f, 0.05f);
    driver->Wait(2);
    // Scale 20 is the resting size, and the 40 above is twice that.
    EXPECT_EQ(preview->GetNode().LocalScale().x, 20);
    EXPECT_FALSE(emoticon->IsActiveSelf());
  }
}

TEST_F(Previews, ASpeakerIsPlacedTurnedAndGivenItsVoice) {
  const auto speaker = Make<UIPreviewDialogue>();
  speaker->LoadPreview("P001_C1", 0);
  speaker->SetDir(-1);
  EXPECT_EQ(speaker->CharAni()->GetNode().LocalPosition(), Vec3(0, 3.5f, -1));
  // Turning mirrors the skeleton's node through a negative x scale; the character's own node keeps
  // its place.
  EXPECT_EQ(speaker->CharAni()->skelAni->GetNode().LocalScale().x, -1);
  speaker->StartAnimation("idle_reaction", false);
  driver->Wait(4);
  EXPECT_EQ(Playing(speaker), "idle");

  // The group's number need not match the one in the id, so it can't be built from the id: NPC_5
  // sighs with an NPC01 group. A pair that has no voice gives an empty name.
  EXPECT_EQ(NpcVoiceGroup("NPC_5", "big_sigh"), "NPC01_SIGH");
  EXPECT_EQ(NpcVoiceGroup("NPC_2", "awkward"), "NPC02_IDLE");
  EXPECT_EQ(NpcVoiceGroup("NPC_3", "happy"), "");
}

TEST_F(Previews, EachHostIdlesInItsOwnWayAndComesBackFromAReaction) {
  struct Case {
    const char* host;
    // Each host has its own LoadPreview with its own parameters, so every case wraps the making
    // and loading and hands back the base type.
    std::function<Ref<UIPreviewBase>()> load;
    std::string_view idle;
    // It takes the base type, and a case that needs more casts down to the type its own load made.
    // The two must be kept in step.
    std::function<void(UIPreviewBase&)> react;
    std::string_view reaction;
    std::string_view after;
  };
  // The name is held as a view, which is fine for the literals passed here; a temporary string
  // would be gone by the time of the call.
  const auto reaction = [](std::string_view name) {
    return [name](UIPreviewBase& preview) { preview.StartAnimation(name, false); };
  };
  const Case cases[] = {
      {"open box",
       [&] {
         const auto preview = Make<UIPreviewOpenBox>();
         preview->LoadPreview("C002_C1");
         return preview;
       },
       "front_idle", [](UIPreviewBase& preview) { static_cast<UIPreviewOpenBox&>(preview).KickBox(); },
       "front_openbox_02", "front_idle"},
      {"select box",
       [&] {
         const auto preview = Make<UIPreviewShopSelectBox>();
         preview->LoadPreview("C001_C1");
         return preview;
       },
       "front_idle",
       [](UIPreviewBase& preview) {
         static_cast<UIPreviewShopSelectBox&>(preview).StartEmoticonAnimation("front_emotion_happy");
       },
       "front_emotion_happy", "front_idle"},
      {"card picture",
       [&] {
         const auto preview = Make<UIPreviewRenderTexture>();
         preview->LoadPreview("C001_C1", false);
         return preview;
       },
       "front_idle", reaction("front_reaction_1"), "front_reaction_1", "front_idle"},
      {"guild fairy",
       [&] {
         const auto preview = Make<UIPreviewGuildFairy>();
         preview->LoadPreview("P001_C1");
         return preview;
       },
       "idle", reaction("idle_reaction"), "idle_reaction", "idle"},
      // The shop's keeper goes back to the shop's own idling, whichever idling it began with.
      {"shop",
       [&] {
         const auto preview = Make<UIPreviewShop>();
         preview->LoadPreview("P001_C1");
         return preview;
       },
       "idle", reaction("idle_reaction"), "idle_reaction", "idle_shop"},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.host);
    const Ref<UIPreviewBase> preview = each.load();
    // Playing dereferences the character, so a failed load has to end the test here.
    ASSERT_TRUE(preview->CharAni());
    EXPECT_EQ(Playing(preview), each.idle);
    each.react(*preview);
    EXPECT_EQ(Playing(preview), each.reaction);
    driver->Wait(2);
    EXPECT_EQ(Playing(preview), each.after);
    // The host goes at once, so the next one starts without it in the scene.
    preview->GetNode().DestroyNow();
  }

  const auto episode = Make<UIPreviewEpisodeResult>();
  episode->LoadPreview("P001_C1");
  EXPECT_EQ(Playing(episode), "idle");
  // An empty id switches off the whole preview, not just its character.
  episode->LoadPreview("");
  EXPECT_FALSE(episode->IsActiveSelf());
}

TEST_F(Previews, ACardsTextureShowsTheCharacter) {
  driver->Show("Common/Portrait");
  const auto picture = driver->Until("Portrait")->GetComponentInChildren<TextureImage>();
  const Picture empty = driver->Capture();
  picture->texture = RenderTextureManager::Instance()->GetRenderTexture("C001_C1", "CARD", false, false);
  // The new texture needs a frame to reach the screen before the capture.
  driver->Step();
  const Picture filled = driver->Capture();
  // The first box is the portrait's, 100 by 100, of which more than a tenth must change. The
  // second is the upper 300 rows of the screen, where nothing may.
  EXPECT_GT(Compare(empty, filled, 590, 310, 690, 410).pixels, 1000);
  EXPECT_EQ(Compare(empty, filled, 0, 0, 1280, 300).pixels, 0);
}

TEST_F(Previews, ViewsArePooledByIdAndUseAndStandApartUntilCleanedUp) {
  const Ref<RenderTextureManager> views = RenderTextureManager::Instance();
  const auto place = [](const Ref<UIRenderTexture>& view) {
    return std::pair(view->GetNode().Name(), view->GetNode().LocalPosition());
  };
  const auto first = views->GetRenderTexture("C001_C1", "CARD");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(views->GetRenderTexture("C001_C1", "CARD"), first);
  // The use has to match exactly, case included.
  for (const char* unknown : {"card", "CARDS", ""}) EXPECT_EQ(views->GetRenderTexture("C003", unknown), nullptr);
  EXPECT_EQ(place(views->GetUIRenderTexture("C001_C1")), std::pair(std::string("0_UIRenderTexture: C001_C1"), Vec3(0)));
  // The number in the name counts the views of one kind, and each stands 3 lower than the last:
  // number 0 at y 0, number 1 at y -3. This keeps them out of each other's pictures.
  EXPECT_EQ(place(views->GetUIRenderTexture("C002")),
            std::pair(std::string("1_UIRenderTexture: C002"), Vec3(0, -3, 0)));
  // Unlock and costume views are counted apart, each from 0, even for an id that already has a
  // plain view.
  EXPECT_EQ(views->GetUnlockUIRenderTexture("C001_C1")->GetNode().Name(), "0_Unlock_UIRenderTexture: C001_C1");
  EXPECT_EQ(views->GetCostumeUIRenderTexture("C002")->GetNode().Name(), "0_Costume_UIRenderTexture: C002");

  views->CleanUpRenderTextures();
  driver->Step();
  // C002 had number 1 before. Getting 0 shows that the old view was dropped and the count began
  // again.
  EXPECT_EQ(views->GetUIRenderTexture("C002")->GetNode().Name(), "0_UIRenderTexture: C002");
}

TEST_F(Previews, AFaceTrustsOnlyWebAddressesAndPlainIds) {
  const auto face = Templates::Instantiate<UIFace>("Common/Face");
  const Ref<Node> portrait = face->GetNode().FindChild("uiTexture");
  const Ref<Node> nobody = face->GetNode().FindChild("sprNobody");
  // The portrait is showing when the loop below begins, so its first value also has to take a
  // portrait away again.
  face->SetData("C001_C1", "");
  EXPECT_TRUE(portrait->IsActiveSelf());
  EXPECT_FALSE(nobody->IsActiveSelf());
  // The back, the stand-in and the frame.
  for (const char* value : {"N", "", "C/../../Logo/Tambrel", "file:///etc/http", "../NPC_1"}) {
    // One of these values has "http" in the middle and another ends like a plain id, so neither a
    // search for the word nor a look at the ending would be enough to turn them down.
    face->SetData(value, "");
    EXPECT_EQ(face->GetNode().GetComponentsInChildren<Widget>().size(), 3) << value;
    EXPECT_TRUE(nobody->IsActiveSelf()) << value;
  }
}

}  // namespace
}  // namespace tambrel
