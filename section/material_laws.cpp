#include "section/material_laws.h"

#include <algorithm>
#include <cmath>

#include "base/job_control.h"

namespace kavro {

namespace {

// Seven-wire strands: elastic up to the limit, then fu - a / (|e| - b),
// which approaches fu from below. Bars: modulus times strain, clipped at fu.
struct Strand_Law {
    double modulus, elastic_limit, ultimate, a, b;
    bool curved;
};
constexpr Strand_Law kStrandLaws[] = {
    {28500.0, 0.0076, 250.0, 0.04, 0.0064, true},        // 4: 250 ksi strand
    {28500.0, 0.0086, 270.0, 0.04, 0.007, true},         // 5: 270 ksi strand
    {28500.0, 0.0088846, 300.0, 0.0835, 0.0071, true},   // 6: grade 300 strand
    {29000.0, 0.0, 145.0, 0.0, 0.0, false},              // 7: smooth 145 ksi bars
    {29000.0, 0.0, 160.0, 0.0, 0.0, false},              // 8: smooth 160 ksi bars
    {29000.0, 0.0, 0.0, 0.0, 0.0, false},                // 9: deformed bars, fpu of the section
};

// Stress of elastic-perfectly plastic steel; sets clipped when the elastic
// value lies beyond the yield stress.
inline double Elastic_Plastic(double E, double fy, double e, bool& clipped) {
    const double s = E * e;
    clipped = std::fabs(s) > fy;
    return std::clamp(s, -fy, fy);
}

// The concrete stress of a slice at strain e, the slices above it having
// left the crack state `cracked`: compression by the given law; a tension
// slice carries the tension branch until one falls below fr (or, without
// tension, until the first), which cracks the concrete; deeper tension slices
// then carry nothing.
template <class Compression>
inline double Concrete_Slice(double e, double fc, double e0, double fr, bool no_tension, Compression compression,
                             bool& cracked) {
    double s = 0.0;
    if (e > 0.0) {
        s = compression(e, fc, e0);
    } else if (!cracked) {
        const double t = Concrete_Tension_Stress(e, fc, e0);
        if (t < fr || no_tension)
            cracked = true;
        else
            s = t;
    }
    return s;
}

// Concrete stresses of slices 1..n from the top, with the crack state they
// start from. Returns the crack state at the end.
template <class Compression>
bool Concrete_Slices(const Section_Materials& m, int n, const SliceArray& strain, bool cracked, bool no_tension,
                     Compression compression, SliceArray& stress) {
    // Read once: the stores below could, for all the compiler knows, change them.
    const double fc = m.fc, e0 = m.e0, fr = m.fr;
    for (int i = 1; i <= n; ++i) stress[i] = Concrete_Slice(strain[i], fc, e0, fr, no_tension, compression, cracked);
    return cracked;
}

// Calls visit(law) with the stress law of the section's bars or strands,
// law(strain, conditions) -> stress: bars (model 2) elastic-perfectly
// plastic, raising the conditions (service tested on the elastic value,
// strictly); strands (models 4 to 9) with their initial strain added, raising
// none; any other model carries nothing.
template <class Visit>
auto With_Bar_Law(const Section_Materials& m, Visit visit) {
    if (m.steel_model == kReinforcingBars) {
        const double E = m.bar_modulus, fy = m.bar_yield, limit = m.service_limit;
        return visit([=](double e, Steel_Conditions& c) {
            bool clipped = false;
            const double s = Elastic_Plastic(E, fy, e, clipped);
            c.service_exceeded |= std::fabs(E * e) > limit;
            c.yielded |= clipped;
            return s;
        });
    }
    if (m.steel_model >= kStrand250 && m.steel_model <= kDeformedBars) {
        const int model = m.steel_model;
        const double initial = m.steel_initial_strain, fpu = m.strand_fpu_ksi, to_section = m.strand_to_section;
        return visit([=](double e, Steel_Conditions&) { return Strand_Stress_Ksi(model, e + initial, fpu) * to_section; });
    }
    return visit([](double, Steel_Conditions&) { return 0.0; });
}

// The outer concrete's law in compression (the core's has no descending line).
constexpr auto kOuterConcrete = [](double e, double fc, double e0) { return Concrete_Compression_Stress(e, fc, e0); };

}  // namespace

Section_Materials Section_Materials_Of(const SectionWorkingSet& w) {
    Section_Materials m;
    m.concrete_model = w.i_Concrete_Model;
    m.core_concrete_model = w.i_Core_Concrete_Model;
    m.steel_model = w.i_Steel_Model;
    m.fc = w.Concrete_Strength;
    m.e0 = w.Strain_At_Peak_Stress;
    m.fr = w.Modulus_Of_Rupture;
    m.et = w.Tensile_Fracture_Strain;
    m.prestrain = w.Concrete_Prestrain;
    m.steel_initial_strain = w.Steel_Initial_Strain;
    m.bar_modulus = w.Rebar_Modulus;
    m.bar_yield = w.Rebar_Yield_Stress;
    m.service_limit = w.Steel_Service_Limit;
    const bool si = w.i_Section_Units == IUNITS_SI;
    // The strand set-up keeps fpu in the section's unit.
    m.strand_fpu_ksi = si ? w.Rebar_Yield_Stress / kKPaPerKsi : w.Rebar_Yield_Stress;
    m.strand_to_section = si ? kKPaPerKsi : 1.0;
    m.casing_modulus = w.Casing_Modulus;
    m.casing_yield = w.Casing_Yield_Stress;
    m.core_modulus = w.Core_Steel_Modulus;
    m.core_yield = w.Core_Steel_Yield_Stress;
    m.no_concrete_tension = w.b_No_Concrete_Tension;
    return m;
}

double Concrete_Compression_Stress(double e, double fc, double e0) {
    if (e > kCrushingStrain) return kCrushedConcreteStress;
    const double x = e / e0;
    if (x <= 1.0) return fc * (2.0 * x - x * x);
    return fc * (1.0 - 0.15 * (e - e0) / (kCrushingStrain - e0));
}

double Core_Concrete_Compression_Stress(double e, double fc, double e0) {
    if (e > kCrushingStrain) return kCrushedConcreteStress;
    const double x = e / e0;
    return std::max(0.0, fc * (2.0 * x - x * x));
}

double Concrete_Tension_Stress(double e, double fc, double e0) {
    const double x = std::fabs(e) / e0;
    return -fc * (2.0 * x - x * x);
}

double Strand_Stress_Ksi(int model, double e, double fpu_ksi) {
    if (model < kStrand250 || model > kDeformedBars) return 0.0;
    const Strand_Law& law = kStrandLaws[model - kStrand250];
    const double a = std::fabs(e);
    if (law.curved) {
        if (a <= law.elastic_limit) return law.modulus * e;
        return std::copysign(law.ultimate - law.a / (a - law.b), e);
    }
    const double fu = model == kDeformedBars ? fpu_ksi : law.ultimate;
    return std::clamp(law.modulus * e, -fu, fu);
}

void Compute_Slice_Strains(int n, const SliceArray& center, double curvature, double c, SliceArray& strain) {
    for (int i = 1; i <= n; ++i) strain[i] = curvature * (c - center[i]);
}

bool Compute_Concrete_Stress(const Section_Materials& m, int n, const SliceArray& strain, double face_strain,
                             SliceArray& stress) {
    if (m.concrete_model != kConcreteLaw) {
        stress.fill(1, n, 0.0);
        return false;
    }
    return Concrete_Slices(m, n, strain, face_strain < m.et, m.no_concrete_tension, kOuterConcrete,
                           stress);
}

bool Compute_Inner_Concrete_Stress(const Section_Materials& m, int n, const SliceArray& strain, double face_strain,
                                   bool cracked, SliceArray& stress) {
    if (m.core_concrete_model != kConcreteLaw) return cracked;
    return Concrete_Slices(m, n, strain, cracked || face_strain < m.et, false,
                           [](double e, double fc, double e0) { return Core_Concrete_Compression_Stress(e, fc, e0); },
                           stress);
}

Steel_Conditions Compute_Rebar_Stress(const Section_Materials& m, std::span<const int> slices,
                                      const SliceArray& strain, SliceArray& stress) {
    return With_Bar_Law(m, [&](auto law) {
        Steel_Conditions c;
        for (int i : slices) stress[i] = law(strain[i], c);
        return c;
    });
}

Three_Trial_Forces Concrete_Of_Three_Trials(const Section_Materials& m, int n, const SliceArray& center,
                                            const SliceArray& area, double curvature, const Three_Depths& trial,
                                            double face_strain, SliceArray& strain, SliceArray& stress) {
    const double fc = m.fc, e0 = m.e0, fr = m.fr;
    const bool no_tension = m.no_concrete_tension;
    bool cracked0 = face_strain < m.et, cracked1 = cracked0, cracked2 = cracked0;
    const double t0 = trial[0], t1 = trial[1], t2 = trial[2];
    double f0 = 0.0, f1 = 0.0, f2 = 0.0;
    // A slice where some trial may carry stress: each trial's law and sum.
    auto carry = [&](int i, double e_0, double e_1, double e_2) {
        const double s0 = Concrete_Slice(e_0, fc, e0, fr, no_tension, kOuterConcrete, cracked0);
        const double s1 = Concrete_Slice(e_1, fc, e0, fr, no_tension, kOuterConcrete, cracked1);
        const double s2 = Concrete_Slice(e_2, fc, e0, fr, no_tension, kOuterConcrete, cracked2);
        stress[i] = s2;
        const double a = area[i];
        f0 += s0 * a;
        f1 += s1 * a;
        f2 += s2 * a;
    };
    // Cracked concrete out of compression carries nothing in all three. Its
    // terms (zeros, the areas being finite) are left out of the sums: a sum
    // that starts at +0 is never -0, and adding a zero to it changes no bit.
    // With the trials in the order of a Newton step (c - d, c, c + d) and a
    // curvature not below 0, no trial's strain exceeds the last one's (the
    // rounding keeps the order), so once all three have cracked the last
    // trial's strain alone tells such a slice.
    const bool ordered = curvature >= 0.0 && t1 <= t0 && t0 <= t2;
    int i = 1;
    for (; i <= n && !(ordered && cracked0 && cracked1 && cracked2); ++i) {
        const double y = center[i];
        const double e_0 = curvature * (t0 - y), e_1 = curvature * (t1 - y), e_2 = curvature * (t2 - y);
        strain[i] = e_2;
        if (cracked0 && cracked1 && cracked2 && !(e_0 > 0.0) && !(e_1 > 0.0) && !(e_2 > 0.0))
            stress[i] = 0.0;
        else
            carry(i, e_0, e_1, e_2);
    }
    for (; i <= n; ++i) {
        const double y = center[i];
        const double e_2 = curvature * (t2 - y);
        strain[i] = e_2;
        if (!(e_2 > 0.0))
            stress[i] = 0.0;
        else
            carry(i, curvature * (t0 - y), curvature * (t1 - y), e_2);
    }
    Three_Trial_Forces r;
    r.force[0] = f0, r.force[1] = f1, r.force[2] = f2;
    r.cracked[0] = cracked0, r.cracked[1] = cracked1, r.cracked[2] = cracked2;
    return r;
}

namespace {

// The bars of three trials by a law of the slice strain that may raise the
// trial's steel conditions.
template <class Law>
Three_Trial_Forces Bar_Trials(std::span<const int> slices, const SliceArray& center, const SliceArray& area,
                              double curvature, const Three_Depths& trial, SliceArray& stress,
                              SliceArray& slice_force, Law law) {
    Three_Trial_Forces r;
    const double t0 = trial[0], t1 = trial[1], t2 = trial[2];
    double f0 = 0.0, f1 = 0.0, f2 = 0.0;
    Steel_Conditions unread;
    for (int i : slices) {
        const double y = center[i], a = area[i];
        const double s0 = law(curvature * (t0 - y), unread);
        const double s1 = law(curvature * (t1 - y), unread);
        const double s2 = law(curvature * (t2 - y), r.steel);
        stress[i] = s2;
        slice_force[i] = a * s2;
        f0 += a * s0;
        f1 += a * s1;
        f2 += a * s2;
    }
    r.force[0] = f0, r.force[1] = f1, r.force[2] = f2;
    return r;
}

}  // namespace

Three_Trial_Forces Bars_Of_Three_Trials(const Section_Materials& m, std::span<const int> slices,
                                        const SliceArray& center, const SliceArray& area, double curvature,
                                        const Three_Depths& trial, SliceArray& stress, SliceArray& slice_force) {
    return With_Bar_Law(m, [&](auto law) {
        return Bar_Trials(slices, center, area, curvature, trial, stress, slice_force, law);
    });
}

bool Compute_Casing_Stress(const Section_Materials& m, int n, const SliceArray& strain, const SliceArray& area,
                           SliceArray& stress) {
    bool yielded = false;
    for (int i = 1; i <= n; ++i) {
        bool clipped = false;
        stress[i] = Elastic_Plastic(m.casing_modulus, m.casing_yield, strain[i], clipped);
        yielded |= (area[i] > 0.0) & clipped;
    }
    return yielded;
}

bool Compute_Core_Steel_Stress(const Section_Materials& m, double wall, int top, int bottom, const SliceArray& strain,
                               const SliceArray& area, SliceArray& stress) {
    if (wall <= 0.0 || bottom < top) return false;
    bool yielded = false;
    for (int i = top; i <= bottom; ++i) {
        bool clipped = false;
        stress[i] = Elastic_Plastic(m.core_modulus, m.core_yield, strain[i], clipped);
        yielded |= (area[i] > 0.0) & clipped;
    }
    return yielded;
}

}  // namespace kavro
