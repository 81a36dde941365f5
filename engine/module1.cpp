/*
 * Defines the global Module1; reset restores every member's default.
 */
#include "engine/module1.h"

Module1_t Module1;

void Module1_t::reset()
{
    *this = Module1_t{};
}
