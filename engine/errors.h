// SPDX-License-Identifier: MIT
// Errors that the platform reports; the ui turns them into the standard error report.
#pragma once

#include <stdexcept>
#include <string>

namespace engine {

class PlatformError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// A text that is not a signed 32-bit integer.
class ConversionError : public PlatformError
{
public:
    using PlatformError::PlatformError;
};

// A file that cannot be opened or read, or that holds more than it may.
class FileError : public PlatformError
{
public:
    using PlatformError::PlatformError;
};

} // namespace engine
