int sample_status();   // base/: allowed
int section_table();   // the section type table, a leaf: allowed
int soil_curve();      // climbs
int input_reads() { return sample_status() + section_table() + soil_curve(); }
