/*
 * Passes whenever it runs, which shows that the engine header compiles.
 */
#include <gtest/gtest.h>
#include "engine/engine.h"
TEST(Smoke, Builds) { SUCCEED(); }
