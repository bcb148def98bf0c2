#include "ActionLibrary.h"

#include <QFileInfo>
#include <QTranslator>
#include <dlfcn.h>

#include "CommonTexts.h"
#include "HostValue.h"
#include "Interfaces/ActionRequests.h"

namespace {

constexpr LibraryText kCommonTexts[] = {
    {17000, "Action canceled\nUnknown error"},
    {17001, "Action canceled\nCorvane internal error"},
    {17002, "Action canceled\nDll data error"},
    {17003, "Action canceled\nDll target error"},
    {17004, "Action canceled\nDll action error"},
    {17005, "Action canceled\nAcces rights too low"},
    {17006, "Action canceled\nDll transfert error"},
    {17012, "Final transmission error"},
    {17013, "Action aborted"},
};

const char* FindText(std::span<const LibraryText> table, int id) {
    for (const auto& entry : table)
        if (entry.id == id) return entry.english;
    return nullptr;
}

/// The path of the module that holds this code (each library carries its own copy).
QString OwnModulePath() {
    Dl_info info{};
    if (dladdr(reinterpret_cast<void*>(&OwnModulePath), &info) == 0 || !info.dli_fname) return {};
    return QFile::decodeName(info.dli_fname);
}

}  // namespace

ActionLibrary::ActionLibrary(const LibraryIdentity& identity)
    : m_identity(identity),
      m_host(reinterpret_cast<ActionDllProc>(dlsym(RTLD_DEFAULT, "ACTIONDLL"))) {}

ActionLibrary::~ActionLibrary() = default;

int32_t ActionLibrary::Call(uint32_t slot, uint32_t code, const char* name, ValueBuffer* buffer) const {
    if (!m_host) return ACT_UNKNOWN_REQUEST;
    return m_host(slot, code, name ? name : "", buffer);
}

void ActionLibrary::Handshake(ValueBuffer* buffer) {
    const uint32_t slot = (buffer && buffer->size == VALUEBUFFER_INT && buffer->data)
                              ? *static_cast<const uint32_t*>(buffer->data)
                              : 0;
    int32_t answer[2] = {0, 0};

    HostValue version;
    const int32_t versionResult = Call(slot, REQ_HOST_VERSION, "", version.Buffer());
    const auto hostVersion = version.AsInt();
    if (versionResult == ACT_DONE && hostVersion && *hostVersion >= kMinimumHostVersion) {
        HostValue flags = HostValue::Int(1);
        if (Call(slot, REQ_MODULE_SET_BITS, m_identity.moduleName, flags.Buffer()) == ACT_DONE) flags.Handover();

        HostValue language;
        const int32_t languageResult = Call(slot, REQ_HOST_LANGUAGE, "", language.Buffer());
        const auto hostLanguage = language.AsInt();
        if (languageResult == ACT_DONE && hostLanguage) ChooseLanguage(*hostLanguage);
        answer[0] = m_identity.version;
        answer[1] = m_language;
    }
    if (buffer) {
        auto* reply = static_cast<int32_t*>(CorvValueAlloc(sizeof answer));
        reply[0] = answer[0];
        reply[1] = answer[1];
        *buffer = {static_cast<int32_t>(sizeof answer), reply};
    }
}

void ActionLibrary::ChooseLanguage(int32_t hostLanguage) {
    if (hostLanguage == m_language) return;
    if (hostLanguage != kFrench) {
        // No satellite for other languages: the texts stay English, the host's language is named.
        m_language = hostLanguage;
        return;
    }
    const QString modulePath = OwnModulePath();
    const qsizetype dot = modulePath.lastIndexOf(u'.');
    if (dot < 0) return;
    auto satellite = std::make_unique<QTranslator>();
    if (!satellite->load(modulePath.left(dot) + QStringLiteral("FRA.qm"))) return;
    m_satellite = std::move(satellite);
    m_language = kFrench;
}

QString ActionLibrary::Text(int id) const {
    const char* english = FindText(m_identity.texts, id);
    if (!english) english = FindText(kCommonTexts, id);
    if (!english) return {};
    if (m_satellite) {
        const QString translated = m_satellite->translate(m_identity.fileTitle, english);
        if (!translated.isEmpty()) return translated;
    }
    return QString::fromUtf8(english);
}
