// Name matching and the expansion of alternative patterns.
#include "support/name_match.h"

namespace {
constexpr char kLevelSeparator = ':';
constexpr char kListSeparator = '\n';

// True when longer is shorter followed by ':' and more.
bool Continues(std::string_view longer, std::string_view shorter) {
    return longer.size() > shorter.size() && longer.substr(0, shorter.size()) == shorter &&
           longer[shorter.size()] == kLevelSeparator;
}

enum class Direction { Either, SecondOnly };

bool NamesMatch(std::string_view first, std::string_view second, Direction direction) {
    if (first.empty() || first == second) return true;
    if (Continues(second, first)) return true;
    return direction == Direction::Either && Continues(first, second);
}

template <typename Fn>
bool AnyName(std::string_view list, Fn&& fn) {
    size_t start = 0;
    while (true) {
        size_t end = list.find(kListSeparator, start);
        if (fn(list.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start)))
            return true;
        if (end == std::string_view::npos) return false;
        start = end + 1;
    }
}

bool MatchLists(std::string_view first, std::string_view second, Direction direction) {
    return AnyName(first, [&](std::string_view a) {
        return AnyName(second, [&](std::string_view b) { return NamesMatch(a, b, direction); });
    });
}

// One cursor through the pattern, one output, one pending flag shared by all levels.
class Expander {
public:
    explicit Expander(std::string_view pattern) : m_pattern(pattern) {}

    std::string Run() {
        Expand(std::string());
        return std::move(m_output);
    }

private:
    enum class End { Alternative, Group, Pattern };

    End Expand(std::string prefix) {
        while (m_pos < m_pattern.size()) {
            const char c = m_pattern[m_pos++];
            switch (c) {
                case '(':
                    while (Expand(prefix) == End::Alternative) {
                    }
                    break;
                case '|':
                    Flush(prefix);
                    m_output.push_back(kListSeparator);
                    return End::Alternative;
                case ')':
                    Flush(prefix);
                    return End::Group;
                default:
                    prefix.push_back(c);
                    m_pending = true;
                    break;
            }
        }
        Flush(prefix);
        return End::Pattern;
    }

    void Flush(const std::string& prefix) {
        if (!m_pending) return;
        m_output += prefix;
        m_pending = false;
    }

    std::string_view m_pattern;
    size_t m_pos = 0;
    std::string m_output;
    bool m_pending = false;
};
}  // namespace

bool MatchNamePart(std::string_view a, std::string_view b) {
    return a.empty() || b.empty() || NamesMatch(a, b, Direction::Either);
}

bool MatchNameLists(std::string_view first, std::string_view second) {
    return MatchLists(first, second, Direction::Either);
}

bool MatchNameListsPrefix(std::string_view first, std::string_view second) {
    return MatchLists(first, second, Direction::SecondOnly);
}

std::string ExpandAlternatives(std::string_view pattern) {
    return Expander(pattern).Run();
}

bool DiffersFromChar(std::string_view text, char c) {
    return !(text.size() == 1 && text[0] == c);
}
