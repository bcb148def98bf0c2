// TuneWare tests run inside a core application, with a cipher key of their own.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "support/cipher_key.h"

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    const QString ini = dir.filePath("Corvane.ini");
    QFile file(ini);
    if (!file.open(QIODevice::WriteOnly)) return 2;
    file.write("[General]\nCipherKey=TestKey-01234567\n");
    file.close();
    UseCipherKeyFile(ini);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
