#pragma once

namespace toolkit {

// The pointer's look over a windowless control.
enum class Cursor { Arrow, Hand };

} // namespace toolkit
