#pragma once

namespace ui {

class Value;

// What a property refuses beyond the kind of its values: the reason, or null when it takes
// `value`. A rule sees only values of the property's kind.
using ValueRule = const char* (*)(const Value& value);

// Rules several properties share.
namespace rules {

// A length (a double): finite, from 0 to 100000 device-independent pixels.
const char* Length(const Value& value);
// Four lengths around a box, each as Length takes it.
const char* Lengths(const Value& value);
// A position in a sequence (an int32): 0 or more.
const char* Index(const Value& value);
// How many places something covers (an int32): 1 or more.
const char* Count(const Value& value);
// A place on a range (a double): any number but NaN; an infinity stands for the end it points
// to, where the owner clamps it.
const char* Position(const Value& value);
// An end of a range (a double): a finite number.
const char* Bound(const Value& value);

}  // namespace rules
}  // namespace ui
