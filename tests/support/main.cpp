/*
 * Starts GoogleMock, then keeps one test environment alive while the tests run.
 */
#include <gmock/gmock.h>

#include "support/environment.h"

int main(int argc, char** argv) {
  testing::InitGoogleMock(&argc, argv);
  const kelvo::TestEnvironment environment(argc, argv);
  return RUN_ALL_TESTS();
}
