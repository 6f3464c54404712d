/*
 * Throws errors and program exits as exceptions, for a caller to catch.
 */
#include "platform/service_error.h"

#include <utility>

namespace tessel {

void raiseError(int code, std::string detail) { throw ServiceError{code, std::move(detail)}; }

void endProgram(int status) { throw ProgramExit{status}; }

}  // namespace tessel
