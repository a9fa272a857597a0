#pragma once

#include <boost/describe.hpp>

namespace tambrel {

// The font slots. Each covers Latin, Japanese and Hangul, so none depends on the language.
BOOST_DEFINE_ENUM_CLASS(Font, Bold, Black)

BOOST_DEFINE_ENUM_CLASS(FontStyle, Normal, Bold, Italic, BoldItalic)

}  // namespace tambrel
