#pragma once

// The power-profile library, loaded at run time, and the entry points taken
// from it. Both take no arguments, use the standard calling convention and
// return a one-byte BOOLEAN, nonzero when the machine can enter the state.
namespace PowrProf {

inline constexpr wchar_t LibraryName[] = L"powrprof.dll";
inline constexpr char IsPwrSuspendAllowed[] = "IsPwrSuspendAllowed";
inline constexpr char IsPwrHibernateAllowed[] = "IsPwrHibernateAllowed";

} // namespace PowrProf
