/*
 * Keeps the registered function in a function-local static, so it can be set during static
 * initialisation.
 */
#include "run/stage/scenery/card_reveal.h"

namespace tambrel {
namespace {

void (*&Revealer())() {
  static void (*reveal)() = nullptr;
  return reveal;
}

}  // namespace

void RevealOpenedCards() {
  if (const auto reveal = Revealer()) reveal();
}

void SetCardRevealer(void (*reveal)()) { Revealer() = reveal; }

}  // namespace tambrel
