// Defines a name every floor may use.
int sample_status() { return 0; }
