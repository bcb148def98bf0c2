// Whole-file reading and the atomic replacement of a file.
#include "support/whole_file.h"

#include "Platform/Text.h"
#include "support/file_errors.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QFileInfo>
#include <cerrno>

namespace {
// Closes a descriptor on every path out.
class Descriptor {
public:
    // Takes ownership of fd. A negative value from a failed open is accepted and is never closed
    // by the destructor.
    explicit Descriptor(int fd) : m_fd(fd) {}
    ~Descriptor() {
        if (m_fd >= 0) ::close(m_fd);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    [[nodiscard]] int Get() const { return m_fd; }
    [[nodiscard]] bool Valid() const { return m_fd >= 0; }
    /// Closes now; false when the close reported an error (a late write failure).
    bool Close() {
        // The member is cleared before the close, so the destructor cannot close the same number
        // again after it may have been reused. Call it only on a valid descriptor.
        int fd = m_fd;
        m_fd = -1;
        return ::close(fd) == 0;
    }

private:
    int m_fd;
};

std::optional<ByteBuffer> Fail(FileError error, const QString& path, bool report) {
    if (report) ReportFileError(error, path);
    return std::nullopt;
}

bool FailWrite(FileError error, const QString& path, bool report) {
    if (report) ReportFileError(error, path);
    return false;
}

constexpr mode_t kWriteBits = S_IWUSR | S_IWGRP | S_IWOTH;
constexpr mode_t kOrdinaryMode = S_IRUSR | S_IWUSR | S_IRGRP | S_IWGRP | S_IROTH | S_IWOTH;
constexpr int kReadOnlyBit = 1;

mode_t CurrentUmask() {
    // The mask can only be read by setting it, so it is set to 0 and put back at once.
    mode_t mask = ::umask(0);
    ::umask(mask);
    return mask;
}

// The final mode of the written file.
mode_t ModeFor(int attribute, const struct stat* existing) {
    // With a mask of 022 a new file starts from 0666 & ~022 = 0644; ReadOnly then gives 0444 and
    // Normal leaves 0644.
    mode_t mode = existing != nullptr ? (existing->st_mode & 07777) : (kOrdinaryMode & ~CurrentUmask());
    // Keep must be tested first: -1 has every bit set and would pass for read-only below.
    if (attribute == FileAttribute::Keep) return mode;
    if ((attribute & kReadOnlyBit) != 0) return mode & ~kWriteBits;
    return mode | S_IWUSR;
}

bool WriteAll(int fd, std::span<const uint8_t> bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        // A write may take fewer bytes than asked, so the loop goes on from done. With room for
        // 100 of 4096 bytes the first call can return 100 and the next fails, leaving errno for
        // the caller.
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}
}  // namespace

std::optional<ByteBuffer> ReadWholeFile(const QString& path, bool report) {
    const std::string local = ToLocalPath(path);
    Descriptor fd(::open(local.c_str(), O_RDONLY | O_CLOEXEC));
    if (!fd.Valid()) return Fail(FileErrorFromErrno(errno, false), path, report);
    struct stat st {};
    if (::fstat(fd.Get(), &st) != 0) return Fail(FileError::ReadFailed, path, report);
    // Opening a folder read-only succeeds, so it is recognised here.
    if (S_ISDIR(st.st_mode)) return Fail(FileError::IsFolder, path, report);
    if (st.st_size <= 0) return Fail(FileError::Empty, path, report);
    // Tested before the buffer is allocated; 0xFFFFFFFF bytes still pass, one more does not.
    if (static_cast<uint64_t>(st.st_size) > kMaxWholeFileLength)
        return Fail(FileError::TooLarge, path, report);

    ByteBuffer bytes(static_cast<size_t>(st.st_size));
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::read(fd.Get(), bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return Fail(FileError::ReadFailed, path, report);  // an error, or the file shrank
        done += static_cast<size_t>(n);
    }
    // A file that grew while it was read is not the file whose length was taken.
    uint8_t extra = 0;
    if (::read(fd.Get(), &extra, 1) != 0) return Fail(FileError::ReadFailed, path, report);
    return bytes;
}

bool WriteWholeFile(const QString& path, std::span<const uint8_t> bytes, bool report, int attribute) {
    return WriteWholeFileChecked(path, bytes, report, {}, attribute);
}

bool WriteWholeFileChecked(const QString& path, std::span<const uint8_t> bytes, bool report,
                           const WrittenFileCheck& check, int attribute) {
    // A link is followed, so the file it names is replaced and the link stays.
    QFileInfo info(path);
    // canonicalFilePath is empty for a path that does not exist, hence the test for existence
    // before it is used.
    const QString target =
        info.isSymLink() && info.exists() ? info.canonicalFilePath() : info.absoluteFilePath();
    const std::string local = ToLocalPath(target);

    struct stat existing {};
    const bool exists = ::stat(local.c_str(), &existing) == 0;
    if (exists && S_ISDIR(existing.st_mode)) return FailWrite(FileError::IsFolder, path, report);
    // A file that nobody may write stays as it is, for the administrator too.
    if (exists && (existing.st_mode & kWriteBits) == 0) return FailWrite(FileError::ReadOnly, path, report);
    // The rename below needs write permission on the folder only, so without this question a file
    // the user may not write would still be replaced.
    if (exists && ::access(local.c_str(), W_OK) != 0)
        return FailWrite(FileErrorFromErrno(errno, true), path, report);

    const QFileInfo targetInfo(target);
    // The same folder means the same file system, which rename requires. For /d/t.bin the pattern
    // is /d/.t.bin.XXXXXX, and mkostemp writes the real name into temp.
    std::string temp = ToLocalPath(targetInfo.absolutePath() + QStringLiteral("/.") + targetInfo.fileName() +
                                   QStringLiteral(".XXXXXX"));
    Descriptor fd(::mkostemp(temp.data(), O_CLOEXEC));
    if (!fd.Valid()) return FailWrite(FileErrorFromErrno(errno, true), path, report);

    // The error is passed by value because unlink may overwrite errno before it is translated.
    auto abandon = [&](int error) {
        ::unlink(temp.c_str());
        return FailWrite(FileErrorFromErrno(error, true), path, report);
    };
    // The order matters: flush before the rename, so that the target's name never leads to bytes
    // not yet on the disk, and set the mode while the descriptor is still open.
    if (!WriteAll(fd.Get(), bytes)) return abandon(errno);
    if (::fsync(fd.Get()) != 0) return abandon(errno);
    if (::fchmod(fd.Get(), ModeFor(attribute, exists ? &existing : nullptr)) != 0) return abandon(errno);
    if (!fd.Close()) return abandon(errno);
    // A refusing check sets no errno, so EIO stands in and is reported as a failed write.
    if (check && !check(FromLocalPath(temp))) return abandon(EIO);
    if (::rename(temp.c_str(), local.c_str()) != 0) return abandon(errno);

    // Make the rename itself durable.
    Descriptor folder(
        ::open(ToLocalPath(targetInfo.absolutePath()).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    // The result is not looked at, because the target has already been replaced.
    if (folder.Valid()) ::fsync(folder.Get());
    return true;
}
