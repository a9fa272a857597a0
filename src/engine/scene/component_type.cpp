/*
 * Keeps the table from names and tags to component types, which the ComponentType constructor
 * fills, and records fields as byte offsets that In turns back into addresses.
 */
#include "engine/scene/component_type.h"

namespace tambrel {
namespace {

StringMap<const ComponentType*>& Registry() {
  // Made on first use, so it exists however early a type in another source file registers.
  static StringMap<const ComponentType*> types;
  return types;
}

std::byte* BytesOf(const void* object) { return static_cast<std::byte*>(const_cast<void*>(object)); }

}  // namespace

Field ComponentMembers::FieldEntry::In(const Component& component) const {
  return {BytesOf(&component) + offset, type};
}

// Each call cuts one name off the shared list: "sprLeaf, pose.x" gives "sprLeaf", then "x". The
// stored name is a view, so the list's text must outlive the entry.
void ComponentMembers::AddField(const Component& owner, bool optional, std::string_view& names, Field field) {
  const size_t comma = names.find(',');
  std::string_view name = Trim(names.substr(0, comma));
  names.remove_prefix(comma == names.npos ? names.size() : comma + 1);
  // A member of a member goes by its own name.
  name.remove_prefix(name.rfind('.') + 1);
  fields.push_back({name, field.type, BytesOf(field.address) - BytesOf(&owner), optional});
}

ComponentType::ComponentType(std::string_view name, Factory factory, unsigned phases, std::string_view tag)
    : name(name), factory(factory), phases(phases) {
  Registry().emplace(name, this);
  if (!tag.empty()) Registry().emplace(tag, this);
}

const ComponentType* ComponentType::Find(std::string_view nameOrTag) {
  const auto found = Registry().find(nameOrTag);
  return found == Registry().end() ? nullptr : found->second;
}

}  // namespace tambrel
