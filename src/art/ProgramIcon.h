#pragma once

#include "art/Image.h"

namespace art {

// The program's icon at one size: a blue round badge with a light-blue power
// symbol (an open ring and a short vertical bar). Corners are transparent.
Image DrawProgramIcon(int size);

// The 16 x 16 tray icon: the same badge, drawn for the notification area.
Image DrawTrayIcon();

} // namespace art
