#pragma once

#include <memory>
#include <stdexcept>
#include <utility>

#include "engine/scene/world_state.h"

namespace tambrel {

// Where a front end is kept: an interface of a lower part of the client, whose game's own implementation lives in the
// layer that can see all that it calls. That layer registers it as the program starts, the way components register
// themselves,
//
//   const FrontEndSlot<WebFrontEnd>::GameOwn<GameFrontEnd> kGameFrontEnd;
//
// and every world begins with a fresh one of it. A test may install another in the world it runs in.
template <class FrontEnd>
class FrontEndSlot {
 public:
  using Make = std::shared_ptr<FrontEnd> (*)();

  template <class Kind>
  struct GameOwn {
    GameOwn() {
      Maker() = []() -> std::shared_ptr<FrontEnd> { return std::make_shared<Kind>(); };
    }
  };

  static FrontEnd& Current() { return *WorldState<Installed>().current; }
  static FrontEnd& Install(std::shared_ptr<FrontEnd> frontEnd) {
    return *(WorldState<Installed>().current = std::move(frontEnd));
  }

 private:
  static Make& Maker() {
    static Make make = nullptr;
    return make;
  }
  static std::shared_ptr<FrontEnd> MakeGameOwn() {
    if (!Maker()) throw std::logic_error("the game's own front end is not linked in");
    return Maker()();
  }

  struct Installed {
    std::shared_ptr<FrontEnd> current = MakeGameOwn();
  };
};

}  // namespace tambrel
