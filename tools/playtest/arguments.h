#pragma once

#include <charconv>
#include <deque>
#include <stdexcept>
#include <string>
#include <vector>

namespace zomilo {

// Why a command cannot be carried out.
struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

void Require(bool holds, const std::string& otherwise);

// The words of a command line or of a script's line, taken from the left. What is missing or wrong throws a Failure.
class Arguments {
  public:
    explicit Arguments(const std::string& line);
    Arguments(char** first, char** last) : words_(first, last) {}

    bool Empty() const { return words_.empty(); }
    const std::string& Peek() const { return words_.front(); }
    std::string Word();
    // The place of the next word among these.
    int Choice(std::initializer_list<std::string_view> choices);
    float Seconds();
    std::vector<std::string> Rest();
    // Nothing may be left.
    void End() const;

    template <class T>
    T Number() {
        return Parse<T>(Word());
    }
    template <class T>
    static T Parse(const std::string& word) {
        T number{};
        const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
        Require(error == std::errc{} && end == word.data() + word.size(), '"' + word + "\" is not a number");
        return number;
    }

  private:
    std::deque<std::string> words_;
};

}  // namespace zomilo
