/*
 * Calls readTheGermanEdition before GoogleTest reads its arguments and runs the tests.
 */
#include "germanedition.h"

#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    readTheGermanEdition();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
