/*
 * Checks effects and scenery that are drawn among widgets: their draw order, clipping, shader
 * values and timed animations. The UiEffects tests run prefabs through the driver and read orders,
 * values handed to renderers, or the colours of a captured picture. The PixelTest cases build a
 * small scene from markup, draw it and look at single points or at the resulting order. Stage
 * animations depend on StageClock, a shared clock that the fixture moves forward by hand together
 * with the driver's frames.
 */
#include "engine/animation/animator.h"
#include "engine/effects/effect_renderer.h"
#include "engine/render/pixel_fixture.h"
#include "engine/widgets/image.h"
#include "engine/widgets/panel.h"
#include "engine/widgets/slider.h"
#include "run/stage/scenery/crystal_pin_wheel.h"
#include "run/stage/stage_clock.h"
#include "support/essentials.h"
#include "ui/clipping/particle_clipper.h"
#include "ui/development/test_components.h"
#include "ui/effects/gradation_text.h"
#include "ui/effects/order_changer_in_ui.h"
#include "ui/effects/ui_effect.h"
#include "ui/scenery/game_on_pre_render_sender.h"
#include "ui/scenery/skeleton_light.h"
#include "ui/scenery/under_ground_camera_effect_helper.h"
#include "ui/widgets/ui_widget_align_helper.h"
#include "ui/windows/ui_global_base.h"

namespace tambrel {
namespace {

class UiEffects : public EssentialsTest {
 protected:
  // Waits for the node to appear, then searches it and its children, so the component may sit
  // below the named node.
  template <class T>
  Ref<T> Find(std::string_view node) {
    return driver->Until(node)->GetComponentInChildren<T>();
  }
  // Reads what was handed to the renderer, not what ends up on the screen.
  float Value(std::string_view node, std::string_view name) {
    return Find<Renderer>(node)->shaderValues.GetFloat(name);
  }
  void RunStage(float seconds) {
    // Seconds are rounded to whole frames of 1/60: 0.1 gives 6 frames and 4.8 gives 288. The clock
    // moves before the step, so that the frame's updates already see the new time.
    for (int frames = std::lround(seconds * 60); frames > 0; --frames) {
      StageClock::Get().time += 1 / 60.0f;
      driver->Step();
    }
  }
};

TEST_F(UiEffects, ParticlesAreDrawnInsideAPopupAndUnderTheNext) {
  // The red particle is larger than the distance between the sampled points, so it would cover all
  // three if it were drawn last. Its effect names the plate as its target and the white square
  // follows in the same popup; the green square belongs to the second one.
  Assets::Current().MountFiles({{"Lower.prefab", R"(
    <UIGlobalBase with="panel">
      <image name="plate" sprite="Fill" size="400 400" color="0000FF"/>
      <UIEffect targetSprite="plate">
        <particles sprite="dot" color="FF0000" burst="1" life="60" size="300"/>
      </UIEffect>
      <image sprite="Fill" size="30 30" color="FFFFFF"/>
    </UIGlobalBase>)"},
                                {"Upper.prefab", R"(
    <UIGlobalBase with="panel"><image sprite="Fill" size="30 30" at="50 0" color="00FF00"/></UIGlobalBase>)"}});
  const auto lower = Templates::Instantiate<UIGlobalBase>("Lower", {}, false);
  lower->Open();
  lower->GetNode().GetComponentInChildren<UIEffect>()->StartEffect(true);
  Templates::Instantiate<UIGlobalBase>("Upper", {}, false)->Open();
  driver->Wait(0.1f);

  const Picture picture = driver->Capture();
  // Counts from the middle of the picture. At -56 only the plate and the particle lie there, at 0
  // the white square is added, and at 56 the second popup's green one.
  const auto colorAt = [&](int x) { return picture.At(640 + x, 360); };
  EXPECT_TRUE(colorAt(-56).r > 240 && colorAt(-56).b < 20) << "over its plate";
  // White and the blue plate are both strong in blue, the particle has none, so this fails if the
  // particle covers the square.
  EXPECT_GT(colorAt(0).b, 240) << "under the widget after that";
  EXPECT_TRUE(colorAt(56).g > 240 && colorAt(56).r < 20) << "under the next popup";
}

TEST_F(UiEffects, TheSampleWidgetsAnimateOrderAlignAndShare) {
  driver->Show("Samples/UIEffects");
  const auto banner = Find<UIGradationText>("banner");
  banner->SetText("Awake", true);
  banner->StartGradationEffect(false, 2);
  driver->Wait(1);
  EXPECT_NEAR(Find<Image>("dial")->fillAmount, 0.5f, 0.05f);
  EXPECT_NEAR(Find<Slider>("gauge")->Value(), 0.5f, 0.05f);
  EXPECT_NEAR(Value("textMesh", "_Progress"), 0.5f, 0.02f);
  EXPECT_GT(Find<Renderer>("textMesh")->Order(), Find<Widget>("btnShare")->Order());
  const Ref<Widget> lastOfPanel = banner->GetNode().GetComponentInParents<Panel>()->LastWidget();
  EXPECT_EQ(Find<Renderer>("textMesh")->Order().queue - lastOfPanel->Order().queue, 2)
      << "one past the first queue after the panel's own";
  EXPECT_GT(Find<Renderer>("clipped")->Order(), Find<Widget>("pane")->Order());
  EXPECT_GT(Find<Renderer>("renderers")->Order(), Find<Widget>("plate")->Order());
  // This renderer has to fit between two widgets: after the plate and before the gem.
  EXPECT_GT(Find<Renderer>("behind")->Order(), Find<Widget>("plate")->Order());
  EXPECT_LT(Find<Renderer>("behind")->Order(), Find<Widget>("gem")->Order());
  driver->Wait(1.5f);
  // After 2.5 seconds in all, the progress has begun anew: with a period of 2 seconds, the 0.5
  // left over give 0.5 / 2 = 0.25.
  EXPECT_NEAR(Value("textMesh", "_Progress"), 0.25f, 0.03f);

  const auto row = Find<UIWidgetAlignHelper>("price");
  const auto x = [&](int i) { return row->widgets[i]->GetNode().LocalPosition().x; };
  row->widgets[0]->SetWidth(100);
  row->widgets[1]->SetWidth(52);
  row->Reposition();
  // With a gap of 8 the row is 100 + 8 + 52 = 160 wide. Centred, it begins at -80, and the second
  // widget follows at -80 + 108 = 28.
  EXPECT_EQ(Vec2(x(0), x(1)), Vec2(-80, 28));
  row->Reposition(UIWidgetAlignHelper::Align::Right);
  // Aligned right, the row is built from its right end, so the second widget stands 108 to the
  // left of the first.
  EXPECT_EQ(Vec2(x(0), x(1)), Vec2(0, -108));

  driver->Tap("btnShare");
  driver->Until("btnShare");
  driver->UntilGone("showObjectList");
}

TEST_F(PixelTest, ClippersCutParticlesToAPanelAndASector) {
  const Ref<Node> scene = Show(R"(
    <panel clip="true" size="16 16" at="-16 0">
      <CustomClipAlpha><particles collection="Test" sprite="white" burst="1" life="9" size="30"/></CustomClipAlpha>
    </panel>
    <node at="16 0"><node>
      <ParticleClipper name="clipper" rotate="90" startAngle="360" endAngle="90" clipGradation="0">
        <sprite name="particleRemderers" collection="Test" sprite="white" shader="SectorClip"/>
      </ParticleClipper>
    </node></node>)");
  const auto clipper = scene->GetComponentInChildren<ParticleClipper>();
  clipper->Refresh();
  Draw();
  // The panel ends 8 from its centre and the particle 15. A point at 6 is inside both, and one at
  // 11 is inside the particle alone, so it must have been cut off.
  EXPECT_TRUE(Shows(-16, 6, 0xFFFFFF));
  EXPECT_FALSE(Shows(-16, 11, 0xFFFFFF));
  // Turned once, however deep it lies: the sector is the upper left quarter.
  EXPECT_TRUE(Shows(12, 4, 0xFFFFFF));
  for (const Vec2& place : {Vec2(20, 4), Vec2(20, -4), Vec2(12, -4)}) EXPECT_FALSE(Shows(place.x, place.y, 0xFFFFFF));

  // Switching the clipper off has to give back the quarters that it hid, not leave the last sector
  // in place.
  clipper->SetEnabled(false);
  Draw();
  EXPECT_TRUE(Shows(20, -4, 0xFFFFFF));
}

TEST_F(PixelTest, ParticlesOrderedByTheirPanelCountFromTheQueueAfterItsOwn) {
  using DIR = OrderChangerInUI::DIR;
  struct Case {
    DIR direction;
    int customRenderQueue;
    int placesFromLastWidget;
  };
  // The panel's own queues end at its last widget's; the next one is where the distance is counted from.
  constexpr Case kCases[] = {{DIR::UP, 0, 2}, {DIR::UP, 2, 4}, {DIR::DOWN, 0, 0}, {DIR::DOWN, 2, -2}};
  for (const Case& test : kCases) {
    // The markup's customRenderQueue of 9 is in none of the cases, so a result that still used it
    // would stand out. The last widget lies one node deeper, so nested widgets have to count as
    // well.
    const Ref<Node> scene = Show(R"(
      <panel sortingOrder="5">
        <image collection="Test" sprite="white" size="8 8"/>
        <node>
          <image name="last" collection="Test" sprite="white" size="8 8"/>
          <ParticleOrderChangerInUI isOnAwake="false" customRenderQueue="9">
            <particles collection="Test" sprite="white" burst="1" life="9" size="4"/>
          </ParticleOrderChangerInUI>
        </node>
      </panel>)");
    const auto changer = scene->GetComponentInChildren<ParticleOrderChangerInUI>();
    changer->direction = test.direction;
    changer->customRenderQueue = test.customRenderQueue;
    changer->ChangeOrderToTopFromUIPanel();
    const DrawOrder last = scene->GetComponentsInChildren<Widget>().back()->Order();
    const DrawOrder particles = changer->GetNode().GetComponentInChildren<EffectRenderer>()->Order();
    EXPECT_EQ(particles.queue - last.queue, test.placesFromLastWidget)
        << "custom " << test.customRenderQueue << (test.direction == DIR::UP ? " up" : " down");
    EXPECT_EQ(particles.sortingOrder, 5);
    // Removed before the next round, so that each case has its panel to itself.
    scene->Destroy();
  }
}

TEST_F(UiEffects, TheSampleSceneryFeedsItsShaders) {
  driver->Show("Samples/Scenery");
  driver->Wait(2);
  driver->Capture();
  EXPECT_EQ(Value("lit", "_SkeletonLightX"), -17);
  EXPECT_EQ(Value("lit", "_SkeletonLightX_Sub"), -11);
  EXPECT_EQ(Value("reflection", "_ReflectWorldPosYBottom"), -4);
  EXPECT_EQ(Value("radar", "_CenterX"), 12);
  EXPECT_EQ(Value("laser", "_Distance"), 7);
  EXPECT_NEAR(Value("sector", "_StartAngle"), 20, 4);
  EXPECT_NEAR(Value("bent", "_TargetX"), -4, 0.05f);
  // The third component of the _ST vector is the horizontal texture offset, which the scrolling
  // moves.
  EXPECT_NEAR(Find<Renderer>("scroller")->shaderValues.Find("_MainTex_ST")->value.z, 0.2f, 0.03f);

  const auto cut = Find<Renderer>("cut");
  EXPECT_EQ(cut->shaderValues.GetFloat("_IsUseClipPosX"), 1);
  driver->Until("cut")->SetActive(false);
  // The renderer was kept from before, so its value can still be read once the node is inactive.
  // Switching the node off has to reset the flag that it had set.
  EXPECT_EQ(cut->shaderValues.GetFloat("_IsUseClipPosX"), 0);

  const auto cave = Find<UnderGroundCameraEffectHelper>("cave");
  cave->Refresh(-20);
  EXPECT_FALSE(cave->IsActiveSelf());

  const auto timing = Find<TestScriptPerformance>("timing");
  timing->Update();
  EXPECT_EQ(timing->tmp0, timing->tmp1);

  // A second global light takes the place of the first, whose reference must then be empty. As the
  // new one is inactive, the lit renderer has to stop using a light.
  const Ref<SkeletonGlobalLight> first = SkeletonGlobalLight::GlobalLight();
  Node::Create("second")->AddComponent<SkeletonGlobalLight>()->SetActive(false);
  driver->Step();
  EXPECT_FALSE(first);
  EXPECT_EQ(Value("lit", "_IsUseLight"), 0);
}

TEST_F(PixelTest, APreRenderListenerIsCalledOnceAFrameUntilRemoved) {
  camera->GetNode().AddComponent<GameOnPreRenderSender>();
  // Disabled, so that its own update can't turn it; the angle then counts just the calls from the
  // sender.
  const auto rotator = Show(R"(<TestRotator rotateZ="60" enabled="false"/>)")->GetComponentInChildren<TestRotator>();
  GameOnPreRenderSender::AddOnPreRender(rotator.Get(), &TestRotator::Update);
  // The same listener is added twice on purpose. At 60 degrees a second one call in a frame of
  // 1/60 turns it by 1 degree, so the final angle would be 2 if it were called twice, or if it
  // were still called after its removal.
  GameOnPreRenderSender::AddOnPreRender(rotator.Get(), &TestRotator::Update);
  Draw();
  GameOnPreRenderSender::RemoveOnPreRender(rotator.Get(), &TestRotator::Update);
  Draw();
  EXPECT_NEAR(rotator->GetNode().LocalEuler().z, 1, 0.01f);
}

TEST_F(UiEffects, ThePortalTransformsSummonsAndPlaysTheBossResult) {
  driver->Show("Object/CrystalPinWheel");
  const auto portal = Find<CrystalPinWheel>("CrystalPinWheel");
  portal->InitCrystal();
  portal->AppearCrystal(1);
  RunStage(1);
  portal->TransformCrystal(3);
  RunStage(1.5f);
  EXPECT_EQ(portal->GetNowProtal()->CurrentClip(), "Step3");

  int opened = 0;
  portal->StartSummonBossAnimation([&] { ++opened; });
  // The opening brings on the callback given above, and within 6 frames the portal has to have
  // moved on to its idle clip.
  portal->SetAni_Open(true);
  RunStage(0.1f);
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(portal->nowAniIndex, CrystalPinWheel::Ani::OpenIdle);

  // Set before the result animation starts, which has the delay as part of its length.
  portal->SetDelay(0.5f);
  portal->StartBossResultAnimation();
  // Read before any frame runs, so the start itself has to set the unlocks: 9 is open and 10 is
  // not.
  EXPECT_TRUE(portal->GetUnlock(9) && !portal->GetUnlock(10));
  RunStage(4.8f);
  // The two checks enclose the end: the portal is still there after 4.8 seconds and has switched
  // itself off by 5.0.
  EXPECT_TRUE(portal->IsActiveSelf());
  RunStage(0.2f);
  EXPECT_FALSE(portal->IsActiveSelf());
}

}  // namespace
}  // namespace tambrel
