#pragma once
/// The string tables of the seven action libraries, as each library's French satellite must
/// translate them: the library's own texts under its file title, the frame's texts under the
/// frame's context. The tables are the libraries' own headers, so a text added there is seen here.

#include <span>
#include <vector>

#include "LibraryText.h"

struct LibraryTextSet {
    const char* catalogue;  ///< the satellite's base name: "CorvDiaFRA"
    const char* context;    ///< "CorvDia", or the frame's context for the common texts
    std::span<const LibraryText> texts;
};

/// Every library's own texts and, once per library, the frame's common texts.
[[nodiscard]] std::vector<LibraryTextSet> LibraryTextSets();
