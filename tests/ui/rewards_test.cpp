/*
 * Sets reward displays going and checks them both on the way and at rest: counters, the experience
 * gauge, flying icons, bouncing coins and the box animation. Small widgets are built from markup
 * by Make, larger ones come from sample screens or are shared instances. Each test starts an
 * animation, moves time to a chosen moment and reads values there, so the waits belong to the
 * durations passed in and must change with them.
 */
#include <map>

#include "engine/animation/skeleton.h"
#include "engine/assets/assets.h"
#include "engine/render/camera.h"
#include "engine/templates/templates.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "engine/widgets/slider.h"
#include "screens/shop/ui_popup_open_box.h"
#include "support/essentials.h"
#include "support/player_state.h"
#include "ui/box/ui_bounce_coin_maker.h"
#include "ui/box/ui_box_animation.h"
#include "ui/currency/ui_currency.h"
#include "ui/currency/ui_global_acquire_currency.h"
#include "ui/currency/ui_global_currency.h"
#include "ui/currency/ui_global_currency_exp_bar.h"

namespace tambrel {
namespace {

class Rewards : public EssentialsTest {
 protected:
  // The markup is mounted as a prefab and then made like any other template. In each use its root
  // element bears the name of T, and its children bear the names the widget looks for.
  template <class T>
  Ref<T> Make(std::string xml) {
    Assets::Current().MountFiles({{"Made.prefab", std::move(xml)}});
    return Templates::Instantiate<T>("Made");
  }
};

TEST_F(Rewards, TwoQuickAdditionsBothArrive) {
  const auto counter = Make<UICurrency>(R"(<UICurrency><label name="lblValue"/></UICurrency>)");
  counter->Init(1000);
  counter->AddToValue(100, 0.5f);
  driver->Wait(0.25f);
  // Half of the half second has passed, so half of the first 100 has been counted.
  EXPECT_NEAR(counter->nowValue, 1050, 5);
  // The second addition comes while the counter shows about 1050. It has to build on the first
  // one's goal of 1100; building on the number shown would end near 1150.
  counter->AddToValue(100, 0.5f);
  driver->Wait(0.6f);
  EXPECT_EQ(counter->lblValue->Text(), "1,200");
}

TEST_F(Rewards, TheGaugeFillsTheOldLevelBeforeTheNew) {
  // Each row gives a level, the experience it starts at and the experience it ends at.
  LoadRealTables({{"rankupreward", {"1|0|500", "2|500|1000", "3|1000|13500"}}});
  const auto bar = Make<UIGlobalCurrencyExpBar>(R"(
    <UIGlobalCurrencyExpBar>
      <use template="Common/Bar" name="sldExp"/><label name="lblLevel"/><label name="lblExpPercent"/>
    </UIGlobalCurrencyExpBar>)");
  const auto text = [&](const char* name) { return bar->GetNode().FindChild(name)->GetComponent<Label>()->Text(); };
  bar->StartRefreshExp(950, 1050, 0.5f);
  // A steady climb from 950 to 1050 would have reached 1030 by now and be in level 3. The gauge
  // should still be at the top of level 2.
  driver->Wait(0.4f);
  EXPECT_EQ(text("lblLevel"), "2");
  EXPECT_GT(bar->GetNode().GetComponentInChildren<Slider>()->Value(), 0.99f);
  driver->Wait(0.2f);
  EXPECT_EQ(text("lblLevel"), "3");
  // Both numbers count from the start of the level: 1050 - 1000 = 50 out of 13500 - 1000 = 12500,
  // which is shortened to 12.5k.
  EXPECT_EQ(text("lblExpPercent"), "50/12.5k");
  // Below ten thousand a number is written in plain digits.
  bar->RefreshExpGauge(0, 9999, 1500);
  EXPECT_EQ(text("lblExpPercent"), "1500/9999");
}

TEST_F(Rewards, IconsScatterFlyToTheirTargetAndTheOverlayClosesItself) {
  const auto overlay = UIGlobalAcquireCurrency::Instance();
  const auto icons = [&] { return overlay->GetNode().GetComponentsInChildren<Image>(); };
  overlay->Open({{"GOLD", 300, {0.5f, 0.5f, 0}, {0.8f, 0.9f, 0}}, {"RUBY", 10'000, {0.5f, 0.5f, 0}, {0.8f, 0.9f, 0}}});
  driver->Wait(0.3f);
  // The list is kept because the icons can no longer be found once they land, while their last
  // positions are still to be read.
  const auto flying = icons();
  EXPECT_EQ(flying.size(), 10 + 15);
  driver->Wait(1.3f);
  EXPECT_TRUE(icons().empty());
  for (const auto& icon : flying) {
    // Targets are given as parts of the view, so the world position is turned back through the
    // overlay's own camera.
    EXPECT_NEAR(overlay->GetCamera()->WorldToViewport(icon->GetNode().WorldPosition()).x, 0.8f, 0.001f);
  }
  driver->Wait(0.5f);
  EXPECT_FALSE(overlay->IsActivated());

  overlay->Open({{"KEYS", 45, {0.5f, 0.5f, 0}, {0.8f, 0.9f, 0}}});
  driver->Wait(0.3f);
  // An amount of 45 makes a single icon, so the number of icons does not simply follow the amount.
  // The assertion also guards the index below.
  ASSERT_EQ(icons().size(), 1);
  EXPECT_EQ(icons()[0]->SpriteName(), "Icon_Gold");
}

TEST_F(Rewards, KickedCoinsSettleFadeAndAreCountedIntoTheBar) {
  SignInSamplePlayer();
  driver->Show("Rewards/BounceCoinMaker");
  const auto maker = driver->Until("BounceCoinMaker")->GetComponent<UIBounceCoinMaker>();
  UIPopupOpenBox::Instance()->SetCamera(driver->Until("Showcase/Camera")->GetComponent<Camera>());
  // The bar opens with 1000, to which the 2345 coins are added later to make 3345.
  UIGlobalCurrency::Instance()->OpenWithOnlyTopUIAndWait(0, 0, 1000, 0);

  maker->Init({"GOLD", 2345}, {}, false);
  driver->Wait(0.2f);
  const auto coins = maker->GetNode().GetComponentsInChildren<Image>();
  std::map<float, int> sizes;
  for (const auto& coin : coins) {
    ++sizes[coin->GetNode().LocalScale().x];
    // The height belongs to the coin's parent node, while the image itself carries the size and
    // the fading.
    EXPECT_GT(coin->GetNode().Parent()->LocalPosition().y, 50);
  }
  // The sizes stand for hundreds, tens and ones: 23 large, 4 middling and 5 small coins make 2300
  // + 40 + 5 = 2345.
  EXPECT_EQ(sizes, (std::map<float, int>{{0.35f, 5}, {0.5f, 4}, {0.7f, 23}}));
  driver->Expect("objAcquireValue/lblValue", "+2,345");

  driver->Wait(1.8f);
  for (const auto& coin : coins) EXPECT_EQ(coin->Alpha(), 0);
  EXPECT_TRUE(std::ranges::any_of(UIGlobalCurrency::Instance()->GetNode().GetComponentsInChildren<UICurrency>(),
                                  [](const auto& counter) { return counter->nowValue == 3345; }));

  maker->Init({"RUBY", 3}, {}, false);
  driver->Wait(0.1f);
  // Three coins, not 35: the 32 of the first kick are no longer found after a new Init.
  EXPECT_EQ(maker->GetNode().GetComponentsInChildren<Image>().size(), 3);

  // A coin starts on the floor: one too slow to bounce hands off in the frame it starts.
  BounceCurrencyOptions slow;
  // Equal limits leave no room for chance in the starting speed.
  slow.minDy = slow.maxDy = 4;
  maker->Init({"GOLD", 1}, slow, false);
  driver->Step();
  driver->Step();
  const auto coin = maker->GetNode().GetComponentsInChildren<Image>().at(0);
  EXPECT_LT(coin->Alpha(), 1);
  EXPECT_EQ(coin->GetNode().Parent()->LocalPosition().y, 0);
}

TEST_F(Rewards, EveryBoxShowsAloneAndRestsAfterAKick) {
  SignInSamplePlayer().championshipLeague = 13;
  const auto box = Node::Create("box")->AddComponent<UIBoxAnimation>();
  Ref<Skeleton> firstOrdered;
  // The loop counts on the box types running from 0 without gaps, with Equipment as the last.
  for (int kind = 0; kind <= static_cast<int>(BoxType::Equipment); ++kind) {
    box->Init(static_cast<BoxType>(kind));
    if (!firstOrdered) firstOrdered = box->skelAni;
    // The box that took the first order takes every later one.
    box->SetSortingOrder(kind + 1);
    // Boxes shown earlier are kept but hidden, so only the current one is found here. ChildCount
    // at the end takes in the hidden ones too.
    ASSERT_EQ(box->GetNode().GetComponentsInChildren<Skeleton>().size(), 1);
    EXPECT_EQ(firstOrdered->sortingOrder, kind + 1);
    box->StartAnimation("mini_open", false);
    // The kick is over within this time, and the box should have gone back to idling by itself.
    driver->Wait(0.7f);
    EXPECT_EQ(box->skelAni->CurrentAnimation(), "idle");
  }
  box->Init(BoxType::Championship);
  EXPECT_EQ(box->skelAni->GetNode().Name(), "BOX_CHAMPIONSHIP_3");
  EXPECT_EQ(*box->skelAni->FindField("skin").As<std::string>(), "03");
  EXPECT_EQ(box->GetNode().ChildCount(), 11);
}

}  // namespace
}  // namespace tambrel
