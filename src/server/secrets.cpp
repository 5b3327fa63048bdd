/*
 * Wraps OpenSSL's random, digest, HMAC and scrypt calls in stateless functions that return their
 * bytes as hexadecimal text, or compare two secrets through their digests.
 */
#include "server/secrets.hpp"

#include <stdexcept>
#include <vector>

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include "base/strings.hpp"

namespace dm::server::secrets {
namespace {

const unsigned char* Bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

}  // namespace

std::string RandomHex(size_t bytes) {
    std::vector<unsigned char> random(bytes);
    // The buffer still holds zeros if the generator fails, so the failure throws rather than
    // passing them off as random.
    if (RAND_bytes(random.data(), static_cast<int>(bytes)) != 1) throw std::runtime_error("No random bytes to be had");
    return Hex(random);
}

std::string Sha256Hex(std::string_view bytes) {
    unsigned char digest[SHA256_DIGEST_LENGTH];
    SHA256(Bytes(bytes), bytes.size(), digest);
    return Hex(digest);
}

std::string HmacHex(std::string_view key, std::string_view message) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()), Bytes(message), message.size(), digest, &length);
    // The buffer fits the largest digest; only the `length` bytes written, 32 for SHA-256, are
    // turned to text.
    return Hex({digest, length});
}

bool SameSecret(std::string_view a, std::string_view b) {
    // Digests are equally long whatever the inputs, so the comparison below stays in bounds even
    // for "abc" against "abcdef".
    const std::string hashA = Sha256Hex(a), hashB = Sha256Hex(b);
    return CRYPTO_memcmp(hashA.data(), hashB.data(), hashA.size()) == 0;
}

std::string HashPassword(std::string_view password, std::string_view salt) {
    // About 50 ms and 16 MiB a hash.
    constexpr uint64_t Cost = 1 << 14, BlockSize = 8, Parallel = 1, MaxMemory = 64 << 20;
    unsigned char key[32];
    // Scrypt needs about 128 * 16384 * 8 bytes, 16 MiB, which must stay under `MaxMemory` or the
    // call fails. Changing the cost, block size or parallelism changes every hash, so stored ones
    // would no longer match.
    if (EVP_PBE_scrypt(password.data(), password.size(), Bytes(salt), salt.size(), Cost, BlockSize, Parallel, MaxMemory,
            key, sizeof key) != 1)
        throw std::runtime_error("The password could not be hashed");
    return Hex(key);
}

}  // namespace dm::server::secrets
