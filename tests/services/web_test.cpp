/*
 * Checks the web client against an HTTP server on loopback: what a good request brings back, and
 * which words explain a bad one. The fixture sets up a page, a redirect and a slow answer, and the
 * tests send requests to them through `Web::Get()`. A failure arrives in the response's `error`,
 * not as an exception.
 */
#include "services/web/web.hpp"

#include <gmock/gmock.h>

#include "support/loopback_server.hpp"
#include "support/services_test.hpp"

namespace dm {
namespace {

class WebTest : public ServicesTest {
protected:
    WebTest() {
        server.Get("/page", [this](const auto&, auto& response) {
            response.set_header("X-Mark", "here");
            response.set_content(page, "text/plain");
        });
        // Leads from HTTP to a file, which the client must refuse to follow.
        server.Get("/away", [](const auto&, auto& response) { response.set_redirect("file:///etc/passwd"); });
        // Four seconds outlast the one-second timeout of the request below, so the client gives up
        // first.
        server.Get("/silent", [](const auto&, auto&) { std::this_thread::sleep_for(std::chrono::seconds(4)); });
    }

    // Declared before `server`, so it is there before the handlers that read it and is destroyed
    // after the server.
    const std::string page = std::string(300'000, 'x');
    LoopbackServer server;
};

TEST_F(WebTest, GetsABodyWithProgressAndAHeadWithout) {
    float progress = 0;
    EXPECT_EQ(
        Await(Web::Get().Send({.url = server.Url("/page"), .onProgress = [&](float share) { progress = share; }})).body,
        page);
    EXPECT_EQ(progress, 1);

    WebResponse head = Await(Web::Get().Send({.url = server.Url("/page"), .method = WebRequest::Method::Head}));
    // Sent as `X-Mark` and found as `x-mark`, so callers can look headers up in lower case.
    EXPECT_EQ(head.headers["x-mark"], "here");
    EXPECT_EQ(head.body, "");
}

TEST_F(WebTest, SaysWhyItFailed) {
    // Each request goes with a part of its expected error. Nothing handles `/missing`, hence the
    // 404, and the page's 300,000 bytes exceed the limit of 1000.
    const std::pair<WebRequest, const char*> cases[] = {
        {{.url = ""}, "Not an http"},
        {{.url = "file:///etc/passwd"}, "Not an http"},
        {{.url = server.Url("/away")}, "protocol"},
        {{.url = server.Url("/missing")}, "HTTP 404"},
        {{.url = server.Url("/page"), .maxBytes = 1000}, "too large"},
        {{.url = server.Url("/silent"), .timeoutSeconds = 1}, "Timeout"},
    };
    for (const auto& [request, error] : cases) {
        const WebResponse response = Await(Web::Get().Send(request));
        EXPECT_THAT(response.error, testing::HasSubstr(error));
        EXPECT_EQ(response.body, "");
    }
}

}  // namespace
}  // namespace dm
