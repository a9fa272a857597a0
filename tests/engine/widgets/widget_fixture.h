#pragma once

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "engine/assets/assets.h"
#include "engine/input/input.h"
#include "engine/scene/screen.h"
#include "engine/scene/world.h"
#include "engine/templates/templates.h"
#include "engine/widgets/box_collider.h"
#include "engine/widgets/pointer_listener.h"
#include "engine/widgets/pointer_router.h"

namespace tambrel {

// A UI root with one camera, on a screen of one pixel for each unit. Points are given from the screen's centre.
class WidgetTest : public testing::Test {
 protected:
  WidgetTest() { Screen::SetSize(1136, 640); }

  // The nodes are written as in a template. What their colliders hear is noted in `heard`.
  void Show(std::string_view nodes) {
    Assets::Current().MountFiles({{"Shown.prefab", fmt::format("<root><camera/>{}</root>", nodes)}});
    root = Templates::Instantiate("Shown");
    for (const auto& collider : root->GetComponentsInChildren<BoxCollider>(Search::IncludeInactive)) {
      PointerListener& listener = PointerListener::Of(collider->GetNode());
      listener.onPress = [this](Ref<Node> node, bool pressed) { heard += (pressed ? "+" : "-") + node->Name() + " "; };
      listener.onClick = [this](Ref<Node> node) { heard += "!" + node->Name() + " "; };
    }
    Run(1);
  }

  Node& Find(std::string_view name) const { return *root->FindDescendant(name); }
  template <class T>
  T& Find(std::string_view name) const {
    return *Find(name).GetComponent<T>();
  }
  Vec2 PositionOf(std::string_view name) const { return Find(name).LocalPosition(); }

  void Run(int frames) {
    for (; frames > 0; --frames) {
      world.BeginFrame(1.0f / 60);
      Input::BeginFrame();
      PointerRouter::RouteEvents();
      world.Simulate();
      world.EndFrame();
    }
  }

  static Vec2 Pixel(Vec2 point) { return point + Screen::Size() * 0.5f; }
  void Send(InputEvent event) {
    Input::Post(std::move(event));
    Run(1);
  }
  void Press(Vec2 point, int id = 1) { Send(PointerEvent{PointerEvent::Type::Press, id, Pixel(point)}); }
  void Move(Vec2 point, int id = 1) { Send(PointerEvent{PointerEvent::Type::Move, id, Pixel(point)}); }
  void Release(Vec2 point, int id = 1) { Send(PointerEvent{PointerEvent::Type::Release, id, Pixel(point)}); }
  void Tap(Vec2 point) {
    Press(point);
    Release(point);
  }
  // Moves for `frames` frames, keeps still for `pause` more, and lets go.
  void Drag(Vec2 from, Vec2 to, int frames, int pause) {
    Press(from);
    for (int i = 1; i <= frames; ++i) Move(Lerp(from, to, static_cast<float>(i) / frames));
    Run(pause);
    Release(to);
  }

  static std::string HitAt(Vec2 point) {
    const PointerHit hit = PointerRouter::HitTest(Pixel(point));
    return hit ? hit.collider->GetNode().Name() : "";
  }
  std::string TakeHeard() { return std::exchange(heard, {}); }

  std::string heard;
  World world;
  Ref<Node> root;
};

}  // namespace tambrel
