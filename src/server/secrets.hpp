#pragma once

#include <string>
#include <string_view>

/// The server's few uses of cryptography, all from OpenSSL.
namespace dm::server::secrets {

/// `bytes` random bytes as hexadecimal digits.
std::string RandomHex(size_t bytes);
std::string Sha256Hex(std::string_view bytes);
std::string HmacHex(std::string_view key, std::string_view message);
/// Takes as long whatever the texts hold, so that a guess learns nothing from the time.
bool SameSecret(std::string_view a, std::string_view b);

/// A slow hash (scrypt) of a password with its salt: what the server keeps instead of the password.
std::string HashPassword(std::string_view password, std::string_view salt);

}  // namespace dm::server::secrets
