#pragma once
/// The parameter dialogs' frame: templates as tables of controls by id, a Qt dialog built from
/// a template, and the messages its controls send to the dialog procedure (the real path: the
/// procedures are exported and also serve hosts that open them themselves).
///
/// Messages: kInitDialog (lParam = the parameter) once the controls exist; kCommand with
/// wParam = (notification << 16) | control id for buttons, check boxes, edits (kChanged, also
/// when the library fills them), combo boxes (kSelected); kHScroll for scroll bars (wParam =
/// (position << 16) | 4, lParam = the control's id). Closing the window is a command of id 2.
/// A procedure ends its dialog with EndDialog; the result is that of rtDisplayDialogBoxParam.
///
/// Tests stand in for the user: when Chartkit's dialog hook is set, it is called with the
/// template's name and the dialog window instead of running the dialog, and drives the
/// controls (found by their object names, the control ids) as a user would.

#include "Interfaces/Dialkit.h"

#include <QString>
#include <QStringList>
#include <vector>

class QWidget;

namespace dk::dlg {

enum Message : int { kInitDialog = DK_DLG_INITDIALOG, kCommand = DK_DLG_COMMAND, kHScroll = DK_DLG_HSCROLL };
enum Notification : int { kClicked = DK_DLG_CLICKED, kSelected = DK_DLG_SELECTED, kChanged = DK_DLG_CHANGED };
enum Result : int { kOk = 1, kCancel = 2 };

enum class Kind {
    Label,  ///< a text that the procedure may set (id) or a fixed caption (id -1)
    Edit,   ///< caption (when not empty), then the edit in the next column
    Check,
    Radio,  ///< radios of one group are exclusive
    Button,
    Combo,   ///< caption (when not empty), then the list in the next column
    Scroll,  ///< caption, then a scroll bar 0..255 and its number (id + 3)
    Sample,  ///< a colour sample
};

struct Control {
    int id;
    Kind kind;
    const char* text;
    int row;
    int column;  ///< a caption takes one column, its field the next
};

struct Group {
    const char* title;
    int row, column;  ///< place of the group in the dialog's grid of groups
    std::vector<Control> controls;
    int columnSpan = 1;
};

struct Template {
    const char* name;
    const char* caption;
    std::vector<Group> groups;
    bool okCancel = true;
};

/// The template of a name, found without regard to case; null when there is none.
const Template* FindTemplate(const char* name);

// Controls of an open dialog, by id. Setting a value sends the same message as a user's edit.
void SetText(DkWindow window, int id, const QString& text);
QString Text(DkWindow window, int id);
/// A number in its shortest form of `precision` + 1 digits; an empty field for NaN.
void SetNumber(DkWindow window, int id, double value, int precision = 6);
/// The number of an edit; false when the field is empty or no number.
bool Number(DkWindow window, int id, double* value);
void Check(DkWindow window, int id, bool on);
bool Checked(DkWindow window, int id);
void Enable(DkWindow window, int id, bool on);
void SetItems(DkWindow window, int id, const QStringList& items);
void Select(DkWindow window, int id, int index);
int Selection(DkWindow window, int id);
void SetScroll(DkWindow window, int id, int position);
int ScrollPosition(DkWindow window, int id);
void SetSample(DkWindow window, int id, DkColour colour);
void SetCaption(DkWindow window, const QString& caption);
/// Changes the caption of a check box, radio button, button or label.
void SetLabel(DkWindow window, int id, const QString& text);
void EndDialog(DkWindow window, int result);
/// The colour names of a colour list: "None" first, then Chartkit's palette.
QStringList ColourNames();
/// Selects a palette index (-1: "None") in a list of colour names, and reads it back.
void SelectColour(DkWindow window, int id, int colourIndex);
int SelectedColour(DkWindow window, int id);
/// The RGB scroll bars 1250..1252 and the sample 1090 for a colour; the colour they show.
void ShowColour(DkWindow window, DkColour colour);
DkColour ShownColour(DkWindow window);
/// Whether a scroll message came from one of the colour bars.
bool IsColourScroll(intptr_t lParam);

}  // namespace dk::dlg
