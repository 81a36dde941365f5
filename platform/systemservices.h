#pragma once
// The services of the real machine: the system's clock, printer, browser and beep.
#include "platform/services.h"

namespace vx {
// Installs the real services as the default (once, at program start).
void installSystemServices();
}
