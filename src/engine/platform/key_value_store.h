#pragma once

#include <string>
#include <string_view>

// Small values that outlast the process, kept in the data folder. Each write is safe from a kill as soon as it
// returns. A value that is read as another kind than it was written as gives the fallback. Passwords belong in the
// CredentialStore.
namespace tambrel::KeyValueStore {

bool HasKey(std::string_view key);
int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0.0f);
std::string GetString(std::string_view key, std::string_view fallback = {});

// Each returns false when the value could not be written, as on a full disk. It is then kept for this run, and
// written again by the next Set of its key and by Save.
bool SetInt(std::string_view key, int value);
bool SetFloat(std::string_view key, float value);
bool SetString(std::string_view key, std::string_view value);
void DeleteKey(std::string_view key);
// Writes again what could not be written, and makes the writes so far safe from a power cut as well. Returns false
// unless all of them are in the file.
bool Save();

}  // namespace tambrel::KeyValueStore
