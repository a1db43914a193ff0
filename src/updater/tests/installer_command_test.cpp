/*
 * Compares the commands built for Debian packages and AppImages field by field, and the parameter
 * text built for the Windows installers character by character. Linux arguments stay a list, so
 * spaces and quotes in them pass unchanged. Windows parameters form one string, so the two
 * escaping functions get tables of their own, and the last test checks their results joined into
 * whole parameter strings.
 */
#include "updater/installer_command.h"

#include <gtest/gtest.h>

namespace qmh::updater {
namespace {

// In each case the working folder is the one that holds the package. Without root, `pkexec`
// becomes the program and `dpkg` moves to the front of its arguments.
TEST(InstallerCommand, LinuxPackagesGoToTheirInstaller) {
  struct Case {
    const char* what;
    seams::InstallerCommand command;
    seams::InstallerCommand expected;
  };
  const Case cases[] = {
      {"deb as root", debian_package_command("/run/qmh/QMH-0.6.0-updater-aB3xY9/QMH-0.6.0-installer.deb", true),
       {"dpkg", {"-i", "/run/qmh/QMH-0.6.0-updater-aB3xY9/QMH-0.6.0-installer.deb"}, "/run/qmh/QMH-0.6.0-updater-aB3xY9"}},
      {"deb as a user", debian_package_command("/run/qmh/d/p.deb", false),
       {"pkexec", {"dpkg", "-i", "/run/qmh/d/p.deb"}, "/run/qmh/d"}},
      {"a path with spaces and quotes stays one argument", debian_package_command("/tmp/a b/\"p\".deb", true),
       {"dpkg", {"-i", "/tmp/a b/\"p\".deb"}, "/tmp/a b"}},
      {"AppImage with the program's own arguments",
       app_image_command("/run/qmh/d/QMH-0.6.0-installer.AppImage", {"--flag", "a b", ""}),
       {"/run/qmh/d/QMH-0.6.0-installer.AppImage", {"--flag", "a b", ""}, "/run/qmh/d"}},
      {"AppImage without arguments", app_image_command("/run/qmh/d/x.AppImage", {}), {"/run/qmh/d/x.AppImage", {}, "/run/qmh/d"}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.command.program, c.expected.program) << c.what;
    EXPECT_EQ(c.command.arguments, c.expected.arguments) << c.what;
    EXPECT_EQ(c.command.working_directory, c.expected.working_directory) << c.what;
  }
}

// Quotes go around an argument that is empty, holds a space or tab, or starts with a slash.
// Backslashes are doubled where a quote follows, including the closing one: `C:\dir with space\`
// ends in `\\"`, since a single backslash would escape that quote. In `a\"b` the one backslash
// becomes two and the quote brings a third.
TEST(InstallerCommand, NsisEscaping) {
  struct Case {
    const char* argument;
    const char* escaped;
  };
  const Case cases[] = {
      {"", R"("")"},
      {"plain", "plain"},
      {"a b", R"("a b")"},
      {"tab\there", "\"tab\there\""},
      {"/flag", R"("/flag")"},
      {R"(C:\dir)", R"(C:\dir)"},
      {R"(C:\dir with space\)", R"("C:\dir with space\\")"},
      {R"(say "hi")", R"("say \"hi\"")"},
      {R"(a\"b)", R"(a\\\"b)"},
      {R"(quote"only)", R"(quote\"only)"},
      {R"(end\\)", R"(end\\)"},
  };
  for (const auto& c : cases) EXPECT_EQ(escape_nsis_argument(c.argument), c.escaped) << c.argument;
}

// The result lands inside the quoted LAUNCHAPPARGS value, where a literal quote is written twice:
// wrapping quotes become `""` and a quote within the argument `""""`. After a leading dash the
// wrapping starts behind the first `=`, so `-k=a=b c` keeps `-k=` outside, while `k=v w` is
// wrapped whole.
TEST(InstallerCommand, MsiEscaping) {
  struct Case {
    const char* argument;
    const char* escaped;
  };
  const Case cases[] = {
      {"", R"("""")"},
      {"plain", "plain"},
      {"-k=v", "-k=v"},
      {"a b", R"(""a b"")"},
      {R"(say "hi")", R"(""say """"hi"""""")"},
      {"-k=v w", R"(-k=""v w"")"},
      {"-k=a=b c", R"(-k=""a=b c"")"},
      {R"(--path=C:\a b)", R"(--path=""C:\a b"")"},
      {"k=v w", R"(""k=v w"")"},
  };
  for (const auto& c : cases) EXPECT_EQ(escape_msi_argument(c.argument), c.escaped) << c.argument;
}

TEST(InstallerCommand, WindowsParameterTexts) {
  struct Case {
    std::string parameters;
    const char* expected;
  };
  // The installer's own options go in unescaped: at the end for NSIS, where `/D=C:\Apps` would
  // gain quotes if treated as a program argument, and before AUTOLAUNCHAPP for MSI.
  const Case cases[] = {
      {nsis_parameters(InstallMode::passive, {}, {}), "/P /R /UPDATE /ARGS"},
      {nsis_parameters(InstallMode::quiet, {"a b", R"(C:\x y\)"}, {"/D=C:\\Apps"}),
       R"(/S /R /UPDATE /ARGS "a b" "C:\x y\\" /D=C:\Apps)"},
      {nsis_parameters(InstallMode::basic_ui, {""}, {}), R"(/UPDATE /ARGS "")"},
      {msi_parameters(R"(C:\Temp\QMH-0.6.0-installer.msi)", InstallMode::passive, {}, {}),
       R"(/i C:\Temp\QMH-0.6.0-installer.msi /passive /promptrestart AUTOLAUNCHAPP=True LAUNCHAPPARGS="")"},
      {msi_parameters("p.msi", InstallMode::quiet, {"a b", ""}, {"X=1"}),
       R"(/i p.msi /quiet /promptrestart X=1 AUTOLAUNCHAPP=True LAUNCHAPPARGS="""a b"" """"")"},
      {msi_parameters("p.msi", InstallMode::basic_ui, {"-k=v w"}, {}),
       R"(/i p.msi /qb+ /promptrestart AUTOLAUNCHAPP=True LAUNCHAPPARGS="-k=""v w""")"},
      {msiexec_program(std::string(R"(C:\Windows)")), R"(C:\Windows\System32\msiexec.exe)"},
      {msiexec_program(std::nullopt), "msiexec.exe"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.parameters, c.expected);
}

}  // namespace
}  // namespace qmh::updater
