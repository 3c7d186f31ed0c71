// Which lines the engine log lets through.
#pragma once

namespace brannock::inline base::Log {

// Drops everything but errors and exceptions.
void SetErrorsOnly(bool errorsOnly);

}  // namespace brannock::inline base::Log
