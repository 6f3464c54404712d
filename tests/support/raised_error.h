#pragma once
// What a call raises: the ServiceError itself, or just its code.
#include "platform/service_error.h"

namespace tessel::testing {

// The error the call raises; code 0 and no detail when it raises none.
template <typename Call>
ServiceError raisedError(Call&& call) {
    try {
        call();
    } catch (const ServiceError& error) {
        return error;
    }
    return ServiceError{0, {}};
}

// The error code the call raises, or 0 when it raises none.
template <typename Call>
int raisedCode(Call&& call) {
    return raisedError(call).code;
}

}  // namespace tessel::testing
