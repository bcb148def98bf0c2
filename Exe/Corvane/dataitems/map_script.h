#pragma once
/// The script operations that only map items offer (kind 2): the modal editor, the axis inputs
/// and what the open editor shows. A map class implements this beside CCorvDatDat; the machine's
/// requests reach it by the item's kind and answer 2 for a map that does not offer it.
/// Each takes one ValueBuffer and answers 0 to 5, with the ownership rules of the script
/// interface (value_buffer.h). UI thread only.

#include "Interfaces/ActionLibrary.h"

#include <cstdint>

class MapScript {
public:
    virtual ~MapScript() = default;
    virtual int32_t ScriptEditModal(ValueBuffer& buffer) = 0;
    virtual int32_t ScriptGetXAxisId(ValueBuffer& buffer) = 0;
    virtual int32_t ScriptSetXAxisId(ValueBuffer& buffer) = 0;
    virtual int32_t ScriptGetYAxisId(ValueBuffer& buffer) = 0;
    virtual int32_t ScriptSetYAxisId(ValueBuffer& buffer) = 0;
    virtual int32_t ScriptIsEditorOpen(ValueBuffer& buffer) = 0;
    virtual int32_t ScriptGetEditorImage(ValueBuffer& buffer) = 0;
    virtual int32_t ScriptGetEditorLineScaleId(ValueBuffer& buffer) = 0;
    virtual int32_t ScriptGetEditorColumnScaleId(ValueBuffer& buffer) = 0;
};
