// AMF3, the binary format of the save files: one value per file, with the string, object and
// traits reference tables, so that shared lists and objects (and cycles) survive a round trip.
//
// Value mapping:
//   undefined, null, false, true      <-> the same kinds
//   integer (29-bit signed)            -> int; int and uint outside that range are written as double
//   double                            <-> Number (always written as double, NaN and infinities kept)
//   string                            <-> String (UTF-8 bytes as they stand)
//   array                             <-> Array: dense part, and the associative part as named
//                                          members (numeric keys stay named members)
//   object                            <-> Object: anonymous objects (className "") are written
//                                          with dynamic members; a typed object is written with
//                                          sealed traits listing all its members, in order
// The kinds a Value has no place for are kept as Objects with a reserved className, and written
// back as the same AMF3 kind:
//   "__amf3_date"           time: Number (milliseconds since 1970)
//   "__amf3_xmldoc"         text: String (legacy XML document)
//   "__amf3_xml"            text: String
//   "__amf3_bytes"          bytes: String (the raw bytes)
//   "__amf3_vector_int"     fixed: Boolean, items: Array of int
//   "__amf3_vector_uint"    fixed: Boolean, items: Array of uint
//   "__amf3_vector_double"  fixed: Boolean, items: Array of Number
//   "__amf3_vector_object"  type: String (element class name), fixed: Boolean, items: Array
//   "__amf3_dictionary"     weakKeys: Boolean, keys: Array, values: Array (same length)
// Members with an empty name are dropped: in AMF3 the empty name ends a member list.
// Externalizable objects (whose bytes only their class can read) are refused.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "runtime/result.h"
#include "runtime/value.h"

namespace quorlin {

// Lists, objects, vectors and dictionaries nest at most this deep, in both directions: the
// encoder refuses what the decoder would refuse, so a written file can always be read back.
inline constexpr int kMaxAmf3Nesting = 64;

// Fails on values nested deeper than kMaxAmf3Nesting, texts or counts too long for the
// format, and malformed reserved objects.
Result<std::vector<std::uint8_t>> encodeAmf3(const Value& value);

// The deepest nesting a reader may ask the decoder to take: deep enough that a file whose one
// entry was damaged into deep nesting still reads, and its reader can refuse that entry alone;
// shallow enough for the decoder's recursion on any thread's stack.
inline constexpr int kMaxAmf3ReadNesting = 256;

// Exactly one value; trailing bytes are an error, as is nesting deeper than `maxNesting` (at
// most kMaxAmf3ReadNesting). Never reads past the input, never allocates more than the input can
// justify (texts materialised through references are capped too).
Result<Value> decodeAmf3(std::span<const std::uint8_t> bytes, int maxNesting = kMaxAmf3Nesting);

}  // namespace quorlin
