#pragma once
/// The test's hold on the fake driver module of a folder.

#include "Platform/Module.h"
#include "Tests/support/fake_driver.h"

#include <QString>
#include <memory>
#include <vector>

class FakeBus {
public:
    /// folder/library: the module file to control.
    explicit FakeBus(const QString& path) : m_module(Module::Load(path)) {
        if (!m_module) return;
        reset = m_module->Function<FakeResetProc>("FakeReset");
        queue = m_module->Function<FakeQueueProc>("FakeQueue");
        writtenCount = m_module->Function<FakeWrittenCountProc>("FakeWrittenCount");
        written = m_module->Function<FakeWrittenProc>("FakeWritten");
        setStatus = m_module->Function<FakeSetStatusProc>("FakeSetStatus");
        callCount = m_module->Function<FakeCallCountProc>("FakeCallCount");
        lastOpen = m_module->Function<FakeLastOpenProc>("FakeLastOpen");
        reset();
    }
    [[nodiscard]] bool Loaded() const { return m_module != nullptr; }

    void Queue(const MachineRequestFrame& frame) const { queue(&frame); }
    [[nodiscard]] std::vector<MachineRequestFrame> Written() const {
        std::vector<MachineRequestFrame> out(static_cast<size_t>(writtenCount()));
        for (size_t i = 0; i < out.size(); ++i) written(static_cast<int>(i), &out[i]);
        return out;
    }
    [[nodiscard]] QString LastOpen() const {
        char16_t buffer[64];
        lastOpen(buffer, 64);
        return QString::fromUtf16(buffer);
    }

    FakeResetProc reset = nullptr;
    FakeQueueProc queue = nullptr;
    FakeWrittenCountProc writtenCount = nullptr;
    FakeWrittenProc written = nullptr;
    FakeSetStatusProc setStatus = nullptr;
    FakeCallCountProc callCount = nullptr;
    FakeLastOpenProc lastOpen = nullptr;

private:
    std::unique_ptr<Module> m_module;
};

/// A heartbeat or announcement frame of a station.
inline MachineRequestFrame Announcement(uint16_t station, uint16_t word) {
    MachineRequestFrame f{};
    f.station = station;
    f.object = 0x7000;
    f.type = 0;
    f.length = 2;
    f.data[0] = static_cast<uint8_t>(word & 0xFF);
    f.data[1] = static_cast<uint8_t>(word >> 8);
    return f;
}
