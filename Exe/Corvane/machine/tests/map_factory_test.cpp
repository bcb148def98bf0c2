// The register keywords of maps: the kinds they make and the attributes a declaration feeds them.
#include "dataitems/injection_map.h"
#include "dataitems/richness_map.h"
#include "item_fixtures.h"
#include "machine/item_factory.h"

#include <gtest/gtest.h>

namespace {
constexpr uint32_t kSpeed = 0x10010;
// This id also serves as the Y axis in a later test: it names the map itself, so looking it up as
// a variable finds none.
constexpr uint32_t kMap = 0x10300;

TEST(MapFactory, EachMapKeywordMakesItsKind) {
    FakeItemHost host;
    struct Case {
        const char* keyword;
        bool injection, richness;
    };
    for (const Case& c : {Case{"MAP", false, false}, Case{"MAI", true, false}, Case{"MAL", false, true}}) {
        const std::unique_ptr<CCorvDatDat> item = MakeItem(c.keyword, host, kMap, "FUEL");
        // The cast to the common base has to succeed for all three keywords; the two flags then
        // tell the kinds apart, and plain MAP sets neither.
        auto* map = dynamic_cast<CCorvDatMab*>(item.get());
        ASSERT_NE(map, nullptr) << c.keyword;
        EXPECT_EQ(map->GetKind(), ItemKind::Map);
        EXPECT_EQ(map->IsInjectionMap(), c.injection) << c.keyword;
        EXPECT_EQ(map->IsRichnessMap(), c.richness) << c.keyword;
    }
}

TEST(MapFactory, ADeclarationGivesScaleTypesFileTagAndAVariableAxis) {
    FakeItemHost host;
    auto speed = MakeVariable(host, kSpeed, "ENGINE_SPEED");
    const std::unique_ptr<CCorvDatDat> item = MakeItem("MAI", host, kMap, "INJECTION");
    host.Add(*item);
    ItemDecl decl;
    decl.keyword = "MAI";
    decl.valueType = 6;
    decl.lineScaleType = 30;  // no value type: the scale takes UNSIGN
    decl.columnScaleType = 2;
    // For a map the declaration's initial text becomes the file tag, not a starting value.
    decl.initialText = "INJ";
    decl.maximum = 40000;
    decl.answersReads = decl.acceptsWrites = true;
    ItemSettings settings;
    settings.xAxisId = kSpeed;
    settings.yAxisId = kMap;  // no variable: the axis stays free
    ASSERT_TRUE(ConfigureItem(*item, decl, settings));
    ASSERT_TRUE(item->EndOfLoad(0));
    auto& map = dynamic_cast<CCorvDatMai&>(*item);
    EXPECT_EQ(map.ValueTypeCode(), 6);
    EXPECT_EQ(map.RawMaximum(), 40000);
    EXPECT_EQ(map.LineScaleType(), 0);
    EXPECT_EQ(map.ColumnScaleType(), 2);
    EXPECT_EQ(map.GetFileTag(), QStringLiteral("INJ"));
    // Axis ids are compared as signed numbers because -1 marks a free axis, as the Y axis shows
    // next.
    EXPECT_EQ(map.XAxisId(), static_cast<int>(kSpeed));
    EXPECT_EQ(map.YAxisId(), -1);
    // The tie runs both ways: the map holds the variable's id, and the variable lists the map
    // among the users of its X axis.
    EXPECT_EQ(speed->XAxisUsers(), (std::vector<uint32_t>{kMap}));
}

TEST(MapFactory, TheFileTagIsReadAsTheRegistersUtf8) {
    FakeItemHost host;
    const std::unique_ptr<CCorvDatDat> item = MakeItem("MAP", host, kMap, "WARMUP");
    host.Add(*item);
    ItemDecl decl;
    decl.keyword = "MAP";
    // U+00E9 is the two bytes C3 A9 in UTF-8. The hex escape ends at the g, which is no hex digit;
    // a following letter from a to f would be swallowed into it.
    decl.initialText = "R\xC3\xA9glage";  // "Réglage" as the register writes it
    decl.maximum = 1000;
    ASSERT_TRUE(ConfigureItem(*item, decl, ItemSettings{}));
    ASSERT_TRUE(item->EndOfLoad(0));
    EXPECT_EQ(dynamic_cast<CCorvDatMab&>(*item).GetFileTag(), QStringLiteral("R\u00E9glage"));
}
}  // namespace
