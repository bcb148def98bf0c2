/*
 * Shows one map item as a 3D mesh in a modeless window. Open loads the item's table first, because
 * mesh, axis labels and selection are computed from it, and then fills the control's scene step by
 * step; the same steps can be run again singly when a part has changed. The item is borrowed and
 * may go before the dialog: Forget unlinks from it and Close merely drops it, and the methods that
 * read the item return early once m_item is null.
 */
#include "pages/map3d_dialog.h"

#include "dataitems/map_item.h"
#include "pages/map3d_view.h"

#include <QCloseEvent>
#include <QVBoxLayout>

namespace {
int VariableOrNone(const CCorvDatMab& item, int id) {
    // The sign is tested before the cast, which would turn -1 into a large valid-looking id. An id
    // that exists but names something other than a variable also becomes -1.
    if (id < 0) return -1;
    const CCorvDatDat* variable = item.Host().FindItem(static_cast<uint32_t>(id));
    return variable != nullptr && variable->GetKind() == ItemKind::Variable ? id : -1;
}
}  // namespace

CCorvMap3DDialog::CCorvMap3DDialog(QString machineName, CCorvDatMab& item, int xAxisId, int yAxisId,
                                   QWidget* parent)
    : QDialog(parent),
      m_machineName(std::move(machineName)),
      m_item(&item),
      m_lineScaleId(VariableOrNone(item, xAxisId)),
      m_columnScaleId(VariableOrNone(item, yAxisId)),
      m_control(new CMap3DCtl(this)) {
    // An accepted close deletes the dialog, so it has to be created with new.
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_control);
    resize(520, 420);
    m_control->SetFocusReturn(parent);
}

CCorvMap3DDialog::~CCorvMap3DDialog() {
    Forget();
}

void CCorvMap3DDialog::Forget() {
    // m_item is null before Unlink3DView runs, so a call back into the dialog finds no item, and
    // the destructor does not unlink a second time after closeEvent.
    if (m_item != nullptr) std::exchange(m_item, nullptr)->Unlink3DView(this);
}

bool CCorvMap3DDialog::Open() {
    UpdateTitle();
    if (!LoadTable()) return false;
    UpdateLineScaleName();
    UpdateColumnScaleName();
    BuildMesh();
    SetLineAxisLabels();
    SetColumnAxisLabels();
    MarkSelection();
    return true;
}

QString CCorvMap3DDialog::VariableTitle(int id) const {
    if (m_item == nullptr || id < 0) return {};
    const CCorvDatDat* variable = m_item->Host().FindItem(static_cast<uint32_t>(id));
    return variable != nullptr ? variable->GetTitleText(-1, TextPart::Full) : QString();
}

bool CCorvMap3DDialog::LoadTable() {
    if (m_item == nullptr) return false;
    // bytes points into record, so the record has to stay alive until Load has read it.
    const ValueRecord record = m_item->GetValueRecord();
    const auto* bytes = std::get_if<RecordBytes>(&record);
    if (bytes == nullptr || bytes->empty()) return false;
    const ItemHost& host = m_item->Host();
    m_table =
        Map3DTables::Load(WordImage::FromBytes(*bytes), m_item->IsRichnessMap() && host.RichnessAsLambda(),
                          m_item->IsInjectionMap() && host.DurationAsAngle());
    return m_table.has_value();
}

void CCorvMap3DDialog::BuildMesh() {
    if (m_table) m_control->Scene().Build(*m_table);
    m_control->update();
}

void CCorvMap3DDialog::SetLineAxisLabels() {
    Map3DScene& scene = m_control->Scene();
    scene.lineLabels.clear();
    if (m_item == nullptr || !m_table || m_item->XAxisId() < 0) return;
    // Labels are placed by their distance from the first scale value: 800, 1000, 1500 gives 0,
    // 200, 700.
    const float first = m_table->lineScale.front();
    for (int l = 0; l < m_table->lines; ++l)
        scene.lineLabels.push_back(
            {m_table->lineScale[static_cast<size_t>(l)] - first, m_item->FormatCell(-1, l).trimmed()});
    m_control->update();
}

void CCorvMap3DDialog::SetColumnAxisLabels() {
    Map3DScene& scene = m_control->Scene();
    scene.columnLabels.clear();
    if (m_item == nullptr || !m_table || m_item->YAxisId() < 0) return;
    const float first = m_table->columnScale.front();
    for (int c = 0; c < m_table->columns; ++c)
        scene.columnLabels.push_back(
            {m_table->columnScale[static_cast<size_t>(c)] - first, m_item->FormatCell(c, -1).trimmed()});
    m_control->update();
}

void CCorvMap3DDialog::MarkSelection() {
    if (m_item == nullptr || !m_table) return;
    const int right = m_item->RightIndex();
    // An index above kLastRightIndex is not looked up in the host and needs level 0.
    const int required = right > kLastRightIndex ? 0 : m_item->Host().RequiredLevel(right);
    const bool allowed = m_item->AccessLevel(2) >= required;
    m_control->Scene().MarkSelection(*m_table, m_item->GetRange(), allowed);
    m_control->update();
}

void CCorvMap3DDialog::UpdateLineScaleName() {
    if (m_item == nullptr) return;
    m_control->Scene().lineAxisName = VariableTitle(m_item->XAxisId());
    m_control->update();
}

void CCorvMap3DDialog::UpdateColumnScaleName() {
    if (m_item == nullptr) return;
    m_control->Scene().columnAxisName = VariableTitle(m_item->YAxisId());
    m_control->update();
}

void CCorvMap3DDialog::UpdateTitle() {
    if (m_item == nullptr) return;
    setWindowTitle(m_machineName + QStringLiteral("::") + m_item->GetTitleText(-1, TextPart::Full));
}

void CCorvMap3DDialog::ShowAndFocus() {
    show();
    raise();
    activateWindow();
}

void CCorvMap3DDialog::Close() {
    // The item is going or can no longer be drawn: it is not called again.
    m_item = nullptr;
    // Deletion waits for the event loop, so calls still running in the dialog can return. With
    // m_item null the destructor no longer calls the item.
    hide();
    deleteLater();
}

void CCorvMap3DDialog::reject() {
    // Escape arrives here and so takes the same path through closeEvent as the window's close
    // button.
    close();
}

void CCorvMap3DDialog::closeEvent(QCloseEvent* event) {
    // Unlinks at once, since the deletion that follows a close is deferred.
    Forget();
    // Not the dialog's own handling: it would reject, which closes again, and refuse the close
    // while the window still shows.
    event->accept();
}
