#pragma once
/// The one error a register operation can end with: what went wrong, where, and on which token.
/// Readers stop at the first error; the caller shows it once (see RegisterErrorMessage) and
/// changes nothing.

#include <string>

struct RegisterError {
    int area = 0;          ///< text id of "Register error (area)"; 0 when reason is a whole message
    int reason = 0;        ///< text id of the reason, or of the whole message when area is 0
    std::string token;     ///< the offending token as written (a string without its quotes)
    int line = 0;          ///< line of the token, from 1; 0 when the error has no place in the text
    std::string argument;  ///< replaces "%1" in the message (a library file or export name)

    [[nodiscard]] bool IsSet() const { return reason != 0; }
};
