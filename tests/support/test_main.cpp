/*
 * Runs the tests after pinning the GL drivers, so the pin is in place before a test body starts.
 */
#include <gtest/gtest.h>

#include "tests/support/gl_driver_pin.h"

int main(int argc, char** argv)
{
    PinSoftwareGlDrivers();
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
