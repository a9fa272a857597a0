#include "runner/ride.h"

namespace tambrel {

// PENDING: mounting
void Ride::OfferVideoGuide() {}
void Ride::CheckTouch(Player& /*player*/) {}

}  // namespace tambrel
