// The stress-strain laws of the materials of a nonlinear section and the
// strain of every slice at a trial neutral axis. Compression is positive;
// strains are dimensionless, stresses in the section's unit (ksi or kPa).
//
// The laws are plain functions of the section's constants and of the slice
// arrays they are given: each is one pass over the slices, without
// allocation, because the axial force of the section calls them at every
// trial of every neutral-axis search.
#pragma once

#include <span>

#include "section/section_working_set.h"

namespace kavro {

// Material model codes of the concrete (outer and inside a core) and of the
// bars or strands.
constexpr int kNoConcrete = 1, kConcreteLaw = 2;
constexpr int kNoBars = 1, kReinforcingBars = 2;
// Prestressing steel of a strand type the catalogue does not know: no law;
// the section checks refuse it.
constexpr int kUnknownStrand = 3;
constexpr int kStrand250 = 4, kStrand270 = 5, kStrand300 = 6, kSmoothBars145 = 7, kSmoothBars160 = 8,
              kDeformedBars = 9;
// The section's steel is prestressed: strands or prestressing bars, or a
// strand type the catalogue does not know.
constexpr bool Prestressing_Steel(int steel_model) { return steel_model >= kUnknownStrand; }

// End of the compression range of the concrete law, and what crushed concrete
// still carries (in the section's stress unit: a tiny positive value, so a
// crushed zone never sums to exactly zero).
constexpr double kCrushingStrain = 0.0038;
constexpr double kCrushedConcreteStress = 0.001;
// kPa per ksi with the digits the section's laws are written with (the exact
// factor is 6894.757293168): SI sections convert to ksi and back with it.
constexpr double kKPaPerKsi = 6894.757291;

// The constants the laws read, taken from the working set of the section.
struct Section_Materials {
    int concrete_model = kNoConcrete, core_concrete_model = kNoConcrete, steel_model = kNoBars;
    double fc = 0.0, e0 = 0.0;            // f'c and the strain at the peak stress
    double fr = 0.0, et = 0.0;            // modulus of rupture and tensile fracture strain, both negative
    double prestrain = 0.0;               // precompression of the concrete by the strands
    double steel_initial_strain = 0.0;    // added to the slice strain of the strands
    double bar_modulus = 0.0, bar_yield = 0.0, service_limit = 0.0;
    double strand_fpu_ksi = 0.0;          // deformed prestressing bars: fpu in ksi
    double strand_to_section = 1.0;       // the strand laws are in ksi: 6894.757291 in SI jobs
    double casing_modulus = 0.0, casing_yield = 0.0;
    double core_modulus = 0.0, core_yield = 0.0;
    bool no_concrete_tension = false;     // a tension thrust beyond the cracking load
};
Section_Materials Section_Materials_Of(const SectionWorkingSet& w);

// The concrete law in compression, e > 0: the parabola f'c (2x - x^2),
// x = e / e0, up to e0, then a straight line down to 0.85 f'c at 0.0038;
// beyond 0.0038 the crushed value. With e0 at or above 0.0038 the parabola
// covers the whole range.
double Concrete_Compression_Stress(double e, double fc, double e0);
// The concrete inside a core: the parabola over the whole range (no
// descending line), never below 0 where it passes 2 e0.
double Core_Concrete_Compression_Stress(double e, double fc, double e0);
// The tension branch before cracking, e <= 0: -f'c (2x - x^2), x = |e| / e0.
double Concrete_Tension_Stress(double e, double fc, double e0);
// Prestressing steel by model 4 to 9 at strain e (initial strain included),
// in ksi: the seven-wire strand curves of 250, 270 and 300 ksi (alike in
// tension and compression) and elastic-perfectly plastic bars of 145 ksi,
// 160 ksi and fpu. 0 for any other model.
double Strand_Stress_Ksi(int model, double e, double fpu_ksi);

// Plane sections: strain = curvature (c - depth of the slice centre).
void Compute_Slice_Strains(int n, const SliceArray& center, double curvature, double c, SliceArray& strain);

// The outer concrete of slices 1..n by its model, with face_strain the
// strain of the tension face at the trial's neutral axis. Returns whether the
// concrete has cracked at this trial: the face beyond the fracture strain
// cracks it at once, otherwise the first tension slice whose stress falls
// below fr (or any tension slice when the concrete carries none); deeper
// tension slices then carry nothing. A model without a law gives zeros.
bool Compute_Concrete_Stress(const Section_Materials& m, int n, const SliceArray& strain, double face_strain,
                             SliceArray& stress);
// The concrete inside the core, after the outer concrete: it starts from the
// outer concrete's crack state and may only add to it (a tension thrust does
// not silence it). A model without a law leaves the stresses as they are.
bool Compute_Inner_Concrete_Stress(const Section_Materials& m, int n, const SliceArray& strain, double face_strain,
                                   bool cracked, SliceArray& stress);

// Whether a steel part passed its service stress or its yield stress at this
// trial, in a slice that holds some of its area.
struct Steel_Conditions {
    bool service_exceeded = false, yielded = false;
};

// Three trial depths that share one tension face: the c, c - d and c + d of a
// Newton step of the neutral-axis search. Each trial's numbers are those of
// the single-trial routines (Compute_Slice_Strains, then the part's law, then
// its force summed over the slices in order from the top), bit for bit; the
// three go through the slices in one pass, so that their dependent additions
// overlap, and only the last trial's strains and stresses are stored.
using Three_Depths = double[3];
struct Three_Trial_Forces {
    double force[3] = {0.0, 0.0, 0.0};
    bool cracked[3] = {false, false, false};
    Steel_Conditions steel;   // of the last trial: the search keeps no other's
};
// The outer concrete by the concrete law (model kConcreteLaw) of slices 1..n
// with strain curvature (trial - centre): force = sum of stress times area.
// Stores the last trial's strains and stresses.
Three_Trial_Forces Concrete_Of_Three_Trials(const Section_Materials& m, int n, const SliceArray& center,
                                            const SliceArray& area, double curvature, const Three_Depths& trial,
                                            double face_strain, SliceArray& strain, SliceArray& stress);
// The bars or strands in their slices: force = sum of area times stress over
// the slices in order. Stores the last trial's stresses and slice forces.
Three_Trial_Forces Bars_Of_Three_Trials(const Section_Materials& m, std::span<const int> slices,
                                        const SliceArray& center, const SliceArray& area, double curvature,
                                        const Three_Depths& trial, SliceArray& stress, SliceArray& slice_force);
// Bars (model 2: elastic-perfectly plastic, no initial strain) or strands
// (models 4 to 9: initial strain added, no conditions raised) in the given
// slices, those that hold bars or strands (SliceModel::Bar_Slice); zeros
// there for a model without a law. The other slices keep their stresses.
Steel_Conditions Compute_Rebar_Stress(const Section_Materials& m, std::span<const int> slices,
                                      const SliceArray& strain, SliceArray& stress);
// Casing or pipe wall over slices 1..n, and core pipe over its slices
// top..bottom (nothing for a core without a wall or an empty range): elastic-
// perfectly plastic. Return whether the steel yielded where it has area.
bool Compute_Casing_Stress(const Section_Materials& m, int n, const SliceArray& strain, const SliceArray& area,
                           SliceArray& stress);
bool Compute_Core_Steel_Stress(const Section_Materials& m, double wall, int top, int bottom, const SliceArray& strain,
                               const SliceArray& area, SliceArray& stress);

}  // namespace kavro
