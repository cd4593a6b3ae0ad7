#pragma once

namespace toolkit {

// Horizontal placement of a control's content.
enum class HorizontalAlignment { Left, Right, Center };

} // namespace toolkit
