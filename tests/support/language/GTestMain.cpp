// GoogleTest's main with the application object made first, so that every test reads the
// program's texts as the program shows them (translated, with their counted forms).
#include "CoreApplication.h"

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    dravik::test::ensureCoreApplication();
    return RUN_ALL_TESTS();
}
