int input_reads();   // every floor below: allowed
int soil_curve();
int section_slices();
int engine_loop() { return input_reads() + soil_curve() + section_slices(); }
namespace kavro {
int edited_cases();   // not a write accessor: allowed
}  // namespace kavro
int engine_reads() { return kavro::edited_cases(); }
