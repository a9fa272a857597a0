#pragma once

#include <memory>
#include <stdexcept>
#include <utility>

#include "engine/scene/world_state.h"

namespace tambrel {

// Where a front end is kept: an interface of a lower part of the client, whose game's own implementation lives in the
// layer that can see all that it calls. The interface derives from its slot, and is reached as
//
//   class WebFrontEnd : public FrontEndSlot<WebFrontEnd> { ... };
//   WebFrontEnd::Current().HideLoading();
//
// The layer above registers the game's own as the program starts, the way components register themselves,
//
//   const WebFrontEnd::GameOwn<GameFrontEnd> kGameFrontEnd;
//
// and the interface's own layer may register what stands in for it in a program that links no game's own:
//
//   const SceneFrontEnd::StandIn<NoScenes> kNoScenes;
//
// With neither, asking for it is a fault of the build. Every world begins with a fresh one; a test may install another
// in the world it runs in: `WebFrontEnd::Install<RecordingFrontEnd>()`.
template <class FrontEnd>
class FrontEndSlot {
 public:
  template <class Kind>
  struct GameOwn {
    GameOwn() { Makers().gameOwn = &Make<Kind>; }
  };
  template <class Kind>
  struct StandIn {
    StandIn() { Makers().standIn = &Make<Kind>; }
  };

  static FrontEnd& Current() {
    std::unique_ptr<FrontEnd>& current = WorldState<Installed>().current;
    if (!current) current = MakeFirst();
    return *current;
  }

  // Until the world ends, or another is installed.
  template <class Kind>
  static Kind& Install() {
    auto made = std::make_unique<Kind>();
    Kind& kind = *made;
    WorldState<Installed>().current = std::move(made);
    return kind;
  }

 private:
  // Only the interface itself derives from it.
  FrontEndSlot() = default;
  friend FrontEnd;

  using Maker = std::unique_ptr<FrontEnd> (*)();
  struct Registered {
    Maker gameOwn = nullptr;
    Maker standIn = nullptr;
  };
  struct Installed {
    std::unique_ptr<FrontEnd> current;
  };

  template <class Kind>
  static std::unique_ptr<FrontEnd> Make() {
    return std::make_unique<Kind>();
  }
  static Registered& Makers() {
    static Registered registered;
    return registered;
  }
  static std::unique_ptr<FrontEnd> MakeFirst() {
    const Registered& registered = Makers();
    if (registered.gameOwn) return registered.gameOwn();
    if (registered.standIn) return registered.standIn();
    throw std::logic_error("the game's own front end is not linked in");
  }
};

}  // namespace tambrel
