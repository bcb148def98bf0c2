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

std::unique_ptr<CCorvDatRst> MakeCommand(FakeHost& host, uint32_t dataId, const char* name) {
    auto item = std::make_unique<CCorvDatRst>(host, dataId, name);
    DeclareCommon(*item, -1);
    host.Add(*item);
    if (!item->EndOfLoad(0)) return nullptr;
    return item;
}

MachineRequestFrame WordReply(uint16_t value) {
    return Reply({static_cast<uint8_t>(value & 0xFF), static_cast<uint8_t>(value >> 8)});
}
