// Frames of any length and content, mixed with the machine walk, thrown at every kind: no item
// crashes, lends more than its one mirror word, or takes a value from a frame that does not
// complete a good exchange.
#include "kind_fixtures.h"
#include "machine_walk.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>

namespace {
using namespace ItemState;

// Gives a comparable snapshot of whatever record the item has. A byte record is copied whole, and
// of an integer the lower 16 bits are taken, low byte first, so 0x1234 gives 34 12. Any other
// record gives an empty list.
Bytes RecordOrNothing(const CCorvDatDat& item) {
    const ValueRecord record = item.GetValueRecord();
    if (const auto* bytes = std::get_if<RecordBytes>(&record)) return *bytes;
    if (const auto* value = std::get_if<int32_t>(&record))
        return {static_cast<uint8_t>(*value), static_cast<uint8_t>(*value >> 8)};
    return {};
}

Bytes ImageOfItem(const CCorvDatDat& item) {
    // The cast is to a reference, so an item that is not a CCorvDatMul throws std::bad_cast
    // instead of yielding a wrong snapshot. The same holds for the other casts of this form.
    return ImageBytes(dynamic_cast<const CCorvDatMul&>(item).Image());
}

Bytes EntriesOfItem(const CCorvDatDat& item) {
    Bytes bytes;
    // Each entry is written low byte first: 0x00020001 becomes 01 00 02 00.
    for (uint32_t e : dynamic_cast<const CCorvDatSpe&>(item).Entries())
        for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<uint8_t>(e >> (8 * i)));
    return bytes;
}

// One row of the kind table: how to build an item on a given host, and how to take a snapshot of
// its value that can be compared before and after a frame.
struct KindCase {
    const char* name;
    std::function<std::unique_ptr<CCorvDatDat>(FakeItemHost&)> make;
    std::function<Bytes(const CCorvDatDat&)> value;
    /// The memory window takes its bytes as they come.
    bool progressive = false;
};

template <typename Kind>
std::unique_ptr<CCorvDatDat> Plain(FakeItemHost& host, uint32_t dataId) {
    return MakeItem<Kind>(host, dataId);
}

template <typename Kind>
std::unique_ptr<CCorvDatDat> Table(FakeItemHost& host, uint32_t dataId) {
    return MakeMultiValue<Kind>(host, dataId);
}

// Takes ownership of an item that was already constructed, since the local kinds also need an
// initial text. The text has to be set before EndOfLoad, and a refusal destroys the item and
// answers null.
std::unique_ptr<CCorvDatDat> Local(FakeItemHost& host, std::unique_ptr<LocalListItem> item) {
    DeclareCommon(*item, 0);
    item->SetInitialText(QStringLiteral("1\n2"));
    host.Add(*item);
    if (!item->EndOfLoad(0)) return nullptr;
    return item;
}

// The snapshot function must fit the kind, because the casts inside it throw for a foreign type. A
// new kind needs a row here to be covered by the test below.
const KindCase kKinds[] = {
    {"VAR", [](FakeItemHost& h) { return std::unique_ptr<CCorvDatDat>(MakeVariable(h, 0x10001, "VAR")); },
     RecordOrNothing},
    {"RST", [](FakeItemHost& h) { return std::unique_ptr<CCorvDatDat>(MakeCommand(h, 64)); },
     RecordOrNothing},
    {"AME", [](FakeItemHost& h) { return Plain<CCorvDatAme>(h, 0x1010); }, RecordOrNothing},
    {"VME", [](FakeItemHost& h) { return Plain<CCorvDatVme>(h, 0x1011); }, RecordOrNothing, true},
    {"DPS", [](FakeItemHost& h) { return Plain<CCorvDatDps>(h, 1); },
     [](const CCorvDatDat& i) { return dynamic_cast<const CCorvDatDpe&>(i).Bytes(); }},
    {"DPF", [](FakeItemHost& h) { return Plain<CCorvDatDpf>(h, 0x1301); },
     [](const CCorvDatDat& i) { return dynamic_cast<const CCorvDatDpe&>(i).Bytes(); }},
    {"ALB", [](FakeItemHost& h) { return Plain<CCorvDatAlb>(h, 0x11400); },
     [](const CCorvDatDat& i) { return dynamic_cast<const ParameterItem&>(i).ByteList(); }},
    {"PLB", [](FakeItemHost& h) { return Plain<CCorvDatPlb>(h, 0x11401); },
     [](const CCorvDatDat& i) { return dynamic_cast<const ParameterItem&>(i).ByteList(); }},
    {"STR", [](FakeItemHost& h) { return Plain<CCorvDatStr>(h, 0x40004); }, RecordOrNothing},
    {"ARA", [](FakeItemHost& h) { return Local(h, std::make_unique<CCorvDatAra>(h, 0x40001, "ARA")); },
     RecordOrNothing},
    {"LST", [](FakeItemHost& h) { return Local(h, std::make_unique<CCorvDatLst>(h, 0x40002, "LST")); },
     RecordOrNothing},
    {"BUF", [](FakeItemHost& h) { return Table<CCorvDatBuf>(h, 0x10100); }, ImageOfItem},
    {"CNF", [](FakeItemHost& h) { return Table<CCorvDatBuc>(h, 0x10300); }, ImageOfItem},
    {"LOV", [](FakeItemHost& h) { return Table<CCorvDatLov>(h, 0x10200); }, ImageOfItem},
    {"SPT", [](FakeItemHost& h) { return Plain<CCorvDatSpt>(h, 24); }, EntriesOfItem},
    {"SPL", [](FakeItemHost& h) { return Plain<CCorvDatSpl>(h, 0x1200); }, EntriesOfItem},
    {"SPD", [](FakeItemHost& h) { return Plain<CCorvDatSpd>(h, 0x1100); }, EntriesOfItem},
};

MachineRequestFrame RandomFrame(std::mt19937& rng) {
    // One frame in eight gets any 16-bit length, the others 0 to 8. All data bytes are filled
    // whatever the length says, so a claimed length can be far larger than the data.
    MachineRequestFrame frame{};
    const uint32_t pick = rng() % 8;
    // Mostly lengths a frame can have, sometimes none, sometimes nonsense.
    frame.length = static_cast<uint16_t>(pick == 0 ? rng() % 0x10000 : rng() % 9);
    for (uint8_t& b : frame.data) b = static_cast<uint8_t>(rng());
    // Purely random offsets would seldom match a running transfer. Half of the frames therefore
    // start with an even offset from 0 to 22: a draw of 5 gives the bytes 0A 00.
    if (rng() % 2 == 0) {
        // An offset a transfer may be at: small and even, its high bytes zero.
        frame.data[0] = static_cast<uint8_t>(2 * (rng() % 12));
        frame.data[1] = 0;
        // This also clears the next two bytes in about a quarter of all frames, so that the first
        // four bytes read as one small 32-bit number.
        if (rng() % 2 == 0) frame.data[2] = frame.data[3] = 0;
    }
    return frame;
}

// What every item of a kind must keep, whatever came.
void CheckShape(const CCorvDatDat& item) {
    // The checks are separate ifs and not a chain, because an item can match more than one type: a
    // list of values is also a CCorvDatMul and must pass both blocks. The change marks run
    // parallel to the image, one for each word.
    if (const auto* table = dynamic_cast<const CCorvDatMul*>(&item)) {
        ASSERT_EQ(table->Image().size() * 2, table->ImageLength());
        ASSERT_EQ(table->ChangeMarks().size(), table->Image().size());
    }
    if (const auto* list = dynamic_cast<const CCorvDatLov*>(&item)) {
        const uint16_t length = list->ImageLength();
        // Either the length word stands alone (2 bytes) or it is followed by two, three or four
        // words (6, 8 or 10 bytes).
        ASSERT_TRUE(length == 2 || length == 6 || length == 8 || length == 10) << length;
    }
    // The image is checked again only while the item is valid and no referenced data is missing;
    // in other states nothing is demanded of it here.
    if (const auto* config = dynamic_cast<const CCorvDatBuc*>(&item);
        config != nullptr && config->IsValid() && (config->State() & ReferencedDataMissing) == 0) {
        ASSERT_EQ(config->CheckConfigurationImage(ImageBytes(config->Image()), ImageSource::Received), 1);
    }
    if (const auto* text = dynamic_cast<const CCorvDatDps*>(&item); text != nullptr && text->IsValid()) {
        // The empty check has to come first, since back() on an empty vector is undefined.
        ASSERT_FALSE(text->Bytes().empty());
        ASSERT_EQ(text->Bytes().back(), 0);
    }
}

// Each round takes a snapshot, makes one walk step, feeds one random frame and then checks the
// value, the lent words, the window limit and the shape. At the end it formats a cell with indexes
// from -1 to 8, so cells outside the table are asked for too.
TEST(KindsRobustness, NoFrameCrashesAnItemOrChangesItsValueWrongly) {
    for (const KindCase& kind : kKinds) {
        // All kinds run inside one test, so a failure message needs the kind's name to be of use.
        SCOPED_TRACE(kind.name);
        FakeItemHost host;
        // Declared after the host and before the item, so the item is destroyed first, while the
        // window and the host it refers to still exist.
        CCorvMem window;
        host.memoryWindow = &window;
        auto item = kind.make(host);
        ASSERT_NE(item, nullptr);
        item->ResetCommState();
        // The fixed seed is set anew for each kind, so a failure at a given step comes back on the
        // next run and does not depend on the kinds before it.
        std::mt19937 rng(4711);
        for (int i = 0; i < 20000; ++i) {
            // One snapshot serves both comparisons. The walk step must leave the value alone, so
            // it still describes the item just before the frame arrives.
            Bytes before = kind.value(*item);
            WalkStep(rng, host, *item, WalkOf::ItemAndMachine);
            ASSERT_EQ(kind.value(*item), before) << "the walk changed the value, step " << i;
            const MachineRequestFrame frame = RandomFrame(rng);
            const bool taken = item->ProcessReply(frame);
            // A value may change only if ProcessReply answers true. Progressive kinds are exempt,
            // because their bytes can change before an exchange is complete.
            if (!kind.progressive && !taken) {
                ASSERT_EQ(kind.value(*item), before) << "frame " << i;
            }
            ASSERT_LE(host.lent.size(), 1u) << "frame " << i;
            ASSERT_LE(window.Limit(), CCorvMem::kMaxLimit);
            CheckShape(*item);
            // An ASSERT inside CheckShape returns from that function only. Without this test the
            // loop would go on with a broken item and repeat the failure up to 20000 times.
            if (HasFatalFailure()) return;
            (void)item->FormatCell(static_cast<int>(rng() % 10) - 1, static_cast<int>(rng() % 10) - 1);
            (void)item->GetValueRecord();
        }
    }
}
}  // namespace
