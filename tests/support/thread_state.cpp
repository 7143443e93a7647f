#include "support/thread_state.h"

#include "support/program_run.h"

#include <string>

bool thread_sleeps(pid_t thread_id) {
    const std::string stat = read_file("/proc/self/task/" + std::to_string(thread_id) + "/stat");
    // The state follows the command's name, which is in parentheses.
    const std::size_t name_end = stat.rfind(')');
    return name_end != std::string::npos && name_end + 2 < stat.size() && stat[name_end + 2] == 'S';
}
