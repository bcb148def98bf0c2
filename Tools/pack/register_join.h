#pragma once
/// Joining register parts: one register text from several, paragraph by paragraph. The
/// paragraphs come in the order of their first appearance; each holds the bodies of that
/// paragraph in every part, in part order, comments included. Text before a part's first
/// paragraph describes the part: the first part's stays at the top, the others' are left out.
/// Each part must parse on its own; the joined text is checked by its caller, whose errors
/// JoinedRegister::Place() takes back to the part and line they came from.

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "pack_error.h"

struct RegisterError;

struct RegisterPart {
    std::string file;  ///< for errors
    std::string text;
};

struct JoinedRegister {
    std::string text;

    /// An error of the joined text as an error of the part it came from.
    [[nodiscard]] PackError Place(const RegisterError& error) const;
    /// A message about a line of the joined text, placed in its part.
    [[nodiscard]] PackError At(int line, std::string message) const;

    struct Origin {
        const RegisterPart* part;
        int line;
    };
    std::vector<Origin> lines;  ///< where each line of the text (from line 1) came from
};

/// The joined text, or nothing with the first part's syntax error.
std::optional<JoinedRegister> JoinRegisterParts(std::span<const RegisterPart> parts, PackError& error);

/// A register error as a pack error at that file and line.
PackError RegisterPackError(const std::string& file, int line, const RegisterError& error);
