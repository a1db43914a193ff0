/*
 * Carries package bytes from recognition to a started installer. install_package settles the kind,
 * makes a fresh folder and lets place_installer either write the bytes as one file or unpack an
 * archive and pick an installer from it. The result names the file together with its own kind, and
 * that kind chooses the launch command. The first step that fails ends the run with its error.
 */
#include "updater/installation.h"

#include <algorithm>
#include <filesystem>

#include "updater/installer_command.h"
#include "updater/package_folder.h"
#include "updater/package_kind.h"
#include "updater/zip_archive.h"

namespace qmh::updater {
namespace {

constexpr const char* kAppImageExtension = ".AppImage";
constexpr const char* kDebianExtension = ".deb";

struct PlacedInstaller {
  PackageKind kind;
  std::filesystem::path path;
};

// The first top-level file, by name, that this platform can install.
Result<PlacedInstaller> installer_in_folder(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> files;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    if (entry.is_regular_file(error)) files.push_back(entry.path());
  }
  if (error) return fail(folder.string() + ": " + error.message());
  // Directory iteration has no defined order, so sorting makes the choice repeatable. The name
  // decides, not the kind: "a.AppImage" is taken before "b.deb".
  std::sort(files.begin(), files.end());
  for (const auto& file : files) {
    if (file.extension() == kDebianExtension) return PlacedInstaller{PackageKind::deb, file};
    if (file.extension() == kAppImageExtension) return PlacedInstaller{PackageKind::app_image, file};
  }
  return fail("binary for the current target not found in the archive");
}

Result<PlacedInstaller> place_installer(std::string_view bytes, PackageKind kind, const InstallInputs& inputs,
                                        const std::filesystem::path& folder) {
  if (kind == PackageKind::zip) {
    auto entries = read_zip_entries(bytes);
    if (!entries) return fail(entries.error());
    if (auto extracted = extract_entries(*entries, folder); !extracted) return fail(extracted.error());
    return installer_in_folder(folder);
  }
  // Product "App" at version "1.2.0" gives "App-1.2.0-installer.deb" for a Debian package.
  const auto path = folder / (inputs.product_name + "-" + inputs.version + "-installer" +
                              (kind == PackageKind::app_image ? kAppImageExtension : kDebianExtension));
  if (auto written = write_new_file(path, bytes, 0600); !written) return fail(written.error());
  return PlacedInstaller{kind, path};
}

}  // namespace

Status install_package(std::string_view bytes, const InstallInputs& inputs, seams::KnownFolders& folders,
                       seams::InstallerLaunch& installer) {
  const PackageKind kind = recognise_package(bytes);
  // Refused before the folder is made, so an unsupported kind leaves nothing on disk.
  if (kind != PackageKind::zip && kind != PackageKind::deb && kind != PackageKind::app_image) {
    return fail("invalid updater binary format");
  }
  auto temp = folders.temp_dir();
  if (!temp) return fail(temp.error());
  auto folder = make_package_folder(*temp, inputs.product_name, inputs.version);
  if (!folder) return fail(folder.error());
  auto placed = place_installer(bytes, kind, inputs, *folder);
  if (!placed) return fail(placed.error());
  // placed->kind is tested instead of kind, which is still zip when the AppImage came out of an
  // archive.
  if (placed->kind == PackageKind::app_image) {
    // An AppImage is the new program itself and is started as one.
    std::error_code error;
    // Both ways of placing the file create it with mode 0600, so it could not be executed without
    // this step.
    std::filesystem::permissions(placed->path, std::filesystem::perms::owner_all, error);
    if (error) return fail(placed->path.string() + ": " + error.message());
  }
  const auto command = placed->kind == PackageKind::deb ? debian_package_command(placed->path, inputs.as_root)
                                                         : app_image_command(placed->path, inputs.own_arguments);
  return installer.launch(command);
}

}  // namespace qmh::updater
