// ACTIONDLL family 0x2: the machine taken and released by an action library, the TuneWare's
// images, identities and constants, and the lists of the machine's item names.
#include "Interfaces/ActionRequests.h"
#include "Platform/Prompts.h"
#include "Platform/StringTable.h"
#include "machine/action_requests.h"
#include "machine/action_texts.h"
#include "machine/machine.h"
#include "machine/state_bits.h"
#include "tuneware/corv_twr.h"

#include <cstring>

namespace {

using namespace ActionShape;

// Lets an action library take and release the machine, read and replace the images of its open
// TuneWare, and ask for identities, languages, item names and constants. MachineActivate moves the
// machine's state bits. The image handlers go through OpenTuneware and need an open TuneWare,
// while the identity handlers are content with a TuneWare object. A Put handler tests shape, then
// state, then content, and ends in Kept, so a refused block still belongs to the caller.
constexpr int32_t kActivate = 0x1;
// Counts only together with kActivate: 3 opens a TuneWare and takes the machine, 1 takes the
// machine as it stands, and 2 has bit 0 clear and so is a release.
constexpr int32_t kWithTuneware = 0x2;
/// A machine already held, or one whose TuneWare is in any data-security state, cannot be taken.
constexpr uint32_t kTakeRefused = MachineStateFlags::HeldByLibrary | MachineStateFlags::DataSecurityMask;
/// What a release clears: held, data online, a TuneWare owned, page objects online.
constexpr uint32_t kClearedOnRelease = MachineStateFlags::HeldByLibrary | MachineStateFlags::DataOnline |
                                       MachineStateFlags::TunewareOwned |
                                       MachineStateFlags::PageObjectsOnline;
constexpr uint32_t kNibbleOwned = 9;

/// Opens a TuneWare for the library and checks its data; false after the machine's message.
bool TakeWithTuneware(CCorvMac& machine) {
    // The bit covers the opening and the check. It is cleared at the single exit below, so an
    // early return added in between would leave it set.
    machine.SetState(MachineStateFlags::PreparingForLibrary);
    bool taken = machine.OpenTuneware(QString()) != 0;
    // The data is checked only when the state nibble reads as owned after the opening. With any
    // other nibble the result of OpenTuneware stands unchecked.
    if (taken && MachineStateFlags::Nibble(machine.StateWord()) == kNibbleOwned) {
        const DataCheck check = machine.Tuneware()->CheckApplicationData();
        if (check != DataCheck::Usable) {
            // Indexed by the number of the DataCheck value, so the refusing values must be 0, 1
            // and 2 in this order: 1 picks ScalesNotGrowing, text 16441. A new refusing value
            // needs an entry here.
            static constexpr int kRefusals[] = {ActionText::DataNotUsable, ActionText::ScalesNotGrowing,
                                                ActionText::UndeclaredReferences};
            // The TuneWare is closed before the box appears, not after the user has answered it.
            machine.CloseAndRebind();
            machine.Box(
                machine.GetName() + QLatin1Char('\n') + LoadResString(kRefusals[static_cast<int>(check)]),
                Box::IconError);
            taken = false;
        }
    }
    machine.ClearState(MachineStateFlags::PreparingForLibrary);
    return taken;
}

// Bit 0 of the input selects between take and release. The block is consumed only on success; a
// refused call leaves it with the caller.
int32_t MachineActivate(ActionCall& call) {
    if (!IsInt(call.buffer)) return ACT_WRONG_SHAPE;
    const int32_t value = IntOf(call.buffer);
    CCorvMac& machine = call.machine;
    if ((value & kActivate) != 0) {
        // A TuneWare being chosen (the user's or another take's) is not entered a second time.
        if (machine.HasAny(kTakeRefused) || machine.IsOpeningTuneware()) return ACT_NOT_NOW;
        // A failed opening or data check answers ACT_UNKNOWN_REQUEST, which sets it apart from the
        // ACT_NOT_NOW of a machine that cannot be taken.
        if ((value & kWithTuneware) != 0 && !TakeWithTuneware(machine)) return ACT_UNKNOWN_REQUEST;
        // Set last, so a take that failed above never leaves the machine marked as held.
        machine.SetState(MachineStateFlags::HeldByLibrary);
    } else {
        // A release needs a take before it; a second release in a row gets ACT_NOT_NOW and changes
        // nothing.
        if (!machine.HasAny(MachineStateFlags::HeldByLibrary)) return ACT_NOT_NOW;
        machine.ClearState(kClearedOnRelease);
        // Without the release mark, closing would drop the data the library stored.
        machine.SetReleaseMark(true);
        machine.SetSecurityReportPending(true);
        // Posted after the bits are cleared and both marks are set, so whoever handles the message
        // finds the release already made.
        machine.Host().PostMachineState(machine.Slot(), StateArgument::ReleasedByLibrary);
    }
    ActionReply::ConsumeInput(call.buffer);
    return ACT_DONE;
}

// A TuneWare object can exist without being open; both that case and a missing object give null.
CCorvTwr* OpenTuneware(ActionCall& call) {
    CCorvTwr* tuneware = call.machine.Tuneware();
    return tuneware != nullptr && tuneware->IsOpen() ? tuneware : nullptr;
}

int32_t GetSystemSoftware(ActionCall& call) {
    if (!IsEmpty(call.buffer)) return ACT_WRONG_SHAPE;
    const CCorvTwr* tuneware = OpenTuneware(call);
    const ByteBuffer* image = tuneware != nullptr ? tuneware->SystemImage() : nullptr;
    // Stands for three cases: no TuneWare, one that is not open, and an open one without a system
    // image.
    if (image == nullptr) return ACT_NOT_NOW;
    return ActionReply::Bytes(call.buffer, *image);
}

int32_t GetApplicationSoftware(ActionCall& call) {
    if (!IsEmpty(call.buffer)) return ACT_WRONG_SHAPE;
    const CCorvTwr* tuneware = OpenTuneware(call);
    if (tuneware == nullptr) return ACT_NOT_NOW;
    return ActionReply::Bytes(call.buffer, tuneware->ApplicationImage());
}

int32_t GetApplicationData(ActionCall& call) {
    if (!IsEmpty(call.buffer)) return ACT_WRONG_SHAPE;
    const CCorvTwr* tuneware = OpenTuneware(call);
    if (tuneware == nullptr) return ACT_NOT_NOW;
    return ActionReply::Bytes(call.buffer, tuneware->DataBytes());
}

// Copies the bytes from data up to data plus size, so the result outlives the caller's block. The
// callers have tested IsBlock before they get here.
ByteBuffer BlockOf(const ValueBuffer& buffer) {
    const auto* bytes = static_cast<const uint8_t*>(buffer.data);
    return ByteBuffer(bytes, bytes + buffer.size);
}

/// The TuneWare took a copy of the block: the caller's block is freed here.
int32_t Kept(ValueBuffer& buffer) {
    ActionReply::ConsumeInput(buffer);
    return ACT_DONE;
}

int32_t PutSystemSoftware(ActionCall& call) {
    if (!IsBlock(call.buffer)) return ACT_WRONG_SHAPE;
    CCorvTwr* tuneware = OpenTuneware(call);
    // System and application software can be replaced only once a variant is chosen;
    // PutApplicationData does not ask for one.
    if (tuneware == nullptr || tuneware->ChosenVariant() == nullptr) return ACT_NOT_NOW;
    if (!tuneware->ReplaceSystemImage(BlockOf(call.buffer))) return ACT_NOT_ACCEPTABLE;
    return Kept(call.buffer);
}

constexpr int32_t kApplicationMinimum = 128;

int32_t PutApplicationSoftware(ActionCall& call) {
    if (!IsBlock(call.buffer)) return ACT_WRONG_SHAPE;
    CCorvTwr* tuneware = OpenTuneware(call);
    if (tuneware == nullptr || tuneware->ChosenVariant() == nullptr) return ACT_NOT_NOW;
    // Tested before the block is copied: 127 bytes are refused, 128 go on to
    // ReplaceApplicationImage.
    if (call.buffer.size < kApplicationMinimum) return ACT_NOT_ACCEPTABLE;
    if (!tuneware->ReplaceApplicationImage(BlockOf(call.buffer))) return ACT_NOT_ACCEPTABLE;
    return Kept(call.buffer);
}

constexpr int32_t kDataMinimum = 32;

/// The size and identity test of an application-data image, and that its records fill it.
bool DataBlockFits(const CCorvTwr& tuneware, const ValueBuffer& buffer) {
    // The minimum comes first, so a negative size is refused before the cast could turn it into a
    // huge one. Both ends are inclusive: with a variant memory of 65536, sizes 32 to 65536 pass
    // and 65537 fails.
    if (buffer.size < kDataMinimum || static_cast<uint32_t>(buffer.size) > tuneware.VariantMemory())
        return false;
    // Looks at the caller's block in place; a copy is made only after it fits.
    return tuneware.DataImageFits(
        {static_cast<const uint8_t*>(buffer.data), static_cast<size_t>(buffer.size)});
}

int32_t PutApplicationData(ActionCall& call) {
    if (!IsBlock(call.buffer)) return ACT_WRONG_SHAPE;
    CCorvTwr* tuneware = OpenTuneware(call);
    // Once the register's data has been read, the data image can no longer be replaced this way.
    if (tuneware == nullptr || call.machine.HasAny(MachineStateFlags::RegisterDataRead)) return ACT_NOT_NOW;
    // The order matters: ReplaceDataImage is reached only by a block that passed the fit test.
    if (!DataBlockFits(*tuneware, call.buffer) || !tuneware->ReplaceDataImage(BlockOf(call.buffer)))
        return ACT_NOT_ACCEPTABLE;
    return Kept(call.buffer);
}

int32_t PutImportResult(ActionCall& call) {
    if (!IsBlock(call.buffer)) return ACT_WRONG_SHAPE;
    CCorvTwr* tuneware = OpenTuneware(call);
    // A result is taken only while there is an import source, the one that GetImportSource hands
    // out.
    if (tuneware == nullptr || !tuneware->importSource) return ACT_NOT_NOW;
    if (!DataBlockFits(*tuneware, call.buffer)) return ACT_NOT_ACCEPTABLE;
    // The result is kept beside the TuneWare's own data image, which is not touched here. A later
    // result replaces an earlier one.
    tuneware->importResult = BlockOf(call.buffer);
    return Kept(call.buffer);
}

int32_t GetImportSource(ActionCall& call) {
    if (!IsEmpty(call.buffer)) return ACT_WRONG_SHAPE;
    const CCorvTwr* tuneware = OpenTuneware(call);
    if (tuneware == nullptr || !tuneware->importSource) return ACT_NOT_NOW;
    return ActionReply::Bytes(call.buffer, *tuneware->importSource);
}

// ---- identities: the chosen variant's answer 5 while none is chosen

int32_t HardwareId(ActionCall& call) {
    if (!IsEmpty(call.buffer)) return ACT_WRONG_SHAPE;
    // Takes the TuneWare object whether or not it is open; what counts is that a variant has been
    // chosen.
    const CCorvTwr* tuneware = call.machine.Tuneware();
    const VariantDecl* variant = tuneware != nullptr ? tuneware->ChosenVariant() : nullptr;
    if (variant == nullptr) return ACT_NOT_NOW;
    return ActionReply::Integer(call.buffer, static_cast<int32_t>(variant->hardware));
}

int32_t SystemId(ActionCall& call) {
    if (!IsEmpty(call.buffer)) return ACT_WRONG_SHAPE;
    const CCorvTwr* tuneware = call.machine.Tuneware();
    const VariantDecl* variant = tuneware != nullptr ? tuneware->ChosenVariant() : nullptr;
    if (variant == nullptr) return ACT_NOT_NOW;
    return ActionReply::Integer(call.buffer, static_cast<int32_t>(variant->systemSoftware));
}

/// A field of the TuneWare's identity; 0 without a TuneWare object.
template <uint32_t (CCorvTwr::*Field)() const>
int32_t Identity(ActionCall& call) {
    // The member function is a template argument, so each use becomes a plain function that fits
    // the request table. The caller cannot tell a missing TuneWare from a field that is 0.
    if (!IsEmpty(call.buffer)) return ACT_WRONG_SHAPE;
    const CCorvTwr* tuneware = call.machine.Tuneware();
    return ActionReply::Integer(call.buffer,
                                tuneware != nullptr ? static_cast<int32_t>((tuneware->*Field)()) : 0);
}

int32_t LanguageId(ActionCall& call) {
    if (!IsEmpty(call.buffer)) return ACT_WRONG_SHAPE;
    const CCorvTwr* tuneware = call.machine.Tuneware();
    // A missing TuneWare and one without a current language both end as an empty optional, and so
    // as ACT_NOT_NOW.
    const auto language = tuneware != nullptr ? tuneware->CurrentLanguage() : std::nullopt;
    if (!language) return ACT_NOT_NOW;
    return ActionReply::Integer(call.buffer, static_cast<int32_t>(*language));
}

int32_t LanguageList(ActionCall& call) {
    if (!IsEmpty(call.buffer)) return ACT_WRONG_SHAPE;
    std::vector<uint8_t> bytes;
    if (const CCorvTwr* tuneware = call.machine.Tuneware()) {
        for (uint32_t language : tuneware->Languages()) {
            // Written low byte first whatever the byte order of the host: 0x0409 goes out as 09 04
            // 00 00.
            for (int shift = 0; shift < 32; shift += 8)
                bytes.push_back(static_cast<uint8_t>(language >> shift));
        }
    }
    // Without a TuneWare the reply is an empty list, not an error.
    return ActionReply::Bytes(call.buffer, bytes);
}

// ---- item names

constexpr int kAnyOrigin = -1;

/// The names of the items of one origin (or of all), each followed by its NUL, in walk order.
template <int Origin>
int32_t ItemNames(ActionCall& call) {
    if (!IsEmpty(call.buffer)) return ACT_WRONG_SHAPE;
    std::vector<uint8_t> bytes;
    call.machine.Items().ForEach([&](const CCorvDatDat& item) {
        // The origin is the upper half of the data id: 0x20005 gives 2 and is listed by
        // ItemNames<2>.
        if (Origin != kAnyOrigin && static_cast<int>(item.DataId() >> 16) != Origin) return;
        bytes.insert(bytes.end(), item.Name().begin(), item.Name().end());
        // Items AB and C give 41 42 00 43 00. No extra NUL closes the list, so a reader needs the
        // size of the block to find its end.
        bytes.push_back(0);
    });
    return ActionReply::Bytes(call.buffer, bytes);
}

int32_t Constant(ActionCall& call) {
    if (!IsEmpty(call.buffer)) return ACT_WRONG_SHAPE;
    const CCorvTwr* tuneware = call.machine.Tuneware();
    if (tuneware == nullptr) return ACT_NO_OBJECT;
    const auto it = tuneware->Constants().find(call.name);
    // An unknown name and a missing TuneWare share ACT_NO_OBJECT.
    if (it == tuneware->Constants().end()) return ACT_NO_OBJECT;
    return ActionReply::Integer(call.buffer, static_cast<int32_t>(it->second));
}

constexpr ActionRequest kRequests[] = {
    {REQ_MACHINE_ACTIVATE, &MachineActivate},
    {REQ_GET_SYSTEM_SOFTWARE, &GetSystemSoftware},
    {REQ_GET_APPLICATION_SOFTWARE, &GetApplicationSoftware},
    {REQ_GET_APPLICATION_DATA, &GetApplicationData},
    {REQ_PUT_SYSTEM_SOFTWARE, &PutSystemSoftware},
    {REQ_PUT_APPLICATION_SOFTWARE, &PutApplicationSoftware},
    {REQ_PUT_APPLICATION_DATA, &PutApplicationData},
    {REQ_HARDWARE_ID, &HardwareId},
    {REQ_SYSTEM_ID, &SystemId},
    {REQ_FIRMWARE_ID, &Identity<&CCorvTwr::Firmware>},
    {REQ_GROUP_ID, &Identity<&CCorvTwr::Group>},
    {REQ_SOFTWARE_ID, &Identity<&CCorvTwr::Software>},
    {REQ_LANGUAGE_ID, &LanguageId},
    {REQ_LANGUAGE_LIST, &LanguageList},
    {REQ_ITEM_NAMES, &ItemNames<kAnyOrigin>},
    {REQ_ITEM_NAMES_SYS, &ItemNames<0>},
    {REQ_ITEM_NAMES_USR, &ItemNames<1>},
    {REQ_ITEM_NAMES_FNC, &ItemNames<2>},
    {REQ_ITEM_NAMES_GRP, &ItemNames<3>},
    {REQ_ITEM_NAMES_DYN, &ItemNames<4>},
    {REQ_ITEM_NAMES_VRT, &ItemNames<5>},
    {REQ_CONSTANT, &Constant},
    // The register's identity as read: the TuneWare takes exactly what its register declares.
    {REQ_REGISTER_FIRMWARE_ID, &Identity<&CCorvTwr::Firmware>},
    {REQ_REGISTER_GROUP_ID, &Identity<&CCorvTwr::Group>},
    {REQ_REGISTER_SOFTWARE_ID, &Identity<&CCorvTwr::Software>},
    {REQ_GET_IMPORT_SOURCE, &GetImportSource},
    {REQ_PUT_IMPORT_RESULT, &PutImportResult},
};

}  // namespace

std::span<const ActionRequest> TunewareRequests() {
    return kRequests;
}
