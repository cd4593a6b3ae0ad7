#pragma once

namespace toolkit {

// Horizontal placement of a control's content.
enum class TAlignment { taLeftJustify, taRightJustify, taCenter };

} // namespace toolkit
