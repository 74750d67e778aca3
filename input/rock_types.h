// Rock types of the massive-rock criterion: the class, name and Hoek-Brown
// material constant mi of each rock type code of the input, and the store of
// mi into the layers that use it.
#pragma once

#include <array>
#include <string_view>

namespace kavro {

struct Rock_Type {
    std::string_view rock_class;   // "sedimentary", "metamorphic", "igneous", "unclassified"
    std::string_view name;         // "granite"; "User-defined" for the codes that only give mi
    int mi = 0;
    bool user_defined = false;     // codes 43 to 71: mi = code - 39
};

constexpr int kNumRockTypes = 71;
constexpr int kFirstUserRockType = 43;

namespace detail {
constexpr std::array<Rock_Type, kNumRockTypes + 1> Make_Rock_Type_Table() {
    std::array<Rock_Type, kNumRockTypes + 1> t{};
    constexpr Rock_Type named[kFirstUserRockType - 1] = {
        {"sedimentary", "anhydrite", 12},         {"sedimentary", "breccias", 20},
        {"sedimentary", "chalk", 7},              {"sedimentary", "claystones", 4},
        {"sedimentary", "conglomerates", 21},     {"sedimentary", "dolomites", 9},
        {"sedimentary", "greywackes", 18},        {"sedimentary", "gypsum", 10},
        {"sedimentary", "marls", 7},              {"sedimentary", "sandstones", 17},
        {"sedimentary", "siltstones", 7},         {"sedimentary", "shales", 6},
        {"sedimentary", "crystalline limestones", 12}, {"sedimentary", "micritic limestones", 8},
        {"sedimentary", "sparitic limestones", 10},    {"metamorphic", "amphibolites", 26},
        {"metamorphic", "gneiss", 28},            {"metamorphic", "hornfels", 19},
        {"metamorphic", "marble", 9},             {"metamorphic", "metasandstone", 19},
        {"metamorphic", "migmatite", 29},         {"metamorphic", "phyllites", 7},
        {"metamorphic", "quartzites", 20},        {"metamorphic", "schists", 10},
        {"metamorphic", "slates", 7},             {"igneous", "agglomerate", 19},
        {"igneous", "andesite", 25},              {"igneous", "basalt", 25},
        {"igneous", "breccia", 19},               {"igneous", "dacite", 25},
        {"igneous", "diabase", 15},               {"igneous", "diorite", 25},
        {"igneous", "dolerite", 16},              {"igneous", "gabbro", 27},
        {"igneous", "granite", 32},               {"igneous", "granodiorite", 29},
        {"igneous", "norite", 20},                {"igneous", "obsidian", 19},
        {"igneous", "perioditite", 25},           {"igneous", "porphyries", 20},
        {"igneous", "rhyolite", 25},              {"igneous", "tuff", 13},
    };
    for (int k = 1; k < kFirstUserRockType; ++k) t[k] = named[k - 1];
    for (int k = kFirstUserRockType; k <= kNumRockTypes; ++k) t[k] = {"unclassified", "User-defined", k - 39, true};
    return t;
}
}  // namespace detail

// By rock type code 1..71; entry 0 is empty.
inline constexpr std::array<Rock_Type, kNumRockTypes + 1> Rock_Type_Table = detail::Make_Rock_Type_Table();

// The rock type of code k, or nullptr outside 1..71.
const Rock_Type* Rock_Type_Of(int k);

// The Hoek-Brown mi of massive rock layer L, at its top and its bottom point
// alike: the rock type's of its top point; for a code outside 1..71 what the
// top point holds (the reader leaves 0). The set-up stores it in Layer_HB_mi.
double Layer_Rock_mi(int L);

}  // namespace kavro
