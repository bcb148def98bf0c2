// Scenarios run in an application with a profile of their own.
#include "Platform/Profile.h"
#include "Tests/support/stand_in_items.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QTemporaryDir>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QTemporaryDir profile;
    Profile::UseFile(profile.filePath("profile.ini"));
    // The machine register declares item kinds that the data items do not offer yet.
    RegisterStandInItems();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
