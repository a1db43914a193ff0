// Runs a host test against a fresh update host that offers version 0.6.0
// of a signed package for this platform. In the command's arguments
// "@ENDPOINT@" becomes the manifest address, "@PUBKEY@" the Base64 of the
// test key pair's public key and "@SIZE@" the package's size in bytes.
//
//   qmh_updater_host_flow [--expect-install] -- command [arguments...]
//
// With --expect-install the command must exit 0 after the test host's
// recording installer launch printed "installer-launch <json>" for dpkg with
// a file holding exactly the package; otherwise the command's exit status
// is the verdict.
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "support/minisign_tool.h"
#include "support/scratch_folder.h"
#include "support/update_host_process.h"

using namespace qmh::updater::testing;

namespace {

constexpr std::string_view kLaunchLine = "installer-launch ";

std::string make_package() {
  // An ar archive whose first member is debian-binary, large enough to
  // arrive in several pieces.
  std::string package = "!<arch>\ndebian-binary   0           0     0     100644  4         `\n2.0\n";
  for (std::size_t i = 0; package.size() < 300 * 1024; ++i) package += static_cast<char>(i * 7 % 251);
  return package;
}

// Runs the command with its output copied to ours; the exit status and
// everything it wrote.
int run_command(std::vector<std::string> arguments, std::string& output) {
  std::vector<char*> argv;
  for (auto& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  int out[2];
  if (pipe(out) != 0) return 1;
  const pid_t child = fork();
  if (child == 0) {
    dup2(out[1], STDOUT_FILENO);
    close(out[0]);
    close(out[1]);
    execvp(argv[0], argv.data());
    std::perror("exec");
    _exit(127);
  }
  close(out[1]);
  char buffer[4096];
  ssize_t n;
  while ((n = read(out[0], buffer, sizeof buffer)) > 0) {
    output.append(buffer, static_cast<std::size_t>(n));
    fwrite(buffer, 1, static_cast<std::size_t>(n), stdout);
  }
  close(out[0]);
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
}

// The verdict on a run that should have handed the package to dpkg.
int check_install(int status, const std::string& output, const std::string& package) {
  if (status != 0) return std::fprintf(stderr, "the host exited with %d, not 0\n", status), 1;
  if (output.find("host-test ") != std::string::npos) {
    return std::fprintf(stderr, "the page reported instead of the host ending after the installer started\n"), 1;
  }
  const auto at = output.find(kLaunchLine);
  if (at == std::string::npos) return std::fprintf(stderr, "no installer was launched\n"), 1;
  const auto end = output.find('\n', at);
  const auto launch = nlohmann::json::parse(output.substr(at + kLaunchLine.size(), end - at - kLaunchLine.size()));
  const auto arguments = launch.at("arguments").get<std::vector<std::string>>();
  if (launch.at("program") != "dpkg" || arguments.size() != 2 || arguments[0] != "-i") {
    return std::fprintf(stderr, "unexpected installer command %s\n", launch.dump().c_str()), 1;
  }
  if (read_whole_file(arguments[1]) != package) {
    return std::fprintf(stderr, "%s does not hold the package\n", arguments[1].c_str()), 1;
  }
  std::printf("installer started with the verified package %s\n", arguments[1].c_str());
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  bool expect_install = false;
  int first = 1;
  for (; first < argc && std::string(argv[first]) != "--"; ++first) {
    if (std::string(argv[first]) == "--expect-install") expect_install = true;
  }
  if (++first >= argc) {
    std::fprintf(stderr, "usage: %s [--expect-install] -- command [arguments...]\n", argv[0]);
    return 2;
  }
  ScratchFolder scratch;
  const auto keys = make_minisign_key_pair(scratch.path(), "publisher");
  const std::string package = make_package();
  const auto package_file = scratch.write("root/packages/qmh_0.6.0_amd64.deb", package);
  const std::string signature = sign_with_minisign(keys, package_file);
  UpdateHostProcess host(scratch.path() / "root");
  // Written in this member order, which the page sees again in rawJson.
  const nlohmann::ordered_json manifest = {
      {"version", "0.6.0"},
      {"notes", "Faster start"},
      {"pub_date", "2024-05-01T10:00:00Z"},
      {"required", true},
      {"platforms", {{"linux-x86_64", {{"url", host.origin() + "/packages/qmh_0.6.0_amd64.deb"}, {"signature", signature}}}}}};
  scratch.write("root/updates/latest.json", manifest.dump());

  const std::pair<std::string, std::string> values[] = {
      {"@ENDPOINT@", host.origin() + "/updates/latest.json"},
      {"@PUBKEY@", keys.pubkey()},
      {"@SIZE@", std::to_string(package.size())}};
  std::vector<std::string> command;
  for (int i = first; i < argc; ++i) {
    std::string argument = argv[i];
    for (const auto& [name, value] : values) {
      for (auto at = argument.find(name); at != std::string::npos; at = argument.find(name, at + value.size())) {
        argument.replace(at, name.size(), value);
      }
    }
    command.push_back(std::move(argument));
  }
  std::string output;
  const int status = run_command(command, output);
  return expect_install ? check_install(status, output, package) : status;
}
