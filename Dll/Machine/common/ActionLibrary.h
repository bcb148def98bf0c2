#pragma once
/// The application object of one action library: its identity (module name, version), its
/// string table, the satellite catalogue that translates it, and the program's ACTIONDLL.
/// One instance per module, made on first use. UI thread only.
///
/// Texts: each library lists its own entries (id, English text); the common ones of
/// CommonTexts.h are added by the frame. A French satellite is the Qt catalogue beside the
/// module, named like it with "FRA" before the extension and ".qm" as extension
/// (CorvDia.so -> CorvDiaFRA.qm), source = the English text, context = the module's file title
/// ("CorvDia") for the library's own texts and "ActionFrame" for the common ones.

#include <QString>
#include <memory>
#include <span>
#include <string>

#include "Interfaces/ActionLibrary.h"
#include "LibraryText.h"

class QTranslator;

/// What distinguishes one library: module name in capitals, version major << 16 | minor,
/// file title for its satellite, its own texts.
struct LibraryIdentity {
    const char* moduleName;  ///< "CORVDIA"
    const char* fileTitle;   ///< "CorvDia"
    int32_t version;         ///< 0x00020000 for 2.0
    std::span<const LibraryText> texts;
};

class ActionLibrary {
public:
    /// The own language of every library: English.
    static constexpr int32_t kOwnLanguage = 1033;
    static constexpr int32_t kFrench = 1036;

    explicit ActionLibrary(const LibraryIdentity& identity);
    ~ActionLibrary();
    ActionLibrary(const ActionLibrary&) = delete;
    ActionLibrary& operator=(const ActionLibrary&) = delete;

    /// The handshake export's work: {-1, int slot} in, {8, {version, language}} out
    /// ({0, 0} when the host is too old). The input pointer is not freed.
    void Handshake(ValueBuffer* buffer);

    /// ACTIONDLL; -1 when the program exports none.
    int32_t Call(uint32_t slot, uint32_t code, const char* name, ValueBuffer* buffer) const;

    /// Text of an entry, translated when a satellite is loaded; empty for an unknown id.
    [[nodiscard]] QString Text(int id) const;
    [[nodiscard]] int32_t Language() const { return m_language; }

private:
    void ChooseLanguage(int32_t hostLanguage);
    [[nodiscard]] QString Translated(const char* context, const char* english) const;

    LibraryIdentity m_identity;
    ActionDllProc m_host = nullptr;
    std::unique_ptr<QTranslator> m_satellite;
    int32_t m_language = kOwnLanguage;
};

/// Text of an entry of this module's library, for the dialogs the frame and the library build:
/// ActionLibrary::Text of the module's one ActionLibrary, or the English entry while none exists.
[[nodiscard]] QString ModuleText(int id);
