// brisvane-mapper: builds the application context on a deep-stack thread, then runs the window.
#include <pthread.h>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>

#include <gtk/gtk.h>

#include "app_config.h"
#include "commands.h"
#include "encrypted_file.h"
#include "web_window.h"

namespace {

// Runs a small hand-over between two threads: main copies the asset table into a ContextJob, a
// second thread with an 8 MiB stack builds the context into it, and main runs the window with the
// result. The built flag carries success or failure back, and main reads the job only after the
// join, so it needs no lock. The session passed to the commands is stopped once the window has
// returned without an error.
constexpr std::size_t context_stack_bytes = 8u * 1024 * 1024;

struct ContextJob {
  mapper::AssetTable assets;
  mapper::AppContext context;
  bool built = false;
};

void* build_context(void* data) {
  auto* job = static_cast<ContextJob*>(data);
  // An exception leaving a thread's start routine would end the process, so it becomes a false
  // flag that main reports.
  try {
    job->context = mapper::build_app_context(job->assets);
    job->built = true;
  } catch (...) {
    job->built = false;
  }
  return nullptr;
}

[[noreturn]] void fatal(const char* message) {
  std::fprintf(stderr, "%s\n", message);
  std::exit(1);
}

}  // namespace

int main(int argc, char** argv) {
  mapper::note_start_up_step("the program starts");
  // Read once, before any thread exists; neither the game nor WebKit's helper processes need to see it.
  std::string data_key_text = mapper::data_key_text_from_environment();
  ::unsetenv(mapper::data_key_variable);
  // Set before gtk_init, which would otherwise take the program name from argv[0].
  g_set_prgname(std::string(mapper::AppConfiguration{}.identifier).c_str());
  gtk_init(&argc, &argv);
  static mapper::GameSessionState session;
  mapper::CommandContext commands{mapper::AppPaths::of_this_process(), std::move(data_key_text), session,
                                  mapper::main_loop_event_sink()};

  ContextJob job;
  job.assets = mapper::embedded_asset_table();
  pthread_attr_t attr;
  pthread_attr_init(&attr);
  pthread_attr_setstacksize(&attr, context_stack_bytes);
  pthread_t thread;
  if (pthread_create(&thread, &attr, build_context, &job) != 0) fatal("unable to create thread with 8MiB stack");
  pthread_attr_destroy(&attr);
  // The job lives on main's stack, so the thread must have ended before main reads it or returns.
  pthread_join(thread, nullptr);
  if (!job.built) fatal("the generated application context failed during creation");

  if (mapper::run_mapper_window(job.context, commands) != 0) fatal("error while running The Brisvane Mapper");
  mapper::stop_session(session);
  return 0;
}
