#include "server/refusal.hpp"

#include "base/log.hpp"
#include "server/postgres.hpp"

namespace dm::server {
namespace {

namespace wire = cloud::wire;
using Code = wire::Failure::Code;

}  // namespace

wire::Failure FailureOf(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const Refusal& refusal) {
        return {refusal.code, refusal.what()};
    } catch (const wire::WireError& malformed) {
        return {Code::Invalid, malformed.what()};
    } catch (const std::invalid_argument& invalid) {
        return {Code::Invalid, invalid.what()};
    } catch (const DatabaseError& failure) {
        // Data that the database will not take (class 22), or a name too long for its index, is the request's fault:
        // asking again would not help.
        if (failure.state.starts_with("22") || failure.state == "54000")
            return {Code::Invalid, "The request holds a name or a value that the cloud cannot keep"};
        LogWarning("A request failed in the database: {}", failure.what());
        return {Code::Unavailable, "The cloud's database is unavailable; try again"};
    } catch (const std::exception& failure) {
        LogError("A request failed: {}", failure.what());
        return {Code::Unavailable, "The cloud failed to carry out the request"};
    }
}

}  // namespace dm::server
