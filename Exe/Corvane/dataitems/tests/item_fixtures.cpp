/*
 * Builds items whose loading is complete and wraps the script buffers they exchange with the
 * tests. The factories construct an item, give it the common attributes, register it with the fake
 * host and then end its loading, answering null if that is refused. OwnedBuffer fills its block
 * through the Script functions, reads it back through them and hands it to Script::Consume when it
 * goes out of scope.
 */
#include "item_fixtures.h"

void DeclareCommon(CCorvDatDat& item, int displayFormat, int level3) {
    item.SetDisplayFormat(displayFormat);
    item.SetAccessLevel1(7);
    item.SetAccessLevel2(7);
    item.SetAccessLevel3(level3);
    item.LoadTitleTexts({QStringLiteral("Speed"), QStringLiteral("Regime")});
    item.LoadHelpTexts({QStringLiteral("Engine speed"), QStringLiteral("Regime moteur")});
    item.SetUserFlag(0);
    item.SetTextsEditable(true);
}

std::unique_ptr<CCorvDatRst> MakeCommand(FakeItemHost& host, uint32_t dataId, const char* name) {
    auto item = std::make_unique<CCorvDatRst>(host, dataId, name);
    DeclareCommon(*item, -1);
    // The host stores a plain pointer while the caller owns the item, so the item must outlive any
    // lookup through the host.
    host.Add(*item);
    if (!item->EndOfLoad(0)) return nullptr;
    return item;
}

// The low byte goes first: 0x1234 becomes the bytes 34 12.
MachineRequestFrame WordReply(uint16_t value) {
    return Reply({static_cast<uint8_t>(value & 0xFF), static_cast<uint8_t>(value >> 8)});
}

std::unique_ptr<TestItem> MakeTestItem(FakeItemHost& host, uint32_t dataId, bool mirror, int level3) {
    auto item = std::make_unique<TestItem>(host, dataId, "TEST_ITEM", mirror);
    DeclareCommon(*item, 0, level3);
    host.Add(*item);
    if (!item->EndOfLoad(0)) return nullptr;
    return item;
}

OwnedBuffer::~OwnedBuffer() {
    // A moved-from object holds {0, nullptr}, so the block itself is consumed by one owner only.
    Script::Consume(buffer);
}

OwnedBuffer OwnedBuffer::Integer(int32_t value) {
    OwnedBuffer b;
    Script::AnswerInteger(b.buffer, value);
    return b;
}

OwnedBuffer OwnedBuffer::Bytes(const std::vector<uint8_t>& bytes) {
    OwnedBuffer b;
    Script::AnswerBytes(b.buffer, bytes);
    return b;
}

OwnedBuffer OwnedBuffer::Texts(const std::vector<std::string>& texts) {
    OwnedBuffer b;
    Script::AnswerTextList(b.buffer, texts);
    return b;
}

int32_t OwnedBuffer::Int() const {
    // INT32_MIN stands for a buffer that holds no integer, so a test cannot tell it from a real
    // answer of that value.
    return Script::IntegerOf(buffer).value_or(INT32_MIN);
}

std::string OwnedBuffer::Text() const {
    auto bytes = Script::BytesOf(buffer);
    // The early return keeps end() - 1 valid below, where the final NUL is dropped.
    if (bytes.empty()) return {};
    return std::string(bytes.begin(), bytes.end() - 1);
}

std::vector<uint8_t> OwnedBuffer::Data() const {
    auto bytes = Script::BytesOf(buffer);
    return {bytes.begin(), bytes.end()};
}
