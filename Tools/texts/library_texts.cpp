/*
 * Pairs each action library's catalogue with the tables it has to translate, giving two sets per
 * library: its own texts, then the common ones.
 */
#include "library_texts.h"

#include "CommonTexts.h"
#include "Dll/Machine/CorvCal/CalendarTexts.h"
#include "Dll/Machine/CorvDia/DiagnosticTexts.h"
#include "Dll/Machine/CorvDom/DomainTexts.h"
#include "Dll/Machine/CorvDus/DataUserTexts.h"
#include "Dll/Machine/CorvMaj/UpdateTexts.h"
#include "Dll/Machine/CorvPos/PossessorTexts.h"
#include "Dll/Machine/CorvRda/RecordingTexts.h"

namespace {
struct Library {
    const char* catalogue;
    const char* fileTitle;
    // A view of the library's table and not a copy, so the table must outlive the sets built from
    // it.
    std::span<const LibraryText> texts;
};

constexpr Library kLibraries[] = {
    {"CorvRdaFRA", "CorvRda", RecordingText::kTable}, {"CorvDiaFRA", "CorvDia", DiagnosticText::kTable},
    {"CorvPosFRA", "CorvPos", PossessorText::kTable}, {"CorvMajFRA", "CorvMaj", UpdateText::kTable},
    {"CorvCalFRA", "CorvCal", CalendarText::kTable},  {"CorvDusFRA", "CorvDus", DataUserText::kTable},
    {"CorvDomFRA", "CorvDom", DomainText::kTable},
};
}  // namespace

std::vector<LibraryTextSet> LibraryTextSets() {
    std::vector<LibraryTextSet> sets;
    for (const Library& library : kLibraries) {
        sets.push_back({library.catalogue, library.fileTitle, library.texts});
        // The common texts are repeated for each library because they are looked up in that
        // library's own catalogue; seven libraries give fourteen sets.
        sets.push_back({library.catalogue, CommonText::kContext, CommonText::kTable});
    }
    return sets;
}
