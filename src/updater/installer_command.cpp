/*
 * Builds program names and argument texts; nothing is started here. The Debian and AppImage
 * functions return arguments as a list, which needs no quoting. The NSIS and MSI functions return
 * a single text, so they escape the host's own arguments first and join the parts with spaces,
 * while extra arguments go in unchanged.
 */
#include "updater/installer_command.h"

namespace qmh::updater {
namespace {

std::string join(const std::vector<std::string>& parts, std::string_view separator) {
  std::string out;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    if (i) out += separator;
    out += parts[i];
  }
  return out;
}

std::vector<std::string> nsis_flags(InstallMode mode) {
  switch (mode) {
    case InstallMode::passive: return {"/P", "/R"};
    case InstallMode::quiet: return {"/S", "/R"};
    case InstallMode::basic_ui: return {};
  }
  return {};
}

std::string msi_flag(InstallMode mode) {
  switch (mode) {
    case InstallMode::passive: return "/passive";
    case InstallMode::quiet: return "/quiet";
    case InstallMode::basic_ui: return "/qb+";
  }
  return {};
}

void replace_all(std::string& text, std::string_view from, std::string_view to) {
  // Continuing behind the inserted text is essential: escape_msi_argument replaces one quote by
  // four, and searching those again would never end.
  for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
}

}  // namespace

seams::InstallerCommand debian_package_command(const std::filesystem::path& package, bool as_root) {
  // For a normal user the program is pkexec, so dpkg itself moves to the front of the arguments;
  // as root dpkg is the program and the arguments start with -i.
  seams::InstallerCommand command{as_root ? "dpkg" : "pkexec", {}, package.parent_path()};
  if (!as_root) command.arguments.push_back("dpkg");
  command.arguments.insert(command.arguments.end(), {"-i", package.string()});
  return command;
}

seams::InstallerCommand app_image_command(const std::filesystem::path& image,
                                          const std::vector<std::string>& own_arguments) {
  return {image.string(), own_arguments, image.parent_path()};
}

std::string escape_nsis_argument(std::string_view argument) {
  // An empty argument must be enclosed, or it would vanish when the parts are joined by spaces.
  const bool enclose = argument.empty() || argument.find_first_of(" \t/") != std::string_view::npos;
  std::string out;
  std::size_t backslashes = 0;
  for (char c : argument) {
    if (c == '\\') {
      ++backslashes;
      continue;
    }
    // Backslashes right before a quote are doubled, and the quote escaped.
    out.append(c == '"' ? backslashes * 2 + 1 : backslashes, '\\');
    backslashes = 0;
    out += c;
  }
  out.append(enclose ? backslashes * 2 : backslashes, '\\');
  return enclose ? "\"" + out + "\"" : out;
}

std::string escape_msi_argument(std::string_view argument) {
  if (argument.empty()) return "\"\"\"\"";
  if (argument.find_first_of(" \"") == std::string_view::npos) return std::string(argument);
  std::string text(argument);
  replace_all(text, "\"", "\"\"\"\"");
  const auto equals = text.find('=');
  // An option keeps its name outside the quotes: --name=a b becomes --name=""a b"". The text is
  // not empty here, so front() is valid.
  if (text.front() == '-' && equals != std::string::npos) {
    return text.substr(0, equals) + "=\"\"" + text.substr(equals + 1) + "\"\"";
  }
  return "\"\"" + text + "\"\"";
}

std::string nsis_parameters(InstallMode mode, const std::vector<std::string>& own_arguments,
                            const std::vector<std::string>& extra_arguments) {
  std::vector<std::string> parameters = nsis_flags(mode);
  parameters.insert(parameters.end(), {"/UPDATE", "/ARGS"});
  for (const auto& argument : own_arguments) parameters.push_back(escape_nsis_argument(argument));
  parameters.insert(parameters.end(), extra_arguments.begin(), extra_arguments.end());
  return join(parameters, " ");
}

std::string msi_parameters(const std::string& installer_path, InstallMode mode,
                           const std::vector<std::string>& own_arguments,
                           const std::vector<std::string>& extra_arguments) {
  std::vector<std::string> parameters{"/i", installer_path, msi_flag(mode), "/promptrestart"};
  parameters.insert(parameters.end(), extra_arguments.begin(), extra_arguments.end());
  parameters.push_back("AUTOLAUNCHAPP=True");
  std::vector<std::string> escaped;
  for (const auto& argument : own_arguments) escaped.push_back(escape_msi_argument(argument));
  // The joined arguments sit inside one quoted property value, where a doubled quote stands for a
  // literal one; hence the doubled quotes from escape_msi_argument.
  parameters.push_back("LAUNCHAPPARGS=\"" + join(escaped, " ") + "\"");
  return join(parameters, " ");
}

std::string msiexec_program(const std::optional<std::string>& system_root) {
  return system_root ? *system_root + "\\System32\\msiexec.exe" : "msiexec.exe";
}

}  // namespace qmh::updater
