#pragma once
// The six entry fields of the main window, for the own and the remote station.
#include <cstddef>

namespace pw {

enum class Field { MyLoc, MyLg, MyBr, FremdLoc, FremdLg, FremdBr };
inline constexpr std::size_t FieldCount = 6;

constexpr std::size_t IndexOf(Field field) { return static_cast<std::size_t>(field); }

} // namespace pw
