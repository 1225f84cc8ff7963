#pragma once
// Text rendering with SDL2_ttf and the system's DejaVu Sans fonts. Text comes out white on
// transparent, so a widget tints it with its colour when drawing and a colour change costs nothing.
#include <string_view>

#include "platform/render/image.h"

namespace kilat {

enum class FontStyle { Regular, Bold };
enum class TextAlign { Left, Center, Right };

/// The font file of a style (DejaVu Sans or DejaVu Sans Bold from the system's fonts).
std::string_view font_path(FontStyle style);

/// Renders UTF-8 text white on transparent at a pixel size; lines split at '\n' are aligned by
/// `align`. With `outline` > 0 it renders the glyphs grown by that many pixels on every side (the
/// ring drawn under the text), an image 2 × outline larger than the plain text. Returns nullptr for
/// empty text or when the font cannot be used (logged once).
ImagePtr render_text(std::string_view text, int pixel_size, FontStyle style = FontStyle::Bold,
                     TextAlign align = TextAlign::Center, int outline = 0);

}  // namespace kilat
