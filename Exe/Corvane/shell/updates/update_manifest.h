#pragma once
/// The update manifest: what the maker's web site offers, read into update records.
///
/// Deciphered, a manifest is a 32-bit little-endian signed version (at most 1) followed by a text
/// of 8-bit characters, read with the register tokenizer (quoted strings, the characters [ ] = ,
/// and words; a version or path holding '.' or '/' is therefore quoted):
///
///     [CORVANE] UPDATE = "5.1.0.0"
///         PACKAGE = 1033, "/files/Corvane-5.1.exe", "/files/Corvane-5.1.txt"
///     [GX200] DOMAINE = ENGINES MACHINE = "GX 200" CORVANE = "2.0.0.0" UPDATE = "2.1.0.0"
///         PACKAGE = 1036, "/files/GX200-fr.exe", ""
///
/// The program section comes first and is followed by machine sections. A record is made for the
/// program when its own version is older than the program section's UPDATE, and for a machine
/// package when it is installed here (the profile knows its version under the section's name)
/// and that version is older than the section's UPDATE. Parsing stops at the first section that
/// does not read; the records of the sections before it stay. A program section that does not
/// read gives nothing at all.
///
/// The file and comment paths come from outside: a path with a ".." segment or a control
/// character counts as empty (nothing to download, no comment).

#include <QString>
#include <cstdint>
#include <functional>
#include <span>
#include <string_view>
#include <vector>

/// One package of an update: the same update in one language of its documentation.
struct UpdatePackage {
    int language = 0;     ///< classic language id; a language that is not a number counts as 0
    QString file;         ///< path of the download under the source prefix; empty: nothing to download
    QString commentPath;  ///< path of the comment file under the source prefix; empty: none
    QString comment;      ///< the comment text, once fetched (CommentBytesToText)
};

/// One update found for this PC.
struct UpdateRecord {
    QString title;        ///< empty for the program itself, else the machine name of the section
    QString fromVersion;  ///< the program's own version, or the section's CORVANE value
    QString toVersion;    ///< the section's UPDATE value as written
    std::vector<UpdatePackage> packages;  ///< in manifest order; may be empty
};

/// What the parser compares the manifest with.
struct ManifestContext {
    uint64_t programVersion = 0;
    /// The installed version of a machine package, by section name; empty when not installed.
    std::function<QString(const QString& section)> installedVersion;
};

/// Appends the records that a deciphered manifest offers to this PC.
void ParseUpdateManifest(std::span<const uint8_t> deciphered, const ManifestContext& context,
                         std::vector<UpdateRecord>& records);

/// The installed version of a machine package as the profile keeps it: value "Version" of the
/// section "Packages" followed by the section's name.
QString InstalledPackageVersion(const QString& section);

/// True when a path from the manifest may be asked of the server: no control character and no
/// ".." segment (between '/' or '\').
bool IsSafeServerPath(std::string_view path);

/// A comment file's bytes as text, each byte the character of the same code (0 to 255); no bytes
/// give "No comment found for this Update".
QString CommentBytesToText(std::span<const uint8_t> bytes);
