// The report tables of the moment-curvature analysis: the concrete block of
// the section, the legend of the run messages, and per thrust the heading and
// the rows of its curve. The columns depend on what the section is made of
// and on the report's width.
#pragma once

namespace kavro {

// "Concrete Properties:" and, for the concrete law, its six values; nothing
// for a steel pipe. Written also when only the summary is printed.
void Write_Concrete_Properties();

// The legend of the run-message letters and the notes on signs (a steel pipe
// has a one-line legend). Not with PrintSummaryOnly.
void Write_Run_Message_Definitions();

// The thrust line and the column headings of thrust i_Axial_Thrust; chooses
// the columns for the rows. Not with PrintSummaryOnly.
void Write_MPhi_Table_Headings();

// The rows of the points 1..MPhi_Num_Points(k) of thrust k in the columns the
// headings chose.
void Write_MPhi_Table_Rows(int k);

}  // namespace kavro
