#pragma once
/// The exchange files of the multi-value items: a .Buf file holds a buffer's or a
/// configuration's word image exactly, a .Lov file a list of values'. Their names carry the
/// item's file tag ("name.TAG.Buf"). Here: the texts and the names of the file dialogs; the
/// items read and write the files (word_grid_item.h).

#include <QString>

namespace ExchangeFileText {
inline constexpr int IncorrectTable = 18014;  ///< a file that is no image the item can take
inline constexpr int NotInitialized = 18025;  ///< nothing to save: the value is not known yet
}  // namespace ExchangeFileText

namespace ExchangeFile {
/// "Buf" and "Lov".
inline constexpr const char* kBufferExtension = "Buf";
inline constexpr const char* kListExtension = "Lov";

/// The tag as it may appear in a file name: without path separators, so that a tag from a
/// register can never lead a default name into another folder.
QString SafeTag(const QString& tag);
/// The file a save chooser suggests: "folder/NAME.TAG.ext", NAME being the item's last file
/// name, or its register name before a first save. Never the folder alone, which a chooser
/// would show as the file name while the folder does not exist.
QString SuggestedFile(const QString& folder, const QString& lastFileName, const QString& itemName,
                      const QString& tag, const QString& extension);
/// The dialog filter: "Corvane Buffer (*.TAG.Buf)" and all files, in the pair form the file
/// choosers take ("...|*.TAG.Buf|All Files (*.*)|*.*||").
QString Filter(const QString& tag, const QString& extension);
/// "Buffer : " and the item's title.
QString DialogTitle(const QString& itemTitle);
/// The save chooser's default suffix ".TAG.ext": the chooser adds it to a name typed without
/// extension before it asks about replacing a file, giving "name.TAG.ext" for any tag.
QString DefaultSuffix(const QString& tag, const QString& extension);
/// The file title without ".TAG" and what follows (without the extension when the tag is not
/// in the name): the item's last file name.
QString LastFileNameOf(const QString& path, const QString& tag);
}  // namespace ExchangeFile
