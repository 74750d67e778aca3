// The nominal moment capacity of a steel pipe at an axial thrust, computed
// apart from the working set: the moment-curvature curve of the pipe's wall
// cut into the same slices, walked over the same curvatures with the same
// neutral-axis search, to the point where a fibre's strain reaches five yield
// strains less the thrust's, as the section's moment-curvature analysis does.
// A run without that analysis (its sections keep their elastic EI) takes from
// here its LRFD moment capacity and the capacity its loading cases are judged
// by (warning -365).
#pragma once

namespace kavro {

struct SectionRecord;

struct Pipe_Capacity {
    bool computed = false;   // false: the pipe cannot carry the thrust
    double moment = 0.0;     // in-kip (US customary) or kN-m
};

// A pipe of outside diameter D and wall t (in or m), steel of yield stress fy
// and modulus E (ksi or kPa), under thrust T (kips or kN, compression
// positive), in the section units `units` (IUNITS_USCS or IUNITS_SI). Not
// computed for a thrust beyond the squash load fy A either way, or one that
// no neutral axis balances at the curve's first curvature.
Pipe_Capacity Steel_Pipe_Moment_Capacity(int units, double D, double t, double fy, double E, double T);

// The same for the steel pipe section `sec` of the job (type 4; its values in
// working units, in and psi or m and kPa) at thrust T (kips or kN, the thrust
// list's units): the moment in job units, in-lb or kN-m.
Pipe_Capacity Section_Pipe_Moment_Capacity(const SectionRecord& sec, double T);

}  // namespace kavro
