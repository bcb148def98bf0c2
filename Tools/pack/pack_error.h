#pragma once
/// The one error a packing step ends with: the source file, the line (0 when the error has no
/// place in it) and what is wrong, printed as "file:line: message".

#include <string>

struct PackError {
    std::string file;
    int line = 0;
    std::string message;

    [[nodiscard]] std::string Text() const {
        std::string text = file;
        if (line > 0) text += ':' + std::to_string(line);
        return text + ": " + message;
    }
};
