/*
 * Raises a failed requirement as an exception carrying its message.
 */
#include "platform/core/Require.h"

#include <stdexcept>
#include <string>

void FailRequirement(std::string_view what) { throw std::logic_error(std::string{what}); }
