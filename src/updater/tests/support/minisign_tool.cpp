/*
 * Runs the minisign program as a child process to make keys and signatures, and returns the files
 * it writes as Base64 text. Both public operations go through one runner, which throws unless the
 * program exits with 0.
 */
#include "support/minisign_tool.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>
#include <vector>

#include "support/scratch_folder.h"

namespace qmh::updater::testing {
namespace {

void run_minisign(std::vector<std::string> arguments) {
  arguments.insert(arguments.begin(), QMH_MINISIGN);
  std::vector<char*> argv;
  // These pointers refer into the strings of `arguments`, so the vector must not change from here
  // until execv.
  for (auto& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  const pid_t child = fork();
  if (child == 0) {
    // With an empty standard input minisign cannot wait for an answer. Standard error stays
    // connected, so its messages still reach the test output.
    const int null = open("/dev/null", O_RDWR);
    dup2(null, STDIN_FILENO);
    dup2(null, STDOUT_FILENO);
    execv(argv[0], argv.data());
    // Reached when execv fails. `_exit` skips the exit handlers copied from the test process, and
    // the non-zero code makes the parent throw.
    _exit(127);
  }
  int status = 0;
  waitpid(child, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) throw std::runtime_error("minisign failed");
}

}  // namespace

std::string base64_of(std::string_view bytes) {
  static constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  // Each three bytes become four characters, with `=` for missing bytes: `AB` gives the group
  // 0x414200, whose six-bit parts 16, 20 and 8 are `QUI`, followed by one `=`.
  for (std::size_t i = 0; i < bytes.size(); i += 3) {
    std::uint32_t group = static_cast<unsigned char>(bytes[i]) << 16;
    if (i + 1 < bytes.size()) group |= static_cast<unsigned char>(bytes[i + 1]) << 8;
    if (i + 2 < bytes.size()) group |= static_cast<unsigned char>(bytes[i + 2]);
    out += kAlphabet[(group >> 18) & 63];
    out += kAlphabet[(group >> 12) & 63];
    out += i + 1 < bytes.size() ? kAlphabet[(group >> 6) & 63] : '=';
    out += i + 2 < bytes.size() ? kAlphabet[group & 63] : '=';
  }
  return out;
}

std::string MinisignKeyPair::pubkey() const { return base64_of(read_whole_file(public_key_file)); }

MinisignKeyPair make_minisign_key_pair(const std::filesystem::path& folder, const std::string& name) {
  MinisignKeyPair keys{folder / (name + ".pub"), folder / (name + ".key")};
  // `-W` makes a secret key without a password, so signing needs no prompt.
  run_minisign({"-G", "-W", "-p", keys.public_key_file.string(), "-s", keys.secret_key_file.string()});
  return keys;
}

std::string sign_with_minisign(const MinisignKeyPair& keys, const std::filesystem::path& file, bool legacy,
                               const std::string& trusted_comment) {
  const auto signature = file.string() + ".minisig";
  std::vector<std::string> arguments{"-S", "-s", keys.secret_key_file.string(), "-m", file.string(),
                                     "-x", signature, "-t", trusted_comment};
  if (legacy) arguments.push_back("-l");
  run_minisign(arguments);
  return base64_of(read_whole_file(signature));
}

}  // namespace qmh::updater::testing
