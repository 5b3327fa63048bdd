#pragma once

#include <string>

#include <gtest/gtest.h>

namespace dm {

/// Where the games or devices of a test meet: a cloud file, or a cloud server on loopback.
enum class Meeting { File, Server };

/// For a test that runs once on each: `INSTANTIATE_TEST_SUITE_P(, FooTest, BothMeetings, NameOfMeeting);`
inline const auto BothMeetings = testing::Values(Meeting::File, Meeting::Server);
inline std::string NameOfMeeting(const testing::TestParamInfo<Meeting>& info) {
    return info.param == Meeting::File ? "OnAFile" : "OnAServer";
}

}  // namespace dm
