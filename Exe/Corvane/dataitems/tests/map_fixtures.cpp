/*
 * Builds whole map images word by word, gives them to maps as value records, and links the
 * recording editor and 3D view to the item that opens them.
 */
#include "map_fixtures.h"

Words MapWords(const Words& lineScale, const Words& columnScale, const Words& cells, uint16_t flags) {
    Words image{0,
                static_cast<uint16_t>(lineScale.size()),
                static_cast<uint16_t>(columnScale.size()),
                flags,
                0,
                0,
                0,
                0,
                0};
    image.insert(image.end(), lineScale.begin(), lineScale.end());
    image.insert(image.end(), columnScale.begin(), columnScale.end());
    image.insert(image.end(), cells.begin(), cells.end());
    // Word 0 is the length of the whole image in bytes, itself included, so it can only be set
    // last: a 1 x 1 map has 9 + 1 + 1 + 1 words and gets 24.
    image[0] = static_cast<uint16_t>(image.size() * 2);
    return image;
}

Words CountingMap(int lines, int columns, uint16_t first) {
    Words lineScale, columnScale, cells;
    for (int l = 0; l < lines; ++l) lineScale.push_back(static_cast<uint16_t>(100 * (l + 1)));
    for (int c = 0; c < columns; ++c) columnScale.push_back(static_cast<uint16_t>(100 * (c + 1)));
    for (int i = 0; i < lines * columns; ++i) cells.push_back(static_cast<uint16_t>(first + i));
    return MapWords(lineScale, columnScale, cells);
}

void GiveImage(CCorvDatMab& map, const Words& image) {
    ValueRecord record = ImageBytes(image);
    map.SetValueRecord(record);
}

bool RecordingWindows::RunEditor(CCorvDatMab& item, int lineScaleId, int columnScaleId) {
    editor.lineId = lineScaleId;
    editor.columnId = columnScaleId;
    editor.working = item.Image();
    // The link comes before the callback, so whileEditing already finds the editor attached.
    // Without a callback the editor ends at once with false.
    item.LinkEditor(&editor);
    return whileEditing ? whileEditing(item) : false;
}

Map3DLink* RecordingWindows::Open3DView(CCorvDatMab& item, int, int) {
    view.item = &item;
    item.Link3DView(&view);
    return &view;
}
