// Input Error 74: section values that must be positive finite numbers, read
// from whole input files and checked at "END".
#include <string>

#include <gtest/gtest.h>

#include "support/job_dir.h"

namespace kavro {
namespace {

using test::JobDir;

// Every job gets these four control lines ahead of its analysis line, so only the units, the
// analysis line and the sections vary between cases.
const std::string kControls =
    "NumberPileIncrements\n100\nIterationsLimit\n100\nMaxDeflectionLimit\n100\nConvergenceTolerance\n1e-5\n";
// The analysis line decides which checks a section meets. The same Circle12 with a plastic moment
// of 0 is refused under kFull but passes under kElasticEI. An elastic pipe of modulus 0 is refused
// under kFull but passes under kEIOnly.
constexpr const char* kFull = "ComputeEIOnly NO\n";
constexpr const char* kEIOnly = "ComputeEIOnly YES\n";
constexpr const char* kElasticEI = "";   // no bending analysis: the loading cases use the elastic EI

// Elastic pipe: length, shape 3, E, diameter top and bottom, wall top and
// bottom, area top and bottom, inertia top and bottom.
std::string Pipe11(const std::string& length, const std::string& E, const std::string& d_top,
                   const std::string& wall_top, const std::string& I_top, const std::string& I_bottom = "2549") {
    // Only the length, E, top diameter, top wall and the two inertias vary. The bottom diameter
    // 24, the bottom wall 0.5 and both areas of 36.9 stay sound, so each case breaks a single
    // value and the error names that value.
    return "11\n" + length + "\n3\n" + E + "\n" + d_top + "\n24\n" + wall_top + "\n0.5\n36.9\n36.9\n" + I_top + "\n" +
           I_bottom + "\n";
}
// A sound section placed first when a case puts its fault in section 2, so the expected error must
// name Section 2.
const std::string kPipe = Pipe11("40", "29000000", "24", "0.5", "2549");

// Elastic-plastic circle: length, shears, shape 2, E, Mp top and bottom,
// diameter top and bottom, area top and bottom, inertia top and bottom.
std::string Circle12(const std::string& E, const std::string& Mp) {
    // Both plastic moments take the same Mp, so the case that breaks only the bottom one writes
    // its section lines out in full.
    return "12\n40\n0\n0\n2\n" + E + "\n" + Mp + "\n" + Mp + "\n24\n24\n452\n452\n16286\n16286\n";
}

struct Case {
    const char* what;
    const char* analysis;
    // The units change how values are printed: the SI case with a diameter of -600 expects -0.600
    // in its text.
    const char* units;
    std::string sections;   // the numbered sections, after the count line
    // Written as the count line after SECTIONS, so it must equal the numbered sections in
    // sections, as the 2 of the overflowing-sum case does.
    int sections_count;
    const char* text;       // the text line of the error, or nullptr when the file passes
};

const Case kCases[] = {
    {"negative pipe diameter", kElasticEI, "USCS", "1\n" + Pipe11("40", "29000000", "-24", "0.5", "2549"), 1,
     "Section 1: diameter at the top = -24.000 is out of range."},
    {"negative length", kElasticEI, "USCS", "1\n" + Pipe11("-1", "29000000", "24", "0.5", "2549"), 1,
     "Section 1: length = -1.000 is out of range."},
    {"zero length", kFull, "USCS", "1\n" + Pipe11("0", "29000000", "24", "0.5", "2549"), 1,
     "Section 1: length = 0.000 is out of range."},
    {"length beyond the largest number in inches", kElasticEI, "USCS",
     "1\n" + Pipe11("1e308", "29000000", "24", "0.5", "2549"), 1, "Section 1: length = 0.1000+309 is out of range."},
    {"lengths whose sum overflows", kElasticEI, "SI",
     "1\n" + Pipe11("1e308", "29000000", "600", "12", "1e9") + "2\n" + Pipe11("1e308", "29000000", "600", "12", "1e9"),
     2, "Section 2: length = 0.1000+309 is out of range."},
    {"stiffness that overflows", kFull, "USCS", "1\n" + Pipe11("40", "29000000", "24", "0.5", "1e308"), 1,
     "Section 1: E x I at the top = Infinity is out of range."},
    {"stiffness that underflows to 0", kElasticEI, "USCS", "1\n" + Pipe11("40", "1e-200", "24", "0.5", "1e-200", "1e-200"),
     1, "Section 1: E x I at the top = 0.000 is out of range."},
    {"tiny but positive stiffness", kElasticEI, "USCS", "1\n" + Pipe11("40", "29000000", "24", "0.5", "1e-30"), 1,
     nullptr},
    {"zero modulus", kFull, "USCS", "1\n" + Pipe11("40", "0", "24", "0.5", "2549"), 1,
     "Section 1: elastic modulus = 0.000 is out of range."},
    {"zero wall", kFull, "USCS", "1\n" + Pipe11("40", "29000000", "24", "0", "2549"), 1,
     "Section 1: wall thickness at the top = 0.000 is out of range."},
    {"bottom inertia below 0", kElasticEI, "USCS", "1\n" + Pipe11("40", "29000000", "24", "0.5", "2549", "-1"), 1,
     "Section 1: moment of inertia at the bottom = -1.000 is out of range."},
    {"SI width, in metres", kElasticEI, "SI", "1\n" + Pipe11("12", "2e8", "-600", "12", "1e9"), 1,
     "Section 1: diameter at the top = -0.600 is out of range."},
    {"the second section", kElasticEI, "USCS",
     "1\n" + kPipe + "2\n11\n20\n1\n29000000\n24\n24\n30\n-30\n720\n720\n54000\n54000\n", 2,
     "Section 2: depth at the bottom = -30.000 is out of range."},
    {"embedded pole without a drilled hole", kElasticEI, "USCS",
     "1\n11\n40\n6\n1600000\n12\n12\n113\n113\n1018\n1018\n0\n", 1,
     "Section 1: diameter of the drilled hole = 0.000 is out of range."},
    {"elastic section of an EI-only run: a zero stiffness gives flat curves", kEIOnly, "USCS",
     "1\n" + Pipe11("40", "0", "24", "0.5", "2549"), 1, nullptr},
    {"elastic-plastic, E so small its plastic curvature overflows", kFull, "USCS", "1\n" + Circle12("4.9e-324", "2549"),
     1, "Section 1: curvature at the plastic moment = Infinity is out of range."},
    {"elastic-plastic without plastic moment", kFull, "USCS", "1\n" + Circle12("29000000", "0"), 1,
     "Section 1: plastic moment at the top = 0.000 is out of range."},
    {"elastic-plastic in an EI-only run", kEIOnly, "USCS", "1\n" + Circle12("0", "2549"), 1,
     "Section 1: elastic modulus = 0.000 is out of range."},
    {"elastic-plastic without bending analysis: the plastic moment serves nothing", kElasticEI, "USCS",
     "1\n" + Circle12("29000000", "0"), 1, nullptr},
    {"H-pile without depth", kElasticEI, "USCS", "1\n11\n40\n4\n29000000\n12\n0\n0.5\n0.5\n20\n800\n", 1,
     "Section 1: section depth = 0.000 is out of range."},
    {"steel pipe without wall", kElasticEI, "USCS", "1\n4\n40\n0\n24\n0\n36000\n29000000\n", 1,
     "Section 1: wall thickness = 0.000 is out of range."},
    {"steel pipe of negative diameter", kElasticEI, "USCS", "1\n4\n40\n0\n-24\n0.5\n36000\n29000000\n", 1,
     "Section 1: pile width = -24.000 is out of range."},
    {"sound steel pipe", kElasticEI, "USCS", "1\n4\n40\n0\n24\n0.5\n36000\n29000000\n", 1, nullptr},
    {"elastic section of an EI-only run: a stiffness that overflows", kEIOnly, "USCS",
     "1\n" + Pipe11("40", "29000000", "24", "0.5", "1e308"), 1,
     "Section 1: E x I at the top = Infinity is out of range."},
    {"elastic section of an EI-only run: a negative modulus", kEIOnly, "SI",
     "1\n" + Pipe11("12", "-2e8", "600", "12", "1e9"), 1,
     "Section 1: elastic modulus = -200000000.000 is out of range."},
    {"elastic-plastic without bending analysis in an LRFD job: its plastic moment is the capacity",
     "UseLRFD YES\n", "USCS",
     "1\n" + Circle12("29000000", "0") +
         "LRFD LOADS\n1\n1 1 1000 0 0 0\nLRFD FACTORS AND CASES\n1\n"
         "1 1.0 0 0 0 0 0 0 0 0 0 0 0 0 0.9 0.75\nStrength I\n",
     1, "Section 1: plastic moment at the top = 0.000 is out of range."},
    // Magnitudes below 0 in any run: where no width check runs, the size
    // line is named as the type names it.
    {"steel pipe of negative diameter, EI-only", kEIOnly, "USCS",
     "1\n4\n40\n0\n-24\n0.5\n36000\n29000000\n", 1, "Section 1: outside diameter = -24.000 is out of range."},
    {"negative shear capacity", kElasticEI, "USCS", "1\n4\n40\n-1\n24\n0.5\n36000\n29000000\n", 1,
     "Section 1: shear capacity = -1.000 is out of range."},
    {"elastic-plastic, bottom plastic moment of 0", kFull, "USCS",
     "1\n12\n40\n0\n0\n2\n29000000\n2549\n0\n24\n24\n452\n452\n16286\n16286\n", 1,
     "Section 1: plastic moment at the bottom = 0.000 is out of range."},
    {"elastic section, area below 0 at the bottom, EI-only", kEIOnly, "USCS",
     "1\n11\n40\n2\n29000000\n24\n24\n452\n-452\n16286\n16286\n", 1,
     "Section 1: area at the bottom = -452.000 is out of range."},
};

TEST(CheckPositiveSectionValues, PositiveFiniteNumbers) {
    for (const Case& c : kCases) {
        // Each case runs in its own JobDir, so no file from one case is left behind for the next.
        SCOPED_TRACE(c.what);
        JobDir job;
        // The analysis line has to fall inside OPTIONS, before END OPTIONS. The LRFD case carries
        // its LRFD LOADS and FACTORS blocks inside sections, so they land after the sections and
        // before END.
        const std::string body = "OPTIONS\nUnits " + std::string(c.units) + "\n" + kControls + c.analysis +
                                 "END OPTIONS\nSECTIONS\n" + std::to_string(c.sections_count) + "\n" + c.sections +
                                 "END\n";
        // An empty string means the run matched Input Error 74 with c.text, or, for a nullptr
        // text, that the file passed.
        EXPECT_EQ(test::Input_Error_Mismatch(job, test::Run_Input_Only(job, body), 74, c.text), "");
    }
}

}  // namespace
}  // namespace kavro
