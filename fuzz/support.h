#pragma once
// What the fuzz targets share: quiet services, an offscreen application for
// targets that open windows, typed text out of the fuzzer's bytes, and a check
// that stops the run on the input that broke a promise.
#include <QString>
#include <cstddef>
#include <cstdint>

namespace vx::fuzz {

// Services with "." as the decimal separator and a fixed random source; once.
void setUp();
// setUp() and an offscreen application, for targets that open windows; once.
void setUpWindows();

// The bytes as UTF-8 text; a broken sequence gives the replacement character.
QString typedText(const uint8_t* data, size_t size);

// Prints what failed with the text involved and aborts, so the fuzzer keeps the input.
void check(bool ok, const char* promise, const QString& text);

} // namespace vx::fuzz
