/// CorvTdt: drives the engine teeth test of the demo machine.
///
/// Its action TSTTDT binds the callback TDNTDT, names the watched status item TEETH_TEST_STATUS
/// by its data id, and opens the test, which runs modally until it ends. Through the callback the
/// program asks for a configuration: "TRYCALTDN" writes the configuration the board wants into
/// TEETH_TEST_MODE (1 test, 0 normal) and "SETCALTDN" writes 0. The answer to a trial goes back
/// later, from the event loop, never inside the callback (the answer may ask for another trial,
/// which would call the callback again from within itself).
#include <QObject>
#include <QTimer>

#include "ActionSlotBase.h"
#include "ActionSlotTable.h"

namespace {

constexpr const char* kLibraryFile = "CorvTdt.dll";
constexpr const char* kCallbackExport = "TDNTDT";
constexpr const char* kModeVariable = "TEETH_TEST_MODE";
constexpr const char* kStatusItem = "TEETH_TEST_STATUS";
constexpr const char* kTry = "TRYCALTDN";
constexpr const char* kSetNormal = "SETCALTDN";
constexpr int32_t kOpen = 1;
constexpr int32_t kWrite = -1;
constexpr int32_t kNormal = 0;

class CTeethSlot final : public ActionSlotBase {
public:
    static constexpr uint32_t kRunning = 0x01;

    using ActionSlotBase::ActionSlotBase;
    bool Open() { return FetchMachineName(); }

    void StartTest(const char* name) {
        if (!BeginAction(kRunning, kRunning, name, [] {})) return;
        if (Bind() && NameStatusItem()) {
            const int32_t result = Send(REQ_TDN_OPEN_CLOSE, "", HostValue::Int(kOpen));
            if (result != ACT_DONE) ShowHostError(result);
        }
        Clear(kRunning);
        EndAction();
    }

    void OnCallback(const char* text) {
        const std::string_view what = text != nullptr ? text : "";
        if (what == kTry) {
            const HostReply<int32_t> wanted = AskInt(REQ_TDN_GET_STATE);
            if (!wanted.Ok()) return;
            // A mode that could not be written is not answered: the test waits for the tuner,
            // instead of trying again and again.
            if (!WriteMode(wanted.value)) return;
            const int32_t mode = wanted.value;
            QTimer::singleShot(0, &m_later,
                               [this, mode] { Send(REQ_TDN_TRY_RESULT, "", HostValue::Int(mode)); });
        } else if (what == kSetNormal) {
            WriteMode(kNormal);
        }
    }

private:
    bool Bind() {
        const std::string names = std::string(kLibraryFile) + '\0' + kCallbackExport + '\0';
        const auto* bytes = reinterpret_cast<const uint8_t*>(names.data());
        const int32_t result = Send(REQ_TDN_BIND, "", HostValue::Bytes({bytes, names.size()}));
        if (result != ACT_DONE) ShowHostError(result);
        return result == ACT_DONE;
    }
    bool NameStatusItem() {
        const HostReply<int32_t> id = AskInt(REQ_DAT_ID, kStatusItem);
        if (!id.Ok()) {
            ShowHostError(id.result);
            return false;
        }
        return Send(REQ_TDN_SET_VALUE, "", HostValue::Int(id.value)) == ACT_DONE;
    }
    bool WriteMode(int32_t mode) {
        return Send(REQ_DAT_SET_VALUE, kModeVariable, HostValue::Int(mode)) == ACT_DONE &&
               Send(REQ_DAT_START_TRANSFER, kModeVariable, HostValue::Int(kWrite)) == ACT_DONE;
    }

    QObject m_later;  ///< the answers waiting for the event loop go with the slot
};

constexpr int32_t kVersion = 0x00010000;  // 1.0
const LibraryIdentity kIdentity{"CORVTDT", "CorvTdt", kVersion, {}};

LibraryApp<CTeethSlot>& App() {
    return LibraryApp<CTeethSlot>::Instance(kIdentity);
}

}  // namespace

CORV_HANDSHAKE(CORVTDT100)
CORV_START(TSTTDT, &CTeethSlot::StartTest)
CORV_EVENT(TDNTDT, &CTeethSlot::OnCallback)
