// CCorvDatMab: the image, how it is taken from every source, the word access, the texts and the
// links to the editor and the 3D view.
#include "dataitems/map_item.h"

#include "Platform/StringTable.h"
#include "Platform/Text.h"
#include "dataitems/map_windows.h"
#include "dataitems/value_buffer.h"
#include "dataitems/variable_item.h"
#include "support/angles.h"

#include <algorithm>

using namespace ItemState;
namespace Word = MapImage::Word;
namespace Flag = MapImage::MapInterpolationFlags;

namespace {
// The corner texts are padded to eight characters each. In the richness and lambda ones, the part
// before the backslash stands for the line scale and the part after it for the column scale.
constexpr StringEntry kTexts[] = {
    {MapText::StandardInterpolation, "Standard interpolation"},
    {MapText::TruncatedInput, "Without interpolation, trucated input"},
    {MapText::IncreasedInput, "Without interpolation, increased intput"},
    {MapText::ProlongedInterpolation, "Prolongated interpolation"},
    {MapText::HysteresisInput, "Without interpolation, hysteresis input"},
    {MapText::IncorrectMap, "Incorrect map\nImpossible to load it"},
    {MapText::InjectionTime, "Inj.Time"},
    {MapText::InjectionAngle, "Inj.\u00B0   "},
    {MapText::Richness, "Richness"},
    {MapText::Lambda, "Lambda"},
    {MapText::RichnessLines, "Ric\\    "},
    {MapText::RichnessBoth, "Ric\\Ric "},
    {MapText::RichnessColumns, "   \\Ric "},
    {MapText::LambdaLines, "Lam\\    "},
    {MapText::LambdaBoth, "Lam\\Lam "},
    {MapText::LambdaColumns, "   \\Lam "},
};
const StringTableRegistration registration{kTexts};

// A bit in m_marks, which runs parallel to m_image: the mark of a word has the same index as the
// word.
constexpr uint16_t kChangedMark = 0x0001;
constexpr int kFirstBusMachine = 8;
constexpr int kReferenceTaken = 3;
constexpr int kReferenceMalformed = 0;
constexpr int kReferenceNone = -1;
constexpr int kScaleSource = 1;
constexpr int64_t kRawMaximum = 0xFFFF;
constexpr int64_t kRawModulo = 0x10000;

// MapImage::Check writes these types into the images it accepts, but refuses an image whose type
// is Count or more. An out-of-range type kept here would make the item's own image unacceptable
// when it comes back.
int ScaleType(int type) {
    return type >= 0 && type < ValueType::Count ? type : 0;
}

}  // namespace

CCorvDatMab::CCorvDatMab(ItemHost& host, uint32_t dataId, std::string name)
    : CCorvDatMul(host, dataId, std::move(name)) {
    // Inside a constructor this call resolves to the version of this class, so an override in a
    // derived class does not run yet. The image is still empty, which gives a layout of 0 rows and
    // 0 columns.
    ComputeLayout();
    ClearMarks();
}

CCorvDatMab::~CCorvDatMab() {
    // Neither window may reach the item once it is gone.
    if (MapEditorLink* editor = std::exchange(m_editor, nullptr)) editor->EndForItemGone();
    if (Map3DLink* view = std::exchange(m_view3d, nullptr)) view->Close();
}

// ---- Register attributes ----

void CCorvDatMab::SetLineScaleType(int type) {
    m_lineScaleType = ScaleType(type);
}

void CCorvDatMab::SetColumnScaleType(int type) {
    m_columnScaleType = ScaleType(type);
}

void CCorvDatMab::BindXAxis(uint32_t variableId) {
    // dynamic_cast turns null into null, so one test covers both an unknown id and an item of
    // another class. The kind is compared as well because a class derived from CCorvDatVar may
    // report a different one.
    auto* variable = dynamic_cast<CCorvDatVar*>(m_host.FindItem(variableId));
    if (variable == nullptr || variable->GetKind() != ItemKind::Variable) return;
    // The relation is kept on both sides: the variable lists this map by its id, and the map
    // stores the variable's id. A rejected id leaves the present binding as it was.
    variable->AddXAxisUser(DataId());
    m_xAxisId = static_cast<int>(variableId);
}

void CCorvDatMab::BindYAxis(uint32_t variableId) {
    auto* variable = dynamic_cast<CCorvDatVar*>(m_host.FindItem(variableId));
    if (variable == nullptr || variable->GetKind() != ItemKind::Variable) return;
    variable->AddYAxisUser(DataId());
    m_yAxisId = static_cast<int>(variableId);
}

// ---- Facts ----

const CCorvDatNum* CCorvDatMab::XAxisVariable() const {
    // The variable is looked up by id on every call and no pointer is kept, so callers must be
    // ready for null even when an id is bound.
    if (m_xAxisId < 0) return nullptr;
    const CCorvDatDat* item = m_host.FindItem(static_cast<uint32_t>(m_xAxisId));
    return item != nullptr && item->GetKind() == ItemKind::Variable ? dynamic_cast<const CCorvDatNum*>(item)
                                                                    : nullptr;
}

const CCorvDatNum* CCorvDatMab::YAxisVariable() const {
    if (m_yAxisId < 0) return nullptr;
    const CCorvDatDat* item = m_host.FindItem(static_cast<uint32_t>(m_yAxisId));
    return item != nullptr && item->GetKind() == ItemKind::Variable ? dynamic_cast<const CCorvDatNum*>(item)
                                                                    : nullptr;
}

// True stands for the line scale, hence the X-axis variable, and false for the column scale and
// the Y-axis variable. The other lineScale parameters of this class follow the same convention.
bool CCorvDatMab::ReciprocalAxis(bool lineScale) const {
    const CCorvDatNum* variable = lineScale ? XAxisVariable() : YAxisVariable();
    return variable != nullptr && variable->HasReciprocalDisplay();
}

// Hysteresis applies to both axes at once, the other modes per axis. Flags 0x11 hold LineTruncated
// and LineProlonged: the line axis answers ProlongedInterpolation, because that is tested first,
// and the column axis answers StandardInterpolation.
int CCorvDatMab::InterpolationTextId(uint16_t flags, bool lineAxis) {
    // The modes in the order they take precedence.
    if ((flags & Flag::Hysteresis) != 0) return MapText::HysteresisInput;
    if ((flags & (lineAxis ? Flag::LineProlonged : Flag::ColumnProlonged)) != 0)
        return MapText::ProlongedInterpolation;
    if ((flags & (lineAxis ? Flag::LineMajorated : Flag::ColumnMajorated)) != 0)
        return MapText::IncreasedInput;
    if ((flags & (lineAxis ? Flag::LineTruncated : Flag::ColumnTruncated)) != 0)
        return MapText::TruncatedInput;
    return MapText::StandardInterpolation;
}

QString CCorvDatMab::GetXInterpolationText() const {
    if (!IsValid()) return LoadResString(MapText::StandardInterpolation);
    return LoadResString(InterpolationTextId(MapImage::Flags(m_image), true));
}

QString CCorvDatMab::GetYInterpolationText() const {
    if (!IsValid()) return LoadResString(MapText::StandardInterpolation);
    return LoadResString(InterpolationTextId(MapImage::Flags(m_image), false));
}

QString CCorvDatMab::GetTitleA() const {
    return GetXInterpolationText();
}

QString CCorvDatMab::GetTitleB() const {
    return GetYInterpolationText();
}

// An index outside the image gives 0, which a caller cannot tell from a stored zero.
uint16_t CCorvDatMab::ImageWord(int index) const {
    return index >= 0 && static_cast<size_t>(index) < m_image.size() ? m_image[static_cast<size_t>(index)]
                                                                     : 0;
}

int64_t CCorvDatMab::PhaseAngle(int64_t raw) {
    // The clamp has to precede the cast: 0x10000 would otherwise wrap to 0 and show the start of
    // the cycle in place of its end.
    return CycleFractionToAngle(static_cast<uint16_t>(std::clamp<int64_t>(raw, 0, kRawMaximum)));
}

int64_t CCorvDatMab::PhaseRaw(int64_t angle) {
    if (angle < 0) return 0;
    if (angle >= kCycleHundredths) return kRawMaximum;
    // A full cycle of 72000 corresponds to 65536 raw steps, so 36000 gives 32768. The division
    // rounds down, so an angle of 1 gives raw 0 and a trip there and back may lose a little. The
    // product needs 64 bits: 71999 * 65536 is beyond 32. A full cycle itself would give 65536,
    // which no word can hold, hence the cap above.
    return angle * kRawModulo / kCycleHundredths;
}

// ---- Geometry and state ----

void CCorvDatMab::ComputeLayout() {
    // Raising the length to the minimum keeps the word count from going negative when there is no
    // image.
    const int length = std::max<int>(ImageLength(), WordImage::kMinLength);
    // This counts the words beyond the smallest image, not the whole vector. Zero therefore means
    // there are no positions to read, and GetCellValue, GetWordFormat and IsCellEditable test it
    // first.
    m_wordCount = (length - static_cast<int>(WordImage::kMinLength)) / 2;
    // The counts come from the image itself, so this method has to run after each replacement of
    // m_image. Without words 1 and 2 the layout becomes 0 by 0.
    const bool held = m_wordCount != 0 && m_image.size() > Word::Columns;
    m_layout.columns = held ? m_image[Word::Columns] : 0;
    m_layout.rows = held ? m_image[Word::Lines] : 0;
    ComputeDimensions();
    // The cursor is refreshed before the selection, which is taken from it. Both come after the
    // new counts, so that they are not placed by the old ones.
    RefreshCursor();
    UpdateSelectionFromCursor();
}

void CCorvDatMab::OnValueChanged(int flag) {
    if (IsValid()) {
        // The bit is cleared before the test so that a corrected scale removes it. A map that is
        // not valid skips this block and keeps the bit it had.
        m_state &= ~ScalesNotGrowing;
        if (!MapImage::ScalesGrowAsRequired(m_image)) m_state |= ScalesNotGrowing;
    }
    CCorvDatMul::OnValueChanged(flag);
    // Bad scales make the map unusable on a bus machine, valid or not: its data state is checked again.
    if (m_languageIndex != -1 && (m_state & ScalesNotGrowing) != 0 && (m_state & (Valid | Initial)) != 0 &&
        m_host.MachineNumber() >= kFirstBusMachine)
        m_host.RecheckDataState();
}

MapImage::Verdict CCorvDatMab::CheckMapImage(Words& image, uint64_t byteLength, bool sizeLock) const {
    MapImage::Receiver receiver;
    receiver.lineScaleType = m_lineScaleType;
    receiver.columnScaleType = m_columnScaleType;
    // Without a valid image there is nothing to carry over: Check then leaves the incoming machine
    // words and flags alone and compares no counts.
    receiver.current = IsValid() ? &m_image : nullptr;
    // The size lock asked for by the caller holds only while msi is 0; with another value an image
    // with different counts can pass.
    receiver.keepSize = sizeLock && m_attributes.msi == 0;
    return MapImage::Check(image, byteLength, receiver);
}

MapImage::Verdict CCorvDatMab::CheckMapImageVector(Words& image) const {
    const uint64_t byteLength = uint64_t{2} * image.size();
    if (image.empty() || (image[Word::Length] & ~1u) != byteLength) return MapImage::Verdict::NotAMap;
    return CheckMapImage(image, byteLength, true);
}

// The image must have passed CheckMapImage already, since nothing is verified here. The first
// image also becomes m_original, the target of RevertToOriginalImage; a later one leaves that
// target alone, so a revert can still go back past it.
bool CCorvDatMab::TakeLocalImage(Words image, bool tell) {
    const bool wasValid = IsValid();
    // The comparison has to come before the move below, which overwrites the old image.
    const bool changed = image != m_image;
    m_image = std::move(image);
    if (!wasValid) {
        m_original = m_image;
        ComputeLayout();
        ClearMarks();
        // The state becomes Valid before OnValueChanged runs, because the scale test there is made
        // only for a valid map.
        m_state = (m_state & ~(Error | Initial | SetLocally | FromMachine)) | Valid;
        RecomputeDerived();
    } else if (changed) {
        // The layout is renewed first, so that the derived values are computed with the counts of
        // the new image. An equal image skips all three steps and keeps its marks.
        ComputeLayout();
        RecomputeDerived();
        ClearMarks();
    }
    OnValueChanged(0);
    // The image now differs from what the machine last sent.
    m_state = (m_state & ~FromMachine) | SetLocally;
    // Like an edit of its cells, a new image is a tuning the TuneWare does not hold yet.
    if (changed) m_changed = true;
    // A quiet take ends here: image and state are updated, but the status, the supervisors, the
    // pages and the 3D view are not.
    if (!tell) return changed;
    const bool statusChanged = SetStatusWord(ChangeStatus(true));
    NotifyValue(changed);
    if (statusChanged) NotifyStatusChange(true);
    RefreshPageValue();
    Refresh3DView();
    return changed;
}

RecordResult CCorvDatMab::SetValueRecord(ValueRecord& record) {
    const auto* bytes = std::get_if<RecordBytes>(&record);
    if (bytes == nullptr || bytes->size() < WordImage::kMinLength || bytes->size() > WordImage::kMaxLength)
        return RecordResult::Refused;
    // The check may rewrite header words, so it works on this local copy. The record's bytes stay
    // unchanged, and a refusal leaves m_image as it was.
    Words image = WordImage::FromBytes(*bytes);
    const MapImage::Verdict verdict = CheckMapImage(image, bytes->size(), true);
    // The level decides two things: at level 3 an image whose scales do not grow is still taken,
    // and the change is announced. Below it such an image is refused and a good one is stored
    // quietly.
    const bool reached = IsLevel3Reached();
    if (verdict == MapImage::Verdict::NotAMap || (verdict == MapImage::Verdict::ScalesNotGrowing && !reached))
        return RecordResult::Refused;
    return TakeLocalImage(std::move(image), reached) ? RecordResult::Changed : RecordResult::Unchanged;
}

int32_t CCorvDatMab::ScriptSetValue(ValueBuffer& buffer) {
    const auto bytes = Script::BytesOf(buffer);
    if (bytes.empty()) return Script::WrongShape;
    // The level is tested after the shape but before the length and content, so a caller below the
    // level gets LevelTooLow even for an image that would not be acceptable.
    if (!IsLevel2Reached() || !IsLevel3Reached()) return Script::LevelTooLow;
    if (bytes.size() < WordImage::kMinLength || bytes.size() > WordImage::kMaxLength)
        return Script::NotAcceptable;
    Words image = WordImage::FromBytes(bytes);
    // An action library may always resize a map.
    if (CheckMapImage(image, bytes.size(), false) != MapImage::Verdict::Good) return Script::NotAcceptable;
    // The words were copied out of the buffer above, so it can be consumed after the image is
    // taken. The refusals return before Consume.
    TakeLocalImage(std::move(image), true);
    Script::Consume(buffer);
    return Script::Done;
}

int CCorvDatMab::AcceptEditorImage(const Words& edited) {
    const uint64_t byteLength = edited.size() * 2;
    if (byteLength < WordImage::kMinLength || byteLength > WordImage::kMaxLength) return -1;
    Words image = edited;
    // Stricter than SetValueRecord: scales that must grow and do not are refused here at every
    // level. The refusal returns before DetachEditor, so the editor stays linked and can offer
    // another image.
    if (CheckMapImage(image, byteLength, true) != MapImage::Verdict::Good) return -1;
    DetachEditor();
    return TakeLocalImage(std::move(image), true) ? 1 : 0;
}

bool CCorvDatMab::OnTransferComplete() {
    const std::vector<uint8_t>& bytes = Transfer().Bytes();
    Words image = WordImage::FromBytes(bytes);
    // The odd byte is caught here because CheckMapImageVector derives the length from the word
    // count, which is even by construction. ScalesNotGrowing is let through: the machine's image
    // is taken and OnValueChanged records the condition in the state.
    if (bytes.size() % 2 != 0 || CheckMapImageVector(image) == MapImage::Verdict::NotAMap) {
        RefuseReceivedImage();
        return false;
    }
    // An edit still to be written outlives an image the machine sent before it arrived: taking
    // that image would lose the edit, and the write would then carry the old image back.
    if ((m_state & (Valid | WritePending)) == (Valid | WritePending)) {
        // The transfer itself succeeded, so its bookkeeping ends as after a taken image. The mode
        // bits stay while one of SendReadBits is still set. False tells the caller that no image
        // was taken.
        if ((m_state & SendReadBits) == 0) m_state &= ~ModeBits;
        m_retryCount = 0;
        m_lastStatus = ItemStatus::Good;
        return false;
    }
    const bool wasValid = IsValid();
    // A first image counts as changed even if its words happen to equal those in m_image.
    const bool changed = !wasValid || image != m_image;
    if (wasValid) {
        if (changed) {
            m_image = std::move(image);
            ComputeLayout();
            RecomputeDerived();
        }
        // The marks go even when the image is equal, since the words now match what the machine
        // sent. m_original is not touched on this path, so a revert still leads to the earlier
        // image.
        ClearMarks();
        m_state &= ~SetLocally;
    } else {
        m_image = std::move(image);
        m_original = m_image;
        ComputeLayout();
        ClearMarks();
        m_state = (m_state & ~(Error | Initial | SetLocally | FromMachine)) | Valid;
        RecomputeDerived();
    }
    OnValueChanged(0);
    m_state |= FromMachine;
    if ((m_state & SendReadBits) == 0) m_state &= ~ModeBits;
    m_retryCount = 0;
    m_lastStatus = ItemStatus::Good;
    // Below level 3 the image is taken and the status word updated, but no value notification goes
    // out and the 3D view is not refreshed.
    if (!IsLevel3Reached()) {
        SetStatusWord(ItemStatus::Good);
        return true;
    }
    NotifyValue(changed);
    NotifyReceivedImage(changed);
    Refresh3DView();
    return true;
}

void CCorvDatMab::AcceptCurrentImage() {
    // From now on RevertToOriginalImage comes back to this image, edits included.
    m_original = m_image;
    ComputeLayout();
    ClearMarks();
    NotifySelection();
    Refresh3DView();
}

void CCorvDatMab::RevertToOriginalImage() {
    // This must be known before the assignment, which makes both images equal.
    const bool changed = m_image != m_original;
    m_image = m_original;
    ComputeLayout();
    ClearMarks();
    RecomputeDerived();
    OnValueChanged(0);
    // The restored image counts neither as a local edit nor as the machine's last word, so both
    // origin bits are cleared.
    m_state &= ~(SetLocally | FromMachine);
    NotifyValue(changed);
    RefreshPageValue();
    Refresh3DView();
}

void CCorvDatMab::ClearChanges() {
    CCorvDatMul::ClearChanges();
    Refresh3DView();
}

// ---- Reference image ----

int CCorvDatMab::LoadReferenceValue() {
    // Every failing path below empties the reference, so one loaded earlier does not outlive a
    // missing or malformed record. Scale growth is not judged here; CheckScales reports it
    // separately.
    const ValueRecord record = m_host.ReadApplicationRecord(DataId());
    if (IsEmptyRecord(record)) {
        SetReference({});
        return kReferenceNone;
    }
    const auto* bytes = std::get_if<RecordBytes>(&record);
    // At least 18 bytes means nine words, so the two counts can be read below.
    if (bytes == nullptr || !WordImage::IsWellFormed(*bytes) || bytes->size() < MapImage::kHeaderBytes) {
        SetReference({});
        return kReferenceMalformed;
    }
    Words image = WordImage::FromBytes(*bytes);
    const uint16_t lines = image[Word::Lines];
    const uint16_t columns = image[Word::Columns];
    // The length must match the counts exactly: 2 lines and 3 columns need 40 bytes, and 38 or 42
    // are malformed.
    if (lines == 0 || columns == 0 || bytes->size() != MapImage::ByteLengthOf(lines, columns)) {
        SetReference({});
        return kReferenceMalformed;
    }
    SetReference(std::move(image));
    return kReferenceTaken;
}

int CCorvDatMab::RestoreReferenceValue() {
    if (m_reference.empty()) {
        EnterErrorState();
        return 0;
    }
    // The reference goes in without MapImage::Check, so its scale types, machine words and flags
    // stay as the record holds them and nothing is carried over from the replaced image. It
    // becomes the revert target too.
    m_image = m_reference;
    m_original = m_image;
    ComputeLayout();
    ClearMarks();
    m_state = (m_state & ~(Error | Initial | SetLocally | FromMachine)) | Valid;
    RecomputeDerived();
    OnValueChanged(0);
    // The pages and the 3D view show the TuneWare's cells again, not the ones they replaced.
    RefreshPageValue();
    Refresh3DView();
    return 1;
}

int CCorvDatMab::CheckScales() const {
    if (m_reference.empty()) return 0;
    return MapImage::ScalesGrowAsRequired(m_reference) ? kReferenceTaken : kScaleSource;
}

// The answer uses the codes of CheckScales, so it describes the reference image and not the
// current one.
int CCorvDatMab::RangeQuerySource() const {
    return CheckScales();
}

// ---- Words ----

int32_t CCorvDatMab::GetCellValue(int column, int line) const {
    if (m_wordCount == 0) return -1;
    const int index = MapImage::IndexOf(m_image, column, line);
    // Words run from 0 to 65535 and the result has 32 bits, so -1 cannot be confused with a stored
    // 0xFFFF.
    return index < 0 ? -1 : m_image[static_cast<size_t>(index)];
}

int32_t CCorvDatMab::GetWord(int column, int line) {
    // Reading a map that is not valid is not free of effects: it may change the status and notify.
    // The word is returned all the same if the image has one; GetCellValue is the variant without
    // the effect.
    if (!IsValid() && SetStatusWord(ItemStatus::NotValidYet)) NotifyStatusChange(true);
    return GetCellValue(column, line);
}

int CCorvDatMab::ScaleFormat(bool lineScale) const {
    const CCorvDatNum* variable = lineScale ? XAxisVariable() : YAxisVariable();
    if (variable != nullptr) return variable->GetDisplayFormat();
    // Without a variable the value type number of the scale serves directly as its display format.
    return lineScale ? m_lineScaleType : m_columnScaleType;
}

int CCorvDatMab::GetWordFormat(int column, int line) const {
    if (m_wordCount == 0 || MapImage::IndexOf(m_image, column, line) < 0) return -1;
    // IndexOf has already refused the corner (-1, -1), so exactly one of the two coordinates is -1
    // here. Column -1 selects the line scale.
    if (column == -1 || line == -1) return ScaleFormat(column == -1);
    return GetDisplayFormat();
}

CCorvDatMab::WordLimits CCorvDatMab::ScaleLimits(bool lineScale) const {
    WordLimits limits;
    const CCorvDatNum* variable = lineScale ? XAxisVariable() : YAxisVariable();
    if (variable != nullptr) {
        limits.type = variable->ValueTypeCode();
        limits.minimum = variable->RawMinimum();
        limits.maximum = variable->RawMaximum();
    } else {
        // The minimum and maximum keep the defaults of WordLimits, the full 16-bit range.
        limits.type = lineScale ? m_lineScaleType : m_columnScaleType;
    }
    return limits;
}

CCorvDatMab::WordLimits CCorvDatMab::GetWordLimits(int column, int line) const {
    const int index = MapImage::IndexOf(m_image, column, line);
    if (index < 0) return {};
    WordLimits limits;
    if (column == -1 || line == -1) {
        limits = ScaleLimits(column == -1);
    } else {
        limits.type = m_valueType;
        limits.minimum = m_rawMin;
        limits.maximum = m_rawMax;
    }
    // ScaleLimits does not know the position and returns index -1, so the index is filled in last
    // for both cases. Callers recognise a position outside the map by that -1.
    limits.index = index;
    return limits;
}

// Any index inside the image is accepted, header words included, so it should come from IndexOf or
// GetWordLimits. The range test is the 16-bit one; narrower limits of a variable or item have to
// be applied beforehand. Notifications and the 3D refresh are left to the caller.
bool CCorvDatMab::SetWord(int index, int64_t raw) {
    if (raw < 0 || raw > kRawMaximum || index < 0 || static_cast<size_t>(index) >= m_image.size())
        return false;
    uint16_t& word = m_image[static_cast<size_t>(index)];
    if (word == raw) return false;
    word = static_cast<uint16_t>(raw);
    // The mark is not removed when a later edit restores the old number; it goes when the marks
    // are cleared.
    if (static_cast<size_t>(index) < m_marks.size()) m_marks[static_cast<size_t>(index)] |= kChangedMark;
    m_state = (m_state & ~FromMachine) | SetLocally;
    m_changed = true;  // an edit not yet stored in the TuneWare
    return true;
}

bool CCorvDatMab::IsCellEditable(int column, int line) const {
    if (m_wordCount == 0) return false;
    const int index = MapImage::IndexOf(m_image, column, line);
    return index >= 0 && static_cast<size_t>(index) < m_marks.size() &&
           (m_marks[static_cast<size_t>(index)] & kChangedMark) != 0;
}

// ---- Texts ----

QString CCorvDatMab::CornerText() const {
    // The two axes are asked separately, so a map with one reciprocal axis names just that side.
    // Whether the text says richness or lambda is a setting of the host and holds for both.
    const bool lines = ReciprocalAxis(true);
    const bool columns = ReciprocalAxis(false);
    const bool lambda = m_host.RichnessAsLambda();
    if (lines && columns) return LoadResString(lambda ? MapText::LambdaBoth : MapText::RichnessBoth);
    if (lines) return LoadResString(lambda ? MapText::LambdaLines : MapText::RichnessLines);
    if (columns) return LoadResString(lambda ? MapText::LambdaColumns : MapText::RichnessColumns);
    return {};
}

QString CCorvDatMab::FormatCell(int column, int line) {
    // A page has now read the map, so the debt noted when it was told of a new input is settled.
    m_pagesOweRead = false;
    if (column == -1 && line == -1) {
        QString corner = CornerText();
        // With a corner text, the current cell is set here because FormatValue is not reached. An
        // empty text falls through, where position (-1, -1) yields word -1 and format -1.
        if (!corner.isEmpty()) {
            SetCurrentCell(-1, -1);
            return corner;
        }
    }
    const int32_t word = GetWord(column, line);
    return FormatValue(word, GetWordFormat(column, line), column, line);
}

int32_t CCorvDatMab::ScriptFormatRawValue(ValueBuffer& buffer) {
    const auto bytes = Script::BytesOf(buffer);
    constexpr size_t kPlain = 8;
    constexpr size_t kWithFlag = 12;
    if (bytes.size() != kPlain && bytes.size() != kWithFlag) return Script::WrongShape;
    if (!IsLevel3Reached()) return Script::LevelTooLow;
    // The request is little-endian with the line before the column: 2 bytes line, 2 bytes column,
    // 4 bytes value and, in the long form, 4 bytes that ask for a difference when not 0.
    const auto u16 = [&](size_t at) { return static_cast<uint16_t>(bytes[at] | (bytes[at + 1] << 8)); };
    const auto u32 = [&](size_t at) {
        return static_cast<uint32_t>(u16(at) | (uint32_t{u16(at + 2)} << 16));
    };
    const auto position = [](uint16_t v) { return v == 0xFFFF ? -1 : static_cast<int>(v); };
    const int line = position(u16(0));
    const int column = position(u16(2));
    const uint32_t raw = u32(4);
    const bool change = bytes.size() == kWithFlag && u32(8) != 0;
    const WordLimits limits = GetWordLimits(column, line);
    if (limits.index < 0) return Script::NotAcceptable;
    // The request fields have been read into locals by now; the bytes are not used after Consume.
    Script::Consume(buffer);
    const int format = GetWordFormat(column, line);
    // Capping keeps a large raw number from turning negative in the signed type: 0xFFFFFFFF
    // becomes INT32_MAX and is then clamped to the word's maximum below. A difference is formatted
    // without that second clamp.
    const int32_t value = static_cast<int32_t>(std::min<uint32_t>(raw, static_cast<uint32_t>(INT32_MAX)));
    const QString text =
        change ? FormatDelta(value, format, column, line)
               : FormatValue(std::clamp(value, limits.minimum, limits.maximum), format, column, line);
    Script::AnswerText(buffer, ToCp1252(text));
    return Script::Done;
}

bool CCorvDatMab::SetTitleText(const QString& text, int language, int part) {
    if (!CCorvDatMul::SetTitleText(text, language, part)) return false;
    if (m_view3d != nullptr) m_view3d->UpdateTitle();
    return true;
}

void CCorvDatMab::SetShown(bool shown) {
    // The comparison precedes the base call, which may update m_shown. Hiding the item closes its
    // 3D view; showing it again does not reopen one.
    const bool changed = shown != m_shown;
    CCorvDatMul::SetShown(shown);
    if (changed && !shown) {
        if (Map3DLink* view = std::exchange(m_view3d, nullptr)) view->Close();
    }
}

void CCorvDatMab::RefreshDisplay() {
    RefreshPageValue();
    Refresh3DView();
}

void CCorvDatMab::TellPages(ItemEvent event) {
    // The list is copied so that the loop is not disturbed if supervisors come or go during an
    // event. When the observer answers false, the loop stops and the remaining pages are not told.
    const std::vector<int> pages = Supervisors(SupervisionList::Pages);
    for (int id : pages)
        if (!m_host.Observer().OnSupervisorEvent(id, event, *this)) return;
}

// ---- Windows ----

int CCorvDatMab::EditModal(int lineScaleId, int columnScaleId) {
    MapWindowMaker* maker = GetMapWindowMaker();
    if (maker == nullptr) return 0;
    // The item may be destroyed while the editor runs: nothing here touches it afterwards.
    return maker->RunEditor(*this, lineScaleId, columnScaleId) ? 1 : 0;
}

void CCorvDatMab::DetachEditor() {
    if (m_editor == nullptr) return;
    // The link is cut before the supervisors are told, so they find no open editor when they ask.
    // Without a link nobody is notified.
    m_editor = nullptr;
    NotifySupervisors();
}

void CCorvDatMab::Show3DView() {
    if (m_view3d != nullptr) {
        m_view3d->ShowAndFocus();
        return;
    }
    MapWindowMaker* maker = GetMapWindowMaker();
    if (maker == nullptr) return;
    // The link is not set here: the view links itself through Link3DView while it opens, and the
    // comparison below relies on that.
    Map3DLink* view = maker->Open3DView(*this, m_xAxisId, m_yAxisId);
    // A view that refused the image while it opened has cut its link already.
    if (view != nullptr && m_view3d != view) view->Close();
}

void CCorvDatMab::Unlink3DView(const Map3DLink* view) {
    if (m_view3d == view) m_view3d = nullptr;
}

void CCorvDatMab::Refresh3DView() {
    if (m_view3d == nullptr) return;
    // The table is loaded before the mesh and labels are built from it, and the selection is
    // marked last, on the new mesh. If loading fails, the link is cleared before Close, so the
    // view is not used again from here.
    if (!m_view3d->LoadTable()) {
        Map3DLink* view = std::exchange(m_view3d, nullptr);
        view->Close();
        return;
    }
    m_view3d->BuildMesh();
    m_view3d->SetLineAxisLabels();
    m_view3d->SetColumnAxisLabels();
    m_view3d->MarkSelection();
}

void CCorvDatMab::MarkSelectionIn3D() {
    if (m_view3d != nullptr) m_view3d->MarkSelection();
}

// ---- Axis variables ----

bool CCorvDatMab::OnXAxisChanged(int32_t value, bool /*flag*/) {
    // The flag is not used, and since force is false an unchanged input is not placed again.
    return SetLineInput(value, false);
}

bool CCorvDatMab::OnYAxisChanged(int32_t value, bool /*flag*/) {
    return SetColumnInput(value, false);
}

void CCorvDatMab::RebuildAxisTexts() {
    TellPages(ItemEvent::PageMapLineScale);
    TellPages(ItemEvent::PageMapColumnScale);
    // A new axis text needs just the scale names in the 3D view; the mesh stays as it is.
    // RedrawForAxis is the call that reloads the table.
    if (m_view3d != nullptr) {
        m_view3d->UpdateLineScaleName();
        m_view3d->UpdateColumnScaleName();
    }
}

void CCorvDatMab::RedrawForAxis() {
    RefreshPageValue();
    Refresh3DView();
}
