/*
 * Keeps shader values as a list of entries that are found by a number instead of a name. One table
 * for the whole process gives each name its key, and Reach finds or makes the entry for a key.
 * Parse turns text into such entries, one assignment for each word. The lock covers the table of
 * names only, not the entries.
 */
#include "engine/render/shader_values.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <deque>
#include <mutex>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <unordered_map>

#include "engine/render/look.h"

namespace tambrel {
namespace {

// One to four numbers joined by commas.
std::optional<Vec4> ParseNumbers(std::string_view text) {
  // Numbers left out stay 0: "1,0.5" gives (1, 0.5, 0, 0). A fifth number, a trailing comma or
  // other leftover text gives nothing.
  Vec4 value(0);
  const char* at = text.data();
  const char* const end = at + text.size();
  for (int i = 0; i < Vec4::length(); ++i) {
    const auto [next, error] = std::from_chars(at, end, value[i]);
    if (error != std::errc{}) break;
    if (next == end) return value;
    if (*next != ',') break;
    at = next + 1;
  }
  return std::nullopt;
}

// Every name that was given a key; a key is its place here plus one. The deque keeps each name where it is, so the
// map may view them.
struct Names {
  std::mutex guard;
  std::deque<std::string> names;
  std::unordered_map<std::string_view, ShaderValues::Key> keys;
};

Names& AllNames() {
  static Names all;
  return all;
}

// 0 for a name that never had a key: no entry can hold it.
ShaderValues::Key FindKey(std::string_view name) {
  Names& all = AllNames();
  const std::scoped_lock lock(all.guard);
  const auto found = all.keys.find(name);
  return found == all.keys.end() ? 0 : found->second;
}

bool Assign(ShaderValues& values, std::string_view assignment) {
  const size_t equals = assignment.find('=');
  if (equals == 0 || equals == std::string_view::npos) return false;
  const std::string_view name = assignment.substr(0, equals);
  const std::string_view text = assignment.substr(equals + 1);
  // A texture's assignment counts as understood whatever Load gives.
  if (text.starts_with('@')) {
    values.SetTexture(name, Texture::Load(text.substr(1)));
    return true;
  }
  if (text.starts_with('#')) {
    const std::optional<Color> color = Color::FromHex(text);
    if (color) values.SetColor(name, *color);
    return color.has_value();
  }
  const std::optional<Vec4> numbers = ParseNumbers(text);
  if (numbers) values.SetVector(name, *numbers);
  return numbers.has_value();
}

}  // namespace

ShaderValues ShaderValues::Parse(std::string_view text) {
  ShaderValues values;
  std::istringstream words{std::string(text)};
  for (std::string word; words >> word;) {
    if (!Assign(values, word)) throw std::invalid_argument(fmt::format("\"{}\" is no shader value", word));
  }
  return values;
}

float ShaderValues::GetFloat(std::string_view name) const {
  const Entry* entry = Find(name);
  return entry ? entry->value.x : 0.0f;
}

ShaderValues::Key ShaderValues::KeyOf(std::string_view name) {
  Names& all = AllNames();
  const std::scoped_lock lock(all.guard);
  const auto found = all.keys.find(name);
  if (found != all.keys.end()) return found->second;
  // The map must view this copy, as the caller's text may not outlive the call.
  const std::string& kept = all.names.emplace_back(name);
  // Taken after the name is added, so the first key is 1 and 0 stays free to mean none.
  const auto key = static_cast<Key>(all.names.size());
  all.keys.emplace(kept, key);
  return key;
}

std::string_view ShaderValues::NameOf(Key key) {
  Names& all = AllNames();
  const std::scoped_lock lock(all.guard);
  // A key of 0, or one not given out yet, makes at() throw. The view outlasts the lock because
  // names are never removed or changed.
  return all.names.at(key - 1);
}

const ShaderValues::Entry* ShaderValues::Find(std::string_view name) const {
  // Unlike KeyOf, FindKey does not add an unknown name to the table.
  const Key key = FindKey(name);
  return key == 0 ? nullptr : Find(key);
}

const ShaderValues::Entry* ShaderValues::Find(Key key) const {
  const auto found = std::ranges::find(entries, key, &Entry::key);
  return found == entries.end() ? nullptr : &*found;
}

ShaderValues::Entry& ShaderValues::Reach(Key key) {
  const auto found = std::ranges::find(entries, key, &Entry::key);
  if (found != entries.end()) return *found;
  // The look's index is found once here, and Look::Read relies on it. NameOf takes the lock
  // itself, so the caller must not hold it. Adding an entry may move the others, so pointers from
  // an earlier Find may no longer hold.
  return entries.emplace_back(Entry{.lookIndex = Look::IndexOf(NameOf(key)), .key = key});
}

bool ParseField(std::string_view text, ShaderValues& values) {
  try {
    // Parse finishes before the assignment, so malformed text leaves the old values in place.
    values = ShaderValues::Parse(text);
    return true;
  } catch (const std::invalid_argument&) {
    return false;
  }
}

}  // namespace tambrel
