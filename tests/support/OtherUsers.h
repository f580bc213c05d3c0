#pragma once

#include <sys/types.h>

#include <string>

#include "engine/base/FunctionRef.h"

namespace yard {

/// The `index`-th user id that the system has no entry for, counted from a high one, so that a test
/// that runs as root can have other users own files without adding any to the system.
uid_t UnknownUser(int index);

/// What `work` returns when it runs as `user`. As root, it runs in a child process that has become
/// `user`, with no group but the one of that number; as anyone else, in this process as they are.
/// A child that cannot become the user, or ends without an answer, gives "no answer".
std::string AnswerAs(uid_t user, FunctionRef<std::string()> work);

}  // namespace yard
