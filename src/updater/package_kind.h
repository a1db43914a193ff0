#pragma once
// What kind of update package a verified download is, from its first bytes.
#include <string_view>

namespace qmh::updater {

enum class PackageKind { zip, nsis, msi, deb, app_image, unknown };

// In this order: a ZIP archive ("PK" 3 4 / 5 6 / 7 8, or "PK00PK" 3 4), an
// NSIS installer ("MZ"), an MSI package (the compound-file signature), a
// Debian package (an ar archive whose first member is "debian-binary") and
// an AppImage (ELF with "AI" 2 at offset 8).
PackageKind recognise_package(std::string_view bytes);

}  // namespace qmh::updater
