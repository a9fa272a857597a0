/*
 * Wraps one key of the key-value store, so callers name a setting once and read or write it by
 * type. The object holds only the key and each call goes straight to the store, which is why const
 * settings can still be written.
 */
#pragma once

#include <string>
#include <string_view>

#include "engine/base/format.h"
#include "engine/base/math.h"
#include "engine/platform/key_value_store.h"

namespace tambrel::GameOptions {

// One entry of the store. Its key may hold "{0}" and "{1}", which For fills with ids.
class Setting {
 public:
  explicit Setting(std::string key) : key(std::move(key)) {}

  // Returns a new Setting and leaves the template unchanged, so one constant serves any number of
  // ids.
  template <class... Ids>
  Setting For(const Ids&... ids) const {
    return Setting(Format(key, ids...));
  }

  bool Exists() const { return KeyValueStore::HasKey(key); }
  // The fallback is returned but not saved.
  int Int(int fallback = 0) const { return KeyValueStore::GetInt(key, fallback); }
  // Missing, zero and negative values all read as false.
  bool Flag() const { return Int() > 0; }
  std::string Text(std::string_view fallback = {}) const { return KeyValueStore::GetString(key, fallback); }

  // A bool argument also lands here, as 1 or 0, which Flag reads back.
  void Set(int value) const { KeyValueStore::SetInt(key, value); }
  void Set(std::string_view value) const { KeyValueStore::SetString(key, value); }
  // A missing entry counts as 0, so the first call stores 1.
  void Increment() const { Set(WrappingAdd(Int(), 1)); }
  void Delete() const { KeyValueStore::DeleteKey(key); }

 private:
  std::string key;
};

}  // namespace tambrel::GameOptions
