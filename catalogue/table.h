// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <span>
#include <string_view>

namespace catalogue::detail {

struct CategoryRow {
    std::u16string_view key;
    std::u16string_view caption;
};

struct TopicRow {
    std::u16string_view key;
    std::u16string_view caption;
    std::u16string_view category;
    // Names of the built-in texts shown for the topic, joined by CR LF when there are several.
    std::array<std::u16string_view, 3> texts;
};

extern const std::span<const CategoryRow> categoryRows;
extern const std::span<const TopicRow> topicRows;

} // namespace catalogue::detail
