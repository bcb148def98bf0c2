// corvane-sim as ./run and the scenarios start it: the terminal's path on the first line, the
// state file across runs, commands from --do and from the control pipe.

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

struct SimRun {
    std::string firstLine;
    std::string errors;
};

class CorvaneSim : public ::testing::Test {
protected:
    std::string dir = ::testing::TempDir() + "corvane-sim-" + std::to_string(getpid());
    std::string state = dir + "/state";
    std::string control = dir + "/control";

    void SetUp() override { ASSERT_EQ(system(("mkdir -p " + dir).c_str()), 0); }
    void TearDown() override { (void)!system(("rm -rf " + dir).c_str()); }

    /// Starts corvane-sim, reads its first line, lets `whileRunning` act, then ends it by its id.
    SimRun Start(std::vector<std::string> args, const std::function<void()>& whileRunning = {}) {
        const std::string sim = std::string(std::getenv("CORVANE_BIN_DIR")) + "/corvane-sim";
        int out[2], err[2];
        EXPECT_EQ(pipe(out), 0);
        EXPECT_EQ(pipe(err), 0);
        const pid_t pid = fork();
        if (pid == 0) {
            dup2(out[1], STDOUT_FILENO);
            dup2(err[1], STDERR_FILENO);
            std::vector<char*> argv{const_cast<char*>(sim.c_str())};
            for (auto& a : args) argv.push_back(a.data());
            argv.push_back(nullptr);
            execv(sim.c_str(), argv.data());
            _exit(127);
        }
        close(out[1]);
        close(err[1]);
        SimRun run;
        char c;
        while (read(out[0], &c, 1) == 1 && c != '\n') run.firstLine += c;
        if (whileRunning) whileRunning();
        kill(pid, SIGTERM);
        int status = 0;
        waitpid(pid, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        char block[4096];
        for (ssize_t n; (n = read(err[0], block, sizeof block)) > 0;)
            run.errors.append(block, static_cast<size_t>(n));
        close(out[0]);
        close(err[0]);
        return run;
    }
    std::string StateFile() const {
        std::ifstream in(state);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
};

TEST_F(CorvaneSim, ServesATerminalAndKeepsItsValues) {
    const SimRun first =
        Start({"--demo", "--state", state, "--print-path", "--do", "machine 33 set RPM_LIMIT 7100"});
    EXPECT_EQ(first.firstLine.rfind("/dev/pts/", 0), 0u) << first.firstLine;
    EXPECT_NE(StateFile().find("33 010100 BC1B\n"), std::string::npos) << StateFile();

    const SimRun second =
        Start({"--demo", "--state", state, "--print-path", "--do", "machine 33 show RPM_LIMIT"});
    EXPECT_NE(second.errors.find("RPM_LIMIT bc 1b"), std::string::npos) << second.errors;
}

TEST_F(CorvaneSim, TakesCommandsFromItsControlPipe) {
    Start({"--demo", "--state", state, "--control", control}, [&] {
        const int fd = open(control.c_str(), O_WRONLY);
        ASSERT_GE(fd, 0);
        const std::string commands = "machine 34 set IDLE_TARGET 900\nsave\n";
        ASSERT_EQ(write(fd, commands.data(), commands.size()), static_cast<ssize_t>(commands.size()));
        close(fd);
        // The pipe is read by the serving loop; wait (bounded) until the state file shows it.
        for (int i = 0; i < 500 && StateFile().find("34 010101 8403") == std::string::npos; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
    });
    EXPECT_NE(StateFile().find("34 010101 8403\n"), std::string::npos);
}

TEST_F(CorvaneSim, RefusesWhatItDoesNotKnow) {
    const SimRun run = Start({"--do", "machine 99 power off", "--do", "adapter status zz"});
    EXPECT_NE(run.errors.find("no machine 99"), std::string::npos) << run.errors;
    EXPECT_NE(run.errors.find("status <hex byte>"), std::string::npos) << run.errors;
}

}  // namespace
