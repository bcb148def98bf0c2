#pragma once
/// The switches the "Select functions" pop-ups work: the page groups of the machine (its
/// functions of the application kind, numbered by their place in the function order) and the
/// pages under them. Each switch goes through the tree's box where the views have one, so the
/// function or page follows exactly as after a click; without a tree the function or page is
/// switched directly. UI thread only.

class CCorvMac;

/// Ticks or unticks every page group: each function goes on or off.
void SwitchAllFunctions(CCorvMac& machine, bool on);
/// Ticks or unticks every page of one page group (-1: of every group); each page's requested
/// state follows.
void SwitchPagesOf(CCorvMac& machine, int group, bool on);
/// Every map the user may edit follows the engine with its modification cursor, or is freed.
void SetAllMapsFollowEngine(CCorvMac& machine, bool follow);
