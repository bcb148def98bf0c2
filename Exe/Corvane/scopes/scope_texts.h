#pragma once
/// Text ids of the scopes folder: the scopes' own texts and the history files' messages.

namespace ScopeText {
inline constexpr int SaveHistoryTitle = 17162;
inline constexpr int LoadHistoryTitle = 17163;
inline constexpr int HistoryDamaged = 18058;
inline constexpr int HistoryVersionUnknown = 18059;
inline constexpr int HistoryScopeCountDiffers = 18060;
inline constexpr int HistoryChannelsDiffer = 18061;
inline constexpr int HistoryMoreThanOneScope = 18062;
inline constexpr int Inactive = 19230;
inline constexpr int HistoryButton = 19231;
inline constexpr int MarkButton = 19232;
inline constexpr int SaveAllMissingItems = 19257;
inline constexpr int SaveAllNotInHistory = 19258;
inline constexpr int LoadAllMissingItems = 19529;
inline constexpr int SaveOneMissingItems = 19530;
inline constexpr int SaveOneNotInHistory = 19531;
inline constexpr int LoadOneMissingItems = 19532;
}  // namespace ScopeText
