#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "plans/PlanValues.h"

namespace plans {

// How a Vista-style setting's value index is shown.
enum class VistaText { Duration, Percent, Number };

// One setting the Active Plan page shows in the Vista style: its subgroup's and
// its own GUID (as printed), the slot it fills and how it is shown.
struct VistaSetting {
    const wchar_t* SubgroupGuid;
    const wchar_t* SettingGuid;
    std::size_t Slot;
    VistaText Text;
};

inline constexpr VistaSetting VistaSettings[] = {
    {L"7516b95f-f776-4464-8c53-06167f40cc99", L"3c0bc021-c8a8-4e07-a973-6b14cbcb2b7e", DisplaySlot,
     VistaText::Duration}, // turn off display
    {L"0012ee47-9041-4b5d-9b77-535fba8b1442", L"6738e2c4-e8a5-4a42-b16a-e040e769756e", HardDiskSlot,
     VistaText::Duration}, // turn off hard disk
    {L"238c9fa8-0aad-41ed-83f4-97be242c8f20", L"29f6c1db-86da-48c5-9fdb-f2b67b1f44da", StandBySlot,
     VistaText::Duration}, // sleep
    {L"238c9fa8-0aad-41ed-83f4-97be242c8f20", L"9d7815a6-7ee4-497e-8888-515a05f02364",
     HibernateSlot, VistaText::Duration}, // hibernate
    {L"54533251-82be-4824-96c1-47b60b740d00", L"893dee8e-2bef-41e0-89c6-b55d0929964c",
     ProcessorSlot, VistaText::Percent}, // minimum processor state
    {L"54533251-82be-4824-96c1-47b60b740d00", L"bc5038f7-23e0-4960-96da-33abaf5935ec",
     MaximumProcessorSlot, VistaText::Percent}, // maximum processor state
    {L"7516b95f-f776-4464-8c53-06167f40cc99", L"aded5e82-b909-4619-9949-f5d71dac0bcb",
     BrightnessSlot, VistaText::Number}, // display brightness
};

// A value index as shown.
std::wstring VistaValueText(std::int64_t value, VistaText kind);

} // namespace plans
