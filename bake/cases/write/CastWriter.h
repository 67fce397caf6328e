#pragma once

#include <set>

#include "bake/cases/write/Shelf.h"

namespace bake {

/// Writes people and their expressions as they are asked for, so that a bundle holds only those it shows.
class CastWriter {
 public:
  CastWriter(CaseId owner, const Portraits& portraits, Shelf& shelf)
      : _owner(owner), _portraits(portraits), _shelf(shelf) {}

  /// Returns the path of the person's configuration.
  std::string Add(const Person& person);
  void AddExpression(const Person& person, const std::string& expression);

 private:
  std::string PortraitName(const Person& person) const;

  CaseId _owner;
  const Portraits& _portraits;
  Shelf& _shelf;
  std::set<std::string> _people;
};

}  // namespace bake
