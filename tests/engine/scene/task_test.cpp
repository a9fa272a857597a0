/*
 * Runs coroutine tasks on a component, where the letters added to its notes show how far each one
 * got. A task runs at once up to its first co_await and is resumed by the world's frames; a slot
 * holds one task and replaces it on Restart. Stopping a task, or deactivating or destroying its
 * owner, takes effect at the task's next co_await, never in the middle of a step.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/scene/component.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"

namespace tambrel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Actor final : public Component {
  COMPONENT(Actor, Component);

 public:
  // Does the deed between two notes, and notes a third time a frame later.
  Task Around(std::function<void()> deed) {
    co_await NextFrame();
    notes += "a";
    deed();
    notes += "b";
    co_await NextFrame();
    notes += "c";
  }

  Task Note(std::string note) {
    notes += note;
    co_await NextFrame();
    notes += "!";
  }

  template <class Awaited>
  Task After(Awaited awaited) {
    co_await awaited;
    notes += "*";
  }

  std::string notes;
  TaskSlot slot{this};
};

DEFINE_COMPONENT(Actor) {}

class Tasks : public testing::Test {
 protected:
  World world;
  Ref<Actor> actor = Node::Create("actor")->AddComponent<Actor>();
};

TEST_F(Tasks, ATaskThatEndsItselfFinishesItsStepAndNoMore) {
  const std::function<void()> deeds[] = {
      [&] { actor->slot.Stop(); },
      [&] { actor->StopAllTasks(); },
      [&] { actor->SetActive(false); },
      [&] {
        actor->SetActive(false);
        actor->SetActive(true);
      },
  };
  for (const auto& deed : deeds) {
    actor->SetActive(true);
    actor->notes.clear();
    actor->slot.Restart(actor->Around(deed));
    world.Run(0.1f);
    // The task finishes the step in which it was ended, hence the b, but is not resumed for the c.
    // Activating the owner again does not revive it.
    EXPECT_EQ(actor->notes, "ab");
    EXPECT_FALSE(actor->slot.IsRunning());
  }
}

TEST_F(Tasks, ATaskMayDestroyItsOwner) {
  actor->StartTask(actor->Around([&] { actor->GetNode().DestroyNow(); }));
  world.Run(0.1f);
  EXPECT_FALSE(actor);
}

TEST_F(Tasks, ATaskMayRestartItsOwnSlot) {
  actor->slot.Restart(actor->Around([&] { actor->slot.Restart(actor->Note("x")); }));
  world.Step();
  // The new task runs to its first wait inside the deed, which puts x between a and b. The old one
  // finishes its step and never reaches c.
  EXPECT_EQ(actor->notes, "axb");
  EXPECT_TRUE(actor->slot.IsRunning());
  world.Run(0.1f);
  EXPECT_EQ(actor->notes, "axb!");
}

TEST_F(Tasks, AChildRunsInsideItsParentAndItsErrorsEndBoth) {
  actor->StartTask(actor->After(actor->Note("x")));
  EXPECT_EQ(actor->notes, "x");
  world.Step();
  EXPECT_EQ(actor->notes, "x!*");

  actor->notes.clear();
  actor->StartTask(actor->After(actor->Around([] { Ref<Node>()->Destroy(); })));
  world.Run(0.1f);
  // The empty reference throws inside the child, before its b. The parent ends with it and adds no
  // star, and the error is reported once.
  EXPECT_EQ(actor->notes, "a");
  EXPECT_THAT(TakeFaults(), ElementsAre(HasSubstr("Actor: an empty reference")));
}

TEST_F(Tasks, OnlyScaledWaitsStopWithTheTimeScale) {
  Time::SetScale(0);
  actor->StartTask(actor->After(Seconds(0.5f)));
  actor->StartTask(actor->After(RealSeconds(0.5f)));
  // At 60 frames a second, 0.5 s is up on the 30th frame, so 29 frames are just too few. The
  // scaled wait has not moved at all by then, and at scale 2 it needs 0.25 s of real time.
  world.Run(29 / 60.0f);
  EXPECT_EQ(actor->notes, "");
  world.Step();
  EXPECT_EQ(actor->notes, "*");
  EXPECT_EQ(Time::SmoothDelta(), 0);

  Time::SetScale(2);
  world.Run(0.25f);
  EXPECT_EQ(actor->notes, "**");
}

TEST_F(Tasks, TheFramesEndComesAfterDrawingInTheSameFrame) {
  world.BeginFrame(0.01f);
  actor->StartTask(actor->After(EndOfFrame()));
  actor->StartTask(actor->Note("x"));
  world.Simulate();
  // The task that waits for the frame's end stays silent through Simulate, though it was started
  // first.
  EXPECT_EQ(actor->notes, "x");
  world.EndFrame();
  EXPECT_EQ(actor->notes, "x*");
}

TEST_F(Tasks, DelayedCallsOutliveDeactivationButTasksNeverStartThere) {
  actor->CallAfter(0.1f, [&] { actor->notes += "kept"; });
  actor->CallAfter(0.1f, [&] { actor->notes += "cancelled"; }).Stop();
  actor->SetActive(false);
  EXPECT_FALSE(actor->StartTask(actor->Note("x")).IsRunning());
  world.Run(0.2f);
  EXPECT_EQ(actor->notes, "kept");
}

}  // namespace
}  // namespace tambrel
