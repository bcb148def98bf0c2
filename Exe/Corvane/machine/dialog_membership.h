#pragma once
/// Data items taken into and out of the data dialog descriptors of a machine's pages, as the
/// action libraries ask for it through ACTIONDLL (0x32003 to 0x32005). A descriptor is found by its
/// name; it belongs to a page supervision object, which lists the items it shows in their page
/// list (list 0). An item may leave a page's descriptor only while the page's events keep no hold
/// on it. Results are the operation results of the items' script interface. UI thread only.

#include <string_view>

class CCorvMac;
class CCorvDlgDlg;
class CCorvDatDat;

/// The data dialog descriptor of that name, through the machine's name and id maps; null when the
/// machine holds none.
[[nodiscard]] CCorvDlgDlg* FindDialogByName(const CCorvMac& machine, std::string_view name);

/// True when the descriptor lists the item, its owner is a page supervision object whose page
/// list the item holds, and the page either lists the item in more than one of its descriptors or
/// sits in every event list of the item that is not empty.
[[nodiscard]] bool IsItemSupervisedByDialog(const CCorvMac& machine, const CCorvDlgDlg& dialog,
                                            const CCorvDatDat& item);

/// Inserts the item at a position of the named descriptor (clamped to its list; an item listed
/// already stays where it is), puts the page in the item's page list and refreshes the page.
/// A variable joins a list of variables of any size; a list of values, a buffer, a map and a
/// string join only an empty list of their own kind. 0 done; 2 no such descriptor; 3 the kinds
/// do not match; -1 the descriptor's owner is not a page.
int AddItemToDialog(CCorvMac& machine, std::string_view dialogName, CCorvDatDat& item, int position);

/// Takes the item out of the named descriptor and refreshes the page; the page leaves the item's
/// page list when no descriptor of it lists the item any more. 0 done; 2 no such descriptor;
/// 3 the descriptor does not list the item or the item is not tied to its page; 5 the page lists
/// the item only here and some event list of the item that is not empty lacks the page.
int RemoveItemFromDialog(CCorvMac& machine, std::string_view dialogName, CCorvDatDat& item);
