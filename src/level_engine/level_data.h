// The data every level folder has, declared once: its tables in the engine's schema (handed to
// the engine whole by `allTables()`), its progress counters, its hint decision tree and hint
// marks, its web videos and its text table. A level's tables header says
//
//     namespace quorlin::level<n> {
//     QUORLIN_LEVEL_DATA()
//     ...
//
// and the level's folder defines each of these functions it has (one that nothing calls needs no
// definition). `view(label)` and `room(label)` look a level's own views and rooms up by label,
// and `messageTextKey(n)` gives message n's text key, for every level alike.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "level_engine/hint_rules.h"
#include "level_engine/level_media.h"
#include "level_engine/level_tables.h"
#include "ui_library/level_text_host.h"

// Declares, in the namespace it stands in, a level's data accessors.
#define QUORLIN_LEVEL_DATA()                                                                      \
  /* Everything the engine runs of the level as tables. */                                       \
  ::quorlin::tables::LevelTables allTables();                                                    \
  std::span<const ::quorlin::tables::Room> rooms();                                              \
  std::span<const ::quorlin::tables::View> views();                                              \
  std::span<const ::quorlin::tables::Lock> locks();                                              \
  std::span<const ::quorlin::tables::WindowRow> windows();                                       \
  std::span<const ::quorlin::tables::HiddenFind> hiddenFinds();                                  \
  std::span<const ::quorlin::tables::SlideRow> slideRows();                                      \
  std::span<const ::quorlin::tables::Toy> toys();                                                \
  std::span<const ::quorlin::tables::Preset> mediumPresets();                                    \
  /* The locked-target lines beyond the ones of the drop and lock steps, tried first. */         \
  std::span<const ::quorlin::LockedTarget> lockedTargets();                                      \
  /* Every progress counter of the level, with its fresh value 0. */                             \
  std::span<const std::string_view> counters();                                                  \
  /* The hint decision tree, in the engine's rule language, and the places of its marks. */      \
  std::span<const ::quorlin::HintRules> hintRules();                                             \
  std::span<const ::quorlin::tables::HintMark> hintMarks();                                      \
  /* The level's web videos. */                                                                  \
  const ::quorlin::VideoLinks& videos();                                                         \
  /* Texts of the level text table, english: `txt<n>` ("" where unused). */                      \
  std::string_view englishText(int n);                                                           \
  /* The text number of message n; 0 for a number the level has no message for. */              \
  int messageText(int n);                                                                        \
  /* The text key of message n ("txt<number>"), "" where the level has no message n. */          \
  inline std::string messageTextKey(int n) {                                                     \
    const int text = messageText(n);                                                             \
    return text ? ::quorlin::textKey(text) : "";                                                 \
  }                                                                                              \
  /* A view and a room by label; null when the level has none. */                                \
  inline const ::quorlin::tables::View* view(std::string_view label) {                           \
    return ::quorlin::tables::findView(views(), label);                                          \
  }                                                                                              \
  inline const ::quorlin::tables::Room* room(std::string_view label) {                           \
    return ::quorlin::tables::findRoom(rooms(), label);                                          \
  }
