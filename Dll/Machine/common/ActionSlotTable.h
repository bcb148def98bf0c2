#pragma once
/// The per-machine slots of one library, indexed by machine slot 0 to 1023, and the two
/// patterns every export follows: a start export gets or makes the slot and starts its
/// action; an event export reaches an existing slot only.
///
/// Slots are dropped when Qt's application object goes (the library may stay loaded until the
/// process ends, and its windows must go before Qt does) or when the library is unloaded.

#include <QCoreApplication>
#include <array>
#include <memory>
#include <string_view>

#include "ActionLibrary.h"
#include "HostValue.h"
#include "Interfaces/ActionRequests.h"

inline constexpr uint32_t kMachineSlots = 1024;

template <typename Slot>
class ActionSlotTable {
public:
    [[nodiscard]] Slot* Find(uint32_t machineSlot) const {
        return machineSlot < kMachineSlots ? m_slots[machineSlot].get() : nullptr;
    }
    /// Gets the slot, or makes it and lets it fetch what it needs (Slot::Open()). When that
    /// fails the slot goes again. Null when there is none.
    Slot* GetOrCreate(ActionLibrary& library, uint32_t machineSlot) {
        if (machineSlot >= kMachineSlots) return nullptr;
        if (!m_slots[machineSlot]) {
            m_slots[machineSlot] = std::make_unique<Slot>(library, machineSlot);
            if (!m_slots[machineSlot]->Open()) m_slots[machineSlot].reset();
        }
        return m_slots[machineSlot].get();
    }
    void Clear() {
        for (auto& slot : m_slots) slot.reset();
    }

private:
    std::array<std::unique_ptr<Slot>, kMachineSlots> m_slots;
};

/// A start export's work: the slot's start method, or, when no slot can be had, the start
/// reported ended at once.
template <typename Slot, typename Start>
void RunStartExport(ActionLibrary& library, ActionSlotTable<Slot>& table, uint32_t machineSlot,
                    const char* name, Start start) {
    const char* action = name ? name : "";
    if (Slot* slot = table.GetOrCreate(library, machineSlot)) {
        (slot->*start)(action);
        return;
    }
    HostValue empty;
    library.Call(machineSlot, REQ_END_OF_ACTION, action, empty.Buffer());
}

/// An event export's work: only an existing slot hears it.
template <typename Slot, typename Handler>
void RunEventExport(ActionSlotTable<Slot>& table, uint32_t machineSlot, const char* name, Handler handler) {
    if (Slot* slot = table.Find(machineSlot)) (slot->*handler)(name ? name : "");
}

/// The application object of a library: its identity and its slots, made on first use.
template <typename Slot>
class LibraryApp {
public:
    explicit LibraryApp(const LibraryIdentity& identity) : m_library(identity) {
        qAddPostRoutine(&LibraryApp::DropSlots);
    }
    ~LibraryApp() {
        qRemovePostRoutine(&LibraryApp::DropSlots);
        m_slots.Clear();
    }
    ActionLibrary& Library() { return m_library; }
    ActionSlotTable<Slot>& Slots() { return m_slots; }

    static LibraryApp& Instance(const LibraryIdentity& identity) {
        static LibraryApp app(identity);
        s_instance = &app;
        return app;
    }

private:
    static void DropSlots() {
        if (s_instance) s_instance->m_slots.Clear();
    }
    static inline LibraryApp* s_instance = nullptr;
    ActionLibrary m_library;
    ActionSlotTable<Slot> m_slots;
};

/// Declares a library and its exports. CORV_LIBRARY gives its module name in capitals, its
/// handshake export (the module name followed by "100"), its file title, its version (major,
/// minor) and its own texts; it defines the library's `App()` over its slot class CActionSlot
/// and the handshake export:
///   CORV_LIBRARY(CORVDIA, CORVDIA100, "CorvDia", 2, 0, DiagnosticText::kTable)
///   CORV_START(RAZDIS, &CActionSlot::StartRazdis)
///   CORV_EVENT(DECDIA, &CActionSlot::OnDisconnect)
#define CORV_LIBRARY(MODULE, HANDSHAKE, FILE_TITLE, MAJOR, MINOR, TEXTS)                            \
    static_assert(std::string_view(#HANDSHAKE) == std::string_view(#MODULE "100"),                  \
                  "the handshake export is the module name followed by 100");                       \
    namespace {                                                                                     \
    LibraryApp<CActionSlot>& App() {                                                                \
        static const LibraryIdentity identity{#MODULE, FILE_TITLE, (MAJOR) << 16 | (MINOR), TEXTS}; \
        return LibraryApp<CActionSlot>::Instance(identity);                                         \
    }                                                                                               \
    }                                                                                               \
    CORV_HANDSHAKE(HANDSHAKE)
#define CORV_HANDSHAKE(EXPORT)                                \
    extern "C" CORV_EXPORT void EXPORT(ValueBuffer* buffer) { \
        App().Library().Handshake(buffer);                    \
    }
#define CORV_START(EXPORT, METHOD)                                          \
    extern "C" CORV_EXPORT void EXPORT(uint32_t slot, const char* name) {   \
        RunStartExport(App().Library(), App().Slots(), slot, name, METHOD); \
    }
#define CORV_EVENT(EXPORT, METHOD)                                        \
    extern "C" CORV_EXPORT void EXPORT(uint32_t slot, const char* name) { \
        RunEventExport(App().Slots(), slot, name, METHOD);                \
    }
