// The job model's write accessor, and a name that only looks like one.
namespace kavro {
struct Loading {
    int cases = 0;
};
Loading& edit_loading() {
    static Loading l;
    return l;
}
int edited_cases() { return edit_loading().cases; }   // input/ writes the model
}  // namespace kavro
