#pragma once
#include <stdexcept>

namespace ads {

// An operation of the ad module refused or failed ("Banner already loading!"). It travels through
// the tasks as their error; the callers at the top log it.
class AdError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace ads
