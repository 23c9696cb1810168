/*
 * Builds the messages of the argument exceptions and turns types and held exceptions into readable
 * text. DescribeException and IsCancellation look inside an exception_ptr by rethrowing it and
 * letting the catch clauses sort it, with a null pointer answered first because it cannot be
 * rethrown.
 */
#include "engine/base/Exceptions.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

namespace engine {

// The base is built before _paramName, so the message reads paramName while it still holds its
// text; the move comes after.
ArgumentException::ArgumentException(const std::string& message, std::string paramName)
    : Exception(paramName.empty() ? message : message + " (Parameter '" + paramName + "')"),
      _paramName(std::move(paramName)) {}

ArgumentNullException::ArgumentNullException(std::string paramName)
    : ArgumentException("Value cannot be null.", std::move(paramName)) {}

ArgumentOutOfRangeException::ArgumentOutOfRangeException(std::string paramName, const std::string& message)
    : ArgumentException(message.empty() ? "Specified argument was out of the range of valid values." : message,
                        std::move(paramName)) {}

std::string ExceptionTypeName(const std::exception& e) { return DemangledTypeName(typeid(e)); }

std::string DemangledTypeName(const std::type_info& type) {
    const char* mangled = type.name();
    int status = 0;
    // __cxa_demangle allocates its result with malloc, so the pointer must release it with free,
    // not delete.
    std::unique_ptr<char, decltype(&std::free)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                          &std::free);
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(mangled);
}

std::string DescribeException(const std::exception_ptr& error) {
    if (!error) return "(no exception)";
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return ExceptionTypeName(e) + ": " + e.what();
    } catch (...) {
        return "unknown exception";
    }
}

bool IsCancellation(const std::exception_ptr& error) {
    if (!error) return false;
    try {
        std::rethrow_exception(error);
    } catch (const OperationCanceledException&) {
        return true;
    } catch (...) {
        return false;
    }
}

}  // namespace engine
