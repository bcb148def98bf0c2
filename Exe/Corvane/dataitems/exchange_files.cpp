#include "dataitems/exchange_files.h"

#include "Platform/StringTable.h"

#include <QFileInfo>

namespace {
constexpr StringEntry kTexts[] = {
    {ExchangeFileText::IncorrectTable, "Incorrect table\nImpossible to load it"},
    {ExchangeFileText::NotInitialized, "Impossible to save this data, its value is not initialized"},
};
const StringTableRegistration registration{kTexts};
}  // namespace

namespace ExchangeFile {

QString SafeTag(const QString& tag) {
    QString safe = tag;
    safe.remove(QLatin1Char('/'));
    safe.remove(QLatin1Char('\\'));
    safe.remove(QChar(0));
    return safe;
}

QString SuggestedFile(const QString& folder, const QString& lastFileName, const QString& itemName,
                      const QString& tag, const QString& extension) {
    // Both names pass the tag's cleaning: a register name must not lead out of the folder either.
    const QString name = SafeTag(lastFileName.isEmpty() ? itemName : lastFileName);
    return QStringLiteral("%1/%2.%3.%4").arg(folder, name, SafeTag(tag), extension);
}

QString Filter(const QString& tag, const QString& extension) {
    const QString pattern = QStringLiteral("*.%1.%2").arg(SafeTag(tag), extension);
    return QStringLiteral("Corvane Buffer (%1)|%1|All Files (*.*)|*.*||").arg(pattern);
}

QString DialogTitle(const QString& itemTitle) {
    return QStringLiteral("Buffer : ") + itemTitle;
}

QString DefaultSuffix(const QString& tag, const QString& extension) {
    // The chooser drops one leading '.' of a default suffix: this one, so that a tag that is
    // empty or begins with a '.' reaches the name whole, as in the filter and the suggestion.
    return QStringLiteral(".%1.%2").arg(SafeTag(tag), extension);
}

QString LastFileNameOf(const QString& path, const QString& tag) {
    const QString name = QFileInfo(path).fileName();
    const int cut = name.lastIndexOf(QLatin1Char('.') + SafeTag(tag));
    if (!tag.isEmpty() && cut >= 0) return name.left(cut);
    return QFileInfo(path).completeBaseName();
}
}  // namespace ExchangeFile
