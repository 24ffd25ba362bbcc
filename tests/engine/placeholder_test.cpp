/*
 * Checks that a snapshot takes exactly 120 bytes when compiled.
 */
#include <gtest/gtest.h>
#include "GameSession.h"
TEST(Placeholder, Builds) { EXPECT_EQ(sizeof(engine::Snapshot), 120u); }
