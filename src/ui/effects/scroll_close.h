#pragma once

#include "engine/scene/ref.h"
#include "engine/scene/task.h"

namespace tambrel {

class Node;
class Widget;

// A scroll that rolls shut over a row: it waits at the row's right end, then runs to its left end while a cover grows
// behind it, and is gone. The guild's mission page and the mission popup's scrolls play it with their own sizes.
struct ScrollCloseShape {
  float coverStartWidth = 10;
  float coverEndWidth = 920;
  float scrollStartX = 440;
  float scrollEndX = -460;
  float scrollY = 6;
  // Before the roll, the roll itself (eased in), and the closed row's pause after it.
  float waitSec = 0.35f;
  float rollSec = 0.75f;
  float holdSec = 0.15f;
};

// Shows the scroll, plays the roll and returns after the pause; the cover is left at its full width.
Task PlayScrollClose(Ref<Widget> cover, Ref<Node> scroll, ScrollCloseShape shape);

}  // namespace tambrel
