// Axial structural capacities of a reinforced-concrete or steel-pipe section
// (slice shapes Square, Round, Cased, Cased_Core and Steel_Pipe): the nominal
// compression capacity 0.85 f'c Ac + fy As with the casing, core and pipe
// steel added, the nominal tensile capacity (the steel alone at yield) and
// the axial tension that cracks the concrete. Forces in kips or kN, tension
// negative.
#pragma once

namespace kavro {

// Steel and concrete areas of the current section in its length unit squared:
// the gross area pi/4 D^2, the inside of the casing or pipe, the wall, the
// core ring and the bars.
struct SectionAreas {
    double gross, inside, casing, core_ring, core_disc, bars;
};
SectionAreas Current_Section_Areas();

// "Axial Structural Capacities" with the nominal compression capacity of the
// current section; stores it in Nominal_Axial_Capacity (any other shape
// writes the head only and stores nothing). Also sets Total_Bar_Area.
void Write_Axial_Capacities();

// The concrete constants (Ec, fr, e0, et) of the current section, the cracking
// load (0 unless computed) and the nominal tensile capacity, with their report
// lines; sets Total_Bar_Area, Casing_Area and Core_Steel_Area.
void Write_Tensile_Capacity();

}  // namespace kavro
