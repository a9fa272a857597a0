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

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);
void DeleteKey(std::string_view key);
// Makes the writes so far safe from a power cut as well.
void Save();

}  // namespace tambrel::KeyValueStore
