#pragma once
/// A fake program for the action libraries: it defines and exports ACTIONDLL and serves the
/// requests from an in-memory machine (items by name, link state, clock, lock, TuneWare parts and
/// identities) the way the program does, including the shapes it accepts and the ownership of
/// blocks. Every call is logged. The end of an action (0x30003) is queued as the program does;
/// the test delivers it to the library's RST export later, as the program's message loop would.
///
/// One FakeHost is current at a time: ACTIONDLL reaches the latest one made. Blocks that the
/// program keeps are copied and freed here, so the sanitizer build finds any block a library
/// leaks or frees twice.

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "Interfaces/ActionLibrary.h"

struct FakeItem {
    int32_t kind = 0;    ///< 0 numeric scalar
    int32_t dataId = 0;  ///< origin << 16 | number
    bool isBlock = false;
    int32_t value = 0;           ///< integer items
    std::vector<uint8_t> bytes;  ///< texts (with NUL), lists, images
    bool shown = true;
    bool level1 = true, level2 = true, level3 = true;
    int32_t userFlag = 0;
    std::string title;
    std::map<int32_t, std::string> cells;  ///< (column << 16) | row -> text
    int32_t transferPosition = -1;
    int32_t commError = 0;
    std::string statusText;
    std::vector<std::vector<uint8_t>> writes;  ///< every value set with 0x40032
};

struct HostCall {
    uint32_t code;
    std::string name;
};

class FakeHost {
public:
    FakeHost();
    ~FakeHost();
    static FakeHost* Current();

    int32_t Serve(uint32_t slot, uint32_t code, const char* name, ValueBuffer* buffer);

    // The machine.
    FakeItem& Item(const std::string& name);  ///< adds the item in order when new
    FakeItem& Text(const std::string& name, const std::string& text);
    FakeItem& Scalar(const std::string& name, int32_t dataId, int32_t value);
    void SetText(const std::string& name, const std::string& text);
    [[nodiscard]] std::string TextOf(const std::string& name) const;

    std::unordered_map<std::string, FakeItem> items;
    std::vector<std::string> itemOrder;
    std::string machineName = "SIM4";
    int32_t linkState = 0;  ///< -1 not connected
    int32_t clock = 0;      ///< machine clock in ms
    bool tunewareOpen = false;
    int32_t hostVersion = 0x50000;
    int32_t hostLanguage = 1033;
    int32_t osCode = 5;
    std::array<int32_t, 29> levels{};
    std::string userPossessor;
    std::string documentsFolder = "/tmp";
    std::string tunewareFolder = "/tmp";
    bool locked = false;
    std::vector<int32_t> lockValues;            ///< every 0x20000 value, in order
    std::array<std::vector<uint8_t>, 3> parts;  ///< system software, application software, data
    bool hasParts = true;
    std::array<int32_t, 4> identities{};           ///< 0x20031 to 0x20034
    std::vector<std::vector<uint8_t>> storedData;  ///< blocks kept by 0x20022
    int32_t storeAnswer = 0;
    std::vector<std::string> modules;  ///< 0x11000 names

    // Actions: running supervision objects and the queue of posted ends.
    std::set<std::string> running;
    std::vector<std::string> ended;    ///< every name 0x30003 accepted, in order
    std::vector<std::string> refused;  ///< names 0x30003 answered 5
    std::vector<std::string> pendingEnds;
    std::vector<std::pair<std::string, int32_t>> transfers;  ///< 0x40050 name, mode
    std::vector<HostCall> calls;
    bool logCalls = true;  ///< off for benchmarks, where the log would only grow

    /// Serves every request elsewhere when set (a benchmark that plays the whole program hands
    /// them to the program's own ACTIONDLL service).
    std::function<int32_t(uint32_t slot, uint32_t code, const char* name, ValueBuffer*)> forward;
    /// Replaces the answer of a request: return a result to stop, nullopt to serve normally.
    std::function<std::optional<int32_t>(uint32_t code, const std::string& name, ValueBuffer*)> intercept;

    [[nodiscard]] size_t CountCalls(uint32_t code, const std::string& name = {}) const;

private:
    int32_t ServeItem(uint32_t code, const std::string& name, ValueBuffer* buffer);
    static FakeHost* s_current;
};

/// Reply helpers (allocated with CorvValueAlloc, as the program does).
void ReplyInt(ValueBuffer* buffer, int32_t value);
void ReplyBytes(ValueBuffer* buffer, const std::vector<uint8_t>& bytes);
void ReplyText(ValueBuffer* buffer, const std::string& text);
std::vector<uint8_t> Bytes(const std::string& text);  ///< text with its NUL
