/*
 * A section/ source that writes Pile_Length through a Job_Model_Key it constructs.
 */
#include "base/storage.h"
#include "input/pile_sections.h"
double Planted() { return kavro::Module_Storage<kavro::PileSections>::get(kavro::Job_Model_Key{}).Pile_Length = 1; }
