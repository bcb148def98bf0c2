#pragma once
/// Registers the scope editors with the program's gauge editors: the mono scope's for type 5,
/// the multi scope's for the stacked (6) and mixed (9) types. They choose curve colours with the
/// editors' curve picker. UI thread only.

class BoardGaugeEditors;

void RegisterScopeEditors(BoardGaugeEditors& editors);
