#pragma once

#include <stdexcept>

namespace platform {

// An error the program cannot go on from (designer data that cannot be used). Raised inside a
// routine it is not logged and dropped like other errors there: the frame finishes and Step
// raises it again, so it reaches the program as if raised outside any routine.
class FatalError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace platform
