// corvane-texts: finds every text that the program and the action libraries can show and has no
// French translation in the catalogues beside the program.
//
//   corvane-texts FOLDER         lists each missing text; exit status 1 when there is one
//   corvane-texts --ts FOLDER    the same, written as translation sources to fill in
//
// The program's texts are those its folders register in their string tables (this tool loads
// the same libraries as the program); each must be in CorvaneFRA.qm under the context "Corvane".
// Each action library's texts must be in its own satellite (CorvDiaFRA.qm, ...).
#include "library_texts.h"

#include "Platform/StringTable.h"

#include <QCoreApplication>
#include <QTranslator>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

constexpr const char* kProgramCatalogue = "CorvaneFRA";
constexpr const char* kProgramContext = "Corvane";
constexpr int kLastTextId = 0xFFFF;  // string ids are 16-bit

struct Text {
    int id;
    std::string english;
};

/// Texts missing from one catalogue, by context.
using Missing = std::map<std::string, std::vector<Text>>;

std::vector<Text> ProgramTexts() {
    std::vector<Text> texts;
    for (int id = 1; id <= kLastTextId; ++id)
        if (HasResString(id)) texts.push_back({id, LoadResString(id).toStdString()});
    return texts;
}

class Catalogues {
public:
    explicit Catalogues(QString folder) : m_folder(std::move(folder)) {}

    /// The catalogue's translator, or null when it does not load.
    const QTranslator* Get(const std::string& name) {
        auto [it, added] = m_loaded.try_emplace(name);
        if (added && !it->second.load(m_folder + u'/' + QString::fromStdString(name) + QStringLiteral(".qm")))
            m_absent.push_back(name);
        return it->second.isEmpty() ? nullptr : &it->second;
    }
    [[nodiscard]] const std::vector<std::string>& Absent() const { return m_absent; }

private:
    QString m_folder;
    std::map<std::string, QTranslator> m_loaded;
    std::vector<std::string> m_absent;
};

void Check(Catalogues& catalogues, const std::string& catalogue, const char* context, const Text& text,
           std::map<std::string, Missing>& missing) {
    const QTranslator* translator = catalogues.Get(catalogue);
    if (translator && !translator->translate(context, text.english.c_str()).isEmpty()) return;
    missing[catalogue][context].push_back(text);
}

std::string Escaped(const std::string& text) {
    std::string out;
    for (char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

void PrintList(const std::map<std::string, Missing>& missing) {
    for (const auto& [catalogue, contexts] : missing)
        for (const auto& [context, texts] : contexts)
            for (const Text& text : texts) {
                std::string oneLine = text.english;
                for (char& c : oneLine)
                    if (c == '\n') c = '|';
                std::printf("%s.qm: %s %d: %s\n", catalogue.c_str(), context.c_str(), text.id,
                            oneLine.c_str());
            }
}

void PrintSources(const std::map<std::string, Missing>& missing) {
    for (const auto& [catalogue, contexts] : missing) {
        std::printf(
            "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n<!-- missing from %s.qm -->\n"
            "<TS version=\"2.1\" language=\"fr_FR\" sourcelanguage=\"en\">\n",
            catalogue.c_str());
        for (const auto& [context, texts] : contexts) {
            std::printf("<context>\n    <name>%s</name>\n", context.c_str());
            for (const Text& text : texts)
                std::printf(
                    "    <message>\n        <source>%s</source>\n        <extracomment>%d</extracomment>\n"
                    "        <translation type=\"unfinished\"></translation>\n    </message>\n",
                    Escaped(text.english).c_str(), text.id);
            std::printf("</context>\n");
        }
        std::printf("</TS>\n");
    }
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);  // no translator installed: LoadResString gives English
    const QStringList args = app.arguments().mid(1);
    const bool sources = !args.isEmpty() && args.first() == QStringLiteral("--ts");
    if (args.size() != (sources ? 2 : 1)) {
        std::fprintf(stderr, "usage: corvane-texts [--ts] FOLDER\n");
        return 2;
    }
    Catalogues catalogues(args.last());
    std::map<std::string, Missing> missing;
    std::size_t count = 0;
    for (const Text& text : ProgramTexts()) {
        Check(catalogues, kProgramCatalogue, kProgramContext, text, missing);
        ++count;
    }
    for (const LibraryTextSet& set : LibraryTextSets())
        for (const LibraryText& entry : set.texts) {
            Check(catalogues, set.catalogue, set.context, {entry.id, entry.english}, missing);
            ++count;
        }

    for (const std::string& name : catalogues.Absent())
        std::fprintf(stderr, "%s.qm: not found\n", name.c_str());
    if (sources)
        PrintSources(missing);
    else
        PrintList(missing);
    std::size_t untranslated = 0;
    for (const auto& [catalogue, contexts] : missing)
        for (const auto& [context, texts] : contexts) untranslated += texts.size();
    std::fprintf(stderr, "%zu texts, %zu without a French translation\n", count, untranslated);
    return untranslated == 0 ? 0 : 1;
}
