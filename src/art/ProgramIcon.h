#pragma once

#include "art/Image.h"

namespace art {

// The program's icon at one size: a blue round badge with a light-blue power
// symbol (an open ring and a short vertical bar). Corners are transparent.
Image DrawProgramIcon(int size);

// The tray icon at the notification area's icon size (16 at 96 DPI): the same
// badge, drawn for it.
Image DrawTrayIcon(int size);

} // namespace art
