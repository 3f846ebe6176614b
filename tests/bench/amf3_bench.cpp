// Encoding and decoding main save objects: the long-played save built from the field catalogue,
// the heavy save of a player 35 levels in (the one the codec's cost targets are measured on: at
// most 0.09 ms each way), and a synthetic one of about 700 keys of
// mixed kinds, the per-level lists, the completion map and mirrors holding fifty level records.
// A deep copy of the heavy save measures what making and freeing its values costs by itself.
#include <benchmark/benchmark.h>

#include <string>

#include "formats/amf3.h"
#include "long_played_save.h"

namespace quorlin {
namespace {

Value levelList(int seed) {
  auto a = std::make_shared<Array>();
  for (int i = 0; i <= 50; ++i) a->push(Value((i * seed) % 4));
  return Value(a);
}

Value levelRecord(int level) {
  auto r = std::make_shared<Object>();
  for (int k = 0; k < 20; ++k) r->set("panel" + std::to_string(k), Value(k % 3));
  for (int k = 0; k < 15; ++k) r->set("object_taken" + std::to_string(k), Value(k % 2 == 0));
  for (int k = 0; k < 10; ++k) r->set("count" + std::to_string(k), Value(k * 1.5 + level));
  for (int k = 0; k < 10; ++k) r->set("scene" + std::to_string(k), Value("room" + std::to_string(k)));
  auto inv = std::make_shared<Array>();
  for (int k = 0; k < 34; ++k) inv->push(Value(k % 7 == 0 ? 49 : k));
  r->set("inventory", Value(inv));
  r->set("playTime", Value(123456.0 + level));
  r->set("difficulty", Value("hard"));
  r->set("started", Value(true));
  return Value(r);
}

Value mainSaveObject() {
  auto save = std::make_shared<Object>();
  save->set("tcoin", Value(40));
  save->set("GameEnterOnce", Value(true));
  save->set("data", Value::newObject());
  save->set("Language", Value("english"));
  for (int n = 1; n <= 50; ++n) {
    save->set("L" + std::to_string(n), Value(1));
    save->set("levelfinish" + std::to_string(n), Value(n < 20));
    for (int k = 1; k <= 3; ++k)
      save->set("Level" + std::to_string(n) + "star" + std::to_string(k), Value(n % 2 == 0));
    save->set("hcount" + std::to_string(n), Value(n * 2));
    save->set("Hp" + std::to_string(n) + "success", Value(false));
    save->set("entry" + std::to_string(n), Value(1.7e12 + n));
    save->set("walk" + std::to_string(n), Value("https://example.com/v/" + std::to_string(n)));
  }
  for (int k = 0; k < 12; ++k) save->set("list" + std::to_string(k), levelList(k + 1));
  for (int k = 0; k < 240; ++k) {  // the other shell fields: counters, switches, texts
    std::string key = "field" + std::to_string(k);
    switch (k % 4) {
      case 0: save->set(key, Value(k)); break;
      case 1: save->set(key, Value(static_cast<std::uint32_t>(k) * 1000u)); break;
      case 2: save->set(key, Value(k / 7.0)); break;
      default: save->set(key, Value("text" + std::to_string(k))); break;
    }
  }
  auto completed = std::make_shared<Object>();
  for (int n = 1; n <= 100; ++n) completed->set("Game" + std::to_string(n), Value(true));
  save->set("completed", Value(completed));
  const char* buckets[] = {"Object1to10", "Object11to20", "Object21to30", "Object31to40",
                           "Object41to50"};
  for (int b = 0; b < 5; ++b) {
    auto bucket = std::make_shared<Object>();
    for (int n = b * 10 + 1; n <= b * 10 + 10; ++n)
      bucket->set("Game" + std::to_string(n), levelRecord(n));
    save->set(buckets[b], Value(bucket));
  }
  return Value(save);
}

// Keys and lists of the whole value, nested ones included.
void count(const Value& v, double& keys, double& lists) {
  if (v.isArray()) {
    ++lists;
    for (const auto& e : v.asArray()->dense) count(e, keys, lists);
  } else if (v.isObject()) {
    for (const auto& [k, member] : v.asObject()->members.entries()) {
      ++keys;
      count(member, keys, lists);
    }
  }
}

void encode(benchmark::State& state, const Value& save) {
  std::size_t size = 0;
  for (auto _ : state) {
    auto bytes = encodeAmf3(save);
    size = bytes.value().size();
    benchmark::DoNotOptimize(bytes);
  }
  state.counters["bytes"] = static_cast<double>(size);
  double keys = 0, lists = 0;
  count(save, keys, lists);
  state.counters["keys"] = keys;
  state.counters["lists"] = lists;
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * size));
}

void decode(benchmark::State& state, const Value& save) {
  auto bytes = encodeAmf3(save).value();
  for (auto _ : state) {
    auto v = decodeAmf3(bytes);
    benchmark::DoNotOptimize(v);
  }
  state.counters["bytes"] = static_cast<double>(bytes.size());
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}

void BM_EncodeLongPlayedSave(benchmark::State& state) { encode(state, bench::longPlayedSave()); }
BENCHMARK(BM_EncodeLongPlayedSave);
void BM_DecodeLongPlayedSave(benchmark::State& state) { decode(state, bench::longPlayedSave()); }
BENCHMARK(BM_DecodeLongPlayedSave);
void BM_EncodeHeavySave(benchmark::State& state) { encode(state, bench::heavySave()); }
BENCHMARK(BM_EncodeHeavySave);
void BM_DecodeHeavySave(benchmark::State& state) { decode(state, bench::heavySave()); }
BENCHMARK(BM_DecodeHeavySave);
// A deep copy of a value: its lists and objects made anew, members appended to maps reserved to
// their size, as a decode makes them.
Value deepCopy(const Value& v) {
  auto copy = [](auto& into, const Value& e, auto&& add) {
    if (e.isArray() || e.isObject())
      add(into, deepCopy(e));
    else
      add(into, e);
  };
  if (v.isArray()) {
    auto a = Array::create();
    a->dense.reserve(v.asArray()->dense.size());
    for (const Value& e : v.asArray()->dense)
      copy(a->dense, e, [](auto& list, auto&& x) { list.emplace_back(std::forward<decltype(x)>(x)); });
    return Value(std::move(a));
  }
  if (v.isObject()) {
    auto o = Object::create();
    o->members.reserve(v.asObject()->members.size());
    for (const auto& [name, e] : v.asObject()->members.entries())
      copy(o->members, e, [&name](auto& map, auto&& x) { map.append(name, std::forward<decltype(x)>(x)); });
    return Value(std::move(o));
  }
  return v;
}

// The heavy save decoded, then copied and freed as a decode's result is: what making its lists,
// objects and members costs without reading a byte, the floor under its decoding.
void BM_CopyHeavySave(benchmark::State& state) {
  Value saved = decodeAmf3(encodeAmf3(bench::heavySave()).value()).value();
  for (auto _ : state) {
    Value copy = deepCopy(saved);
    benchmark::DoNotOptimize(copy);
  }
}
BENCHMARK(BM_CopyHeavySave);
void BM_EncodeMainSave(benchmark::State& state) { encode(state, mainSaveObject()); }
BENCHMARK(BM_EncodeMainSave);
void BM_DecodeMainSave(benchmark::State& state) { decode(state, mainSaveObject()); }
BENCHMARK(BM_DecodeMainSave);

}  // namespace
}  // namespace quorlin

BENCHMARK_MAIN();
