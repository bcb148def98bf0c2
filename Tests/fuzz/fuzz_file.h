#pragma once
// The input of a fuzz target as a file on disk, for the parts of the program that read files by
// name: one file per process, rewritten for each input.

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QString>
#include <cstddef>
#include <cstdint>

namespace fuzzing {

/// Writes the input to this process's file (its name ends in the given suffix) and gives its path.
inline QString InputFile(const uint8_t* data, size_t size, const QString& suffix) {
    const QString path = QDir::temp().filePath(
        QStringLiteral("corvane-fuzz-%1%2").arg(QCoreApplication::applicationPid()).arg(suffix));
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
    return path;
}

}  // namespace fuzzing
