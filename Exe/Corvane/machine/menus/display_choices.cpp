// Switching how injection durations and richness are shown, for the whole program.
#include "machine/menus/display_choices.h"

#include "dataitems/map_item.h"
#include "dataitems/variable_item.h"
#include "machine/machine.h"
#include "machine/menus/menus_texts.h"

namespace {

using namespace MenuText;

constexpr uint32_t kFirstTuneware = 0x10000;  // below: the machine's own system items

enum class Choice { Injection, Richness };

bool Shows(const CCorvDatDat& item, Choice choice) {
    if (item.DataId() < kFirstTuneware) return false;
    if (const auto* variable = dynamic_cast<const CCorvDatVar*>(&item))
        return choice == Choice::Injection ? variable->HasLinkedItem() : variable->HasReciprocalDisplay();
    if (const auto* map = dynamic_cast<const CCorvDatMab*>(&item))
        return choice == Choice::Injection ? map->IsInjectionMap() : map->IsRichnessMap();
    return false;
}

// The data protection check noted, when the TuneWare was opened, whether any item shows each kind.
bool HasItems(const CCorvMac& m, Choice choice) {
    return m.HasOpenTuneware() &&
           (choice == Choice::Injection ? m.HasInjectionTimeAttribute() : m.HasRichnessAttribute());
}

/// Keeps the choice in the document, then every item showing it refreshes its texts.
void Apply(CCorvMac& m, Choice choice, bool on) {
    MachineSettings settings = m.Host().GetMachineSettings();
    (choice == Choice::Injection ? settings.durationAsAngle : settings.richnessAsLambda) = on;
    m.Host().SetDisplayChoices(settings.durationAsAngle, settings.richnessAsLambda);
    const int setting = on ? 1 : 0;
    m.Items().ForEach([choice, setting](CCorvDatDat& item) {
        if (!Shows(item, choice)) return;
        if (auto* variable = dynamic_cast<CCorvDatVar*>(&item)) {
            if (choice == Choice::Injection)
                variable->OnInjectionDisplayChanged(setting);
            else
                variable->OnRichnessDisplayChanged(setting);
        } else if (auto* map = dynamic_cast<CCorvDatMab*>(&item)) {
            if (choice == Choice::Injection)
                map->OnInjectionDisplayChanged(setting);
            else
                map->OnRichnessDisplayChanged(setting);
        }
    });
}

bool AsAngle(CCorvMac& m) {
    return m.Host().GetMachineSettings().durationAsAngle;
}
bool AsLambda(CCorvMac& m) {
    return m.Host().GetMachineSettings().richnessAsLambda;
}

/// The two pop-ups, each offered while its test holds.
std::vector<MenuEntry> ChoiceMenus(MenuEntry::Test injection, MenuEntry::Test richness) {
    return {
        {InjectionDisplay,
         std::move(injection),
         nullptr,
         nullptr,
         {{DisplayInDegrees, [](CCorvMac& m) { return !AsAngle(m); }, nullptr,
           [](CCorvMac& m) { Apply(m, Choice::Injection, true); }},
          {DisplayInTime, AsAngle, nullptr, [](CCorvMac& m) { Apply(m, Choice::Injection, false); }}}},
        {RichnessDisplay,
         std::move(richness),
         nullptr,
         nullptr,
         {{DisplayInLambda, [](CCorvMac& m) { return !AsLambda(m); }, nullptr,
           [](CCorvMac& m) { Apply(m, Choice::Richness, true); }},
          {DisplayInRichness, AsLambda, nullptr, [](CCorvMac& m) { Apply(m, Choice::Richness, false); }}}},
    };
}

MenuEntry::Test ItemShows(uint32_t dataId, Choice choice) {
    return [dataId, choice](CCorvMac& m) {
        const CCorvDatDat* item = m.FindDat(dataId);
        return item != nullptr && Shows(*item, choice);
    };
}

}  // namespace

std::vector<MenuEntry> DisplayChoiceMenus() {
    return ChoiceMenus([](CCorvMac& m) { return HasItems(m, Choice::Injection); },
                       [](CCorvMac& m) { return HasItems(m, Choice::Richness); });
}

std::vector<MenuEntry> ItemDisplayChoiceMenus(uint32_t dataId) {
    return ChoiceMenus(ItemShows(dataId, Choice::Injection), ItemShows(dataId, Choice::Richness));
}
