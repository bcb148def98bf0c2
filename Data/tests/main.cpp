// The demo's tests run in an application, with the program's key: they open the shipped files.
#include <gtest/gtest.h>

#include <QApplication>

#include "support/cipher_key.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    UseCipherKeyFile(QStringLiteral(CORVANE_BIN_DIR "/Corvane.ini"));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
