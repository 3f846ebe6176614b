/*
 * Reaches the typed members of ShellState by name. resolve() turns a name into a FieldRef,
 * slotOf() turns that into a pointer to the member, and a visit on the pointer's type picks the
 * toValue() or assign() overload that converts. The catalogue, the member table and the defaults
 * all expand shell_fields.h, so a plain field's index in one table is its index in the other.
 */
#include "persistence/shell_state.h"

#include <charconv>
#include <unordered_map>
#include <variant>

#include "persistence/nesting.h"

namespace quorlin {

namespace {

using F = FieldFlag;

// A new list on each call, so two fields given this default do not end up sharing one.
ArrayPtr emptyArray() { return std::make_shared<Array>(); }
ObjectPtr emptyObject() { return std::make_shared<Object>(); }

// A list indexed by level number: entry 0 is "" and holds no level, the others 0.
ArrayPtr levelList(std::size_t entries) {
  auto a = emptyArray();
  a->dense.assign(entries, Value(0));
  // Entry 0 is written without a check, so entries must be at least 1; 51 gives "" and then fifty
  // zeros.
  a->dense[0] = Value("");
  return a;
}

ArrayPtr stringList(std::initializer_list<const char*> items) {
  auto a = emptyArray();
  for (const char* s : items) a->push(Value(s));
  return a;
}

// The holders of the completion map and the main save object start as an object with an empty
// `data` member.
ObjectPtr objectWithData() {
  auto o = emptyObject();
  o->set("data", Value(emptyObject()));
  return o;
}

using catalogue::kFamilies;
using catalogue::kFields;

using Member = std::variant<bool ShellState::*, std::int32_t ShellState::*,
                            std::uint32_t ShellState::*, double ShellState::*,
                            std::string ShellState::*, ArrayPtr ShellState::*,
                            ObjectPtr ShellState::*, Value ShellState::*>;

// Expanded from the same list as kFields, so entry i is the member that kFields[i] describes;
// slotOf() depends on that.
const Member kMembers[] = {
#define X(type, name, def, flags) Member{&ShellState::name},
#include "persistence/shell_fields.h"
#undef X
};

static_assert(std::size(kFields) == std::size(kMembers));

// Where a field's value lives.
using Slot = std::variant<bool*, std::int32_t*, std::uint32_t*, double*, std::string*, ArrayPtr*,
                          ObjectPtr*, Value*>;

// The ref must point into the catalogue's own tables, since its index comes from subtracting
// pointers, and n and k must be in range, since they index the arrays unchecked. An empty
// FieldRef, such as the one SavedField holds for the completion map, must not get here.
Slot slotOf(ShellState& s, const FieldRef& ref) {
  if (ref.field) {
    const Member& m = kMembers[ref.field - kFields];
    return std::visit([&](auto member) -> Slot { return &(s.*member); }, m);
  }
  // The position in kFamilies is read as the enum value, so both must keep the same order:
  // "Level3star2" resolves to entry 1, LevelStar, and so to Levelstar[3][2].
  switch (static_cast<FieldFamily>(ref.family - kFamilies)) {
    case FieldFamily::L: return &s.L[ref.n];
    case FieldFamily::LevelStar: return &s.Levelstar[ref.n][ref.k];
    case FieldFamily::Levelfinish: return &s.levelfinish[ref.n];
    case FieldFamily::Dynamicgame: return &s.dynamicgame[ref.n];
    case FieldFamily::Hcount: return &s.hcount[ref.n];
    case FieldFamily::Hp: return &s.Hpsuccess[ref.n];
    case FieldFamily::Game: return &s.Game[ref.n];
  }
  // get() and set() dereference the slot without a check, so a family added to the table needs its
  // own case above.
  return static_cast<Value*>(nullptr);
}

Value toValue(bool b) { return Value(b); }
Value toValue(std::int32_t i) { return Value(static_cast<int>(i)); }
Value toValue(std::uint32_t u) { return Value(u); }
Value toValue(double d) { return Value(d); }
Value toValue(const std::string& s) { return Value(s); }
Value toValue(const ArrayPtr& a) { return a ? Value(a) : Value::null(); }
// An absent record reads as undefined; other unset objects as null.
Value toValue(const ObjectPtr& o) { return o ? Value(o) : Value::null(); }
Value toValue(const Value& v) { return v; }

Status assign(bool& out, const Value& v) {
  out = v.toBoolean();
  return {};
}
Status assign(std::int32_t& out, const Value& v) {
  out = v.toInt();
  return {};
}
Status assign(std::uint32_t& out, const Value& v) {
  out = v.toUint();
  return {};
}
Status assign(double& out, const Value& v) {
  out = v.toNumber();
  return {};
}
// A number or Boolean is taken by its text, so 3 becomes "3"; other kinds are refused before the
// field is touched, which leaves its old value in place.
Status assign(std::string& out, const Value& v) {
  if (!(v.isString() || v.isNumeric() || v.isBoolean()))
    return Error{std::string("takes a String, not ") + v.kindName()};
  out = v.toString();
  return {};
}
// The field then shares the caller's list, so a later change to its entries shows in both.
Status assign(ArrayPtr& out, const Value& v) {
  if (!v.isArray()) return Error{std::string("takes an Array, not ") + v.kindName()};
  out = v.asArray();
  return {};
}
Status assign(ObjectPtr& out, const Value& v) {
  // Only a plain object: keys stored into a dictionary or a dated object would not be saved.
  if (!isPlainObject(v))
    return Error{std::string("takes a plain Object, not ") +
                 (v.isObject() ? "one of class " + v.asObject()->className : v.kindName())};
  out = v.asObject();
  return {};
}
Status assign(Value& out, const Value& v) {
  if (v.isArray() || v.isObject())
    return Error{std::string("takes a plain value, not ") + v.kindName()};
  out = v;
  return {};
}

}  // namespace

const char* fieldTypeName(FieldType t) {
  switch (t) {
    case FieldType::Boolean: return "Boolean";
    case FieldType::Int: return "int";
    case FieldType::Uint: return "uint";
    case FieldType::Number: return "Number";
    case FieldType::String: return "String";
    case FieldType::Array: return "Array";
    case FieldType::Object: return "Object";
    case FieldType::Any: return "untyped";
  }
  return "?";
}

// Level with 3 and 2 gives "Level3star2", and Hp with 3 gives "Hp3success". The numbers are not
// checked, so one outside the range gives a name that matchFamily() refuses.
std::string FamilyInfo::compose(int n, int k) const {
  std::string name(prefix);
  name += std::to_string(n);
  if (hasSecond()) {
    name += middle;
    name += std::to_string(k);
  }
  name += suffix;
  return name;
}

// Each default expression is evaluated anew on every call, so a second call also gives the fields
// fresh lists and objects.
void ShellState::declareDefaults() {
#define X(type, name, def, flags) name = def;
#include "persistence/shell_fields.h"
#undef X
  // The other families start at false or null; this one starts at 1, unused index 0 included.
  L.fill(1);
  Levelstar = {};
  levelfinish = {};
  dynamicgame = {};
  hcount = {};
  Hpsuccess = {};
  Game.fill(nullptr);
}

std::span<const FieldInfo> ShellState::fields() { return kFields; }
std::span<const FamilyInfo> ShellState::families() { return kFamilies; }

std::optional<FieldRef> ShellState::resolve(std::string_view name) {
  // Built on the first call and then kept. The keys are views of the catalogue's string literals,
  // which live as long as the program.
  static const auto byName = [] {
    std::unordered_map<std::string_view, const FieldInfo*> m;
    for (const FieldInfo& f : kFields) m.emplace(f.name, &f);
    return m;
  }();
  // Plain names go before families, as in catalogue::place(), so a name means the same field while
  // compiling and while running.
  if (auto it = byName.find(name); it != byName.end()) return FieldRef{it->second, nullptr, 0, 0};
  for (const FamilyInfo& fam : kFamilies) {
    int n = 0, k = 0;
    // "Level3star2" fails the L family because "e" is no digit, then matches the next one; "L03"
    // fails on its leading zero and "L51" on the range.
    if (catalogue::matchFamily(fam, name, n, k)) return FieldRef{nullptr, &fam, n, k};
  }
  return std::nullopt;
}

Value ShellState::get(const FieldRef& ref) const {
  // Records take their own path because toValue() would turn an absent one into null, where
  // undefined is promised.
  if (ref.family == &catalogue::family(FieldFamily::Game)) {
    return Game[ref.n] ? Value(Game[ref.n]) : Value();
  }
  // slotOf() serves reading and writing alike; the slot is only read here, so the state stays
  // unchanged.
  Slot slot = slotOf(const_cast<ShellState&>(*this), ref);
  return std::visit([](auto* p) { return toValue(*p); }, slot);
}

std::optional<Value> ShellState::get(std::string_view name) const {
  auto ref = resolve(name);
  if (!ref) return std::nullopt;
  return get(*ref);
}

Status ShellState::set(const FieldRef& ref, const Value& v) {
  Slot slot = slotOf(*this, ref);
  return std::visit([&](auto* p) { return assign(*p, v); }, slot);
}

Status ShellState::set(std::string_view name, const Value& v) {
  auto ref = resolve(name);
  if (!ref)
    return Error{"no shell field is named \"" + std::string(name) + "\"", ErrorKind::NotFound};
  // The local variable hides the method's name, hence the this->.
  Status set = this->set(*ref, v);
  if (set) return set;
  // The assign() errors start with "takes", so they read on from the field's name put before them.
  return Error{"shell field \"" + std::string(name) + "\" " + set.error()};
}

// Level 0 is valid and gives Game0; the bound is checked here because the array is indexed
// directly.
ObjectPtr ShellState::record(int n) const {
  if (n < 0 || n > kLevels) return nullptr;
  return Game[static_cast<std::size_t>(n)];
}

// A null record makes the level absent again; a number out of range is ignored without an error.
void ShellState::setRecord(int n, ObjectPtr rec) {
  if (n < 0 || n > kLevels) return;
  Game[static_cast<std::size_t>(n)] = std::move(rec);
}

}  // namespace quorlin
