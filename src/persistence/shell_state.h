// The shell state: every named field of the application, its type, default and how it is saved.
// Game code uses the typed members; the play runner and the save object reach the same fields by
// name (`get`, `set`), including the numbered families composed from a level number.
#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "runtime/result.h"
#include "runtime/value.h"

namespace quorlin {

enum class FieldType { Boolean, Int, Uint, Number, String, Array, Object, Any };

const char* fieldTypeName(FieldType t);

// How a field travels through the main save object.
struct FieldFlag {
  static constexpr unsigned Const = 1u << 0;        // constant or price, never saved
  static constexpr unsigned RunTime = 1u << 1;      // lives for one run, never saved
  static constexpr unsigned Saved = 1u << 2;        // stored under its name and restored
  static constexpr unsigned StoredOnly = 1u << 3;   // stored and restored, but nothing reads it
  static constexpr unsigned NotRestored = 1u << 4;  // stored, never read back
  static constexpr unsigned Legacy = 1u << 5;       // restored from saves of earlier releases, never stored
  static constexpr unsigned Device = 1u << 6;       // restored only on the shell frames that allow it
  static constexpr unsigned RestoreAlways = 1u << 7;  // a missing key at restore gives false
  static constexpr unsigned StoredAsCopy = 1u << 8;   // stored as a copy of the list, not the list
  static constexpr unsigned KeyTcoin = 1u << 9;       // saved under the key `tcoin`

  static constexpr unsigned Storable = Saved | StoredOnly | NotRestored;
  static constexpr unsigned Restorable = Saved | StoredOnly | Legacy;
};

struct FieldInfo {
  std::string_view name;
  FieldType type;
  unsigned flags;

  // The key in the main save object (the field's own name, or `tcoin` for `totalCoins`).
  std::string_view key() const { return (flags & FieldFlag::KeyTcoin) ? "tcoin" : name; }
  bool storable() const { return (flags & FieldFlag::Storable) != 0; }
  bool restorable() const { return (flags & FieldFlag::Restorable) != 0; }
};

// A numbered family: names prefix + n [+ middle + k] + suffix, e.g. "Level" 3 "star" 2.
struct FamilyInfo {
  std::string_view prefix;
  std::string_view middle;  // empty for one-number families
  std::string_view suffix;
  FieldType type;
  unsigned flags;
  int first, last, step;  // the first number
  int kFirst, kLast;      // the second number (0, 0 when there is none)

  bool storable() const { return (flags & FieldFlag::Storable) != 0; }
  bool restorable() const { return (flags & FieldFlag::Restorable) != 0; }
  constexpr bool hasSecond() const { return !middle.empty(); }
  std::string compose(int n, int k = 0) const;
};

// A field resolved from a name: a plain field, or a family member with its numbers.
struct FieldRef {
  const FieldInfo* field = nullptr;
  const FamilyInfo* family = nullptr;
  int n = 0, k = 0;

  FieldType type() const { return field ? field->type : family->type; }
  unsigned flags() const { return field ? field->flags : family->flags; }
};

// What a walkthrough request charges in videos, and what the HUD's walkthrough button shows (the
// field `REQUIRED_WALKTHROUGH_COINS` is set to it at each request; its declared 10 is never charged).
inline constexpr int kWalkthroughCharge = 15;

class ShellState {
 public:
  static constexpr int kLevels = 50;

#define QUORLIN_FIELD_CPP_Boolean bool
#define QUORLIN_FIELD_CPP_Int std::int32_t
#define QUORLIN_FIELD_CPP_Uint std::uint32_t
#define QUORLIN_FIELD_CPP_Number double
#define QUORLIN_FIELD_CPP_String std::string
#define QUORLIN_FIELD_CPP_Array ArrayPtr
#define QUORLIN_FIELD_CPP_Object ObjectPtr
#define QUORLIN_FIELD_CPP_Any Value
#define X(type, name, def, flags) QUORLIN_FIELD_CPP_##type name{};
#include "persistence/shell_fields.h"
#undef X

  // Numbered families, indexed by their numbers (index 0 unused unless stated).
  std::array<std::int32_t, kLevels + 1> L{};                      // L<n>
  std::array<std::array<bool, 4>, kLevels + 1> Levelstar{};       // Level<n>star<k>
  std::array<bool, kLevels + 1> levelfinish{};                    // levelfinish<n>
  std::array<bool, kLevels + 1> dynamicgame{};                    // dynamicgame<n>
  std::array<bool, 8> hcount{};                                   // hcount<k>, k 1..7
  std::array<bool, 14> Hpsuccess{};                               // Hp<k>success, k odd 1..13
  std::array<ObjectPtr, kLevels + 1> Game{};  // Game<n>; null while absent; Game0 for level 0

  ShellState() { declareDefaults(); }

  // Gives every field its default, in one step (the declaration frame).
  void declareDefaults();

  // The whole catalogue.
  static std::span<const FieldInfo> fields();
  static std::span<const FamilyInfo> families();
  // Resolves a plain or composed name; nullopt when no field has that name.
  static std::optional<FieldRef> resolve(std::string_view name);

  // A field's current value by name; nullopt for an unknown name. An absent record is undefined.
  std::optional<Value> get(std::string_view name) const;
  Value get(const FieldRef& ref) const;
  // Sets a field by name with the field's conversion: int and uint cut, Boolean by truth, Number
  // by numeric value, String by text form; lists and objects must be given as such (by reference).
  // An error for an unknown name (not found) or a value the field cannot take (bad input).
  Status set(std::string_view name, const Value& v);
  Status set(const FieldRef& ref, const Value& v);

  // The level save record `Game<n>` (0..50); null when absent or out of range.
  ObjectPtr record(int n) const;
  void setRecord(int n, ObjectPtr rec);

  // Keys of the numbered families.
  static std::string keyL(int n) { return "L" + std::to_string(n); }
  static std::string keyGame(int n) { return "Game" + std::to_string(n); }
};

inline constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// The numbered families, in the order of the catalogue's family table.
enum class FieldFamily { L, LevelStar, Levelfinish, Dynamicgame, Hcount, Hp, Game };

// The catalogue as data, readable while compiling: a saved field named in code is looked up in
// it then (SavedField, saved_field.h). ShellState::fields() and families() are these tables.
namespace catalogue {

using F = FieldFlag;

inline constexpr FieldInfo kFields[] = {
#define X(type, name, def, flags) FieldInfo{#name, FieldType::type, flags},
#include "persistence/shell_fields.h"
#undef X
};

inline constexpr FamilyInfo kFamilies[] = {
    {"L", "", "", FieldType::Int, F::Saved, 1, ShellState::kLevels, 1, 0, 0},
    {"Level", "star", "", FieldType::Boolean, F::Saved, 1, ShellState::kLevels, 1, 1, 3},
    {"levelfinish", "", "", FieldType::Boolean, F::Saved, 1, ShellState::kLevels, 1, 0, 0},
    {"dynamicgame", "", "", FieldType::Boolean, F::StoredOnly, 1, ShellState::kLevels, 1, 0, 0},
    {"hcount", "", "", FieldType::Boolean, F::Saved, 1, 7, 1, 0, 0},
    {"Hp", "", "success", FieldType::Boolean, F::Saved, 1, 13, 2, 0, 0},
    // Records: stored (emptied) at completion, carried by the bucket files, never restored from
    // the main save object. Game0 exists because level number 0 routes to the first bucket.
    {"Game", "", "", FieldType::Object, F::NotRestored, 0, ShellState::kLevels, 1, 0, 0},
};

constexpr const FamilyInfo& family(FieldFamily f) { return kFamilies[static_cast<int>(f)]; }

// Whether n (and k) number a member of the family.
constexpr bool inFamily(const FamilyInfo& fam, int n, int k) {
  if (n < fam.first || n > fam.last || (n - fam.first) % fam.step != 0) return false;
  return fam.hasSecond() ? k >= fam.kFirst && k <= fam.kLast : k == 0;
}

// Reads a decimal number written as the language prints it (no sign, no leading zero).
constexpr bool readNumber(std::string_view& rest, int& out) {
  std::size_t len = 0;
  while (len < rest.size() && rest[len] >= '0' && rest[len] <= '9') ++len;
  if (len == 0 || len > 4 || (len > 1 && rest[0] == '0')) return false;
  out = 0;
  for (std::size_t i = 0; i < len; ++i) out = out * 10 + (rest[i] - '0');
  rest.remove_prefix(len);
  return true;
}

// A member of the family by its composed name ("Level3star2"), with its numbers.
constexpr bool matchFamily(const FamilyInfo& fam, std::string_view name, int& n, int& k) {
  if (!name.starts_with(fam.prefix)) return false;
  std::string_view rest = name.substr(fam.prefix.size());
  if (!readNumber(rest, n)) return false;
  k = 0;
  if (fam.hasSecond()) {
    if (!rest.starts_with(fam.middle)) return false;
    rest.remove_prefix(fam.middle.size());
    if (!readNumber(rest, k)) return false;
  }
  return rest == fam.suffix && inFamily(fam, n, k);
}

// Where a name stands in the catalogue: a plain field's index, else a family's index with the
// member's numbers; both -1 when no field has that name. A linear search, for names known while
// compiling (ShellState::resolve is the quick one). Indices rather than pointers: a sanitizer
// build cannot compare pointers into the tables while compiling.
struct Place {
  int field = -1, family = -1, n = 0, k = 0;
};
constexpr Place place(std::string_view name) {
  for (std::size_t i = 0; i < std::size(kFields); ++i)
    if (kFields[i].name == name) return {static_cast<int>(i), -1, 0, 0};
  for (std::size_t i = 0; i < std::size(kFamilies); ++i) {
    int n = 0, k = 0;
    if (matchFamily(kFamilies[i], name, n, k)) return {-1, static_cast<int>(i), n, k};
  }
  return {};
}

}  // namespace catalogue

}  // namespace quorlin
