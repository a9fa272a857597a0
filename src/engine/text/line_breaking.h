#pragma once

namespace tambrel {

// A space that may hang past the end of a line.
constexpr bool IsBreakingSpace(char32_t c) { return c == ' ' || c == U'\u3000'; }

// Whether a line may end between two characters: after spaces and hyphens, and anywhere in Japanese that leaves no
// closing mark or small kana at the start of a line and no opening mark at the end of one.
bool MayBreakBetween(char32_t before, char32_t after);

}  // namespace tambrel
