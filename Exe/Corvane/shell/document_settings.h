#pragma once
/// The document's settings, kept in the profile section "Settings": read when the document is
/// made, written back when it goes.

#include <QString>

struct DocumentSettings {
    int showInjectionAsAngle = 1;           ///< "TIDispTyp": durations of VAI items as crank angle
    int reciprocalLambda = 0;               ///< "LamDispTyp": reciprocal display of VAL items
    int openLastTuneware = 1;               ///< "OpenLastTwr"
    int testUpdate = 1;                     ///< "TestUpdate": look for updates at start-up
    int showSecure = 1;                     ///< "ShowSecure": show the data-security reports
    int loadTunewareAdvanced = 0;           ///< "LoadTwrAdv"
    int language = 1033;                    ///< "CodLang": 1033 English, 1036 French
    int createGraph = 1;                    ///< "CreateGraph": gauges on an empty dashboard
    int engineCursorColour = 0x2000F0;      ///< "ColCurMot"
    int modificationCursorColour = 0xF0FF;  ///< "ColCurMod"
    QString documentsFolder;                ///< "CorvDoc": empty means the personal folder's "Corvane"

    void Read();
    void Write() const;
};

/// The profile section of the settings.
inline constexpr const char* kSettingsSection = "Settings";
