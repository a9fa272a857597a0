#pragma once

#include <string>
#include <string_view>

// Passwords by name. Each data folder has a set of its own.
namespace tambrel::CredentialStore {

// From now on secrets go to the desktop's keyring, if one runs. Otherwise they go to a file in the data folder that
// only its owner can read.
void UseKeyring();

// Empty when there is none.
std::string Get(std::string_view name);
// Returns false when the secret could not be kept beyond this process.
bool Set(std::string_view name, std::string_view secret);
void Delete(std::string_view name);

}  // namespace tambrel::CredentialStore
