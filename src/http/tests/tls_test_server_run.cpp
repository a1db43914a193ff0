// Runs a command while the TLS test server answers: every "@PORT@" in the
// command's arguments becomes the server's port. Exits with the command's
// exit status.
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "tls_test_server.h"

int main(int argc, char** argv) {
  int first = 1;
  if (first < argc && std::string(argv[first]) == "--") ++first;
  if (first >= argc) {
    std::fprintf(stderr, "usage: %s -- command [arguments...]\n", argv[0]);
    return 2;
  }
  qmh::testing::TlsTestServer server;
  const std::string port = std::to_string(server.port());
  std::vector<std::string> arguments;
  for (int i = first; i < argc; ++i) {
    std::string argument = argv[i];
    for (auto at = argument.find("@PORT@"); at != std::string::npos; at = argument.find("@PORT@", at)) {
      argument.replace(at, 6, port);
    }
    arguments.push_back(std::move(argument));
  }
  std::vector<char*> pointers;
  for (auto& argument : arguments) pointers.push_back(argument.data());
  pointers.push_back(nullptr);
  pid_t child = fork();
  if (child == 0) {
    execvp(pointers[0], pointers.data());
    std::perror("exec");
    _exit(127);
  }
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
}
