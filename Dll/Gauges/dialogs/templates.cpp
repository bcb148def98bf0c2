// The dialog templates: the controls of every parameter dialog by id, in groups.

#include "dialogs/dialog_window.h"

#include <QByteArray>

namespace dk::dlg {
namespace {

using K = Kind;

// Holds the layout of the parameter dialogs as data and hands out one template by name. Small
// builders such as Colour, Box and Traces return groups that several dialogs share, MakeTemplates
// joins them with groups of its own, and FindTemplate builds the list on its first call and
// searches it. A group is placed by row and column in the dialog, and each control by row and
// column in its group. The dialog procedures know a control only by its id, so an id changed here
// must change there too. No template lists OK or Cancel, although the procedures answer kOk and
// kCancel.
Group Colour(int row, int column) {
    return {"Colour",
            row,
            column,
            {{1250, K::Scroll, "&Red", 0, 0},
             {1251, K::Scroll, "&Green", 1, 0},
             {1252, K::Scroll, "B&lue", 2, 0},
             {1090, K::Sample, nullptr, 3, 1}}};
}

// The ids run downwards here, from 1814 for left to 1811 for height, and match the box ids of the
// text dialogs. Captioned edits that share a row stand two columns apart, at columns 0 and 2.
Group Box(int row, int column) {
    return {"Box",
            row,
            column,
            {{1814, K::Edit, "&Left %", 0, 0},
             {1813, K::Edit, "&Top %", 0, 2},
             {1812, K::Edit, "&Width %", 1, 0},
             {1811, K::Edit, "&Height %", 1, 2},
             {1810, K::Check, "&Border", 2, 0},
             {500, K::Button, "Border &Attributes...", 2, 1},
             {1050, K::Combo, "&Colour", 3, 0}}};
}

// Id 500 is a line button here and a border button in Box. An id has to be unique only within one
// dialog, so these two groups can't be put into the same template as they are.
Group Traces(int row, int column, bool alarms) {
    Group group{"Traces",
                row,
                column,
                {{1831, K::Combo, "T&race", 0, 0}, {500, K::Button, "&Line Attributes...", 1, 1}}};
    if (alarms) {
        // The alarm button keeps the same id, 1760, in each template that offers it, so that
        // procedures can treat it alike.
        group.controls.push_back({1760, K::Button, "&Alarm Attributes...", 2, 1});
    }
    return group;
}

Group Scrolling(int row, int column) {
    return {"Scrolling",
            row,
            column,
            {{1837, K::Edit, "&Sample interval", 0, 0}, {1836, K::Edit, "Relative r&eset", 1, 0}}};
}

Group Steps(int row, int column) {
    return {"Step Style",
            row,
            column,
            {{1832, K::Radio, "&No Step", 0, 0},
             {1833, K::Radio, "Step &Start", 1, 0},
             {1834, K::Radio, "Step &End", 2, 0}}};
}

// A group without a title, for buttons that belong to no titled group. The vector is taken by
// value and moved on, which spares a second copy of the controls.
Group Buttons(int row, int column, std::vector<Control> controls) {
    return {nullptr, row, column, std::move(controls)};
}

std::vector<Template> MakeTemplates() {
    std::vector<Template> t;
    // Alarm attributes of a data set, data-set-wide or of one channel.
    Group kinds{"Alarms", 1, 0, {{-1, K::Label, "Limit", 0, 1}, {-1, K::Label, "Message", 0, 2}}};
    const char* names[] = {"&High", "Lo&w", "High h&igh", "Low l&ow", "&Rate", "&Deviation", "&Fail"};
    // Each kind takes one row and three ids at a fixed distance: for k = 6, "&Fail", they are
    // 1786, 1769 and 1779 in row 7. The blocks are full. An eighth kind would get 1787, 1770 and
    // 1780, which are already the checking box, the upper hysteresis and the first check box.
    for (int k = 0; k < 7; ++k) {
        kinds.controls.push_back({1780 + k, K::Check, names[k], k + 1, 0});
        kinds.controls.push_back({1763 + k, K::Edit, "", k + 1, 1});
        kinds.controls.push_back({1773 + k, K::Edit, "", k + 1, 2});
    }
    // The rows in kinds have to be complete before this point, since the template takes the group
    // as it is now.
    t.push_back({"ALARMATTRIB",
                 "Alarm Attributes",
                 {{"Data Set",
                   0,
                   0,
                   {{1788, K::Label, "", 0, 0},
                    {1004, K::Combo, "Global or &Channel Alarm", 1, 0},
                    {1787, K::Check, "Alarm &checking", 2, 0}}},
                  kinds,
                  {"Normal State",
                   2,
                   0,
                   {{1772, K::Edit, "&Normal message", 0, 0},
                    {1762, K::Edit, "&Setpoint", 0, 2},
                    {1770, K::Edit, "Hysteresis hi&gh", 1, 0},
                    {1771, K::Edit, "Hysteresis lo&w", 1, 2}}}}});
    // The ampersand marks the access key. "High h&igh" uses the i because "&High" has already
    // taken the H.
    const char* lines[] = {"&Setpoint", "&High", "&Low", "High h&igh", "Low l&ow"};
    Group lineRows{"Lines", 0, 0, {}};
    Group markRows{"Marks", 0, 0, {{-1, K::Label, "Label", 0, 1}}};
    // One pass fills the rows of two dialogs, which keeps their captions and order alike. For e =
    // 3 the line row has ids 1753 and 1758, and the mark row has 1796, 1801 and 1806. Mark rows
    // sit one lower because of their heading. The id blocks touch, so a sixth entry would run into
    // the next block, and 1755 + 5 would be the alarm button's 1760.
    for (int e = 0; e < 5; ++e) {
        lineRows.controls.push_back({1750 + e, K::Check, lines[e], e, 0});
        lineRows.controls.push_back({1755 + e, K::Button, "Line...", e, 1});
        markRows.controls.push_back({1793 + e, K::Check, lines[e], e + 1, 0});
        markRows.controls.push_back({1798 + e, K::Edit, "", e + 1, 1});
        markRows.controls.push_back({1803 + e, K::Button, "Line...", e + 1, 2});
    }
    t.push_back({"ALARMLINES",
                 "Alarm Lines",
                 {lineRows,
                  {"Update", 1, 0, {{1761, K::Edit, "Refresh &period (s)", 0, 0}}},
                  Buttons(2, 0, {{1760, K::Button, "&Alarm Attributes...", 0, 0}})}});
    t.push_back({"ALARMMARKS",
                 "Alarm Marks",
                 {markRows,
                  {"Side",
                   1,
                   0,
                   {{1790, K::Radio, "&Below", 0, 0},
                    {1791, K::Radio, "&Above", 0, 1},
                    {1792, K::Edit, "Mark si&ze (pt)", 1, 0}}},
                  Buttons(2, 0, {{1760, K::Button, "&Alarm Attributes...", 0, 0}})}});
    Group states{"Colours by State", 0, 1, {}};
    const char* stateNames[] = {"&Normal", "&High", "&Low",       "High high",
                                "Low low", "&Rate", "&Deviation", "&Fail"};
    // The order of stateNames is the order of the colours array in the alarm text: the procedure
    // subtracts 1817 from the id to get the index, so 1820 is entry 3, "High high". Moving a name
    // here would put it on another state's colour.
    for (int k = 0; k < 8; ++k) {
        states.controls.push_back({1817 + k, K::Combo, stateNames[k], k, 0});
    }
    t.push_back({"ALARMTEXT",
                 "Alarm Text",
                 {Box(0, 0), states,
                  Buttons(1, 0,
                          {{1103, K::Button, "&Text Parameters...", 0, 0},
                           {1760, K::Button, "&Alarm Attributes...", 0, 1}})}});
    t.push_back({"DYNTEXT",
                 "Dynamic Text",
                 {Box(0, 0),
                  {"Values", 1, 0, {{1850, K::Edit, "&Decimals", 0, 0}}},
                  Buttons(2, 0,
                          {{1103, K::Button, "&Text Parameters...", 0, 0},
                           {1760, K::Button, "&Alarm Attributes...", 0, 1}})}});
    Group entries{"Messages", 0, 1, {}};
    // Entry i has its text at 1868 + i and its colour at 1860 + i, so the colours end at 1867,
    // right below the first text. A ninth entry would give its colour the id of the first text.
    for (int i = 0; i < 8; ++i) {
        // Static so that the pointers from constData stay valid after this function returns. With
        // local strings, any pointer kept in a control would dangle.
        static const QByteArray captions[8] = {"Message &1", "Message &2", "Message &3", "Message &4",
                                               "Message &5", "Message &6", "Message &7", "Message &8"};
        entries.controls.push_back({1868 + i, K::Edit, captions[i].constData(), i, 0});
        entries.controls.push_back({1860 + i, K::Combo, "", i, 2});
    }
    // Writes out its own box group without width and height instead of calling Box. A message
    // measures its size from its texts and font, and MessageDlgProc passes no edit of those two
    // ids on.
    t.push_back({"MESSAGE",
                 "Message",
                 {{"Box",
                   0,
                   0,
                   {{1814, K::Edit, "&Left %", 0, 0},
                    {1813, K::Edit, "&Top %", 1, 0},
                    {1810, K::Check, "&Border", 2, 0},
                    {500, K::Button, "Border &Attributes...", 2, 1},
                    {1050, K::Combo, "&Colour", 3, 0}}},
                  entries,
                  Buttons(1, 0,
                          {{1103, K::Button, "&Text Parameters...", 0, 0},
                           {1760, K::Button, "&Alarm Attributes...", 0, 1}})}});
    t.push_back({"DYNBARS",
                 "Bar Graph",
                 {{"Bars",
                   0,
                   0,
                   {{1831, K::Combo, "&Bar", 0, 0},
                    {1846, K::Edit, "Bar &width", 1, 0},
                    {1260, K::Combo, "&Hatch", 2, 0}}},
                  Colour(0, 1),
                  Buttons(1, 0,
                          {{500, K::Button, "&Line Attributes...", 0, 0},
                           {1760, K::Button, "&Alarm Attributes...", 0, 1}})}});
    t.push_back({"SCROLLB",
                 "Scrolling Bar Graph",
                 {{"Scrolling",
                   0,
                   0,
                   {{1837, K::Edit, "&Sample interval", 0, 0},
                    {1836, K::Edit, "Relative r&eset", 1, 0},
                    {1300, K::Edit, "Bar &width", 2, 0},
                    {1302, K::Edit, "&Offset", 3, 0}}},
                  {"Bars",
                   1,
                   0,
                   {{1831, K::Combo, "T&race", 0, 0},
                    {1301, K::Check, "&Border", 1, 0},
                    {500, K::Button, "Border &Attributes...", 1, 1}}},
                  Colour(0, 1)}});
    // Two names share one layout. Each needs an entry of its own because FindTemplate compares the
    // whole name.
    for (const char* name : {"SCROLLG", "LOGICG"}) {
        t.push_back({name, "Scrolling Graph", {Scrolling(0, 0), Steps(0, 1), Traces(1, 0, true)}});
    }
    t.push_back({"XYG", "XY Graph", {Traces(0, 0, true)}});
    // Used by MULTISCROLLG alone; the XY variant below has a shorter plot group, with the point
    // settings but none for bars.
    const Group plot{"Plot",
                     1,
                     1,
                     {{1080, K::Combo, "Point &shape", 0, 0},
                      {1083, K::Edit, "Point si&ze", 1, 0},
                      {1300, K::Edit, "Bar &width", 2, 0},
                      {1302, K::Edit, "Bar o&ffset", 3, 0},
                      {1303, K::Edit, "Bar &base", 4, 0}}};
    t.push_back({"MULTISCROLLG",
                 "Scrolling Graph",
                 {Scrolling(0, 0), Steps(0, 1), Traces(1, 0, true), plot, Colour(2, 0)}});
    t.push_back(
        {"MULTIXYG",
         "XY Graph",
         {Traces(0, 0, true),
          {"Plot", 0, 1, {{1080, K::Combo, "Point &shape", 0, 0}, {1083, K::Edit, "Point si&ze", 1, 0}}}}});
    // The two radio sets have separate groups, one for the place of the labels and one for the
    // last label. Edit 1887 has no caption because it stands in the same row as the "Te&xt"
    // button, which names it.
    t.push_back(
        {"TIMELABELS",
         "Time Labels",
         {{"Position",
           0,
           0,
           {{1880, K::Radio, "&Below Axis", 0, 0},
            {1881, K::Radio, "&Above Axis", 1, 0},
            {1882, K::Radio, "Above &Plot", 2, 0},
            {1883, K::Radio, "Below P&lot", 3, 0}}},
          {"Last Label",
           0,
           1,
           {{1884, K::Radio, "&On", 0, 0},
            {1885, K::Radio, "O&ff", 1, 0},
            {1886, K::Radio, "Te&xt", 2, 0},
            {1887, K::Edit, "", 2, 1}}},
          {"Precision", 1, 0, {{1888, K::Check, "&Precision", 0, 0}, {1889, K::Edit, "Pla&ces", 0, 1}}},
          Buttons(1, 1, {{1103, K::Button, "&Text Parameters...", 0, 0}})}});
    // Each "Style..." button shares a row with the grid check box it belongs to: 1065 with 1061,
    // and 1066 with 1062. The word "seconds" is a separate label in column 2, after the captioned
    // range edit.
    t.push_back(
        {"TIMEAXIS",
         "Time Axis",
         {{"Ticks", 0, 0, {{1060, K::Edit, "Tick &step", 0, 0}, {1059, K::Edit, "&Minor ticks", 1, 0}}},
          {"Tick Position",
           0,
           1,
           {{1040, K::Radio, "&Below", 0, 0},
            {1041, K::Radio, "&Above", 1, 0},
            {1042, K::Radio, "Mi&ddle", 2, 0}}},
          {"Grid",
           1,
           0,
           {{1061, K::Check, "Ma&jor grid", 0, 0},
            {1065, K::Button, "Style...", 0, 1},
            {1062, K::Check, "Mi&nor grid", 1, 0},
            {1066, K::Button, "Style...", 1, 1}}},
          {"Range",
           1,
           1,
           {{1069, K::Edit, "&Intercept", 0, 0},
            {1953, K::Edit, "&Range", 1, 0},
            {1954, K::Label, "seconds", 1, 2},
            {1067, K::Edit, "S&tart", 2, 0},
            {1950, K::Edit, "Start &hours", 3, 0},
            {1951, K::Edit, "Start min&utes", 4, 0},
            {1952, K::Edit, "Start s&econds", 5, 0}}},
          Buttons(2, 0, {{500, K::Button, "&Line Attributes...", 0, 0}})}});
    // The ids match the MeterId values in the meter dialog. The caption of 1920 is only the
    // starting text: for a pie meter MeterDlgProc replaces it on opening, and it disables the
    // control when the subtype is kRound.
    t.push_back({"METER",
                 "Meter",
                 {{"Range",
                   0,
                   0,
                   {{1900, K::Edit, "&Low", 0, 0},
                    {1901, K::Edit, "&High", 1, 0},
                    {1902, K::Edit, "&Centre value", 2, 0}}},
                  {"Position",
                   0,
                   1,
                   {{1903, K::Edit, "Centre &x", 0, 0},
                    {1904, K::Edit, "Centre &y", 1, 0},
                    {1905, K::Edit, "&Diameter", 2, 0}}},
                  {"Arc", 0, 2, {{1908, K::Edit, "&From angle", 0, 0}, {1909, K::Edit, "&To angle", 1, 0}}},
                  {"Ticks",
                   1,
                   0,
                   {{1910, K::Edit, "Tick &step", 0, 0},
                    {1911, K::Edit, "&Minor ticks", 1, 0},
                    {1912, K::Edit, "Tick len&gth", 2, 0}}},
                  {"Tick Position",
                   1,
                   1,
                   {{1913, K::Radio, "&Inside", 0, 0},
                    {1914, K::Radio, "&Outside", 1, 0},
                    {1915, K::Radio, "Mi&ddle", 2, 0}}},
                  {"Labels",
                   1,
                   2,
                   {{1916, K::Radio, "Insi&de", 0, 0},
                    {1917, K::Radio, "Ou&tside", 0, 1},
                    {1918, K::Edit, "Label dec&imals", 1, 0},
                    {1919, K::Edit, "&Value decimals", 2, 0}}},
                  {"Colours",
                   2,
                   0,
                   {{1831, K::Combo, "C&hannel", 0, 0},
                    {1050, K::Combo, "&Needle colour", 1, 0},
                    {1920, K::Combo, "&Arc background", 2, 0}},
                   2},
                  Buttons(2, 2,
                          {{1921, K::Button, "&Background...", 0, 0},
                           {500, K::Button, "&Line...", 1, 0},
                           {1760, K::Button, "&Alarms...", 2, 0},
                           {1103, K::Button, "Te&xt...", 3, 0}})}});
    // Uses 1906 and 1907 for the border rather than the 1810 and 500 of Box. The meter's
    // procedures share one set of ids, in which 500 already means the meter's line.
    t.push_back({"METERBACKGROUND",
                 "Meter Background",
                 {Colour(0, 0),
                  {"Border",
                   1,
                   0,
                   {{1906, K::Check, "&Border", 0, 0}, {1907, K::Button, "Border &Attributes...", 0, 1}}}}});
    // Both range edits are listed like the others, but PIDDlgProc disables them on opening. Button
    // 42 applies the values without closing the dialog.
    t.push_back(
        {"PIDDLG",
         "PID Parameters",
         {{"Output Range", 0, 0, {{1701, K::Edit, "Range: &High", 0, 0}, {1702, K::Edit, "&Low", 1, 0}}},
          {"Tuning",
           0,
           1,
           {{1704, K::Edit, "&Gain", 0, 0},
            {1705, K::Edit, "&Integral", 1, 0},
            {1706, K::Edit, "&Derivative", 2, 0}}},
          {"Operating Point",
           1,
           0,
           {{1707, K::Edit, "&Bias", 0, 0},
            {1708, K::Edit, "&Setpoint", 1, 0},
            {1716, K::Edit, "&Filter", 2, 0}}},
          {"Output Limits",
           1,
           1,
           {{1709, K::Edit, "Li&mit: High", 0, 0},
            {1710, K::Edit, "Lo&w", 1, 0},
            {1712, K::Edit, "Ra&te Limit", 2, 0}}},
          {"Mode", 2, 0, {{1715, K::Check, "&Auto", 0, 0}, {1713, K::Edit, "&Output", 1, 0}}},
          Buttons(2, 1, {{42, K::Button, "E&nter", 0, 0}})}});
    return t;
}

}  // namespace

const Template* FindTemplate(const char* name) {
    // Built once, on the first call, and not changed afterwards, so the returned pointer stays
    // valid while the program runs.
    static const std::vector<Template> templates = MakeTemplates();
    if (name == nullptr) {
        return nullptr;
    }
    // Only the wanted name is put in upper case, which lets "Meter" find "METER". Names in the
    // table must therefore be written in capitals, or they are never found.
    const QByteArray wanted = QByteArray(name).toUpper();
    for (const Template& t : templates) {
        if (wanted == t.name) {
            return &t;
        }
    }
    // An unknown name gives null, as a null name does, so the caller has to test the result.
    return nullptr;
}

}  // namespace dk::dlg
