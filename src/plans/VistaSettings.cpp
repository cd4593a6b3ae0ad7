#include "plans/VistaSettings.h"

#include "base/DecimalText.h"
#include "plans/ValueText.h"

namespace plans {

std::wstring VistaValueText(std::int64_t value, VistaText kind) {
    switch (kind) {
    case VistaText::Duration:
        return FormatDuration(value);
    case VistaText::Percent:
        return DecimalText(value) + L"%";
    case VistaText::Number:
        break;
    }
    return DecimalText(value);
}

} // namespace plans
