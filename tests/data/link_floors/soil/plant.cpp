// The write accessor declared by hand, without the header only input/
// includes: a write into the job model after its set-up.
namespace kavro {
struct Loading;
Loading& edit_loading();
}  // namespace kavro
void* soil_plant() { return &kavro::edit_loading(); }
