// What the save codec's reader and writer share: the AMF3 markers, the format's bounds, the
// class names that stand for the kinds a Value has no place for, and the failure thrown inside
// either of them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace quorlin::amf3 {

enum Marker : std::uint8_t {
  kUndefined = 0x00,
  kNull = 0x01,
  kFalse = 0x02,
  kTrue = 0x03,
  kInteger = 0x04,
  kDouble = 0x05,
  kString = 0x06,
  kXmlDoc = 0x07,
  kDate = 0x08,
  kArray = 0x09,
  kObject = 0x0A,
  kXml = 0x0B,
  kByteArray = 0x0C,
  kVectorInt = 0x0D,
  kVectorUint = 0x0E,
  kVectorDouble = 0x0F,
  kVectorObject = 0x10,
  kDictionary = 0x11,
};

inline constexpr std::uint32_t kU29Max = 0x1FFFFFFF;
inline constexpr std::int32_t kIntMin = -(1 << 28);
inline constexpr std::int32_t kIntMax = (1 << 28) - 1;
// Largest length or count that fits beside the reference flag in a U29.
inline constexpr std::uint32_t kMaxLength = kU29Max >> 1;
// Texts copied out of the string table by references, summed over one decode: references let a
// few bytes name a long text many times over.
inline constexpr std::size_t kMaxReferencedText = 16u << 20;

// Entries of the tables kept between calls beyond which their room is given back.
inline constexpr std::size_t kKeptRoom = 1u << 16;

inline constexpr std::string_view kReservedPrefix = "__amf3_";
inline constexpr std::string_view kDateClass = "__amf3_date";
inline constexpr std::string_view kXmlDocClass = "__amf3_xmldoc";
inline constexpr std::string_view kXmlClass = "__amf3_xml";
inline constexpr std::string_view kBytesClass = "__amf3_bytes";
inline constexpr std::string_view kVectorIntClass = "__amf3_vector_int";
inline constexpr std::string_view kVectorUintClass = "__amf3_vector_uint";
inline constexpr std::string_view kVectorDoubleClass = "__amf3_vector_double";
inline constexpr std::string_view kVectorObjectClass = "__amf3_vector_object";
inline constexpr std::string_view kDictionaryClass = "__amf3_dictionary";

// Thrown inside the codec, turned into an Error at its entry points.
struct Failure {
  std::string message;
};

}  // namespace quorlin::amf3
