// Killing the program at any point of a save leaves the old file or the new one: a writer child
// saves one file again and again, in turn with two contents, and is killed at random points;
// afterwards the file is whole, and it is one of the two.
#include "support/whole_file.h"

#include "Tests/scenarios/save_contents.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <QDir>
#include <QTemporaryDir>
#include <cstdio>
#include <ctime>
#include <random>

namespace {

constexpr int kKills = 40;
constexpr long kLongestWaitMicros = 60000;  // a save of the content takes some milliseconds

TEST(KilledSave, LeavesTheOldFileOrTheNewOneAtEveryPoint) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("Tunings.CrvTwr"));
    const ByteBuffer old = SaveContent(SaveOld);
    const ByteBuffer fresh = SaveContent(SaveNew);
    ASSERT_TRUE(WriteWholeFile(path, old, false));

    std::mt19937 draws(18);
    int sawOld = 0;
    int sawNew = 0;
    for (int kill = 0; kill < kKills; ++kill) {
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, ready[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, ready[0]);
        const std::string local = path.toStdString();
        char* argv[] = {const_cast<char*>(WRITER_PATH), const_cast<char*>(local.c_str()), nullptr};
        pid_t child = -1;
        ASSERT_EQ(posix_spawn(&child, WRITER_PATH, &actions, nullptr, argv, environ), 0);
        posix_spawn_file_actions_destroy(&actions);
        close(ready[1]);
        char started = 0;
        ASSERT_EQ(read(ready[0], &started, 1), 1);
        close(ready[0]);

        // Anywhere in a save: writing, flushing, renaming, or between two saves.
        const long micros = static_cast<long>(draws() % kLongestWaitMicros);
        const timespec wait{0, micros * 1000};
        nanosleep(&wait, nullptr);
        ASSERT_EQ(::kill(child, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer ended by itself: " << status;

        const std::optional<ByteBuffer> left = ReadWholeFile(path, false);
        ASSERT_TRUE(left.has_value()) << "no file after the kill " << kill;
        if (*left == old) {
            ++sawOld;
        } else {
            ASSERT_EQ(*left, fresh) << "the file is neither the old nor the new one after the kill " << kill;
            ++sawNew;
        }
    }
    // A killed save leaves at most its temporary file beside the target, never in its place.
    const QStringList names = QDir(folder.path()).entryList(QDir::Files);
    EXPECT_EQ(names, QStringList{QStringLiteral("Tunings.CrvTwr")});
    std::printf("after %d kills: %d times the old file, %d times the new one\n", kKills, sawOld, sawNew);
}

}  // namespace
