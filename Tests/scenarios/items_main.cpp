// The items' scenarios need an application object (the program folder, where the test library
// lies) and a profile of their own; no window is opened.
#include "Platform/Profile.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QTemporaryDir>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTemporaryDir profile;
    Profile::UseFile(profile.filePath("profile.ini"));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
