#pragma once

#include "engine/text/typefaces.h"

namespace tambrel {

// Turns a glyph into a field that is `reduction` times smaller and has `spread` texels of margin. A texel holds its
// distance to the glyph's edge: 0 is `spread` texels outside, the middle value is the edge, 255 is `spread` inside.
// The field's `left` and `top` stay in the pixels of the bitmap.
//
// FreeType can make such fields, but takes 3 ms or more for each, which stalls a screen of new Japanese text.
GlyphBitmap MakeDistanceField(const GlyphBitmap& bitmap, int reduction, int spread);

}  // namespace tambrel
