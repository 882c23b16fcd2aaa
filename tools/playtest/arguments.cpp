/*
 * Cuts a line at white space into a queue and hands the words out from the left, so the order of
 * the calls is the grammar of the command. Reading a word removes it, even when a later check on
 * it fails; only looking at it leaves it there.
 */
#include "playtest/arguments.h"

#include <fmt/format.h>

#include <algorithm>
#include <sstream>

namespace zomilo {
namespace {

// A year.
constexpr float kLongestTime = 3e7f;

}  // namespace

void Require(bool holds, const std::string& otherwise) {
    if (!holds) throw Failure(otherwise);
}

Arguments::Arguments(const std::string& line) {
    std::istringstream stream(line);
    for (std::string word; stream >> word;) words_.push_back(word);
}

std::string Arguments::Word() {
    Require(!Empty(), "a word is missing");
    std::string word = std::move(words_.front());
    words_.pop_front();
    return word;
}

int Arguments::Choice(std::initializer_list<std::string_view> choices) {
    const std::string word = Word();
    const auto found = std::ranges::find(choices, word);
    Require(found != choices.end(), fmt::format("\"{}\" is none of {}", word, fmt::join(choices, ", ")));
    return int(found - choices.begin());
}

float Arguments::Seconds() {
    const auto seconds = Number<float>();
    // NaN fails these comparisons and infinity the upper one, though from_chars can read both.
    Require(seconds >= 0 && seconds <= kLongestTime, "that is no length of time");
    return seconds;
}

std::vector<std::string> Arguments::Rest() {
    std::vector<std::string> rest;
    while (!Empty()) rest.push_back(Word());
    return rest;
}

void Arguments::End() const {
    if (!Empty()) throw Failure(fmt::format("\"{}\" is one word too many", Peek()));
}

}  // namespace zomilo
