// An input-error box of the echo goes to the run-message file first and then,
// line for line, to the report; each channel formats its numbers with its own
// decimal symbol.
#pragma once

#include "base/channels.h"

namespace kavro {

template <class WriteBox>
void Write_Box_To_Messages_And_Report(WriteBox write_box) {
    write_box(messages());
    write_box(report());
}

}  // namespace kavro
