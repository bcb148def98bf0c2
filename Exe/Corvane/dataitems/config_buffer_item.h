#pragma once
/// CCorvDatBuc (register keyword CNF, kind 15): a configuration buffer, a buffer whose image is
/// a table of entries that name other items of the machine by data id.
///
/// Image (words): 0 the length L, 1 the entry count C, 2 to C + 1 the word offset o of each
/// entry (o >= C + 1); at o the entry's first word (carried unchanged), at o + 1 and o + 2 the
/// low and high halves of the data id it names (low half 0: no item). L >= 6 C + 4 and every
/// entry ends inside the image (2 o + 6 <= L). An image that breaks these rules is refused
/// everywhere; one that names data the machine lacks is taken from the machine and from
/// records where the item may be used, and marks the item "referenced data missing".
///
/// Everything else is a buffer's (buffer_item.h). User-interface thread only; owned by the
/// machine.

#include "dataitems/buffer_item.h"

class CCorvDatBuc : public CCorvDatBub {
public:
    /// Results of the checks.
    static constexpr int kBroken = -1;
    static constexpr int kUnknownData = 0;
    static constexpr int kGood = 1;

    using CCorvDatBub::CCorvDatBub;

    [[nodiscard]] int GetKind() const override { return ItemKind::Configuration; }
    /// -1 when the image breaks the rules (or, for a record, a script or a file of a valid item
    /// without MSI, has another length); 0 when an entry names data the machine lacks; 1 else.
    [[nodiscard]] int CheckConfigurationImage(std::span<const uint8_t> bytes, ImageSource source) const;
    /// Rewrites the entries of an image taken over from another TuneWare to this machine's data
    /// ids, by the names recorded while importing: 1 all translated, 0 some could not be (they
    /// then name no item), -1 a broken image or an entry without a recorded name.
    int TranslateImportedIds(std::vector<uint8_t>& image) const;
    /// Loads a .Buf file the user chooses; only a good configuration is taken.
    bool ImportConfiguration() { return ImportFromFile(); }

    /// Marks "referenced data missing" while the image names data the machine lacks.
    void OnValueChanged(int flag) override;
    /// 3 taken, 0 malformed, -1 none.
    int LoadReferenceValue() override;

protected:
    [[nodiscard]] int CheckImage(std::span<const uint8_t> bytes, ImageSource source) const override;
    /// 0 without reference, 2 when it names data the machine lacks, else 3.
    [[nodiscard]] int RangeQuerySource() const override;
    void OnImageTaken() override { OnValueChanged(0); }

private:
    /// Walks the entries of an image: kBroken, kUnknownData at the first unknown id, or kGood.
    [[nodiscard]] int WalkEntries(const Words& words) const;
};
