int input_reads();   // every floor below: allowed
int soil_curve();
int section_slices();
int engine_loop() { return input_reads() + soil_curve() + section_slices(); }
