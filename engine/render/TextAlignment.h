// How lines sit in a label's box.
#pragma once

namespace stage {

enum class TextHAlignment { LEFT, CENTER, RIGHT };
enum class TextVAlignment { TOP, CENTER, BOTTOM };

}  // namespace stage
