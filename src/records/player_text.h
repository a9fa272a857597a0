#pragma once

namespace tambrel {

// The characters that a nickname, and so a guild's name, may hold. Client and server check the same.
bool IsNicknameCharacter(char32_t c);
// Those that a chat line may hold: a nickname's, brackets, Hangul letters and white space.
bool IsChatCharacter(char32_t c);

}  // namespace tambrel
