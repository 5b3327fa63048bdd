#include "server/probes.hpp"

#include <cmath>
#include <map>
#include <set>

#include <fmt/core.h>

namespace dm::server::probes {
namespace {

using Test = CloudQuery::Filter::Test;

/// Beyond this, a document keeps no probes and every find reads it, so that no hostile array makes a write costly.
constexpr size_t MostProbes = 1000;
/// Longer texts, and texts of other bytes than printable ASCII, are probed by a hash.
constexpr size_t LongestPlainText = 64;

/// A hash that stays the same in every build, since probes are stored: FNV-1a of 64 bits.
uint64_t HashOf(const std::string& text) {
    uint64_t hash = 0xcbf29ce484222325;
    for (const char c : text) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 0x100000001b3;
    }
    return hash;
}

std::string TextProbe(const std::string& text) {
    const bool plain =
        text.size() <= LongestPlainText && std::ranges::all_of(text, [](char c) { return c >= 0x20 && c <= 0x7e; });
    return plain ? "s" + text : fmt::format("h{:016x}", HashOf(text));
}

/// The probe of a value that a find compares by equality: numbers by their value as a real number, as a find compares
/// a whole number with a real one; none for an array or a map, which no probe stands for.
std::optional<std::string> ProbeOf(const CloudValue& value) {
    if (value.IsNull()) return "0";
    if (const bool* flag = value.As<bool>()) return *flag ? "b1" : "b0";
    if (value.As<int64_t>() || value.As<double>()) {
        const double real = value.ToDouble();
        // A real number that is not finite is stored as null.
        if (value.As<double>() && !std::isfinite(real)) return "0";
        return fmt::format("n{}", real == 0 ? 0.0 : real);
    }
    if (const std::string* text = value.As<std::string>()) return TextProbe(*text);
    if (const DateTime* time = value.As<DateTime>()) return fmt::format("t{}", time->ticks);
    return std::nullopt;
}

/// The same probe of a value sought, but for a real number that is not finite, which no stored value equals.
std::optional<std::string> SoughtProbeOf(const CloudValue& value) {
    if (const double* real = value.As<double>(); real && !std::isfinite(*real)) return "n-";
    return ProbeOf(value);
}

/// Keys of the object: "=" and the field's name for its own value, "[" and the name for the items of its array.
std::string KeyOf(char kind, const std::string& field) {
    return kind + TextProbe(field);
}

/// Its keys and probes are printable ASCII.
std::string JsonOf(const std::map<std::string, std::set<std::string>>& probes) {
    const auto quoted = [](const std::string& text) {
        std::string out = "\"";
        for (const char c : text) {
            if (c == '"' || c == '\\') out += '\\';
            out += c;
        }
        return out + '"';
    };
    std::string json = "{";
    for (const auto& [key, values] : probes) {
        if (json.size() > 1) json += ',';
        json += quoted(key) + ":[";
        bool first = true;
        for (const std::string& value : values) {
            if (!std::exchange(first, false)) json += ',';
            json += quoted(value);
        }
        json += ']';
    }
    return json + '}';
}

}  // namespace

std::optional<std::string> Of(const CloudMap& fields) {
    std::map<std::string, std::set<std::string>> probes;
    size_t count = 0;
    for (const auto& [name, value] : fields) {
        if (const auto probe = ProbeOf(value)) {
            probes[KeyOf('=', name)].insert(*probe);
            ++count;
        }
        if (const CloudArray* items = value.As<CloudArray>()) {
            std::set<std::string>& held = probes[KeyOf('[', name)];
            for (const CloudValue& item : *items) {
                if (const auto probe = ProbeOf(item); probe && held.insert(*probe).second) ++count;
                if (count > MostProbes) return std::nullopt;
            }
        }
        if (count > MostProbes) return std::nullopt;
    }
    return JsonOf(probes);
}

std::optional<std::string> Sought(const CloudQuery& query) {
    std::map<std::string, std::set<std::string>> sought;
    for (const CloudQuery::Filter& filter : query.filters) {
        if (filter.test == Test::Greater) continue;
        if (const auto probe = SoughtProbeOf(filter.value))
            sought[KeyOf(filter.test == Test::Equal ? '=' : '[', filter.field)].insert(*probe);
    }
    if (sought.empty()) return std::nullopt;
    return JsonOf(sought);
}

}  // namespace dm::server::probes
