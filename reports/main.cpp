// pebblewick-reports: receives the skin reports the app sends, keeps them in a database and
// shows them to a moderator. See settings.h for the command line.
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <iostream>
#include <thread>

#include "reports/moderator_password.h"
#include "reports/report_service.h"
#include "reports/secret_files.h"
#include "reports/settings.h"
#include "reports/store.h"

namespace {

using namespace reports;

// Reads one line, typed or piped, and stores only its hash. The prompt goes to standard error, and
// just when a terminal is attached. An empty line returns 1 before anything is written.
int SetPassword(const Settings& settings) {
  if (isatty(STDIN_FILENO)) std::cerr << "New moderator password (then Enter): " << std::flush;
  std::string password;
  if (!std::getline(std::cin, password) || password.empty()) {
    std::cerr << "pebblewick-reports passwd: no password on standard input; nothing changed\n";
    return 1;
  }
  // getline removes the newline but not the carriage return of a CRLF line, which would otherwise
  // be hashed as part of the password.
  if (!password.empty() && password.back() == '\r') password.pop_back();
  WriteSecretFile(settings.dataDir, PASSWORD_FILE, HashPassword(password) + "\n");
  std::cerr << "pebblewick-reports passwd: the moderator's password is set in " << settings.dataDir
            << "/" << PASSWORD_FILE << "\n";
  return 0;
}

int Serve(Settings settings) {
  ReadSettingsFile(settings);
  // The stopping signals are taken by one thread, so the server stops between requests and every
  // report already answered stays answered.
  sigset_t stopping;
  sigemptyset(&stopping);
  sigaddset(&stopping, SIGTERM);
  sigaddset(&stopping, SIGINT);
  // Threads inherit this mask, so it must be set before any are started. A thread with these
  // signals unblocked could take one by its default action and end the process at once.
  pthread_sigmask(SIG_BLOCK, &stopping, nullptr);
  // Writing to a connection the client has closed raises SIGPIPE, which would end the process;
  // ignored, the write just returns an error.
  signal(SIGPIPE, SIG_IGN);

  // Destruction runs in reverse order: the server goes first, then the service, and only then the
  // store and key it was given.
  ServiceKey key = ServiceKey::LoadOrCreate(settings.dataDir);
  std::unique_ptr<Store> store = OpenStore(settings.database, settings.dataDir);
  ReportService service(settings, *store, key);
  httplib::Server server;
  service.Attach(server);
  int port = settings.listenPort;
  // Port 0 lets the system choose; the chosen port replaces the 0, so the listening line below
  // prints the real one.
  bool bound = port == 0 ? (port = server.bind_to_any_port(settings.listenHost)) > 0
                         : server.bind_to_port(settings.listenHost, port);
  if (!bound) {
    std::cerr << "pebblewick-reports: cannot listen on " << settings.listenHost << ":"
              << settings.listenPort << " (is another server there? choose another --listen)\n";
    return 1;
  }
  std::thread stopper([&] {
    int signal = 0;
    sigwait(&stopping, &signal);
    server.stop();
  });
  std::cout << "pebblewick-reports: listening on http://" << settings.listenHost << ":" << port
            << "/ with "
            << (settings.database.empty() ? "SQLite in " + settings.dataDir
                                          : std::string("PostgreSQL"))
            << std::endl;
  server.listen_after_bind();
  if (stopper.joinable()) {
    // listen_after_bind also ends when the socket fails; the stopper then needs its signal.
    pthread_kill(stopper.native_handle(), SIGTERM);
    // The stopper uses this function's locals, and destroying a joinable std::thread calls
    // std::terminate, so it has to be joined before the return.
    stopper.join();
  }
  std::cout << "pebblewick-reports: stopped" << std::endl;
  return 0;
}

}  // namespace

// Exits with 2 and the usage text for a bad command line, and with 1 for a failure after that.
int main(int argc, char** argv) {
  CommandLine line;
  try {
    line = ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
  } catch (const std::invalid_argument& e) {
    std::cerr << "pebblewick-reports: " << e.what() << "\n" << USAGE;
    return 2;
  }
  try {
    struct stat folder {};
    if (stat(line.settings.dataDir.c_str(), &folder) != 0 || !S_ISDIR(folder.st_mode)) {
      // Only serving makes the folder, open to its owner alone. mkdir makes one level, so a
      // missing parent ends here too, as does a plain file of that name.
      if (line.command == Command::Passwd || mkdir(line.settings.dataDir.c_str(), 0700) != 0) {
        std::cerr << "pebblewick-reports: the data folder " << line.settings.dataDir
                  << " does not exist; make it first\n";
        return 1;
      }
    }
    return line.command == Command::Passwd ? SetPassword(line.settings) : Serve(line.settings);
  } catch (const std::exception& e) {
    std::cerr << "pebblewick-reports: " << e.what() << "\n";
    return 1;
  }
}
