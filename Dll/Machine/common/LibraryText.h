#pragma once
/// One entry of an action library's string table: its id and its English text, which is also
/// the source text its French satellite translates.

struct LibraryText {
    int id;
    const char* english;  ///< UTF-8
};
