#pragma once
/// The exchange files of the maps.
/// - ".Map": exactly the bytes of the MapImage, word 0 first, little-endian.
/// - ".csv": 8-bit text a spreadsheet reads and writes; records end with CR LF, fields are
///   separated by ";": the line scale, the column scale, then one record per line of cells.
///   No header, no quoting, no trailing separator; "." is the decimal point whatever the locale.
/// File names carry the item's file tag: "Fuel.TAG.Map". The map items read and write the files
/// (CCorvDatMab::SaveMapFile and the three others); here are the texts and the conversions.
/// Pure functions, any thread.

#include <QString>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace MapFile {
inline constexpr const char* kMapExtension = "Map";
inline constexpr const char* kCsvExtension = "csv";

/// "Corvane Map (*.TAG.Map)" and all files, in the pair form the file choosers take
/// ("...|*.TAG.Map|All Files (*.*)|*.*||").
QString Filter(const QString& tag, const char* extension);
/// "Map : " and the item's title.
QString DialogTitle(const QString& itemTitle);
/// The file's title without everything from the first ".TAG" on (in any case); without a tag
/// in the name, the title without its extension.
QString LastFileNameOf(const QString& path, const QString& tag);
}  // namespace MapFile

namespace MapCsv {
/// The code a part of the table is written in: 56 becomes 57, formatter codes (77 on) 0.
int FileFormat(int displayFormat);
/// The text of a raw word in a file format.
std::string Text(uint16_t raw, int code);
/// The raw word a field stands for: the word that writes exactly this number when there is
/// one (so a file written by Text reads back unchanged), else the number rounded down; below
/// the code's range 0, above it 0xFFFF.
uint16_t Read(std::string_view field, int code);

/// The fields of the records of a file, after the normalisation of imports: "," and "." are
/// both decimal points (the second in a field is ignored), a sign counts only at a field's
/// start, every other byte is dropped, and empty fields and records vanish.
std::vector<std::vector<std::string>> Parse(std::string_view text);
}  // namespace MapCsv
