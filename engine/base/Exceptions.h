#pragma once

#include <stdexcept>
#include <string>
#include <typeinfo>

namespace engine {

// The exception kinds the game relies on. Catch sites tell them apart by type, so keep the
// hierarchy flat: everything derives from Exception, and only cancellation is special-cased.
class Exception : public std::runtime_error {
public:
    explicit Exception(const std::string& message) : std::runtime_error(message) {}
};

class ArgumentException : public Exception {
public:
    explicit ArgumentException(const std::string& message, std::string paramName = {});
    const std::string& ParamName() const { return _paramName; }

private:
    std::string _paramName;
};

class ArgumentNullException : public ArgumentException {
public:
    explicit ArgumentNullException(std::string paramName);
};

// Message reads "Specified argument was out of the range of valid values. (Parameter 'dir')".
class ArgumentOutOfRangeException : public ArgumentException {
public:
    explicit ArgumentOutOfRangeException(std::string paramName, const std::string& message = {});
};

class IndexOutOfRangeException : public Exception {
public:
    IndexOutOfRangeException() : Exception("Index was outside the bounds of the array.") {}
    explicit IndexOutOfRangeException(const std::string& message) : Exception(message) {}
};

class InvalidOperationException : public Exception {
public:
    explicit InvalidOperationException(const std::string& message) : Exception(message) {}
};

class NotSupportedException : public Exception {
public:
    explicit NotSupportedException(const std::string& message) : Exception(message) {}
};

class KeyNotFoundException : public Exception {
public:
    explicit KeyNotFoundException(const std::string& message) : Exception(message) {}
};

class TimeoutException : public Exception {
public:
    explicit TimeoutException(const std::string& message = "The operation has timed out.") : Exception(message) {}
};

// Input/output failure: a file or the save store could not be read or written.
class IOException : public Exception {
public:
    explicit IOException(const std::string& message) : Exception(message) {}
};

class OperationCanceledException : public Exception {
public:
    OperationCanceledException() : Exception("The operation was canceled.") {}
    explicit OperationCanceledException(const std::string& message) : Exception(message) {}
};

// Text that does not have the shape a parser or a composite format expects.
class FormatException : public Exception {
public:
    FormatException() : Exception("Input string was not in a correct format.") {}
    explicit FormatException(const std::string& message) : Exception(message) {}
};

// Arithmetic or a conversion went past what the type can hold.
class OverflowException : public Exception {
public:
    OverflowException() : Exception("Arithmetic operation resulted in an overflow.") {}
    explicit OverflowException(const std::string& message) : Exception(message) {}
};

// The readable name of a type ("engine::Transform").
std::string DemangledTypeName(const std::type_info& type);

// The readable type name of an exception ("engine::IOException"), for log lines.
std::string ExceptionTypeName(const std::exception& e);

// Type and message of whatever `error` holds, as one line: "engine::IOException: disk full".
std::string DescribeException(const std::exception_ptr& error);

// True when `error` holds an OperationCanceledException.
bool IsCancellation(const std::exception_ptr& error);

}  // namespace engine
