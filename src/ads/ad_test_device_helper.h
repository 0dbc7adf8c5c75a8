// The id under which the ad network recognises this device as a test device: the MD5 digest of the
// device's Android id, in lower-case hexadecimal.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace vantrel {

class AdTestDeviceHelper {
public:
    // Reads the device's Android id; a desktop build has none and reads an empty id.
    std::function<std::string()> m_AndroidId;

    // Logs the id in upper case and returns it in lower case.
    std::string GetDeviceId() const;
};

// 32 lower-case hexadecimal digits: the MD5 digest of the bytes.
std::string Md5Hex(std::string_view bytes);

}  // namespace vantrel
