#include "register/declarations.h"

#include <array>

namespace {

constexpr std::array<std::string_view, kValueTypeCount> kValueTypes = {
    "UNSIGN",  "SIGN",    "PHASE",   "BOOL",    "FLAG",    "COEFF_0", "COEFF_1", "COEFF_2",
    "COEFF_3", "COEFF_4", "COEFF_5", "COEFF_6", "COEFF_7", "COEFF_8", "COEFF_9", "COEFF_A",
    "COEFF_B", "COEFF_C", "COEFF_D", "COEFF_E", "COEFF_F", "DLTREL",
};

/// Built-in display formats after the value types' own, in code order from 22.
constexpr std::array<std::string_view, 34> kFurtherFormats = {
    "HEXA",    "TEMPEC",  "TEMPSC",  "DECIM_0", "DECIM_1", "DECIM_2", "DECIM_3", "DECIM_4", "DECIM_5",
    "DESIG_0", "DESIG_1", "DESIG_2", "DESIG_3", "DESIG_4", "DESIG_5", "PHAUNS",  "SWITCH",  "POSNEG",
    "COSIG_0", "COSIG_1", "COSIG_2", "COSIG_3", "COSIG_4", "COSIG_5", "COSIG_6", "COSIG_7", "COSIG_8",
    "COSIG_9", "COSIG_A", "COSIG_B", "COSIG_C", "COSIG_D", "COSIG_E", "COSIG_F",
};

}  // namespace

int AccessDecl::LanguageIndex(uint32_t programLanguage) const {
    for (size_t i = 0; i < languages.size(); ++i)
        if (languages[i] == programLanguage) return static_cast<int>(i);
    return 0;
}

bool IsTableKind(ItemKind kind) {
    return kind == ItemKind::Buffer || kind == ItemKind::Map || kind == ItemKind::Configuration ||
           kind == ItemKind::ListOfValues;
}

bool IsNumericKind(ItemKind kind) {
    return kind == ItemKind::Variable || IsTableKind(kind);
}

int ValueTypeOfKeyword(std::string_view keyword) {
    for (size_t i = 0; i < kValueTypes.size(); ++i)
        if (kValueTypes[i] == keyword) return static_cast<int>(i);
    return -1;
}

std::string_view ValueTypeKeyword(int type) {
    if (type < 0 || type >= kValueTypeCount) return {};
    return kValueTypes[static_cast<size_t>(type)];
}

int DisplayFormatOfKeyword(std::string_view keyword) {
    const int type = ValueTypeOfKeyword(keyword);
    if (type >= 0) return type;
    for (size_t i = 0; i < kFurtherFormats.size(); ++i)
        if (kFurtherFormats[i] == keyword) return kValueTypeCount + static_cast<int>(i);
    return -1;
}
