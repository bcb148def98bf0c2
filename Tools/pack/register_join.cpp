// Joining register parts paragraph by paragraph.
#include "register_join.h"

#include <algorithm>

#include "register/register_message.h"
#include "register/register_syntax.h"

namespace {

struct Chunk {
    const RegisterPart* part;
    size_t begin, end;  // bytes of the part
    int firstLine;      // line of the part at begin
};

int LineAt(const std::string& text, size_t offset) {
    return 1 + static_cast<int>(
                   std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(offset), '\n'));
}

}  // namespace

PackError RegisterPackError(const std::string& file, int line, const RegisterError& error) {
    std::string message =
        RegisterErrorText(error).replace(QLatin1Char('\n'), QLatin1String(": ")).toStdString();
    if (!error.token.empty()) message += " ( " + error.token + " )";
    return PackError{file, line, message};
}

PackError JoinedRegister::At(int line, std::string message) const {
    if (line <= 0 || static_cast<size_t>(line) > lines.size())
        return PackError{lines.empty() ? std::string() : lines.front().part->file, 0, std::move(message)};
    const Origin& origin = lines[static_cast<size_t>(line - 1)];
    return PackError{origin.part->file, origin.line, std::move(message)};
}

PackError JoinedRegister::Place(const RegisterError& error) const {
    const PackError text = RegisterPackError({}, 0, error);
    return At(error.line, text.message);
}

std::optional<JoinedRegister> JoinRegisterParts(std::span<const RegisterPart> parts, PackError& error) {
    struct Paragraph {
        std::string name;
        std::vector<Chunk> bodies;
    };
    std::vector<Paragraph> paragraphs;
    std::optional<Chunk> preamble;
    for (const RegisterPart& part : parts) {
        RegisterError syntaxError;
        const auto syntax = ParseRegisterSyntax(part.text, syntaxError);
        if (!syntax) {
            error = RegisterPackError(part.file, syntaxError.line, syntaxError);
            return std::nullopt;
        }
        if (!preamble)
            preamble = Chunk{&part, 0,
                             syntax->paragraphs.empty() ? part.text.size() : syntax->paragraphs[0].begin, 1};
        for (const RegisterParagraph& paragraph : syntax->paragraphs) {
            const std::string name(paragraph.name.text);
            auto it = std::find_if(paragraphs.begin(), paragraphs.end(),
                                   [&](const Paragraph& p) { return p.name == name; });
            if (it == paragraphs.end()) it = paragraphs.insert(it, Paragraph{name, {}});
            it->bodies.push_back(
                Chunk{&part, paragraph.bodyBegin, paragraph.end, LineAt(part.text, paragraph.bodyBegin)});
        }
    }

    JoinedRegister joined;
    // Each line of the text records the part and line it came from.
    const auto append = [&](const Chunk& c, std::string_view text) {
        int line = c.firstLine;
        if (joined.lines.empty()) joined.lines.push_back({c.part, line});
        for (char ch : text) {
            joined.text += ch;
            if (ch == '\n') joined.lines.push_back({c.part, ++line});
        }
    };
    const auto body = [&](const Chunk& c) {
        append(c, std::string_view(c.part->text).substr(c.begin, c.end - c.begin));
    };
    // A chunk starts on a line of its own, which is then its own first line.
    const auto startLine = [&](const Chunk& c) {
        if (!joined.text.empty() && joined.text.back() != '\n') append(c, "\n");
        if (!joined.lines.empty()) joined.lines.back() = {c.part, c.firstLine};
    };
    if (preamble) body(*preamble);
    for (const Paragraph& paragraph : paragraphs) {
        const Chunk& first = paragraph.bodies.front();
        startLine(first);
        append(first, "{" + paragraph.name + "}");
        body(first);
        for (size_t i = 1; i < paragraph.bodies.size(); ++i) {
            startLine(paragraph.bodies[i]);
            body(paragraph.bodies[i]);
        }
    }
    return joined;
}
