#include "plans/VistaSettings.h"

#include "plans/ValueText.h"

namespace plans {

std::wstring VistaValueText(std::int64_t value, VistaText kind) {
    switch (kind) {
    case VistaText::Duration:
        return FormatDuration(value);
    case VistaText::Percent:
        return std::to_wstring(value) + L"%";
    case VistaText::Number:
        break;
    }
    return std::to_wstring(value);
}

} // namespace plans
