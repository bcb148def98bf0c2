#pragma once
/// The two questions of the package operations that need more than a box: the characteristics
/// (domain and possessor) of a package, and how the languages a source lacks are filled when
/// texts are imported. The windows folder implements them with its dialogs and installs them
/// at start-up; without them (a test, a run with no window) the characteristics stay as they
/// are and the language mode is the default the dialog would select. UI thread only.

#include <QString>
#include <string>

/// Language import modes, one bit each.
namespace LanguageMode {
inline constexpr int English = 1;   ///< languages the source lacks take its English texts
inline constexpr int Current = 2;   ///< they take the texts of the current language
inline constexpr int Matching = 4;  ///< every language finds its own in the source
inline constexpr int None = 8;      ///< texts are not imported
}  // namespace LanguageMode

class TunewareDialogs {
public:
    virtual ~TunewareDialogs() = default;
    /// Edits the domain and possessor of the package named name; false when cancelled (both
    /// unchanged).
    virtual bool EditCharacteristics(const QString& name, std::string& domain, std::string& possessor) = 0;
    /// Chooses a mode among allowed (LanguageMode bits); currentIsFirst: the destination's
    /// current language is its first one, so Current is not offered.
    virtual int SelectLanguageMode(int allowed, bool currentIsFirst) = 0;
};

/// The dialogs in force, or null.
TunewareDialogs* GetTunewareDialogs();
/// Installs dialogs (not owned); nullptr removes them.
void SetTunewareDialogs(TunewareDialogs* dialogs);

/// The mode the language dialog selects first among allowed: Matching, else Current (unless the
/// current language is the first), else English.
int DefaultLanguageMode(int allowed, bool currentIsFirst);
