#pragma once
/// The update check of every start: fetch the enciphered manifest from the maker's web site,
/// find the updates that concern this PC, fetch their comments and show them in the update
/// dialog. The program itself saves and runs nothing that it fetches: the dialog only hands the
/// download's address to the user's web browser, and installation happens outside the program.
///
/// Every failure is silent and lets start-up go on: no site set, no "CorvSrc"/"CorvUpd", no
/// answer, a status other than 200, a certificate that does not check, a manifest too short, of
/// a later version or that does not read. All transfers together take at most the budget (2.5 s):
/// what has not come by then counts as missing. UI thread; the transfers wait in a local event
/// loop, so posted ticks go on meanwhile.

#include "shell/updates/update_manifest.h"
#include "shell/updates/update_site.h"
#include "support/language_names.h"

#include <QString>
#include <chrono>
#include <cstdint>
#include <functional>
#include <vector>

/// Kept below 3 s so that, with the rest of start-up, a dead site never holds it 3 s.
inline constexpr std::chrono::milliseconds kUpdateCheckBudget{2500};

/// What the program gives the check.
struct UpdateCheckInputs {
    bool testUpdate = true;  ///< the profile's "TestUpdate": false skips the whole check
    QString settingsFile;    ///< the program's settings file, which may set "UpdateSite"
    uint64_t programVersion = 0;
    int programLanguage = Language::English;  ///< the language of the texts in use
    std::chrono::milliseconds budget = kUpdateCheckBudget;
};

/// What the update dialog shows: at least one record, each package's comment fetched.
struct UpdateOffer {
    std::vector<UpdateRecord> records;
    UpdateSite site;
    QString source;  ///< "CorvSrc", the prefix of every path on the site
    int programLanguage = Language::English;
};

/// Shows the offer; true when the user left with "Exit to Install".
using UpdateDialogRunner = std::function<bool(const UpdateOffer&)>;

struct UpdateCheckResult {
    bool goOn = true;  ///< false: the user chose to install, start-up stops
    QString source;    ///< "CorvSrc" as read (empty when the check was skipped), kept for the run
};

/// Runs the check. The dialog is run only when some update was found.
UpdateCheckResult RunUpdateCheck(const UpdateCheckInputs& inputs, const UpdateDialogRunner& runDialog);
