int engine_loop();   // defined at the top floor: climbs
int base_climbs() { return engine_loop(); }
