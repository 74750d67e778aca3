int sample_status();   // base/: allowed
int section_table();   // its own folder: allowed
int section_slices() { return sample_status() + section_table(); }
