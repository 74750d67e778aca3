// Pile properties at a depth: the width, moment of inertia, area and bending
// stiffness of the pile at the depth last asked, read by the caller right
// after the query.
#pragma once

namespace kavro {

struct PileProperties {
    double Pile_Width = 0.0;           // width used for p-y curves
    double Pile_I = 0.0;               // moment of inertia
    double Pile_Area = 0.0;
    double Pile_EI = 0.0;
    double Pile_Pole_Diameter = 0.0;   // embedded poles only
};
PileProperties& pile_properties();

// Fills pile_properties() for depth x below the pile head.
void Get_Pile_Props_at_Depth(double x);

}  // namespace kavro
