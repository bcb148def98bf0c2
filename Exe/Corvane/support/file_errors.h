#pragma once
/// The file-error box: one message per kind of failure, naming the file. Every folder that reads
/// or writes a file with "errors reported" shows its failures through here.

#include <QString>

enum class FileError {
    NotFound,
    AccessDenied,
    Empty,
    TooLarge,
    ReadFailed,
    WriteFailed,
    DiskFull,
    ReadOnly,
    IsFolder,
};

/// The message text for a failure on path.
QString FileErrorText(FileError error, const QString& path);
/// Shows the file-error box (exclamation icon) through the prompts in force.
void ReportFileError(FileError error, const QString& path);
/// The failure that a system error number stands for, when reading (or writing).
FileError FileErrorFromErrno(int error, bool writing);
