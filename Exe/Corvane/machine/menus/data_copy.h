#pragma once
/// STDCOPY, the copy record of "Copy data": one item's value with its titles and help texts in
/// every language, kept for the whole program until the next copy. UI thread only.

#include <QStringList>

#include "dataitems/value_record.h"

struct STDCOPY {
    ValueRecord value;
    QStringList titles;
    QStringList helps;

    [[nodiscard]] bool IsEmpty() const { return IsEmptyRecord(value); }
};

/// The program's copy record.
STDCOPY& CopiedData();
