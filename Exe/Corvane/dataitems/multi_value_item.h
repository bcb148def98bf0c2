#pragma once
/// CCorvDatMul: the base of the items whose value is longer than one frame, a word image whose
/// word 0 is its own length in bytes (word_image.h): buffers, configurations and lists of
/// values here, maps beside them.
///
/// It keeps four images: the current one, the original (taken with the first value and with
/// every accepted image), the reference (the TuneWare's application data) and the transfer
/// image (the segmented transfer under way), plus one change mark per word. A read is asked
/// with the protocol's remote request and comes back as segments {offset, 1 to 3 words} and a
/// checksum; a write opens a transfer channel on the item's mirror word (object 32, 34 or 38),
/// sends the segments and the checksum, and takes resume points {checksum, offset}. The mirror
/// word is borrowed before the opening and kept until the write ends, fails or times out.
///
/// A new item's images are the single word 2; a write asked for an item that never had a value
/// is dropped. Never created by itself. User-interface thread only; owned by the machine.

#include "dataitems/numeric_item.h"
#include "dataitems/segmented_transfer.h"
#include "dataitems/word_image.h"

#include <QString>

class CCorvDatMul : public CCorvDatNum {
public:
    using Words = WordImage::Words;

    struct Layout {
        int columns = 0;
        int rows = 0;
    };

    CCorvDatMul(ItemHost& host, uint32_t dataId, std::string name);

    /// INI: the file tag of the exchange files; the fourth load step after DAT, MIN and MAX.
    void SetInitialText(const QString& text);
    [[nodiscard]] QString GetFileTag() const { return m_fileTag; }
    /// The title of the exchange file last loaded or saved, without tag and extension.
    [[nodiscard]] const QString& LastFileName() const { return m_lastFileName; }

    [[nodiscard]] const Words& Image() const { return m_image; }
    [[nodiscard]] const Words& OriginalImage() const { return m_original; }
    [[nodiscard]] const std::vector<uint16_t>& ChangeMarks() const { return m_marks; }
    /// The current image's length in bytes (its word 0).
    [[nodiscard]] uint16_t ImageLength() const { return WordImage::LengthOf(m_image); }
    [[nodiscard]] uint16_t TransferPosition() const { return static_cast<uint16_t>(m_transfer.Position()); }
    [[nodiscard]] Layout GetLayout() const { return m_layout; }

    /// Recomputes the layout after the image's length changed, then the dimensions; the pages
    /// rebuild the item.
    virtual void ComputeLayout() = 0;
    /// The image becomes the original one; the change marks clear.
    void AcceptImage();
    /// The original image comes back; the change marks clear.
    virtual void RevertToOriginalImage();

    // Virtual operations of the item.
    void ComputeDimensions() override;
    bool BuildRequest() override;
    /// Mode 0 only forgets the selected read; 1 to 4 and -1 as the protocol says.
    void SetReadMode(int mode) override;
    void OnValueChanged(int flag) override;
    bool EndOfLoad(int languageIndex) override;
    bool ProcessReply(const MachineRequestFrame& frame) override;
    void ResetCommState() override;
    /// {length, image} while valid.
    [[nodiscard]] ValueRecord GetValueRecord() const override;
    void ClearChanges() override;

    /// {length, image}, valid or not.
    int32_t ScriptGetValue(ValueBuffer& buffer) override;
    int32_t ScriptGetValueSize(ValueBuffer& buffer) override;
    int32_t ScriptGetTransferPosition(ValueBuffer& buffer) override;

    // The reference value.
    /// Without a reference image the item is damaged (0); else the reference becomes the image
    /// and the original image (1).
    int RestoreReferenceValue() override;
    [[nodiscard]] bool EqualsReference() const override { return m_image == m_reference; }
    void RefreshDisplay() override;

protected:
    /// The end of a read: the transfer image arrived whole with a good checksum. True when it
    /// was taken.
    virtual bool OnTransferComplete() = 0;
    /// Runs after an image was taken (configurations check their references here).
    virtual void OnImageTaken() {}

    /// The end of loading shared by the kinds; mirror tells how the item is read.
    bool FinishLoad(int languageIndex, bool mirror);
    /// 0 without a reference image, else 3.
    [[nodiscard]] int RangeQuerySource() const override;
    /// The connection reset of the settings and measures; writeMark names the bits that mean an
    /// interrupted write, portRules adds the USB and stream rules of the variables.
    void ResetPendingExchange(uint32_t writeMark, bool portRules);
    /// The image of the transfer that just ended.
    [[nodiscard]] Words TransferImage() const;
    [[nodiscard]] const SegmentedTransfer& Transfer() const { return m_transfer; }
    /// The general acceptance of an image of some bytes: even, at least 2, equal to its word 0,
    /// and, without MSI, of the current length once valid and not the bare length word.
    [[nodiscard]] bool IsImageAcceptable(std::span<const uint8_t> bytes) const;
    /// Takes an image: a first one also becomes the original and makes the item valid; a
    /// different one recomputes the layout and clears the marks. True when it changed.
    bool TakeImage(Words image);
    /// The status word a local change leaves (not valid yet, link lost, write pending, good).
    [[nodiscard]] uint16_t EditStatus() const;
    /// What a read that brought an acceptable image tells when level 3 allows it.
    void NotifyReceivedImage(bool changed);
    /// A received image the item cannot take: counted, repeated up to five times, then the
    /// item stops asking (and is damaged when it never had a value).
    void RefuseReceivedImage();
    void ClearMarks();
    /// The reference image from the application data, or a refusal (-1 none, 0 malformed).
    void SetReference(Words reference) { m_reference = std::move(reference); }

    Words m_image = WordImage::kEmpty;
    Words m_original = WordImage::kEmpty;
    Words m_reference;
    std::vector<uint16_t> m_marks = std::vector<uint16_t>(1, 0);
    QString m_fileTag;
    QString m_lastFileName;
    Layout m_layout;

private:
    bool StartWrite();
    bool SendWriteFrame();
    bool TakeReadReply(const MachineRequestFrame& frame);
    /// The station of the segments and the checksum.
    [[nodiscard]] uint16_t TransferStation() const;

    SegmentedTransfer m_transfer{kWordImageSegments};
    uint32_t m_lastWorth = ItemState::Initial;
};
