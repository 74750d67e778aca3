int input_reads();      // the floor below: allowed
int section_slices();   // the folder beside: climbs
int soil_curve() { return input_reads() + section_slices(); }
