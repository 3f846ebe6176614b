// JSON text to and from values, as the cloud saved game carries the main save object.
#pragma once

#include <string>
#include <string_view>

#include "runtime/result.h"
#include "runtime/value.h"

namespace quorlin {

inline constexpr int kMaxJsonNesting = 64;

// UTF-8 JSON text, compact. NaN, infinities and undefined (array holes, a bare undefined) become
// null; object members whose value is undefined are left out; the named members of an array are
// left out, as the language's JSON writer does; objects of any class are written as plain
// objects. Texts that are not valid UTF-8 have their bad bytes replaced by U+FFFD. Fails on a
// value that contains itself, one nested deeper than kMaxJsonNesting, and one so widely shared
// that written out as a tree it would pass a few million nodes.
Result<std::string> valueToJson(const Value& value);

// One JSON value; anything else in the text (trailing data, a syntax error, invalid UTF-8,
// nesting deeper than kMaxJsonNesting) is an error. Objects become anonymous Objects (a
// repeated key keeps its last value), arrays dense Arrays, integers that fit 32 bits int, every
// other number Number.
Result<Value> jsonToValue(std::string_view text);

}  // namespace quorlin
