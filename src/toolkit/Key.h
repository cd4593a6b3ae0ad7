#pragma once

namespace toolkit {

// The keys the toolkit's controls react to; every other key is Other.
enum class Key { Tab, Escape, Space, Delete, Other };

} // namespace toolkit
