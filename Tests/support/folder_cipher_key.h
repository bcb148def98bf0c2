#pragma once
// The program's cipher key for a test: the settings file that holds it is written into the test's
// own folder, and the program reads its key from there. Test code only.

#include "support/cipher_key.h"

#include <QFile>
#include <QTemporaryDir>

/// Writes the program's cipher key into the folder and uses it; false when it cannot be written.
inline bool UseFolderCipherKey(const QTemporaryDir& folder) {
    if (!folder.isValid()) return false;
    QFile ini(folder.filePath(QStringLiteral("Corvane.ini")));
    if (!ini.open(QIODevice::WriteOnly)) return false;
    ini.write("CipherKey=Corvane-Halver-1\n");
    ini.close();
    UseCipherKeyFile(folder.filePath(QStringLiteral("Corvane.ini")));
    return true;
}
