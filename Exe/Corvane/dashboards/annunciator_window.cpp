/*
 * Builds one annunciator panel on a graph filling the page, then restyles the pieces the library
 * created for it. BuildGraphs stores the graph and the object ids that RefreshTitle and
 * RequestRedraw use later. Both do nothing while the graph is null, the state ResetGaugeState
 * restores.
 */
#include "dashboards/annunciator_window.h"

#include "dashboards/gauge_library.h"

#include <cstring>

namespace {

constexpr QSize kClientSize(160, 128);
constexpr uint32_t kBackground = 0xD0D0D0;
constexpr int kTextColour = 1;
constexpr int kValueCharacters = 11;
constexpr int kBold = 700;

// An id without an object is skipped, so callers can pass lookup results unchecked.
void SetFont(CkGraph* graph, int id, int points) {
    if (CkObject* object = CkObjectById(graph, id)) {
        std::strncpy(object->font.face, "Arial", sizeof object->font.face - 1);
        object->font.points = points;
        object->font.weight = kBold;
        // A plain text is measured again with its new font at the next paint.
        if (object->type == kCkKindText) object->rect = QRect();
        CkInvalidateAll(graph);
    }
}

}  // namespace

CCorvAnnunDialog::CCorvAnnunDialog(CCorvBoard& board, int element, const DEVBOARD& definition,
                                   QWidget* parent)
    : CCorvSingleGauge(board, element, definition, parent) {
    setWindowTitle(QStringLiteral("Annun"));
}

CCorvAnnunDialog::~CCorvAnnunDialog() {
    // Runs while this class is still whole; from the base destructor, virtual calls would no
    // longer reach its overrides.
    KillPage();
}

QSize CCorvAnnunDialog::InitialClientSize() const {
    return kClientSize;
}

void CCorvAnnunDialog::ResetGaugeState() {
    // The ids keep their old values, so the null graph is what marks them as unusable.
    m_graph = nullptr;
}

void CCorvAnnunDialog::BuildGraphs(CkPage& page) {
    m_graph = CkCreateGraph(&page, QRectF(0, 0, 1, 1));
    if (m_graph == nullptr || DataSet() == nullptr) return;
    CkGraph* g = m_graph;
    CkSetBackground(g, kBackground);
    AttachGraph(g);
    RTContext& context = GaugeContext();
    // The context font is set before the panel is created, ahead of the sizes derived from the
    // value's font below.
    std::strncpy(context.font.face, "Arial", sizeof context.font.face - 1);
    context.font.points = 10;
    context.font.colourIndex = kTextColour;
    const DEVBOARD& d = Definition();
    const int textColours[1] = {kTextColour};
    const int boxColours[1] = {d.normalColour};
    const int shown[4] = {1, 1, 1, 1};
    m_panel = WRSetAnnun3(g, DataSet()->Id(), kValueCharacters, 0, -1, textColours, boxColours,
                          static_cast<DkColour>(d.lowAlarmColour), static_cast<DkColour>(d.highAlarmColour),
                          1, 1, shown, 1);
    if (m_panel == 0) return;
    // The panel's box fills the whole graph in the normal colour.
    for (int id = m_panel + 1; id <= g->objectCount; ++id) {
        if (CkObjectKind(g, id) == kCkKindBox) {
            CkSetObjectRect(g, id, QRect(QPoint(0, 0), CkGraphSize(g)));
            if (CkObject* box = CkObjectById(g, id)) box->SetColour(static_cast<CkColour>(d.normalColour));
            break;
        }
    }
    m_value = WRGetAnnVal(g, m_panel, 0);
    const CkObject* value = CkObjectById(g, m_value);
    // Read before the value's font is enlarged, so all sizes derive from the original. With 10
    // points the value gets 11, alarm and unit 6 and the title 7, as integer division rounds down.
    const int points = value != nullptr ? value->font.points : 10;
    SetFont(g, m_value, points * 11 / 10);
    SetFont(g, WRGetAnnAlm(g, m_panel, 0), 2 * points / 3);
    SetFont(g, WRGetAnnUnits(g, m_panel, 0), 2 * points / 3);
    m_tag = WRGetAnnTag(g, m_panel, 0);
    SetFont(g, m_tag, 3 * points / 4);
    ReplaceText(g, m_tag, GetGaugeTitle());
    CkRedrawObject(g, m_panel);
    RecordValueText(g, m_value, 0);
    // Taken last, when the ids that both refreshes need are set. The bits are tested separately
    // because both can be present.
    const int pending = TakePending();
    if ((pending & PendingRedraw) != 0) RequestRedraw();
    if ((pending & PendingTitle) != 0) RefreshTitle();
}

void CCorvAnnunDialog::RefreshTitle() {
    if (m_graph == nullptr) return;
    ReplaceText(m_graph, m_tag, GetGaugeTitle());
}

void CCorvAnnunDialog::RequestRedraw() {
    if (m_graph != nullptr) CkRedrawObject(m_graph, m_value);
}
