/*
 * Ends TLS in front of a plain server, with all connections served by coroutines on one background
 * thread. The constructor makes a fresh key and certificate, writes the certificate out, binds a
 * free port and starts the thread. `Accept` spawns a `Serve` for each client, which shakes hands,
 * connects to the server and then runs two `Pass` loops, one for each direction. The loops share
 * both sockets, and the first to end closes them for the other.
 */
#include "support/tls_front.hpp"

#include <fstream>
#include <thread>

#include <openssl/pem.h>
#include <openssl/x509v3.h>
#include <boost/asio.hpp>
#include <boost/asio/ssl.hpp>

namespace dm {
namespace {

namespace asio = boost::asio;
using tcp = asio::ip::tcp;
using asio::use_awaitable;

struct Certificate {
    std::string key, certificate;
};

// Lets `write` fill a memory BIO and copies the text out, since `data` points into a buffer that
// `BIO_free` releases.
std::string Pem(auto write) {
    BIO* bio = BIO_new(BIO_s_mem());
    write(bio);
    char* data = nullptr;
    const long length = BIO_get_mem_data(bio, &data);
    std::string text(data, length);
    BIO_free(bio);
    return text;
}

Certificate MakeCertificate() {
    EVP_PKEY* key = EVP_EC_gen("P-256");
    X509* x509 = X509_new();
    // X.509 versions count from zero: 2 means version 3, the one that has extensions.
    X509_set_version(x509, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(x509), 1);
    // A start 60 seconds in the past keeps the certificate valid for a peer whose clock runs
    // slightly behind. It expires an hour from now.
    X509_gmtime_adj(X509_getm_notBefore(x509), -60);
    X509_gmtime_adj(X509_getm_notAfter(x509), 3600);
    X509_set_pubkey(x509, key);
    X509_NAME* name = X509_get_subject_name(x509);
    X509_NAME_add_entry_by_txt(
        name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
    // Issuer and subject are the same name, as a self-signed certificate needs.
    X509_set_issuer_name(x509, name);
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    X509V3_set_ctx(&context, x509, x509, nullptr, nullptr, 0);
    // Clients match an IP address against the subject alternative name, and `CA:TRUE` lets the
    // certificate stand as its own root once a client trusts it.
    for (const auto& [nid, value] :
        {std::pair{NID_subject_alt_name, "IP:127.0.0.1"}, {NID_basic_constraints, "CA:TRUE"}}) {
        X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value);
        X509_add_ext(x509, extension, -1);
        X509_EXTENSION_free(extension);
    }
    // The signature covers the fields and extensions above, so it has to come after them.
    X509_sign(x509, key, EVP_sha256());
    Certificate made{Pem([&](BIO* bio) { PEM_write_bio_PrivateKey(bio, key, nullptr, nullptr, 0, nullptr, nullptr); }),
        Pem([&](BIO* bio) { PEM_write_bio_X509(bio, x509); })};
    X509_free(x509);
    EVP_PKEY_free(key);
    return made;
}

}  // namespace

class TlsFront::Worker {
public:
    Worker(uint16_t serverPort, const std::filesystem::path& certificateFile)
        : server_(asio::ip::make_address("127.0.0.1"), serverPort) {
        const Certificate made = MakeCertificate();
        std::ofstream(certificateFile) << made.certificate;
        tls_.use_certificate_chain(asio::buffer(made.certificate));
        tls_.use_private_key(asio::buffer(made.key), asio::ssl::context::pem);
        acceptor_.open(tcp::v4());
        acceptor_.bind({asio::ip::make_address("127.0.0.1"), 0});
        acceptor_.listen();
        // Spawned before the thread starts, because `run` returns at once when the context has no
        // work. The socket listens already, so a client that connects right after construction
        // waits in the backlog.
        asio::co_spawn(io_, Accept(), asio::detached);
        thread_ = std::thread([this] { io_.run(); });
    }
    // `stop` makes `run` return without waiting for open connections, and the join keeps the
    // members alive until the thread has left them.
    ~Worker() {
        io_.stop();
        thread_.join();
    }

    uint16_t Port() const { return acceptor_.local_endpoint().port(); }

private:
    asio::awaitable<void> Accept() {
        for (;;) {
            tcp::socket client = co_await acceptor_.async_accept(use_awaitable);
            asio::co_spawn(io_, Serve(std::move(client)), asio::detached);
        }
    }

    asio::awaitable<void> Serve(tcp::socket client) {
        // Both `Pass` coroutines use both sockets and either may finish last, hence the shared
        // ownership.
        auto secure = std::make_shared<asio::ssl::stream<tcp::socket>>(std::move(client), tls_);
        auto plain = std::make_shared<tcp::socket>(io_);
        try {
            co_await secure->async_handshake(asio::ssl::stream_base::server, use_awaitable);
            co_await plain->async_connect(server_, use_awaitable);
        } catch (const std::exception&) {
            co_return;
        }
        asio::co_spawn(io_, Pass(secure, plain), asio::detached);
        co_await Pass(plain, secure);
    }

    template <class From, class To>
    static asio::awaitable<void> Pass(std::shared_ptr<From> from, std::shared_ptr<To> to) {
        char buffer[16384];
        try {
            for (;;) {
                const size_t length = co_await from->async_read_some(asio::buffer(buffer), use_awaitable);
                co_await asio::async_write(*to, asio::buffer(buffer, length), use_awaitable);
            }
        } catch (const std::exception&) {
            // The end of a stream arrives here as an exception too. Closing both sockets fails the
            // other direction's pending operation, which ends its loop as well.
            boost::system::error_code ignored;
            to->lowest_layer().close(ignored);
            from->lowest_layer().close(ignored);
        }
    }

    // Declared before the acceptor, which is built on it and must be destroyed first.
    asio::io_context io_;
    asio::ssl::context tls_{asio::ssl::context::tls_server};
    tcp::acceptor acceptor_{io_};
    tcp::endpoint server_;
    std::thread thread_;
};

TlsFront::TlsFront(uint16_t serverPort, const std::filesystem::path& certificateFile)
    : worker_(std::make_unique<Worker>(serverPort, certificateFile)) {}

TlsFront::~TlsFront() = default;

uint16_t TlsFront::Port() const {
    return worker_->Port();
}

}  // namespace dm
