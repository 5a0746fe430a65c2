#pragma once

#include <stdexcept>

namespace wt {

/// A file that cannot be read or written, or bytes that cannot be decoded. The message is one clear line.
class IoError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace wt
