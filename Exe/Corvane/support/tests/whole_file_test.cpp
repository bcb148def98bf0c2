/*
 * Checks whole-file reading and writing against real files in a temporary folder. The fixture's
 * own helpers put files there and read them back through Qt, so an expectation about disk content
 * does not lean on the functions under test. Messages go to scripted prompts, where a test
 * compares them with the exact text for the expected error. Several write tests also list the
 * folder afterwards, since a leftover temporary file would be a failure even when the target is
 * right.
 */
#include "support/whole_file.h"
#include "Platform/Prompts.h"
#include "support/file_errors.h"

#include "Tests/support/qt_print.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <csignal>

namespace {
// GoogleTest builds a new fixture for each test, so files and recorded prompts do not carry over.
// The scope refers to prompts and must be declared after it, so that it is also destroyed first.
class WholeFile : public ::testing::Test {
protected:
    QString Path(const char* name) const { return dir.filePath(name); }
    // A failed ASSERT in a helper leaves only the helper: the test goes on and its later
    // expectations fail too. The bytes are flushed when f is destroyed at the end.
    void Put(const QString& path, const QByteArray& bytes) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    QByteArray Get(const QString& path) {
        QFile f(path);
        // The marker tells a file that cannot be opened from an empty one, which gives an empty
        // array.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
    // Hidden files are listed because the writer's temporary names start with a dot.
    QStringList Entries() { return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden); }

    QTemporaryDir dir;
    ScriptedPrompts prompts;
    ScriptedPrompts::Scope scope{prompts};
};

TEST_F(WholeFile, ReadsExactBytes) {
    // The length is given because the first byte is zero: without it the array would end there and
    // be empty.
    Put(Path("a.bin"), QByteArray("\x00\x01\xFFxyz", 6));
    auto bytes = ReadWholeFile(Path("a.bin"), true);
    ASSERT_TRUE(bytes);
    EXPECT_EQ(*bytes, (ByteBuffer{0x00, 0x01, 0xFF, 'x', 'y', 'z'}));
    EXPECT_TRUE(prompts.shown.isEmpty());
}

TEST_F(WholeFile, ReadFailuresAreReportedOnlyWhenAsked) {
    Put(Path("empty"), {});
    struct Case {
        QString path;
        FileError error;
    };
    // A folder can be opened for reading on Linux, so that case gets past the open and has to be
    // caught by the file type.
    const Case cases[] = {
        {Path("missing"), FileError::NotFound},
        {Path("empty"), FileError::Empty},
        {dir.path(), FileError::IsFolder},
    };
    for (const Case& c : cases) {
        // Clearing first drops the message of the previous case, so the silent read is seen to add
        // nothing and the reporting read exactly one.
        prompts.shown.clear();
        EXPECT_FALSE(ReadWholeFile(c.path, false));
        EXPECT_TRUE(prompts.shown.isEmpty());
        EXPECT_FALSE(ReadWholeFile(c.path, true));
        EXPECT_EQ(prompts.shown, QStringList{FileErrorText(c.error, c.path)});
    }
}

TEST_F(WholeFile, LengthBeyondThirtyTwoBitsIsAnErrorNotACutFile) {
    QFile big(Path("big"));
    ASSERT_TRUE(big.open(QIODevice::WriteOnly));
    // Cut to 32 bits this length would be 16, so a reader that lost the high part would hand back
    // 16 bytes as if they were the file.
    ASSERT_TRUE(big.resize(qint64{0x100000000} + 16));  // sparse: no disk space used
    big.close();
    EXPECT_FALSE(ReadWholeFile(Path("big"), true));
    EXPECT_EQ(prompts.shown, QStringList{FileErrorText(FileError::TooLarge, Path("big"))});
}

TEST_F(WholeFile, WriteCreatesAndReplaces) {
    const uint8_t first[] = {1, 2, 3};
    const uint8_t second[] = {9};
    ASSERT_TRUE(WriteWholeFile(Path("t.bin"), first, true));
    EXPECT_EQ(Get(Path("t.bin")), QByteArray("\x01\x02\x03"));
    ASSERT_TRUE(WriteWholeFile(Path("t.bin"), second, true));
    EXPECT_EQ(Get(Path("t.bin")), QByteArray("\x09"));
    EXPECT_EQ(Entries(), QStringList{"t.bin"}) << "no temporary file stays behind";
}

TEST_F(WholeFile, FailedWriteLeavesTheOldFileIdentical) {
    const QByteArray old("old content that must survive");
    Put(Path("keep.bin"), old);
    const ByteBuffer large(4096, 0xAB);

    // The file-size limit makes the write fail half-way, as a full disk would.
    struct rlimit saved {};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // By default SIGXFSZ ends the process. Ignored, it lets write return an error that the code
    // under test can handle.
    auto previous = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = saved;
    // Only the soft limit is lowered, since an unprivileged process could not raise the hard one
    // again. Of the 4096 bytes, 100 fit.
    small.rlim_cur = 100;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const bool written = WriteWholeFile(Path("keep.bin"), large, true);
    // Limit and handler go back before the expectations, which may return or write output of their
    // own.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previous);

    EXPECT_FALSE(written);
    EXPECT_EQ(Get(Path("keep.bin")), old);
    EXPECT_EQ(Entries(), QStringList{"keep.bin"});
    EXPECT_EQ(prompts.shown, QStringList{FileErrorText(FileError::DiskFull, Path("keep.bin"))});
}

TEST_F(WholeFile, WriteIntoMissingFolderFails) {
    const uint8_t one[] = {1};
    EXPECT_FALSE(WriteWholeFile(Path("no/such/folder/x"), one, false));
    EXPECT_TRUE(prompts.shown.isEmpty());
}

TEST_F(WholeFile, AttributesAreKeptOrSet) {
    const uint8_t one[] = {1};
    Put(Path("f"), "x");
    // 0640 differs from the 0600 that mkostemp gives, so the mode must have been carried over to
    // the replacement.
    ASSERT_EQ(::chmod(QFile::encodeName(Path("f")).constData(), 0640), 0);
    ASSERT_TRUE(WriteWholeFile(Path("f"), one, false, FileAttribute::Keep));
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(Path("f")).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);

    ASSERT_TRUE(WriteWholeFile(Path("r"), one, false, FileAttribute::ReadOnly));
    ASSERT_EQ(::stat(QFile::encodeName(Path("r")).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0222, 0u);

    ASSERT_TRUE(WriteWholeFile(Path("f"), one, false, FileAttribute::Normal));
    ASSERT_EQ(::stat(QFile::encodeName(Path("f")).constData(), &st), 0);
    EXPECT_NE(st.st_mode & 0200, 0u);
}

TEST_F(WholeFile, ReadOnlyTargetIsNotReplaced) {
    Put(Path("locked"), "kept");
    // The folder stays writable, so a rename alone would succeed; the refusal has to come from the
    // file's own mode.
    ASSERT_EQ(::chmod(QFile::encodeName(Path("locked")).constData(), 0444), 0);
    const uint8_t bytes[] = {'n', 'e', 'w'};
    EXPECT_FALSE(WriteWholeFile(Path("locked"), bytes, true));
    EXPECT_EQ(Get(Path("locked")), QByteArray("kept"));
    EXPECT_EQ(prompts.shown, QStringList{FileErrorText(FileError::ReadOnly, Path("locked"))});
    EXPECT_EQ(Entries(), QStringList{"locked"});
}

TEST_F(WholeFile, WriteThroughLinkReplacesTheLinkedFile) {
    Put(Path("real"), "old");
    ASSERT_TRUE(QFile::link(Path("real"), Path("link")));
    const uint8_t bytes[] = {'n', 'e', 'w'};
    ASSERT_TRUE(WriteWholeFile(Path("link"), bytes, false));
    EXPECT_EQ(Get(Path("real")), QByteArray("new"));
    // Renaming over the link's own path would have left a plain file here.
    EXPECT_TRUE(QFileInfo(Path("link")).isSymLink());
}
TEST_F(WholeFile, ACheckReadsTheWrittenBytesAndItsRefusalLeavesTheOldFile) {
    Put(Path("checked"), "old");
    const uint8_t bytes[] = {'n', 'e', 'w'};
    QByteArray seen;
    const auto refuse = [&](const QString& written) {
        // Reading through the given path shows that the temporary file is complete before the
        // check runs.
        seen = Get(written);
        return false;
    };
    EXPECT_FALSE(WriteWholeFileChecked(Path("checked"), bytes, true, refuse));
    EXPECT_EQ(seen, QByteArray("new"));
    EXPECT_EQ(Get(Path("checked")), QByteArray("old"));
    EXPECT_EQ(Entries(), QStringList{"checked"}) << "no temporary file stays behind";
    EXPECT_EQ(prompts.shown, QStringList{FileErrorText(FileError::WriteFailed, Path("checked"))});

    // The same bytes with a consenting check go through, so the refusal alone stopped the first
    // write.
    EXPECT_TRUE(WriteWholeFileChecked(Path("checked"), bytes, true, [](const QString&) { return true; }));
    EXPECT_EQ(Get(Path("checked")), QByteArray("new"));
}
}  // namespace
