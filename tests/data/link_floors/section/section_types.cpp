// The leaf's own source: input/ may use what it defines.
int section_table() { return 1; }
