// Repeats every logged exception as one line of the debug log, but those of per-frame updates only now and then.
#pragma once

namespace brannock::core::ExceptionHandling {

void SetupExceptionHandling();

}  // namespace brannock::core::ExceptionHandling
