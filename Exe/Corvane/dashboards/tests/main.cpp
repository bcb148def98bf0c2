// The dashboards' tests run in an application with a profile of their own.
#include "Platform/Profile.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QTemporaryDir>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QTemporaryDir profile;
    Profile::UseFile(profile.filePath("profile.ini"));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
