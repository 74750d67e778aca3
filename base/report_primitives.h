// Report-writing primitives: pieces of report lines assembled at run time,
// numbers whose magnitude varies from call to call, p-y point tables, the
// heading block, and the unit labels of the job. All write to the report.
// Primitives that "leave the line open" let the next write continue the line.
#pragma once

#include <string_view>

#include "base/indexed.h"

namespace kavro {

class Record;

// Unit texts of the job, blank-padded to their fixed lengths.
struct UnitLabels {
    FixedText<1> Unit_Slash, Unit_Dash;
    FixedText<2> Unit_Depth, Unit_Dimension;
    FixedText<3> Unit_Length, Unit_Force;
    FixedText<4> Unit_Stress, Unit_Soil_Stress;
    FixedText<5> Unit_Line_Load, Unit_Weight_Input, Unit_Weight, Unit_Moment;
    FixedText<8> Unit_Moment_Long;
    // Set by the section computations only, at every section.
    FixedText<8> Label_Bending_Stiffness;
};
UnitLabels& unit_labels();

// Fills the unit labels for unit system 1 (US customary), 2 (SI) or 3
// (generic force and length); another code sets only the slash and the dash.
void Set_Unit_Labels(int units);

void Write_New_Line();
void Write_Blanks(int n);
void Write_Text_Line(std::string_view text);
// The text as it stands, the line left open.
void Write_Text_Open(std::string_view text);
void Write_Text_Trimmed(std::string_view text);
void Write_Text10(std::string_view text);
// A width outside 1..16 is taken as 10, in the caller's variable too.
void Write_Integer_Width(int n, int& w);
void Write_Real_Width(double x, int w);
// The same field added to a write in progress (a table row built as one write).
void Write_Real_Width(Record& r, double x, int w);
// The same field for a value that may take any magnitude: where the fixed
// form its rule picks does not fit (a negative value that rounds to -1000
// with w - 6 decimals), the exponent form, so that a finite value is never
// a field of asterisks.
void Write_Real_Width_Fitted(double x, int w);
void Write_Label_At_Column(std::string_view text10, int w);
void Write_py_Table_Header(int units);
void Write_py_Point(double y, double p);
void Write_Soil_Type_Line1(int k);
void Write_Soil_Type_Line2(int k);
// Empty line (or the end of an open line), 80 dashes, the text centred,
// 80 dashes, an empty line.
void Write_Centered_Heading(std::string_view text);

}  // namespace kavro
