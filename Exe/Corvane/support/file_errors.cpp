// The file-error messages and their texts.
#include "support/file_errors.h"

#include "Platform/Prompts.h"
#include "Platform/StringTable.h"
#include "support/support_texts.h"

#include <QDir>
#include <cerrno>

namespace {
constexpr StringEntry kTexts[] = {
    {SupportText::FileNotFound, "%1 was not found."},
    {SupportText::FileAccessDenied, "%1 cannot be opened: access denied."},
    {SupportText::FileEmpty, "%1 is empty."},
    {SupportText::FileTooLarge, "%1 is too large to be read."},
    {SupportText::FileReadFailed, "An error occurred while reading %1."},
    {SupportText::FileWriteFailed, "An error occurred while writing %1."},
    {SupportText::FileDiskFull, "There is not enough space on the disk to write %1."},
    {SupportText::FileReadOnly, "%1 is read-only."},
    {SupportText::FileIsFolder, "%1 is a folder, not a file."},
};
const StringTableRegistration registration{kTexts};

struct ErrorText {
    FileError error;
    int text;
};

constexpr ErrorText kErrorTexts[] = {
    {FileError::NotFound, SupportText::FileNotFound},
    {FileError::AccessDenied, SupportText::FileAccessDenied},
    {FileError::Empty, SupportText::FileEmpty},
    {FileError::TooLarge, SupportText::FileTooLarge},
    {FileError::ReadFailed, SupportText::FileReadFailed},
    {FileError::WriteFailed, SupportText::FileWriteFailed},
    {FileError::DiskFull, SupportText::FileDiskFull},
    {FileError::ReadOnly, SupportText::FileReadOnly},
    {FileError::IsFolder, SupportText::FileIsFolder},
};
}  // namespace

QString FileErrorText(FileError error, const QString& path) {
    for (const ErrorText& e : kErrorTexts) {
        if (e.error == error) return FormatResString(e.text, QDir::toNativeSeparators(path));
    }
    return FormatResString(SupportText::FileReadFailed, path);
}

void ReportFileError(FileError error, const QString& path) {
    ShowBox(FileErrorText(error, path), Box::IconWarning);
}

FileError FileErrorFromErrno(int error, bool writing) {
    switch (error) {
        case ENOENT:
        case ENOTDIR:
            return FileError::NotFound;
        case EACCES:
        case EPERM:
            return FileError::AccessDenied;
        case EROFS:
            return FileError::ReadOnly;
        case EISDIR:
            return FileError::IsFolder;
        case ENOSPC:
        case EDQUOT:
            return FileError::DiskFull;
        case EFBIG:
            return writing ? FileError::DiskFull : FileError::TooLarge;
        default:
            return writing ? FileError::WriteFailed : FileError::ReadFailed;
    }
}
