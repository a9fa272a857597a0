#pragma once

#include <atomic>
#include <boost/describe.hpp>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace tambrel {

// The font slots, one for each face that the game ships. A character that a slot's face lacks is drawn from the
// others, so every slot shows Latin, Japanese and Hangul.
BOOST_DEFINE_ENUM_CLASS(Font, Bold, Black, ExtraBold, Round, Gothic)

BOOST_DEFINE_ENUM_CLASS(FontStyle, Normal, Bold, Italic, BoldItalic)

// Fonts that labels name instead of a slot, each pointing at a slot that the game may change at any time. A label
// that names one draws with whatever slot it points at when the label is next laid out.
class FontReferences {
 public:
  void Point(std::string_view reference, Font font) {
    slots.insert_or_assign(std::string(reference), font);
    version = NextVersion();
  }
  // None for a name that was never pointed anywhere.
  std::optional<Font> Find(std::string_view reference) const {
    const auto found = slots.find(reference);
    return found == slots.end() ? std::nullopt : std::optional<Font>(found->second);
  }
  // Changes whenever a reference is pointed anywhere, and differs between any two sets of references.
  uint64_t Version() const { return version; }

 private:
  static uint64_t NextVersion() {
    static std::atomic<uint64_t> last{0};
    return ++last;
  }

  std::map<std::string, Font, std::less<>> slots;
  uint64_t version = NextVersion();
};

}  // namespace tambrel
