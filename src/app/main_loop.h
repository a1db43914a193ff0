#pragma once
// Hands work to the GTK main loop from any thread.
#include <glib.h>

#include <utility>

namespace qmh::app {

// Runs `task` on the main loop. A task the loop never gets to is dropped
// unrun, and whatever it captured is released with it.
template <typename Task>
void run_on_main_loop(Task task) {
  g_main_context_invoke_full(
      nullptr, G_PRIORITY_DEFAULT,
      [](gpointer held) -> gboolean {
        (*static_cast<Task*>(held))();
        return G_SOURCE_REMOVE;
      },
      new Task(std::move(task)), [](gpointer held) { delete static_cast<Task*>(held); });
}

}  // namespace qmh::app
