#pragma once
// The sample waivers' on-screen signatures: the signer's name in a script
// font, as an SVG picture in a data URL.
#include <string>

namespace qmh::service {

std::string script_signature_image(const std::string& name);

}  // namespace qmh::service
