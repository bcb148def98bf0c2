// The modules as the program loads them: by path, bound by name, unloaded at the end.

#include <gtest/gtest.h>

#include <dirent.h>
#include <dlfcn.h>

#include "Dll/Communication/tests/pty_fixture.h"
#include "Interfaces/WcDriver.h"

namespace corvlink::testing {
namespace {

// Linux keeps one directory per live thread under /proc/self/task. The test on the first character
// leaves out "." and "..", and if the directory cannot be opened the count is 0.
size_t ThreadCount() {
    size_t n = 0;
    if (DIR* dir = opendir("/proc/self/task")) {
        while (dirent* e = readdir(dir)) n += e->d_name[0] != '.';
        closedir(dir);
    }
    return n;
}

// Holds one loaded module for as long as the object lives. The handle stays null when
// CORVANE_BIN_DIR is unset or the load fails, so a test has to check it before calling Get.
struct Module {
    explicit Module(const char* file) {
        const char* bin = std::getenv("CORVANE_BIN_DIR");
        // RTLD_NOW makes an unresolved symbol fail the load here and not at the first call.
        // RTLD_LOCAL keeps the equally named WC_ functions of the modules out of the global
        // lookup.
        if (bin) handle = dlopen((std::string(bin) + "/" + file).c_str(), RTLD_NOW | RTLD_LOCAL);
    }
    ~Module() {
        if (handle) dlclose(handle);
    }
    template <typename F>
    F Get(const char* name) const {
        return reinterpret_cast<F>(dlsym(handle, name));
    }
    void* handle = nullptr;
};

using Modules = SimulatedAdapter;

TEST_F(Modules, EachOpensItsPortAndUnloadingJoinsItsThreads) {
    struct Case {
        const char* file;
        const char16_t* name;
        const char16_t* portSpec;
    };
    const Case cases[] = {{"CorvLwcl.so", u"USBCAN", u"USBCAN,1000000"},
                          {"CorvFtdi.so", u"USBFTDI", u"USBFTDI"},
                          {"CorvComm.so", u"COM3", u"COM3"}};
    // Taken after the fixture's SetUp, so threads that the fixture started are already part of the
    // number compared at the end of each round.
    const size_t threadsBefore = ThreadCount();
    for (const Case& c : cases) {
        {
            // The inner block ends this object's life, and with it the dlclose, before the threads
            // are counted again.
            Module m(c.file);
            ASSERT_NE(m.handle, nullptr) << c.file << ": " << dlerror();
            auto init = m.Get<WcNameProc>("WC_Init");
            auto open = m.Get<WcNameProc>("WC_Open");
            auto read = m.Get<WcFrameProc>("WC_Read");
            ASSERT_TRUE(init && open && read && m.Get<WcFrameProc>("WC_Write") &&
                        m.Get<WcNameProc>("WC_Close"));
            EXPECT_EQ(m.Get<void*>("WC_Timer"), nullptr) << "the driver has no timer entry";
            ASSERT_EQ(init(c.name), WC_OK) << c.file;
            ASSERT_EQ(open(c.portSpec), WC_OK) << c.file;
            EXPECT_TRUE(Eventually([&] {
                MachineRequestFrame f{};
                while (read(&f) == WC_OK) {
                    if (f.station == 33 && f.object == 0x7001) return true;
                }
                return false;
            })) << c.file
                << ": the machine's heartbeat arrives";
            // Unloaded open: the module closes the adapter and joins every thread.
        }
        EXPECT_EQ(ThreadCount(), threadsBefore) << c.file;
    }
}

}  // namespace
}  // namespace corvlink::testing
