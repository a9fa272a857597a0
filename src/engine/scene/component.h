#pragma once

#include <string_view>

#include "engine/scene/callback.h"
#include "engine/scene/component_type.h"
#include "engine/scene/node.h"
#include "engine/scene/ref.h"
#include "engine/scene/task.h"

namespace tambrel {

struct XmlElement;

// Behaviour or looks attached to a node. A component class is declared like this:
//
//   class Door final : public Component {             DEFINE_COMPONENT(Door) {
//     COMPONENT(Door, Component);                       FIELDS(sprLeaf, openSeconds);
//    public:                                            OPTIONAL_FIELDS(lblSign);
//     void OnCreate() override;                         EVENTS(OnOpened);
//     …                                               }
//
// Fields are what a template sets and a clone copies; everything else starts at its default in a clone. The references
// among FIELDS must be bound by the template, those among OPTIONAL_FIELDS may be. Events are the operations that
// animation clips may call; they take nothing, or one value.
class Component : public Object {
 public:
  using Self = Component;

  Node& GetNode() const { return *attachedNode; }
  template <class T>
  Ref<T> GetComponent() const {
    return attachedNode->GetComponent<T>();
  }

  // These three concern the whole node.
  void SetActive(bool active) { attachedNode->SetActive(active); }
  bool IsActiveSelf() const { return attachedNode->IsActiveSelf(); }
  bool IsActiveInHierarchy() const { return attachedNode->IsActiveInHierarchy(); }

  // A disabled component gets no per-frame hooks. Its tasks go on.
  void SetEnabled(bool enabled);
  bool IsEnabled() const { return enabledSelf; }
  // True between OnEnable and OnDisable.
  bool IsActiveAndEnabled() const { return live; }

  // Runs the task's first step before it returns. The task ends when the node is deactivated or destroyed; on an
  // inactive node it never starts.
  TaskHandle StartTask(Task task);
  void StopAllTasks() { ++taskEpoch; }
  // Calls after so many scaled seconds, whether or not the node is active then.
  TaskHandle CallAfter(float seconds, Callback<> action);
  void CancelDelayedCalls() { ++delayedCallEpoch; }

  virtual const ComponentType& GetComponentType() const = 0;
  const ComponentMembers& GetMembers() const;
  // Whoever writes through the field calls OnFieldsChanged afterwards.
  Field FindField(std::string_view name);
  bool HasEvent(std::string_view name) const;
  // Returns false when the class has no such event.
  bool RaiseEvent(std::string_view name, std::string_view argument = {});

  // Once, inside the call that first makes the node active. Parents come before their children.
  virtual void OnCreate() {}
  // Inside the call that causes them.
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  // Once, before the first per-frame hook.
  virtual void OnStart() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  // After updates and tasks: for the components that pose things.
  virtual void Animate() {}
  virtual void LateUpdate() {}
  // Only after an OnCreate. References to the dying subtree still hold.
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}
  // The node, or one above it, has another parent or another place among its siblings. Inactive nodes hear it too.
  virtual void OnHierarchyChanged() {}
  // A template, a clone or a clip has written fields directly.
  virtual void OnFieldsChanged() {}
  // Offers a child element of the template that is no node, such as a clip. What is taken belongs in a field.
  virtual bool ReadElement(const XmlElement& /*element*/) { return false; }
  // Once for each template that holds the component, with all fields bound. Throw to refuse the template: the loader
  // adds the file and the line.
  virtual void CheckContent() {}

 protected:
  virtual void DescribeMembers(ComponentMembers&) {}

 private:
  friend class Node;
  friend class Schedule;
  friend struct TaskRun;

  // Calls whichever of OnCreate, OnEnable and OnDisable are due. The hooks may change what is due.
  void CatchUp();
  void RunHook(void (Component::*hook)());

  // Beside the object's own header, so that the schedule's walk finds the flag on the line it calls through.
  bool live = false;
  bool enabledSelf = true;
  bool wasCreated = false;
  bool wasStarted = false;
  uint8_t scheduledPhases = 0;
  Node* attachedNode = nullptr;
  uint32_t taskEpoch = 0;
  uint32_t delayedCallEpoch = 0;
};

namespace component_detail {

template <class T>
constexpr ComponentType::Factory FactoryOf() {
  if constexpr (std::is_abstract_v<T>) {
    return nullptr;
  } else {
    return []() -> std::unique_ptr<Component> { return std::make_unique<T>(); };
  }
}

// A class is stepped only in the phases whose hook it, or a base of it, overrides.
template <class T>
constexpr unsigned PhasesOf() {
  using Idle = void (Component::*)();
  return !requires { requires std::same_as<decltype(&T::FixedUpdate), Idle>; } << 0 |
         !requires { requires std::same_as<decltype(&T::Update), Idle>; } << 1 |
         !requires { requires std::same_as<decltype(&T::Animate), Idle>; } << 2 |
         !requires { requires std::same_as<decltype(&T::LateUpdate), Idle>; } << 3;
}

template <class T, class Owner>
void Raise(T& component, void (Owner::*event)(), std::string_view) {
  (component.*event)();
}

template <class T, class Owner, class Argument>
void Raise(T& component, void (Owner::*event)(Argument), std::string_view text) {
  std::remove_cvref_t<Argument> argument{};
  if (!ParseField(text, argument)) throw std::invalid_argument("an event's argument has the wrong type");
  (component.*event)(std::move(argument));
}

}  // namespace component_detail
}  // namespace tambrel

#define COMPONENT(Class, BaseClass)                                                            \
 public:                                                                                       \
  using Self = Class;                                                                          \
  using Base = BaseClass;                                                                      \
  static const ::tambrel::ComponentType kComponentType;                                        \
  const ::tambrel::ComponentType& GetComponentType() const override { return kComponentType; } \
                                                                                               \
 protected:                                                                                    \
  void DescribeMembers(::tambrel::ComponentMembers& members) override {                        \
    BaseClass::DescribeMembers(members);                                                       \
    DescribeOwnMembers(members);                                                               \
  }                                                                                            \
                                                                                               \
 private:                                                                                      \
  void DescribeOwnMembers(::tambrel::ComponentMembers& members)

// A second argument gives the class a short tag for templates: DEFINE_COMPONENT(Label, "label").
#define DEFINE_COMPONENT(Class, ...)                                                                                 \
  const ::tambrel::ComponentType Class::kComponentType{#Class, ::tambrel::component_detail::FactoryOf<Class>(),      \
                                                       ::tambrel::component_detail::PhasesOf<Class>(), __VA_ARGS__}; \
  void Class::DescribeOwnMembers([[maybe_unused]] ::tambrel::ComponentMembers& declaredMembers)

#define FIELDS(...) declaredMembers.AddFields(*this, false, #__VA_ARGS__, __VA_ARGS__)
#define OPTIONAL_FIELDS(...) declaredMembers.AddFields(*this, true, #__VA_ARGS__, __VA_ARGS__)

#define TAMBREL_EVENT(unused, event)                                                                                  \
  declaredMembers.events.push_back({#event, [](::tambrel::Component& component, std::string_view text) {              \
                                      ::tambrel::component_detail::Raise(static_cast<Self&>(component), &Self::event, \
                                                                         text);                                       \
                                    }});
#define EVENTS(...) BOOST_DESCRIBE_PP_FOR_EACH(TAMBREL_EVENT, _, __VA_ARGS__) static_assert(true)
