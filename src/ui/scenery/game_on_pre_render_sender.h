#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/single_instance.h"

namespace tambrel {

// Calls its listeners just before the camera on its node draws. A scene has one; without it, adding does nothing.
class GameOnPreRenderSender final : public Component {
  COMPONENT(GameOnPreRenderSender, Component);

 public:
  static Ref<GameOnPreRenderSender> Instance() { return InstanceSlot<GameOnPreRenderSender>(); }

  // An operation of an object is listed once, however often it is added.
  template <std::derived_from<Component> T>
  static void AddOnPreRender(T* target, void (T::*operation)()) {
    Add({target, static_cast<Operation>(operation)});
  }
  template <std::derived_from<Component> T>
  static void RemoveOnPreRender(T* target, void (T::*operation)()) {
    Remove({target, static_cast<Operation>(operation)});
  }

  void OnCreate() override;

 private:
  using Operation = void (Component::*)();

  struct Listener {
    Ref<Component> target;
    Operation operation;

    bool operator==(const Listener&) const = default;
  };

  static void Add(const Listener& listener);
  static void Remove(const Listener& listener);
  void OnPreRender();

  std::vector<Listener> onRefreshPreRenders;
};

}  // namespace tambrel
