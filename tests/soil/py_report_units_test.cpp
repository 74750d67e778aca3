// The unit that every data line of a printed p-y curve gives against the
// dimension of the value it prints, read from the report of a whole run: a
// pile through one layer of every soil model with a p-y criterion, printed at
// mid-layer, in US customary and SI units, under static and cyclic loading.
// The expected units follow from what each value is (a resistance p is a
// force per length of pile, a deflection a length, the slope of p over y a
// force per length squared, k a force per length cubed), not from the labels.
// A value printed with a unit that no row names fails too: a new data line
// comes with its row.
#include <cctype>
#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/job_dir.h"
#include "tests/engine/case_file_run.h"

namespace kavro {
namespace {

using test::Case_File_Input;
using test::JobDir;
using test::Split_Lines;

// The models of the jobs' layers from the top, one printed curve each.
const std::vector<std::string> kLayerModels = {"SoftClay", "SoftClyJ", "StfClyBW", "StfClyAW", "StfClyAK", "Sand",
                                               "API Sand", "Liq Sand", "HyLiqSnd", "KS Loess", "Cem Silt", "Piedmont",
                                               "User p-y", "Elast SG", "WeakRock", "Vuggy LS", "MassRock"};

// The unit texts of one kind of value, US customary and SI. nullptr: the
// line is not printed in that system (its label differs there).
struct Units {
    const char* us;
    const char* si;
};
constexpr Units kDepth{"ft", "m"};              // depths below the pile head or the ground surface
constexpr Units kLength{"in", "m"};             // deflections and lengths in working units
constexpr Units kDiameter{"in", "mm"};
constexpr Units kMetres{"m", "m"};              // what a criterion works out in metres in both systems
constexpr Units kLineLoad{"lb/in", "kN/m"};     // p: force per length of pile
constexpr Units kStress{"psi", "kPa"};          // force per area: strengths, stresses, moduli
                                                // (some slopes of p over y print so too)
constexpr Units kShearStrength{"psf", "kPa"};
constexpr Units kStrengthTwice{"psi, psf", "kPa"};   // US: in psi, then in psf
constexpr Units kPYSlope{"lb/in^2", "kN/m^2"};       // the slope of p over y: force per length squared
constexpr Units kPYSlopePerLength{"lb/in/in", "kN/m/m"};   // the same dimension, as p per y
constexpr Units kUnitWeight{"pcf", "kN/m3"};
constexpr Units kUnitWeightPci{"pci", "kN/m3"};
constexpr Units kUnitWeightTwice{"pci, pcf", "kN/m3"};   // US: in pci, then in pcf
constexpr Units kSubgrade{"pci", "kN/m3"};       // k: force per length cubed
constexpr Units kStressPerLength{"psi/in", "kPa/m"};     // force per length cubed, as a stress per length
constexpr Units kBendingStiffness{"lb-in^2", "kN-m^2"};
constexpr Units kDegrees{"degrees", "degrees"};
constexpr Units kDeg{"deg", "deg"};
constexpr Units kDegDot{"deg.", "deg."};
constexpr Units kRadians{"rad", "rad"};
constexpr Units kPercent{"%", "%"};
constexpr Units kCycles{"cycles", "cycles"};

// The loading under which a line is printed.
enum class Loading { Any, Static, Cyclic };

// One data line: the model whose curve prints it (nullptr: every curve that
// prints it), its label (a layer number written as L) and its units.
struct Row {
    const char* model;
    const char* label;
    Units units;
    Loading loading = Loading::Any;
};

const Row kRows[] = {
    // The lines the shared driver writes.
    {nullptr, "Depth of top of Layer L below pile head", kDepth},
    {nullptr, "Depth of p-y curve below pile head", kDepth},
    {nullptr, "Depth of p-y curve below ground surface", kDepth},
    {nullptr, "Ground slope angle", kDegrees},
    {nullptr, "Pile batter angle", kDegrees},
    {nullptr, "Effective slope angle", kDegrees},

    {"SoftClay", "Equiv. depth of p-y curve below ground surface", kDepth},
    {"SoftClay", "Pile diameter", kDiameter},
    {"SoftClay", "Average effective unit weight", kUnitWeightTwice},
    {"SoftClay", "Undrained cohesion", kStrengthTwice},
    {"SoftClay", "Transition depth Xr", kDepth},
    {"SoftClay", "Static pu_s for flat ground", kLineLoad},
    {"SoftClay", "Static pu_d for flat ground", kLineLoad},
    {"SoftClay", "y_50", kLength},
    {"SoftClay", "Positive-y, static pu", kLineLoad},
    {"SoftClay", "Positive-y, cyclic pu", kLineLoad, Loading::Cyclic},
    {"SoftClay", "Number of cycles of loading", kCycles, Loading::Cyclic},

    {"SoftClyJ", "Equiv. depth of p-y curve below ground surface", kDepth},
    {"SoftClyJ", "Pile diameter", kDiameter},
    {"SoftClyJ", "Average effective unit weight", kUnitWeight},
    {"SoftClyJ", "Undrained cohesion", kShearStrength},
    {"SoftClyJ", "pu_s", kLineLoad},
    {"SoftClyJ", "pu_d", kLineLoad},
    {"SoftClyJ", "y_50", kLength},
    {"SoftClyJ", "pu_static", kLineLoad},
    {"SoftClyJ", "pu_cyclic", kLineLoad, Loading::Cyclic},

    {"StfClyBW", "Equivalent depth of p-y curve", kDepth, Loading::Static},
    {"StfClyBW", "Equivalent Depth of p-y curve", kDepth, Loading::Cyclic},
    {"StfClyBW", "Pile diameter", kDiameter},
    {"StfClyBW", "Undrained cohesion at curve depth", kShearStrength, Loading::Static},
    {"StfClyBW", "c (at curve depth)", kShearStrength, Loading::Cyclic},
    {"StfClyBW", "Average cohesion between ground surface and depth", kShearStrength},
    {"StfClyBW", "Average Eff. Unit Weight", kUnitWeight},
    {"StfClyBW", "k", kSubgrade},
    {"StfClyBW", "y50", kLength},
    {"StfClyBW", "pct", kLineLoad},
    {"StfClyBW", "pcd", kLineLoad},
    {"StfClyBW", "pc", kLineLoad},
    {"StfClyBW", "pu", kLineLoad},
    {"StfClyBW", "Number of Cycles of Loading", kCycles, Loading::Cyclic},

    {"StfClyAW", "Depth of top of layer L below pile head", kDepth},
    {"StfClyAW", "Equiv. depth of p-y curve below ground surface", kDepth},
    {"StfClyAW", "Pile diameter", kDiameter},
    {"StfClyAW", "Undrained cohesion", kStrengthTwice},
    {"StfClyAW", "Average effective unit weight", kUnitWeightTwice},
    {"StfClyAW", "Pct", kLineLoad},
    {"StfClyAW", "Pcd", kLineLoad},
    {"StfClyAW", "Pu", kLineLoad},
    {"StfClyAW", "y50", kLength},
    {"StfClyAW", "Number of cycles of loading", kCycles, Loading::Cyclic},

    {"StfClyAK", "Equivalent depth of p-y curve", kDepth, Loading::Static},
    {"StfClyAK", "Equivalent Depth of p-y curve", kDepth, Loading::Cyclic},
    {"StfClyAK", "Pile diameter", kDiameter},
    {"StfClyAK", "Undrained cohesion", kShearStrength},
    {"StfClyAK", "Average eff. unit weight", kUnitWeight, Loading::Static},
    {"StfClyAK", "Average Eff. Unit Weight", kUnitWeight, Loading::Cyclic},
    {"StfClyAK", "k_py", kSubgrade, Loading::Static},
    {"StfClyAK", "kpy", kSubgrade, Loading::Cyclic},
    {"StfClyAK", "Pct", kLineLoad},
    {"StfClyAK", "Pcd", kLineLoad},
    {"StfClyAK", "Pu", kLineLoad},
    {"StfClyAK", "y50", kLength},
    {"StfClyAK", "Number of Cycles of Loading", kCycles, Loading::Cyclic},

    {"Sand", "Equiv. depth of p-y curve below ground surface", kDepth},
    {"Sand", "Pile Diameter", kDiameter},
    {"Sand", "Angle of Friction", kDegrees},
    {"Sand", "Average Effective Unit Weight", kUnitWeight},
    {"Sand", "k_py", kSubgrade},
    {"Sand", "Pst", kLineLoad},
    {"Sand", "Psd", kLineLoad},
    {"Sand", "Ps = Psd (deep controls)", kLineLoad},
    {"Sand", "Yk = [c/(kx)]^(n/(n-1))", kLength},
    {"Sand", "Pk", kLineLoad},
    {"Sand", "Ym = b/60", kLength},
    {"Sand", "Pm = B ps", kLineLoad},
    {"Sand", "Yu = 3b/80", kLength},
    {"Sand", "Pu = A Ps", kLineLoad},
    {"Sand", "Maximum Es value", kPYSlopePerLength},

    {"API Sand", "Equiv. depth of p-y curve below ground surface", {"ft", nullptr}},
    {"API Sand", "Equivalent depth of p-y curve below ground surface", {nullptr, "m"}},
    {"API Sand", "Pile diameter", kDiameter},
    {"API Sand", "Average effective unit weight", kUnitWeight},
    {"API Sand", "Angle of friction", kDegrees},
    {"API Sand", "k_py", kSubgrade},
    {"API Sand", "Pus", kLineLoad},
    {"API Sand", "Pud", kLineLoad},
    {"API Sand", "Pu", kLineLoad},

    {"Liq Sand", "Normalized depth below ground surface in meters*", kMetres},
    {"Liq Sand", "Pile diameter", kDiameter},
    {"Liq Sand", "Pile diameter in meters", kMetres},
    {"Liq Sand", "Average effective unit weight", kUnitWeight},
    {"Liq Sand", "Upper limit on P", kLineLoad},
    {"Liq Sand", "Yu", kLength},

    {"HyLiqSnd", "Normalized depth below ground surface in meters", kMetres},
    {"HyLiqSnd", "Pile Diameter", kDiameter},
    {"HyLiqSnd", "Pile Diameter in meters", kMetres},
    {"HyLiqSnd", "Average Effective Unit Weight", kUnitWeightTwice},
    {"HyLiqSnd", "Input value for SPT blowcount (N1)60-cs", {"bl/ft", "bl/0.3 m"}},
    {"HyLiqSnd", "Computed value for residual shear strength", kShearStrength},
    {"HyLiqSnd", "Y50 on Residual Curve", kLength},
    {"HyLiqSnd", "Yu on Residual Curve", kLength},
    {"HyLiqSnd", "Pu on Residual Curve", kLineLoad},
    {"HyLiqSnd", "Yu on Dilative Curve", kLength},
    {"HyLiqSnd", "Pu on Dilative Curve", kLineLoad},
    {"HyLiqSnd", "Upper limit for Pu", kLineLoad},

    {"KS Loess", "Pile diameter", kDiameter},
    {"KS Loess", "Cone tip resistance", kStress},
    {"KS Loess", "Initial Modulus, Ei", kStress},   // p_u / yref: force per length squared
    {"KS Loess", "p_u0", kStress},                  // 0.409 qc
    {"KS Loess", "p_u", kLineLoad},
    {"KS Loess", "Number of Cycles of Loading", kCycles},

    {"Cem Silt", "Equiv. depth of top of Layer L below pile head", kDepth},
    {"Cem Silt", "Equiv. depth of top of Layer L below ground surface", kDepth},
    {"Cem Silt", "Equiv. depth of p-y curve below ground surface", kDepth},
    {"Cem Silt", "Pile diameter", kDiameter},
    {"Cem Silt", "Avg. eff. unit weight to depth", kUnitWeightPci},
    {"Cem Silt", "Average Effective Unit Weight", {"pcf", nullptr}},
    {"Cem Silt", "Undrained cohesion", kStrengthTwice},
    {"Cem Silt", "Angle of friction, phi", kDegDot},
    {"Cem Silt", "k (interp. from input)", kSubgrade},
    {"Cem Silt", "ym = b/60", kLength},
    {"Cem Silt", "yu = 3b/80", kLength},
    {"Cem Silt", "Pu,phi", kLineLoad},
    {"Cem Silt", "Pu,c", kLineLoad},
    {"Cem Silt", "Pm = 1.5 Pu,phi + 1.0 Pu,c", kLineLoad},
    {"Cem Silt", "Pu = A Pu,phi", kLineLoad},
    {"Cem Silt", "yk", kLength},
    {"Cem Silt", "Pk", kLineLoad},

    {"Piedmont", "Pile diameter", kDiameter},
    {"Piedmont", "SPT  N60-value", {"blows/ft", "blows/0.3 m"}},
    {"Piedmont", "Initial p-y Modulus from Field Tests", kStressPerLength},   // k of p = k b y

    {"User p-y", "Pile diameter", kDiameter},

    {"Elast SG", "Pile diameter", kLength},
    {"Elast SG", "Elastic subgrade modulus", kSubgrade},

    {"WeakRock", "Pile diameter", kDiameter},
    {"WeakRock", "Average effective unit weight", kUnitWeight},
    {"WeakRock", "Unconfined compressive strength", kStress},
    {"WeakRock", "Eir", kStress},
    {"WeakRock", "RQD", kPercent},
    {"WeakRock", "Xr", kLength},
    {"WeakRock", "K_ir", kPYSlope},   // Mir = Kir Eir, the initial line's slope
    {"WeakRock", "Yu", kLength},
    {"WeakRock", "Yrm", kLength},
    {"WeakRock", "Y_A", kLength},
    {"WeakRock", "Pu", kLineLoad},

    {"Vuggy LS", "Pile diameter", kDiameter},
    {"Vuggy LS", "Uniaxial compressive strength", kStress},

    {"MassRock", "Pile diameter", kDiameter},
    {"MassRock", "Bending Stiffness of pile", kBendingStiffness},
    {"MassRock", "Uniaxial compressive strength", kStress},
    {"MassRock", "Average Effective Unit Weight", kUnitWeight},
    {"MassRock", "Intact Rock Modulus", kStress},
    {"MassRock", "Rock Mass Modulus (computed)", kStress},
    {"MassRock", "H_socket", kLength},
    {"MassRock", "Effective overburden stress at rock surface", kStress},
    {"MassRock", "Sigma at H_socket/3 for p_us", kStress},
    {"MassRock", "Sigma_1 for p_us", kStress},
    {"MassRock", "Sigma_n for p_us", kStress},
    {"MassRock", "Tau for p_us", kStress},
    {"MassRock", "Effective friction in radians for p_us", kRadians},
    {"MassRock", "Effective friction in degrees for p_us", kDeg},
    {"MassRock", "Effective cohesion for p_us", kStress},
    {"MassRock", "Theta in radians for p_us", kRadians},
    {"MassRock", "Beta in radians for p_us", kRadians},
    {"MassRock", "C1", kLineLoad},
    {"MassRock", "C2", kLineLoad},
    {"MassRock", "C3", kLineLoad},
    {"MassRock", "C4", kLineLoad},
    {"MassRock", "C5", kLineLoad},
    {"MassRock", "Sigma_3 used for p_ud", kStress},
    {"MassRock", "Sigma_1 for p_ud", kStress},
    {"MassRock", "Effective friction angle in radians for p_ud", kRadians},
    {"MassRock", "Effective friction angle in degrees for p_ud", kDeg},
    {"MassRock", "Effective cohesion for p_ud", kStress},
    {"MassRock", "P_active", kStress},
    {"MassRock", "Maximum interface shear stress, Tau_max", kStress},
    {"MassRock", "p_us", kLineLoad},
    {"MassRock", "p_ud", kLineLoad},
    {"MassRock", "p_u (deep conditions control)", kLineLoad},
    {"MassRock", "K_i", kStress},   // its initial slope: force per length squared
};

// A data line of a printed curve: its label, with the number after "Layer "
// (or "layer ") written as L, and the text after its value; `number`: the
// value is a number (not a text such as the field test's name).
struct Data_Line {
    std::string label, unit;
    bool number = false;
};

std::string Trimmed(const std::string& s) {
    const std::size_t a = s.find_first_not_of(' ');
    if (a == std::string::npos) return {};
    return s.substr(a, s.find_last_not_of(' ') - a + 1);
}

std::string Layer_As_L(std::string label) {
    for (const char* word : {"Layer ", "layer "}) {
        const std::size_t at = label.find(word);
        if (at == std::string::npos) continue;
        std::size_t end = at + 6;
        while (end < label.size() && std::isdigit(static_cast<unsigned char>(label[end]))) ++end;
        if (end > at + 6) label.replace(at + 6, end - at - 6, "L");
    }
    return label;
}

// The data lines of every printed curve, in the order printed: from its
// title to the dashes over its points.
std::vector<std::vector<Data_Line>> Curve_Blocks(const std::string& report) {
    const std::vector<std::string> lines = Split_Lines(report);
    std::vector<std::vector<Data_Line>> blocks;
    bool in_block = false;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const std::string& l = lines[i];
        if (l.rfind("p-y Curve ", 0) == 0 && lines[i - 1].empty()) {
            blocks.emplace_back();
            in_block = true;
        } else if (l == "---------------   ---------------") {
            in_block = false;
        } else if (in_block && l.size() > 57 && l.compare(55, 2, "= ") == 0) {
            // The value is one word; the unit is what follows it.
            const std::string rest = Trimmed(l.substr(57));
            const std::size_t gap = rest.find(' ');
            const std::string value = rest.substr(0, gap);
            char* end = nullptr;
            std::strtod(value.c_str(), &end);
            blocks.back().push_back({Layer_As_L(Trimmed(l.substr(0, 55))),
                                     gap == std::string::npos ? "" : Trimmed(rest.substr(gap)),
                                     !value.empty() && *end == '\0'});
        }
    }
    return blocks;
}

TEST(PYReportUnits, EveryDataLineNamesTheDimensionOfItsValue) {
    // How often each row was checked, in US customary and SI runs.
    std::vector<int> checked_us(std::size(kRows), 0), checked_si(std::size(kRows), 0);
    for (const bool si : {false, true}) {
        for (const bool cyclic : {false, true}) {
            SCOPED_TRACE(std::string(si ? "SI" : "US customary") + (cyclic ? ", cyclic" : ", static"));
            std::string input = Case_File_Input("soil_criteria_jobs", si ? "every_criterion_printed_SI"
                                                                         : "every_criterion_printed_USCS");
            if (cyclic) {
                const std::size_t at = input.find("Loading STATIC\n");
                ASSERT_NE(at, std::string::npos);
                input.replace(at, 15, "Loading CYCLIC\n10\n");
            }
            JobDir job;
            job.write_job(input);
            EXPECT_LE(job.run(), 0);
            const std::string rep = job.report();
            ASSERT_TRUE(test::Contains(rep, "The analysis ended normally."));
            const std::vector<std::vector<Data_Line>> blocks = Curve_Blocks(rep);
            ASSERT_EQ(blocks.size(), kLayerModels.size());
            for (std::size_t b = 0; b < blocks.size(); ++b) {
                const std::vector<Data_Line>& block = blocks[b];
                std::vector<bool> covered(block.size(), false);
                for (std::size_t r = 0; r < std::size(kRows); ++r) {
                    const Row& row = kRows[r];
                    const char* want = si ? row.units.si : row.units.us;
                    if (!want || row.loading == (cyclic ? Loading::Static : Loading::Cyclic)) continue;
                    if (row.model && kLayerModels[b] != row.model) continue;
                    // The units of the lines with this label, joined by ", ".
                    std::string got;
                    int lines = 0;
                    for (std::size_t i = 0; i < block.size(); ++i) {
                        if (block[i].label != row.label) continue;
                        got += (lines++ ? ", " : "") + block[i].unit;
                        covered[i] = true;
                    }
                    // A line the driver writes is checked in every curve that prints it.
                    if (!row.model && lines == 0) continue;
                    EXPECT_EQ(got, want) << kLayerModels[b] << ": " << row.label << " (" << lines << " lines)";
                    ++(si ? checked_si : checked_us)[r];
                }
                // Every value printed with a unit has its row.
                for (std::size_t i = 0; i < block.size(); ++i) {
                    if (!covered[i] && block[i].number && !block[i].unit.empty()) {
                        ADD_FAILURE() << kLayerModels[b] << ": no row for \"" << block[i].label << "\" in "
                                      << block[i].unit;
                    }
                }
            }
        }
    }
    for (std::size_t r = 0; r < std::size(kRows); ++r) {
        if (kRows[r].units.us) {
            EXPECT_GT(checked_us[r], 0) << kRows[r].label;
        }
        if (kRows[r].units.si) {
            EXPECT_GT(checked_si[r], 0) << kRows[r].label;
        }
    }
}

}  // namespace
}  // namespace kavro
