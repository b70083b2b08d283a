// Preconditions of the engine and the model: a broken one is a programming error, so it stops the
// program with a message naming the call, instead of reading or writing out of bounds.
#pragma once

#include <cstdio>
#include <cstdlib>

#define PW_EXPECT(cond, ...)                                             \
  do {                                                                   \
    if (!(cond)) {                                                       \
      std::fprintf(stderr, "precondition failed: " __VA_ARGS__);         \
      std::fprintf(stderr, " (%s:%d: %s)\n", __FILE__, __LINE__, #cond); \
      std::abort();                                                      \
    }                                                                    \
  } while (0)
