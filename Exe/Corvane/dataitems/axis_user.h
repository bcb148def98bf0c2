#pragma once
/// What a variable asks of the maps that use it as their line scale (X axis) or column scale
/// (Y axis). The map items implement it; a variable finds its users by data id in the machine
/// each time and skips an id without such a map.

#include <cstdint>

class MapAxisUser {
public:
    /// The axis variable has a new value (flag: it changed); false when the map did not take it.
    virtual bool OnXAxisChanged(int32_t value, bool flag) = 0;
    virtual bool OnYAxisChanged(int32_t value, bool flag) = 0;
    /// The axis variable's title changed: the map rebuilds its axis texts.
    virtual void RebuildAxisTexts() = 0;
    /// The axis variable's display changed: the map redraws.
    virtual void RedrawForAxis() = 0;

protected:
    ~MapAxisUser() = default;
};
