// CCorvDatMab: saving and loading .Map and .csv files. Ticks go on under every file dialog and
// may close the TuneWare meanwhile: after a dialog the item is looked up again by its id, and
// the operation goes on only with the item found.
#include "dataitems/map_files.h"

#include "Platform/Prompts.h"
#include "Platform/StringTable.h"
#include "Platform/Text.h"
#include "dataitems/exchange_files.h"
#include "dataitems/map_item.h"
#include "support/whole_file.h"

#include <QFileInfo>
#include <algorithm>

namespace Word = MapImage::Word;

namespace MapFile {
QString Filter(const QString& tag, const char* extension) {
    const QString pattern =
        QStringLiteral("*.%1.%2").arg(ExchangeFile::SafeTag(tag), QLatin1String(extension));
    return QStringLiteral("Corvane Map (%1)|%1|All Files (*.*)|*.*||").arg(pattern);
}

QString DialogTitle(const QString& itemTitle) {
    return QStringLiteral("Map : ") + itemTitle;
}

QString LastFileNameOf(const QString& path, const QString& tag) {
    const QString name = QFileInfo(path).fileName();
    const QString safe = ExchangeFile::SafeTag(tag);
    if (!safe.isEmpty()) {
        const int cut = name.indexOf(QLatin1Char('.') + safe, 0, Qt::CaseInsensitive);
        if (cut >= 0) return name.left(cut);
    }
    return QFileInfo(path).completeBaseName();
}
}  // namespace MapFile

namespace {
// The item of an id after a modal dialog, or null when the TuneWare closed meanwhile.
CCorvDatMab* Again(ItemHost& host, uint32_t dataId) {
    return dynamic_cast<CCorvDatMab*>(host.FindItem(dataId));
}

void ShowNotInitialized(const QString& title) {
    ShowBox(LoadResString(ExchangeFileText::NotInitialized) + QLatin1Char('\n') + title, Box::IconError);
}

void ShowIncorrectMap() {
    ShowBox(LoadResString(MapText::IncorrectMap), Box::IconError);
}

constexpr const char* kRecordEnd = "\r\n";
}  // namespace

QString CCorvDatMab::SuggestedFile(const char* extension) const {
    return ExchangeFile::SuggestedFile(m_host.DocumentsFolder(), m_lastFileName, FromCp1252(Name()),
                                       m_fileTag, QLatin1String(extension));
}

// ---- .Map ----

CCorvDatMab* CCorvDatMab::ChooseSaveFile(const char* extension, QString& path) {
    const QString title = GetTitleText(-1, TextPart::Full);
    if (!IsValid()) {
        ShowNotInitialized(title);
        return nullptr;
    }
    ItemHost& host = m_host;
    const uint32_t id = DataId();
    const QString tag = m_fileTag;
    // The chooser adds the suffix itself, so its question about replacing a file names this one.
    path = GetPrompts().SaveFile(MapFile::DialogTitle(title), SuggestedFile(extension),
                                 MapFile::Filter(tag, extension),
                                 ExchangeFile::DefaultSuffix(tag, QLatin1String(extension)));
    // The chooser is modal: the item may be gone, or its map no longer valid.
    CCorvDatMab* self = Again(host, id);
    if (path.isEmpty() || self == nullptr || !self->IsValid()) return nullptr;
    return self;
}

int CCorvDatMab::SaveMapFile() {
    QString path;
    CCorvDatMab* self = ChooseSaveFile(MapFile::kMapExtension, path);
    if (self == nullptr) return 0;
    if (!WriteWholeFile(path, WordImage::ToBytes(self->m_image), true, FileAttribute::Normal)) return 0;
    self->m_lastFileName = MapFile::LastFileNameOf(path, self->m_fileTag);
    self->ClearMarks();
    self->NotifyValue(false);
    self->RefreshPageValue();
    self->Refresh3DView();
    return 1;
}

int CCorvDatMab::LoadMapFile() {
    ItemHost& host = m_host;
    const uint32_t id = DataId();
    const QString tag = m_fileTag;
    const QString title = MapFile::DialogTitle(GetTitleText(-1, TextPart::Full));
    for (;;) {
        const QString path = GetPrompts().OpenFile(title, host.DocumentsFolder(),
                                                   MapFile::Filter(tag, MapFile::kMapExtension));
        CCorvDatMab* self = Again(host, id);
        if (path.isEmpty() || self == nullptr) return 0;
        const std::optional<ByteBuffer> bytes = ReadWholeFile(path, true);
        if (!bytes) continue;
        Words image = WordImage::FromBytes(*bytes);
        if (bytes->size() > MapImage::kMaxBytes ||
            self->CheckMapImage(image, bytes->size(), true) != MapImage::Verdict::Good) {
            ShowIncorrectMap();
            continue;
        }
        self = Again(host, id);
        if (self == nullptr) return 0;
        self->m_lastFileName = MapFile::LastFileNameOf(path, tag);
        self->TakeLocalImage(std::move(image), true);
        self->ClearMarks();
        return 1;
    }
}

// ---- .csv ----

int CCorvDatMab::ExportCsv() {
    QString path;
    CCorvDatMab* self = ChooseSaveFile(MapFile::kCsvExtension, path);
    if (self == nullptr) return 0;

    const Words& image = self->m_image;
    const int lines = MapImage::Lines(image);
    const int columns = MapImage::Columns(image);
    const int lineFormat = MapCsv::FileFormat(self->ScaleFormat(true));
    const int columnFormat = MapCsv::FileFormat(self->ScaleFormat(false));
    const int cellFormat = MapCsv::FileFormat(self->GetDisplayFormat());
    std::string text;
    const auto record = [&](int first, int count, int format) {
        for (int i = 0; i < count; ++i) {
            if (i > 0) text += ';';
            text += MapCsv::Text(image[static_cast<size_t>(first) + static_cast<size_t>(i)], format);
        }
        text += kRecordEnd;
    };
    const int lineScale = static_cast<int>(Word::FirstScale);
    record(lineScale, lines, lineFormat);
    record(lineScale + lines, columns, columnFormat);
    for (int line = 0; line < lines; ++line)
        record(lineScale + lines + columns + line * columns, columns, cellFormat);

    const auto* data = reinterpret_cast<const uint8_t*>(text.data());
    if (!WriteWholeFile(path, std::span<const uint8_t>(data, text.size()), true, FileAttribute::Normal))
        return 0;
    self->m_lastFileName = MapFile::LastFileNameOf(path, self->m_fileTag);
    self->ClearMarks();
    self->NotifyValue(false);
    self->RefreshPageValue();
    self->Refresh3DView();
    return 1;
}

int CCorvDatMab::ImportCsv() {
    ItemHost& host = m_host;
    const uint32_t id = DataId();
    const QString tag = m_fileTag;
    const QString title = MapFile::DialogTitle(GetTitleText(-1, TextPart::Full));
    std::optional<ByteBuffer> bytes;
    QString path;
    while (!bytes) {
        path = GetPrompts().OpenFile(title, host.DocumentsFolder(),
                                     MapFile::Filter(tag, MapFile::kCsvExtension));
        if (path.isEmpty() || Again(host, id) == nullptr) return 0;
        bytes = ReadWholeFile(path, true);
    }
    CCorvDatMab* self = Again(host, id);
    if (self == nullptr) return 0;
    const auto records =
        MapCsv::Parse(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
    const size_t lines = records.empty() ? 0 : records[0].size();
    const size_t columns = records.size() < 2 ? 0 : records[1].size();
    if (lines == 0 || columns == 0) {
        ShowIncorrectMap();
        return 0;
    }
    size_t fields = 0;
    for (const auto& r : records) fields += r.size();
    const uint64_t byteLength = 2 * (uint64_t{Word::FirstScale} + fields);
    if (byteLength > MapImage::kMaxBytes) {
        ShowIncorrectMap();
        return 0;
    }

    Words image(Word::FirstScale, 0);
    image[Word::Length] = static_cast<uint16_t>(byteLength);
    image[Word::Lines] = static_cast<uint16_t>(lines);
    image[Word::Columns] = static_cast<uint16_t>(columns);
    // A map never received holds no words 3 to 8: they are 0 then.
    for (size_t w = Word::Flags; w <= Word::Machine8 && w < self->m_image.size(); ++w)
        image[w] = self->m_image[w];
    const WordLimits lineLimits = self->ScaleLimits(true);
    const WordLimits columnLimits = self->ScaleLimits(false);
    const auto limited = [](uint16_t raw, int32_t minimum, int32_t maximum) {
        return static_cast<uint16_t>(std::clamp<int32_t>(raw, minimum, maximum));
    };
    const int lineFormat = MapCsv::FileFormat(self->ScaleFormat(true));
    const int columnFormat = MapCsv::FileFormat(self->ScaleFormat(false));
    const int cellFormat = MapCsv::FileFormat(self->GetDisplayFormat());
    size_t n = 0;
    for (const auto& r : records) {
        for (const std::string& field : r) {
            uint16_t value = 0;
            if (n < lines)
                value = limited(MapCsv::Read(field, lineFormat), lineLimits.minimum, lineLimits.maximum);
            else if (n < lines + columns)
                value =
                    limited(MapCsv::Read(field, columnFormat), columnLimits.minimum, columnLimits.maximum);
            else
                value = limited(MapCsv::Read(field, cellFormat), self->m_rawMin, self->m_rawMax);
            image.push_back(value);
            ++n;
        }
    }
    // A spreadsheet's scales must grow strictly, whatever the interpolation mode.
    if (self->CheckMapImageVector(image) != MapImage::Verdict::Good || !MapImage::LineScaleGrows(image) ||
        !MapImage::ColumnScaleGrows(image)) {
        ShowIncorrectMap();
        return 0;
    }
    self->m_lastFileName = MapFile::LastFileNameOf(path, tag);
    self->TakeLocalImage(std::move(image), true);
    self->ClearMarks();
    return 1;
}
