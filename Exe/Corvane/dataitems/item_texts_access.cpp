// CCorvDatDat: titles, help texts, fault texts and the three access levels.
#include "dataitems/data_item.h"

namespace {
constexpr uint32_t kLevelLoadFlags[3] = {LoadFlag::Level1, LoadFlag::Level2, LoadFlag::Level3};
}

// ---- Access levels ----

void CCorvDatDat::SetAccessLevel(int index, int level) {
    const auto i = static_cast<size_t>(index);
    if ((m_loadFlags & kLevelLoadFlags[i]) == 0) {
        m_loadFlags |= kLevelLoadFlags[i];
    } else if (m_levels[i] != level) {
        m_changeFlags |= ChangeFlag::AccessLevels;
    }
    m_levels[i] = level;
}

bool CCorvDatDat::Reaches(int index) const {
    // A right index outside the machine's rights asks for no level.
    if (m_rightIndex < 0 || m_rightIndex > kLastRightIndex) return true;
    return m_levels[static_cast<size_t>(index)] >= m_host.RequiredLevel(m_rightIndex);
}

// ---- Fault texts ----

bool CCorvDatDat::UsesInputLossTexts() const {
    return m_textsEditable && m_host.InputLossTexts();
}

void CCorvDatDat::SetTextsEditable(bool editable) {
    m_textsEditable = editable;
    const bool inputLoss = UsesInputLossTexts();
    for (int state = 0; state < kFaultTextCount; ++state) m_texts.SetFault(state, ItemTexts::DefaultFault(state, inputLoss));
}

QString CCorvDatDat::GetFaultText(int index) const {
    if (index < 0 || index >= kFaultTextCount) return {};
    return m_texts.Fault(index);
}

void CCorvDatDat::SetFaultText(int index, const QString& text) {
    if (index < 0 || index >= kFaultTextCount) return;
    m_texts.SetFault(index, text);
}

// ---- Titles and help texts ----

void CCorvDatDat::LoadTitleTexts(const std::vector<QString>& texts) {
    if (m_texts.Load(TextKind::Title, texts)) m_loadFlags |= LoadFlag::Titles;
}

void CCorvDatDat::LoadHelpTexts(const std::vector<QString>& texts) {
    if (m_texts.Load(TextKind::Help, texts)) m_loadFlags |= LoadFlag::Helps;
}

bool CCorvDatDat::IsTitleTextModified() const {
    return (m_textMode & TextMode::Title) != 0 && m_texts.IsModified(TextKind::Title);
}

bool CCorvDatDat::IsHelpTextModified() const {
    return (m_textMode & TextMode::Help) != 0 && m_texts.IsModified(TextKind::Help);
}

int CCorvDatDat::ResolveLanguage(TextKind kind, int language) const {
    if (language < 0 || language >= m_texts.LanguageCount(kind)) return m_languageIndex;
    return language;
}

QString CCorvDatDat::GetTitleText(int language, int part) const {
    if (m_languageIndex == -1) return {};
    return m_texts.Get(TextKind::Title, ResolveLanguage(TextKind::Title, language), part);
}

QString CCorvDatDat::GetHelpText(int language, int part) const {
    if (m_languageIndex == -1) return {};
    return m_texts.Get(TextKind::Help, ResolveLanguage(TextKind::Help, language), part);
}

bool CCorvDatDat::StoreText(TextKind kind, const QString& text, int language, int part, bool& ownLanguage) {
    const int resolved = ResolveLanguage(kind, language);
    if (!m_texts.Set(kind, resolved, part, text)) return false;
    if (part == TextPart::Text) m_changeFlags |= kind == TextKind::Title ? ChangeFlag::Titles : ChangeFlag::Helps;
    ownLanguage = resolved == m_languageIndex;
    return true;
}

bool CCorvDatDat::SetTitleText(const QString& text, int language, int part) {
    bool own = false;
    if (!StoreText(TextKind::Title, text, language, part, own)) return false;
    if (own) ShowPageTitle();
    NotifyTitle();
    return true;
}

bool CCorvDatDat::SetHelpText(const QString& text, int language, int part) {
    bool own = false;
    if (!StoreText(TextKind::Help, text, language, part, own)) return false;
    if (own) ShowPageHelp();
    NotifyHelp();
    return true;
}
