/*
 * Runs steps in order and collects what they throw, provided it derives from std::exception, until
 * all have had their turn.
 */
#include "platform/dbase/error.h"

#include <exception>

namespace dbase {

void AttemptAll(std::initializer_list<std::function<void()>> steps) {
  std::exception_ptr failure;
  std::string messages;
  for (const auto& step : steps) {
    try {
      step();
    } catch (const std::exception& error) {
      if (failure) {
        messages.append(".\n").append(error.what());
        failure = std::make_exception_ptr(DatabaseError(messages));
      } else {
        messages = error.what();
        // Keeps the original type, so a lone LockError can still be caught as one.
        failure = std::current_exception();
      }
    }
  }
  if (failure) std::rethrow_exception(failure);
}

}  // namespace dbase
