#pragma once

// Names the fields of a record, inside its struct, for "engine/base/json_record.h". Both members
// are templates, so a file that only holds the record pays next to nothing for them.
#define JSON_FIELDS(...)                         \
  template <class Visitor>                       \
  void VisitJsonFields(Visitor& visitor) {       \
    visitor(#__VA_ARGS__, __VA_ARGS__);          \
  }                                              \
  template <class Visitor>                       \
  void VisitJsonFields(Visitor& visitor) const { \
    visitor(#__VA_ARGS__, __VA_ARGS__);          \
  }                                              \
  using IsJsonRecord = void

// The same for a record that adds fields to those of its base, which come first.
#define DERIVED_JSON_FIELDS(Base, ...)           \
  template <class Visitor>                       \
  void VisitJsonFields(Visitor& visitor) {       \
    Base::VisitJsonFields(visitor);              \
    visitor(#__VA_ARGS__, __VA_ARGS__);          \
  }                                              \
  template <class Visitor>                       \
  void VisitJsonFields(Visitor& visitor) const { \
    Base::VisitJsonFields(visitor);              \
    visitor(#__VA_ARGS__, __VA_ARGS__);          \
  }                                              \
  using IsJsonRecord = void
