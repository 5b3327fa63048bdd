/*
 * Runs http transfers on one curl multi handle that is stepped from Update, so downloads share a
 * thread without blocking it. Send waits for Reach, checks the address and puts a Transfer into
 * transfers_, then awaits its promise. Update lets curl move bytes, reports progress, and finishes
 * and erases what curl calls done. Results and progress are handed to MainThread::Post, not run
 * inside the loops over transfers_.
 */
#include "services/web/curl_web.hpp"

#include <curl/curl.h>

#include "base/clock.hpp"
#include "base/main_thread.hpp"
#include "base/strings.hpp"
#include "services/later.hpp"

namespace dm {

class CurlWeb::Transfer {
public:
    Transfer(CURLM* multi, WebRequest request) : multi_(multi), request_(std::move(request)) {
        const long timeout = request_.timeoutSeconds;
        curl_easy_setopt(easy, CURLOPT_URL, request_.url.c_str());
        curl_easy_setopt(easy, CURLOPT_NOBODY, long{request_.method == WebRequest::Method::Head});
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_NOPROXY, "localhost,127.0.0.1");
        // There is no limit on the whole transfer. With a timeout of 15, it fails after 15 s
        // without a connection or 15 s below 1 byte per second, while a slow but steady download
        // goes on.
        curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, timeout);
        curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
        curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, timeout);
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, Receive);
        // Curl keeps this raw pointer, so a Transfer must not move; transfers_ therefore holds it
        // by unique_ptr.
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
        curl_multi_add_handle(multi_, easy);
    }
    ~Transfer() {
        // Curl wants a handle taken out of its multi handle before it is cleaned up.
        curl_multi_remove_handle(multi_, easy);
        curl_easy_cleanup(easy);
    }

    void ReportProgress() {
        curl_off_t total = 0;
        curl_easy_getinfo(easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total);
        if (!request_.onProgress || total <= 0 ||
            std::exchange(reported_, response_.body.size()) == response_.body.size())
            return;
        MainThread::Post([report = request_.onProgress, share = std::min(1.f, static_cast<float>(reported_) / total)] {
            report(share);
        });
    }

    void Finish(CURLcode result) {
        long status = 0;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        response_.status = static_cast<int>(status);
        // The -1 asks for the last request's headers, so those of redirections are left out. Of a
        // repeated name, the last value stays.
        for (curl_header* header = nullptr; (header = curl_easy_nextheader(easy, CURLH_HEADER, -1, header));) {
            response_.headers[ToLower(header->name)] = header->value;
        }
        if (result == CURLE_WRITE_ERROR)
            response_.error = "The response is too large";
        else if (result != CURLE_OK)
            response_.error = curl_easy_strerror(result);
        else if (status >= 400)
            response_.error = fmt::format("HTTP {}", status);
        if (!response_.Succeeded()) response_.body.clear();
        // The lambda holds its own promise, as Update destroys this Transfer right after. The
        // response is moved away, so Finish may run once.
        MainThread::Post(
            [done = done, response = std::move(response_)]() mutable { done.Resolve(std::move(response)); });
    }

    CURL* const easy = curl_easy_init();
    const Promise<WebResponse> done;

private:
    static size_t Receive(char* bytes, size_t, size_t count, void* self) {
        Transfer& transfer = *static_cast<Transfer*>(self);
        // Taking fewer bytes than offered makes curl stop with CURLE_WRITE_ERROR, which Finish
        // words as too large. A body of exactly maxBytes still passes.
        if (transfer.response_.body.size() + count > transfer.request_.maxBytes) return 0;
        transfer.response_.body.append(bytes, count);
        return count;
    }

    CURLM* multi_;
    WebRequest request_;
    WebResponse response_;
    size_t reported_ = 0;
};

CurlWeb::CurlWeb() : multi_(curl_multi_init()) {}

CurlWeb::~CurlWeb() {
    // The transfers go first, since their destructors still use multi_.
    transfers_.clear();
    curl_multi_cleanup(multi_);
}

Task<WebResponse> CurlWeb::Send(WebRequest request) {
    const Task<> reached = Reach("web", "The server");
    // Awaiting Settled and then asking IsFaulted turns a failed Reach into a response with an
    // error text.
    co_await reached.Settled();
    if (reached.IsFaulted()) co_return WebResponse{.error = reached.ErrorText()};
    if (!IsWebAddress(request.url))
        co_return WebResponse{.error = "Not an http or https address: \"" + request.url + "\""};
    co_return co_await transfers_.emplace_back(std::make_unique<Transfer>(multi_, std::move(request)))->done.GetTask();
}

void CurlWeb::Update() {
    if (transfers_.empty()) return;
    // Virtual frames take no time, and would run the game's time-outs down before any server could answer.
    constexpr int FrameMilliseconds = 16;
    if (Clock::Get().IsVirtual()) curl_multi_poll(multi_, nullptr, 0, FrameMilliseconds, nullptr);

    int count = 0;
    curl_multi_perform(multi_, &count);
    for (const auto& transfer : transfers_) transfer->ReportProgress();
    while (const CURLMsg* message = curl_multi_info_read(multi_, &count)) {
        const auto finished = std::ranges::find(transfers_, message->easy_handle, &Transfer::easy);
        (*finished)->Finish(message->data.result);
        // Erasing removes the handle, which voids curl's message, so its result must be read
        // before this.
        transfers_.erase(finished);
    }
}

}  // namespace dm
