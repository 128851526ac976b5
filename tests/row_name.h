#pragma once
// Names each row of a value-parameterised test after the row's own ASCII
// `name`, so that every row is reported, and can be run, on its own.
#include <gtest/gtest.h>
#include <string>

namespace testing_rows {

struct ByName {
    template <typename Row>
    std::string operator()(const ::testing::TestParamInfo<Row>& info) const {
        return info.param.name;
    }
};

}  // namespace testing_rows
