// What a simulated machine does after the PC wrote one of the objects the action libraries use:
// restarts, domain and possessor, software and data images, the unlock command, the teeth test.

#include "Tools/simulator/machine.h"
#include "Tools/simulator/system_objects.h"

namespace corvsim {
namespace {

constexpr uint16_t kRestartCommand = 0xFF00;
constexpr uint16_t kUnlockCommand = 2;
constexpr size_t kApplicationHeaderBytes = 128;
constexpr size_t kDataHeaderBytes = 32;
constexpr const char* kTeethTestMode = "TEETH_TEST_MODE";

uint32_t LongAt(const std::vector<uint8_t>& bytes, size_t offset) {
    if (offset + 4 > bytes.size()) return 0;
    return static_cast<uint32_t>(bytes[offset] | bytes[offset + 1] << 8 | bytes[offset + 2] << 16 |
                                 static_cast<uint32_t>(bytes[offset + 3]) << 24);
}

/// A possessor matches when it is equal, or continues the former one after ':'; an empty former
/// possessor matches every new one.
bool PossessorMatches(const std::string& former, const std::string& next) {
    if (former.empty() || former == next) return true;
    return next.size() > former.size() && next.compare(0, former.size(), former) == 0 &&
           next[former.size()] == ':';
}

}  // namespace

void Machine::SetIdentityList(uint16_t number, const std::vector<uint32_t>& entries) {
    if (auto* o = m_objects.Find(SysId(number)); o && o->SetValue(EntryBytes(entries))) StoredChanged(*o);
}

void Machine::AfterWrite(MachineObject& object, const std::vector<uint8_t>& previous) {
    switch (object.DataId()) {
        case SysId(SysObject::Possessor):
            m_unlocked = false;
            if (!PossessorMatches(TextOf(previous), TextOf(object.Value()))) {
                // Someone else's machine: its application goes.
                m_hasApplication = false;
                m_hasData = false;
            }
            return;
        case SysId(SysObject::BootImage):
        case SysId(SysObject::ApplicationImage):
        case SysId(SysObject::DataImage):
            TakeImage(object);
            return;
        default:
            return;
    }
}

void Machine::TakeImage(const MachineObject& object) {
    using namespace SysObject;
    const auto& image = object.Value();
    switch (object.Number()) {
        case BootImage:
            if (image.size() >= 14) SetIdentityList(SystemSoftware, {LongAt(image, 10)});
            return;
        case ApplicationImage:
            m_hasApplication = true;
            if (image.size() >= kApplicationHeaderBytes) {
                SetIdentityList(AppVersion, {LongAt(image, 10)});
                SetIdentityList(AppFirmwareIds, {LongAt(image, 14)});
                SetIdentityList(SoftwareIds, {LongAt(image, 18)});
                SetIdentityList(GroupIds, {LongAt(image, 22)});
            }
            return;
        case DataImage:
            m_hasData = true;
            if (image.size() >= kDataHeaderBytes) {
                SetIdentityList(DataFirmwareIds, {LongAt(image, 6)});
                SetIdentityList(DataSoftwareIds, {LongAt(image, 10)});
                SetIdentityList(DataGroupIds, {LongAt(image, 14)});
            }
            return;
        default:
            return;
    }
}

void Machine::AfterCommand(const MachineObject& object, uint16_t command) {
    if (object.DataId() == SysId(SysObject::Restart) && command == kRestartCommand) {
        Restart(MachineState::SwitchingOff);
    } else if (object.DataId() == SysId(SysObject::Unlock) && command == kUnlockCommand) {
        m_unlocked = true;  // no restart: the possessor may now be written
    }
}

void Machine::AfterSingleWrite(MachineObject& object) {
    if (object.Name() != kTeethTestMode) return;
    m_teethTestWanted = object.Word() != 0;
    if (m_teethTestWanted && m_state == MachineState::Nominal) SetStateCode(MachineState::ResetWanted);
}

}  // namespace corvsim
