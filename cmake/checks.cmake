# The reliability builds (scripts/check): sanitizers and fuzz targets.
option(VX_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(VX_FUZZ "Build the libFuzzer targets under fuzz/ (needs clang)" OFF)

if(VX_SANITIZE)
  # Any report ends the program, so a test or fuzz run that meets one fails.
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
  # Q_ASSERT stays live in this optimised build: a broken invariant stops the run.
  add_compile_definitions(QT_FORCE_ASSERTS)
endif()
if(VX_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "VX_FUZZ needs clang (libFuzzer)")
  endif()
  # Coverage for the fuzzer in every library; only the fuzz targets link libFuzzer itself.
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()
