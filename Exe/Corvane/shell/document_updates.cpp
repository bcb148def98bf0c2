// The document's side of the update check: what it gives the check and what it keeps of it.
#include "shell/document.h"

#include "shell/updates/update_check.h"
#include "shell/updates/update_dialog.h"
#include "shell/updates/update_version.h"
#include "shell/version.h"
#include "support/cipher_key.h"

#include <QDir>

bool CCorvDoc::CheckForUpdates() {
    UpdateCheckInputs inputs;
    inputs.testUpdate = m_settings.testUpdate != 0;
    inputs.settingsFile = QDir(m_startFolder).filePath(QLatin1String(kProgramSettingsFile));
    inputs.programVersion = VersionOfWords(Version::kFileVersionMs, Version::kFileVersionLs);
    inputs.programLanguage = m_programLanguage;
    const UpdateCheckResult result = RunUpdateCheck(inputs, RunUpdateDialog);
    m_updateSource = result.source;
    return result.goOn;
}
