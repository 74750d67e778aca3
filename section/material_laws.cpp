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

// Concrete stresses of slices 1..n from the top, with the crack state they
// start from: compression by the given law; a tension slice carries the
// tension branch until one falls below fr (or, without tension, until the
// first), which cracks the concrete; deeper tension slices then carry
// nothing. Returns the crack state at the end.
template <class Compression>
bool Concrete_Slices(const Section_Materials& m, int n, const SliceArray& strain, bool cracked, bool no_tension,
                     Compression compression, SliceArray& stress) {
    // Read once: the stores below could, for all the compiler knows, change them.
    const double fc = m.fc, e0 = m.e0, fr = m.fr;
    for (int i = 1; i <= n; ++i) {
        const double e = strain[i];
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
        stress[i] = s;
    }
    return cracked;
}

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
    return Concrete_Slices(m, n, strain, face_strain < m.et, m.no_concrete_tension,
                           [](double e, double fc, double e0) { return Concrete_Compression_Stress(e, fc, e0); },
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
    Steel_Conditions c;
    if (m.steel_model == kReinforcingBars) {
        for (int i : slices) {
            bool clipped = false;
            stress[i] = Elastic_Plastic(m.bar_modulus, m.bar_yield, strain[i], clipped);
            // Tested on the elastic value, strictly.
            c.service_exceeded |= std::fabs(m.bar_modulus * strain[i]) > m.service_limit;
            c.yielded |= clipped;
        }
    } else if (m.steel_model >= kStrand250 && m.steel_model <= kDeformedBars) {
        for (int i : slices)
            stress[i] = Strand_Stress_Ksi(m.steel_model, strain[i] + m.steel_initial_strain, m.strand_fpu_ksi) *
                        m.strand_to_section;
    } else {
        for (int i : slices) stress[i] = 0.0;
    }
    return c;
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
