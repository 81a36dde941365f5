/*
 * services() returns the installed replacement if there is one, else the default, and throws
 * std::logic_error when neither is set.
 */
#include "platform/services.h"
#include <stdexcept>

namespace vx {
namespace {
Services* g_default = nullptr;
Services* g_current = nullptr;
}

Services& services()
{
    if (g_current) return *g_current;
    if (g_default) return *g_default;
    throw std::logic_error("no platform services installed");
}

void setServices(Services* s) { g_current = s; }
void setDefaultServices(Services* s) { g_default = s; }

} // namespace vx
