#pragma once
/// CCorvDatMai (register keyword MAI): a map of injection durations whose lines are engine
/// speeds. While the document shows durations as crank angles ("TIDispTyp"), each cell is shown
/// and edited as the angle it lasts at the speed of its line: an edit then moves the angle and
/// keeps the duration that angle gives, always at least one unit away from where it was.
///
/// The angle of a duration t at speed s (revolutions per minute; 0 counts as 1) is the smallest
/// n, in hundredths of a degree, whose duration n x g / 36000 reaches t, g = 60000000 / s being
/// one revolution's duration. All of it in 64 bits. User-interface thread only; owned by the
/// machine.

#include "dataitems/map_item.h"

#include <vector>

namespace InjectionAngle {
/// One revolution's duration at a speed (0 counts as 1).
uint64_t RevolutionOf(uint64_t speed);
/// The duration of an angle (hundredths of a degree) for a revolution's duration.
uint64_t DurationOf(uint64_t angle, uint64_t revolution);
/// The smallest angle whose duration reaches t.
uint64_t AngleOf(uint64_t duration, uint64_t revolution);
}  // namespace InjectionAngle

class CCorvDatMai : public CCorvDatMab {
public:
    CCorvDatMai(ItemHost& host, uint32_t dataId, std::string name);

    [[nodiscard]] bool IsInjectionMap() const override { return true; }
    /// Cells answer their angle while the angle display is on.
    int32_t GetWord(int column, int line) override;
    [[nodiscard]] int GetWordFormat(int column, int line) const override;
    void OnInjectionDisplayChanged(int setting) override;
    /// One value per word of the image: a cell's angle, any other word's raw value.
    [[nodiscard]] const std::vector<uint32_t>& Angles() const { return m_angles; }

protected:
    [[nodiscard]] QString CornerText() const override;
    void RecomputeDerived() override;
    bool StepAddWord(int index, int type, int32_t minimum, int32_t maximum, int level) override;
    bool StepMultiplyWord(int index, int type, int32_t minimum, int32_t maximum, int level) override;
    bool FactorWord(int index, int type, int32_t minimum, int32_t maximum, double factor) override;
    bool OffsetWord(int index, int type, int32_t minimum, int32_t maximum, double offset) override;

private:
    /// What a step computes: the new raw word of a scale or of a cell shown as a duration, or
    /// the new angle of a cell shown as an angle.
    bool Step(int index, int type, int32_t minimum, int32_t maximum, int level, bool multiply);
    /// Stores the new angle of a cell: the smallest of its duration, limited, at least a unit
    /// away from the duration it had.
    bool StoreAngle(int index, uint64_t angle, int32_t minimum, int32_t maximum);
    /// A factor or offset on a cell shown as an angle: the target angle, raised (or lowered)
    /// until its duration passes the old one, then stored.
    bool OffsetOrFactorAngle(int index, double target, bool raise, int32_t minimum, int32_t maximum);
    /// The scale word changed: its angle copy follows, and a speed the angles of its line.
    void TakeScaleWord(int index, const MapImage::Place& place);
    void RecomputeCell(int index, int line);
    [[nodiscard]] uint64_t RevolutionOfLine(int line) const;
    [[nodiscard]] double AngleAt(int index) const;
    [[nodiscard]] bool AngleDisplay() const { return m_host.DurationAsAngle(); }

    std::vector<uint32_t> m_angles = std::vector<uint32_t>(1, 2);
};
