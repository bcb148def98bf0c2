// The shipped demo TuneWare in the whole program, on the in-process bus: one item of every kind
// it stores is stepped, the tunings are saved over the package's own file, and the file holds
// exactly the items' values. Closed and opened again, the package gives every item that value
// back as its TuneWare value, so none shows as changed.
#include "Tests/scenarios/in_process_program.h"
#include "Tests/support/demo_tuneware.h"
#include "dataitems/multi_value_item.h"
#include "machine/state_bits.h"
#include "support/enciphered_file.h"
#include "tuneware/package_images.h"
#include "tuneware/tuneware_file.h"

#include <gtest/gtest.h>
#include <QFile>
#include <iomanip>
#include <sstream>

namespace {
constexpr int kStation = 33;

/// One item of each kind and value type that the demo package stores.
struct Stored {
    uint32_t dataId;
    const char* kind;
};
constexpr Stored kStored[] = {
    {0x10100, "unsigned"},        {0x10105, "signed"},        {0x10106, "phase"},
    {0x10107, "boolean"},         {0x10108, "flags"},         {0x10109, "relative"},
    {0x10120, "coefficient 0"},   {0x1012F, "coefficient F"}, {0x10110, "value list"},
    {0x10200, "buffer"},          {0x10201, "configuration"}, {0x10300, "map"},
    {0x10301, "richness map"},    {0x10302, "injection map"}, {0x30001, "group, signed"},
    {0x30002, "group, unsigned"},
};

/// An item's value as the package stores it: a raw word, or the word image with its length.
std::vector<uint8_t> StoredBytes(const CCorvDatDat& item) {
    const ValueRecord value = item.GetValueRecord();
    if (const auto* raw = std::get_if<int32_t>(&value))
        return {static_cast<uint8_t>(*raw), static_cast<uint8_t>(*raw >> 8)};
    if (const auto* image = std::get_if<RecordBytes>(&value)) return {image->begin(), image->end()};
    return {};
}

class DemoTunewareSave : public InProcessProgram {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(StartProgram(&AcceptingParts));
        path = folder.filePath("Demo.CrvTwr");
        ASSERT_TRUE(QFile::copy(QStringLiteral(CORVANE_BIN_DIR "/Demo.CrvTwr"), path));
        ASSERT_TRUE(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner));
        ASSERT_NO_FATAL_FAILURE(OpenDemo());
    }
    /// Opens the package on the engine and waits for every stored item's value.
    void OpenDemo() {
        ASSERT_TRUE(TickUntil([&] { return demotwr::HardwareIdRead(MachineOf(kStation)); }));
        ASSERT_EQ(Engine().OpenTuneware(path), 1) << Shown();
        ASSERT_TRUE(TickUntil([&] { return Engine().Has(MachineStateFlags::DataOnline); }));
        for (const Stored& s : kStored) {
            ASSERT_TRUE(TickUntil([&] {
                const CCorvDatDat* item = Engine().FindDat(s.dataId);
                return item != nullptr && item->IsValid();
            })) << s.kind;
        }
    }
    CCorvMac& Engine() const { return *MachineOf(kStation); }
    /// The data records of the package file, read as a reader that knows only the format would.
    std::optional<ApplicationDataImage> DataOfFile() const {
        const auto key = CipherKeyFromSettingsFile(QStringLiteral(CORVANE_BIN_DIR "/Corvane.ini"));
        const auto bytes = key ? ReadEncipheredFile(path, false, &*key) : std::nullopt;
        PackageFault fault = PackageFault::None;
        const auto file = bytes ? TuneWareFile::Parse(*bytes, fault) : std::nullopt;
        return file ? ApplicationDataImage::Parse(file->dataImage) : std::nullopt;
    }
    static std::string Name(const Stored& s) {
        std::ostringstream text;
        text << s.kind << " 0x" << std::hex << s.dataId;
        return text.str();
    }

    QString path;
};

TEST_F(DemoTunewareSave, EveryStoredKindIsSavedAsItsValueAndReopensAsTheTunewaresValue) {
    const auto shipped = DataOfFile();
    ASSERT_TRUE(shipped);
    for (const Stored& s : kStored) {
        if (auto* grid = dynamic_cast<CCorvDatMul*>(Engine().FindDat(s.dataId)))
            grid->SelectRange(1, 1, 2, 1);
        ASSERT_EQ(Engine().StepDatValueIncrement(s.dataId, 1), 1) << Name(s);
        // What the user keeps in the store selection.
        Engine().SetStoreMark(s.dataId, true);
    }
    RunFor(3000);  // the writes reach the engine

    prompts.answers = {Answer::Yes, Answer::Yes};  // save, and replace the package's own file
    prompts.files = {path};
    ASSERT_EQ(Engine().SaveTunings(), 1) << Shown();
    const auto saved = DataOfFile();
    ASSERT_TRUE(saved) << Shown();
    std::map<uint32_t, std::vector<uint8_t>> values;
    for (const Stored& s : kStored) {
        values[s.dataId] = StoredBytes(*Engine().FindDat(s.dataId));
        const DataRecord* record = saved->Find(s.dataId);
        ASSERT_NE(record, nullptr) << Name(s);
        EXPECT_EQ(record->bytes, values[s.dataId]) << Name(s);
        EXPECT_NE(*record, *shipped->Find(s.dataId)) << Name(s) << ": the step changed nothing";
    }
    EXPECT_EQ(saved->records.size(), shipped->records.size()) << "no record gained or lost";

    ASSERT_EQ(Engine().CloseTunewareCommand(true), 1);
    ASSERT_NO_FATAL_FAILURE(OpenDemo());
    RunFor(1000);
    for (const Stored& s : kStored) {
        const CCorvDatDat& item = *Engine().FindDat(s.dataId);
        EXPECT_EQ(StoredBytes(item), values[s.dataId]) << Name(s);
        EXPECT_FALSE(item.IsChanged()) << Name(s) << ": the reopened package holds another value";
    }
}
}  // namespace
