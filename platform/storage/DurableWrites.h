#pragma once

#include <string_view>

namespace platform {

// The step of a durable write that a test makes fail.
enum class WriteStep { None, Write, Flush, Rename };

// Counts the durable writes of the process: a committed transaction of a key-value store, a
// whole file replaced. Two settings of the environment let tests stop or break the process at
// a chosen write (both read at the first write, or again after ReloadSettings):
//   TALLYFOLD_CRASH_AT_WRITE=k    the process ends (SIGKILL) in place of the k-th write, so
//                                 writes 1..k-1 are on disk and nothing after them is;
//   TALLYFOLD_FAIL_AT_WRITE=k[:write|flush|rename]
//                                 the k-th write fails at that step (write by default);
//   TALLYFOLD_WRITE_TRACE=path    one line "k what" per write is appended to the file.
// Safe from any thread.
class DurableWrites {
public:
    // Called before each durable write, `what` and `detail` naming it; may end the process.
    // The step at which this write is to fail, None for a normal write.
    static WriteStep Begin(std::string_view what, std::string_view detail = {});
    // Writes begun so far in this process.
    static long Count();
    static void ReloadSettings();
};

}  // namespace platform
