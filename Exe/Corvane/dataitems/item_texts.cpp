#include "dataitems/item_texts.h"

#include "Platform/StringTable.h"
#include "dataitems/item_strings.h"

bool ItemTexts::Load(TextKind kind, const std::vector<QString>& texts) {
    Texts& t = Of(kind);
    if (t.loaded) return false;
    t.current = texts;
    t.original = texts;
    t.prefixes.assign(texts.size(), QString());
    t.loaded = true;
    return true;
}

int ItemTexts::LanguageCount(TextKind kind) const {
    return static_cast<int>(Of(kind).current.size());
}

QString ItemTexts::Get(TextKind kind, int language, int part) const {
    const Texts& t = Of(kind);
    if (language < 0 || language >= static_cast<int>(t.current.size())) return {};
    const auto index = static_cast<size_t>(language);
    switch (part) {
        case TextPart::Prefix:
            return t.prefixes[index];
        case TextPart::Full:
            return t.prefixes[index] + t.current[index];
        case TextPart::Text:
            return t.current[index];
        default:
            return {};
    }
}

bool ItemTexts::Set(TextKind kind, int language, int part, const QString& text) {
    Texts& t = Of(kind);
    if (language < 0 || language >= static_cast<int>(t.current.size())) return false;
    const auto index = static_cast<size_t>(language);
    QString* target = nullptr;
    if (part == TextPart::Text) target = &t.current[index];
    if (part == TextPart::Prefix) target = &t.prefixes[index];
    if (target == nullptr || *target == text) return false;
    *target = text;
    return true;
}

bool ItemTexts::IsModified(TextKind kind) const {
    const Texts& t = Of(kind);
    return t.current != t.original;
}

void ItemTexts::AcceptCurrent() {
    m_titles.original = m_titles.current;
    m_helps.original = m_helps.current;
}

QString ItemTexts::DefaultFault(int state, bool inputLossSet) {
    if (state < 0 || state >= kFaultTextCount) return {};
    const auto& ids = ItemText::kFaultTextIds[state];
    return LoadResString(inputLossSet ? ids.inputLoss : ids.plain);
}
