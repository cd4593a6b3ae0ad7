#pragma once

#include "settings/TSettings.h"
#include "toolkit/Form.h"

// Clamps OpacityPercent into 1..100 (storing it back) and gives the window
// its alpha blending: on unless the percent is 100 or opacity is switched
// off, value percent x 255 / 100.
void ApplyOpacity(TSettings& Settings, toolkit::Form& window);
