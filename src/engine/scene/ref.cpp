/*
 * Hands out the slot and generation that tell whether an object still lives, reusing slots as
 * objects retire.
 */
#include "engine/scene/ref.h"

#include <fmt/format.h>

#include <string_view>

namespace tambrel {
namespace {

std::vector<uint32_t> freeSlots;

}  // namespace

Object::Object() {
  if (freeSlots.empty()) {
    freeSlots.push_back(static_cast<uint32_t>(ObjectId::generations.size()));
    // Generations start at 1, since 0 marks an id that was never set.
    ObjectId::generations.push_back(1);
  }
  objectId.slot = freeSlots.back();
  objectId.generation = ObjectId::generations[objectId.slot];
  freeSlots.pop_back();
}

void Object::Retire() {
  // The destructor retires again, which must not free the slot twice.
  if (IsDestroyed()) return;
  ++ObjectId::generations[objectId.slot];
  freeSlots.push_back(objectId.slot);
}

void EmptyRefError::Throw(const char* accessor) {
  // The accessor's signature ends in "[T = the type]".
  const std::string_view signature = accessor;
  const size_t type = signature.rfind('[');
  throw EmptyRefError(
      fmt::format("an empty reference was used {}", signature.substr(type == signature.npos ? 0 : type)));
}

}  // namespace tambrel
